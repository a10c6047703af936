### 「回報問題」與「提出建議」視窗。

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 回報問題
# @source 4ae9c0b69357
# @by machine
files-feedback-bug-intro = 請告訴我們發生了什麼，以及您原本預期的結果。
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 出了什麼問題？
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 提出建議
# @source 294520779561
# @by machine
files-feedback-suggestion-intro = 歡迎為 Moriv.AI 提出任何大小的想法。
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = 您希望看到什麼？
# @source 8fa4ca59f7f5
# @by machine
files-feedback-include-game = 附上開啟的對局
# @source fb3a81bf860e
# @by machine
files-feedback-include-game-note = 對局將以含分析的 SGF 檔案傳送。
# @source ad89a8e6e350
# @by machine
files-feedback-system-note = 您電腦的系統、顯示卡與引擎資訊會一併傳送；主資料夾寫作「~」。
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 傳送
# @source 7e4a1e041a13
# @by machine
files-feedback-thanks = { $kind ->
        [suggestion] 謝謝：您的建議已送達。
       *[bug] 謝謝：您的問題回報已送達。
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 關閉
