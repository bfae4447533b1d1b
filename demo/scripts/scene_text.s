; The message window: speakers' names in their colours on the name plate, ruby over the first
; word after the window opens, a long line that wraps with its full stop hanging past the
; margin and ruby over the next line's first word, a click wait inside a page, and a page in
; the full-screen novel layout.
>美咲
美咲の名前は桃色、先生の名前は水色で表示されます。
\
@win_close
>先生
<せんせい>先生の読み仮名が、言葉の上に小さく出ています。
\
>案内
長い行は右端まで来ると、一字下げて折り返されます。<くてん>句点は行の先頭に来ないので、余白にはみ出して置かれます。
\
>美咲
クリックを待つ間、右下で印が動きます。〓クリックすると同じページに続きが出ます。
\
@mode 1
小説の形式では、文字が画面全体に並びます。
名前の欄はなく、行の頭も下げません。
\
@mode 0
@end
