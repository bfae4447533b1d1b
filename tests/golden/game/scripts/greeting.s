; Called from main: adds one to V001 and returns.
>案内
ここは呼び出されたスクリプトです。
!V001=V001+1
@end
