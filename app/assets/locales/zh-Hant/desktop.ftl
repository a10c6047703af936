### 桌面上顯示的程式名稱、類型和說明。

# @source 0
# @by machine
desktop-name = Moriv.AI
# @source 0
# @by machine
desktop-generic-name = 圍棋覆盤
# @source 0
# @by machine
desktop-comment = 用 KataGo 覆盤你的圍棋對局：評估每一手，找出關鍵手
