; Configuration block of the demo game (800x600).
; KEY:value, one per line; keys ignore case; ";" starts a comment.

; Caption and where the player's settings are kept.
TITLE:qengine デモ
MAKER_REG:Software\qengine\Demo
GAME_ID:DEMO
DEFAULT_NAME:陽太
DEFAULT_NAME2:水野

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
QED_ANIM:1

; Speaker names and their colours (red, green, blue as one hex digit each; G is full).
NAME:0,陽太,GGG
NAME:1,美咲,F9C
NAME:2,先生,9CF
NAME:3,？？？,AAA

; The in-game config screen (scripts/demo-media draws its pictures to these places):
; rectangles are left, top, right, bottom (right and bottom outside).
CFG_GRA:sys_config,sys_config2
CFG_VOL_KNOB:sys_cfgknob
CFG_AUTO_KNOB:sys_cfgauto
CFG_WM_WIN:200,90,320,120
CFG_WM_FULL:330,90,450,120
CFG_GM_NORMAL:200,130,320,160
CFG_GM_FAST:330,130,450,160
CFG_TM_NORMAL:200,170,320,200
CFG_TM_FAST:330,170,450,200
CFG_MS_STOP:200,210,320,240
CFG_MS_NONE:330,210,450,240
CFG_MW_SCENE:200,250,320,280
CFG_MW_LOG:330,250,450,280
; Right-click assignment, the effect categories and the sound switches: cell size, then places.
CFG_RIGHT_CLICK:76,30,200,290,280,290,360,290,440,290,520,290
CFG_HSE:76,30,200,330,280,330,360,330,440,330,520,330
CFG_SOUND:76,30,200,370,280,370,360,370,440,370
; The volume bars (master, voice, effects, music) and the auto-speed track.
CFG_VOL_BAR:240,20
CFG_VOL1:200,420
CFG_VOL2:200,450
CFG_VOL3:200,480
CFG_VOL4:200,510
CFG_AUTO:200,540,440,560
CFG_VOL_CVTEST:460,420,560,446
CFG_VOL_DEFAULT:460,456,560,482
; The scene-variant choices V200-V202.
CFG_SHASEL_SIZE:56,26
CFG_SHASEL1:560,90,620,90,680,90
CFG_SHASEL2:560,130,620,130,680,130
CFG_SHASEL3:560,170,620,170,680,170
CFG_DEFAULT:600,470,760,500
CFG_DETAIL:600,510,760,540
CFG_CLOSE:600,550,760,580

END
