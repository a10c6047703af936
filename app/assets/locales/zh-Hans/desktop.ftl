### 桌面上显示的程序名称、类型和说明。

# @source eb77a58202db
# @by machine
desktop-name = Moriv.AI
# @source 403bfea4b3ee
# @by machine
desktop-generic-name = 围棋复盘
# @source a897bd67bc5f
# @by machine
desktop-comment = 用 KataGo 复盘你的围棋对局：评估每一手，找出关键手
