; Composite sprites of the demo. A definition is ":NAME" and up to 8 parts; a part
; "PICTURE,DX,DY" draws the picture with its "M" mask at its top-left (DX, DY) from the
; position's centre x and top y.
; Misaki on her own.
:MISAKI
BMISAKI,-120,0
; Misaki with a bow in her hair and a music note beside her.
:MISAKI2
BMISAKI,-120,0
BRIBBON,-50,20
BNOTE,110,150
:END
