; The title screen: a start menu of three hotspots over the title picture. The lit buttons come
; from TPARTS while the pointer is over them; the chosen one is shown pressed from TCHOSEN.
; Nothing can be saved or loaded on the title screen.
!S000=3;S028=0
@bg TITLE01,1
@partsload TPARTS,TCHOSEN
@clickmap title
{はじめから
@chain main
{シーン選択
@chain scenes
{終了
@exitgame
}
