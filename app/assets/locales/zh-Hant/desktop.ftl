### 桌面上顯示的程式名稱、類型和說明。

# @source eb77a58202db
# @by machine
desktop-name = Moriv.AI
# @source 403bfea4b3ee
# @by machine
desktop-generic-name = 圍棋覆盤
# @source a897bd67bc5f
# @by machine
desktop-comment = 用 KataGo 覆盤你的圍棋對局：評估每一手，找出關鍵手
