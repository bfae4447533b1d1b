; Hotspots of the click maps: after ":name", the count, then one hotspot a line
; (name, left, top, right, bottom). A name beginning with "*" lights its rectangle from the
; parts picture while the pointer is over it.
:title
3
*start,300,300,499,349
*scenes,300,370,499,419
*quit,300,440,499,489
