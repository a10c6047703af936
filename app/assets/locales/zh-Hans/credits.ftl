### “致谢”窗口。

# @source b5cfced0aed3
# @by machine
credits-title = 致谢
# @source 0ecc17e8e422
# @by machine
credits-version = Moriv.AI { $version }
# @source 9a43c078345d
# @by machine
credits-intro = Moriv.AI 建立在许多人的工作之上。感谢他们每一位。
# @source fb8a50976fd6
# @by machine
credits-heading-engine = 引擎与网络
# @source 180d78bd2d23
# @by machine
credits-heading-reference = 我们遵循的方法
# @source ed6bf2d2cde6
# @by machine
credits-katago = 分析您的对局并推荐着法的围棋引擎。
# @source 9f917a2d1c45
# @by machine
credits-katago-networks = KataGo 所用的神经网络，由世界各地的志愿者训练。
# @source 4ee9dc8b031e
# @by machine
credits-goscorer = 终局对局的计算方法，能分辨死子。
# @source d8b83ca9568f
# @by machine
credits-sabaki = 着法列表中的棋形名称遵循其棋形匹配。
# @source 03816e5d53e7
# @by machine
credits-by = 作者：{ $who }
# @source 80e4691be25f
# @by machine
credits-by-and-others = 作者：{ $who } 及贡献者
# @source d748af56c9c0
# @by machine
credits-heading-libraries = 程序库
# @source 5bfe8ed80651
# @by machine
credits-libraries-intro = Moriv.AI 使用以下程序库构建，各自遵循其许可证。点击名称打开源代码，点击许可证打开其文本。
# @source 23df735d73db
# @by machine
credits-libraries-count = { $count } 个程序库
# @source f1fcd0601cd8
# @by machine
credits-column-library = 程序库
# @source 88940cec59b3
# @by machine
credits-column-version = 版本
# @source ab8cfb1e3f93
# @by machine
credits-column-license = 许可证
