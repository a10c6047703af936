### “报告问题”和“提出建议”窗口。

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 报告问题
# @source 4ae9c0b69357
# @by machine
files-feedback-bug-intro = 请告诉我们发生了什么，以及您原本期望的结果。
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 出了什么问题？
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 提出建议
# @source 294520779561
# @by machine
files-feedback-suggestion-intro = 欢迎为 Moriv.AI 提出任何大小的想法。
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = 您希望看到什么？
# @source 8fa4ca59f7f5
# @by machine
files-feedback-include-game = 附上打开的对局
# @source fb3a81bf860e
# @by machine
files-feedback-include-game-note = 对局将以带分析的 SGF 文件发送。
# @source ad89a8e6e350
# @by machine
files-feedback-system-note = 您电脑的系统、显卡和引擎信息会一并发送；主文件夹写作“~”。
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 发送
# @source 7e4a1e041a13
# @by machine
files-feedback-thanks = { $kind ->
        [suggestion] 谢谢：您的建议已送达。
       *[bug] 谢谢：您的问题报告已送达。
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 关闭
