; The effect scripts of the demo. A section is ":NAME"; its lines add steps:
;   CODE,MS,...    F shows the frame, Frgb fills the screen, Frgba blends the colour at a
;   N,MS,MS,...    negative and normal pictures in turn
;   S,MS,X,Y,...   the window moved by (X, Y), each step MS long
:FLASH
Fggg,60,F,80,Fggg,60,F,80,Fg008,200,F,60
:NEGATIVE
N,100,100,100
:QUAKE
S,40,0,12,0,-12,10,0,-10,0,0,6,0,-6
