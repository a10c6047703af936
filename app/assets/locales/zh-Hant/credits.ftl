### 「致謝」視窗。

# @source b5cfced0aed3
# @by machine
credits-title = 致謝
# @source 0ecc17e8e422
# @by machine
credits-version = Moriv.AI { $version }
# @source 9a43c078345d
# @by machine
credits-intro = Moriv.AI 建立在許多人的工作之上。感謝他們每一位。
# @source fb8a50976fd6
# @by machine
credits-heading-engine = 引擎與網路
# @source 180d78bd2d23
# @by machine
credits-heading-reference = 我們遵循的方法
# @source ed6bf2d2cde6
# @by machine
credits-katago = 分析您的對局並推薦著法的圍棋引擎。
# @source 9f917a2d1c45
# @by machine
credits-katago-networks = KataGo 所用的神經網路，由世界各地的志願者訓練。
# @source 4ee9dc8b031e
# @by machine
credits-goscorer = 終局對局的計算方法，能分辨死子。
# @source d8b83ca9568f
# @by machine
credits-sabaki = 著法列表中的棋形名稱遵循其棋形比對。
# @source 03816e5d53e7
# @by machine
credits-by = 作者：{ $who }
# @source 80e4691be25f
# @by machine
credits-by-and-others = 作者：{ $who } 及貢獻者
# @source d748af56c9c0
# @by machine
credits-heading-libraries = 程式庫
# @source 5bfe8ed80651
# @by machine
credits-libraries-intro = Moriv.AI 使用以下程式庫建置，各自遵循其授權條款。點選名稱開啟原始碼，點選授權條款開啟其文字。
# @source 23df735d73db
# @by machine
credits-libraries-count = { $count } 個程式庫
# @source f1fcd0601cd8
# @by machine
credits-column-library = 程式庫
# @source 88940cec59b3
# @by machine
credits-column-version = 版本
# @source ab8cfb1e3f93
# @by machine
credits-column-license = 授權條款
