; Configuration block of the demo game (800x600).
; KEY:value, one per line; keys ignore case; ";" starts a comment.

; Caption and where the player's settings are kept.
TITLE:qengine デモ
MAKER_REG:Software\qengine\Demo
GAME_ID:DEMO
DEFAULT_NAME:水野
DEFAULT_NAME2:陽太

; Message window: the lower 190 rows of the scene, a dark blue tint; the quick-button column
; (174 rows from 4 below its top) fits inside its frame.
TXW_OFS_X:0
TXW_OFS_Y:410
TXW_SIZE_X:800
TXW_SIZE_Y:190
TXW_COLOR_R:0
TXW_COLOR_G:0
TXW_COLOR_B:48
TXW_ALPHA:160
TXW_ALPHA2:192

; Text: 11 pixels per half-width column, 28 per row; 50 columns, the name row and 5 text rows.
; A line, with the two columns a hanging character may add, ends at x 632, left of the
; hide-window button (x 648).
FONT_NAME:IPAGothic
FONT_SIZE:20
TX_OFS_X:60
TX_OFS_Y:8
TX_PITCH_X:11
TX_PITCH_Y:28
MOJI_MAX_X:50
MOJI_MAX_Y:6

; Novel mode: the text fills the scene.
TX2_OFS_X:60
TX2_OFS_Y:40
TX2_PITCH_X:11
TX2_PITCH_Y:30
MOJI_MAX2_X:60
MOJI_MAX2_Y:17

; Name plate at the top left of the message window.
NP_OFS_X:24
NP_OFS_Y:416
NP_SZ_X:200
NP_SZ_Y:28

; Choices centred on row 220, 60 pixels apart; a text of 20 bytes or more takes the wide plates.
SELECT_Y_POS:220
SELECT_Y_PITCH:60
SELECT_EXPAND:10

; Click-wait mark: 8 frames of 24x24 in the lower right corner, a new frame every 2 ticks.
CLICK_WAIT_OFS_X:760
CLICK_WAIT_OFS_Y:566
CLICK_WAIT_SIZE_X:24
CLICK_WAIT_SIZE_Y:24
CLICK_WAIT_PAT:8
CLICK_WAIT_TIMING:1

; Default volumes in hundredths of a decibel.
VOLUME1:0
VOLUME2:-500
VOLUME3:-1000
VOLUME4:0

; Sprites hold picture and mask side by side (BYOTA). Composite parts always take a separate
; mask named with "M" in place of the first character (BMISAKI and MMISAKI, see _sprset).
TACHI_TYPE:1

; Every archive lies beside the program.
QED_GRA:0
QED_GJP:0
QED_WAV:0
QED_SE:0
QED_OGG:0
QED_ANIM:0

; Speaker names and their colours (red, green, blue as one hex digit each; G is full).
NAME:0,陽太,GGG
NAME:1,美咲,F9C
NAME:2,先生,9CF
NAME:3,？？？,AAA

END
