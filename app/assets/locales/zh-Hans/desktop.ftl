### 桌面上显示的程序名称、类型和说明。

# @source 0
# @by machine
desktop-name = Moriv.AI
# @source 0
# @by machine
desktop-generic-name = 围棋复盘
# @source 0
# @by machine
desktop-comment = 用 KataGo 复盘你的围棋对局：评估每一手，找出关键手
