### デスクトップに表示されるプログラムの名前、種類、説明。

# @source eb77a58202db
# @by machine
desktop-name = Moriv.AI
# @source 403bfea4b3ee
# @by machine
desktop-generic-name = 囲碁の棋譜検討
# @source a897bd67bc5f
# @by machine
desktop-comment = KataGo で囲碁の対局を検討：すべての手を評価し、勝負所の手を示します
