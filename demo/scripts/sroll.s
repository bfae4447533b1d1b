qengine デモ

スタッフ

シナリオ
デモの作者

絵
ImageMagick で描いた絵

音楽と効果音
sox で作った音

声
espeak-ng の声

エンジン
qengine

ご覧いただき
ありがとうございました
}
