; Replayed from recollection mode: the scene of the demo as it is played, then on to the next
; scene of the record or back to the recollection screen.
@rec
@call scene_choices
@vend
