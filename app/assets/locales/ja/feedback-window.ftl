### 「不具合を報告」と「提案する」のウィンドウ。

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 不具合を報告
# @source 4ae9c0b69357
# @by machine
files-feedback-bug-intro = 何が起きたか、本来どうなるはずだったかを教えてください。
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 何がうまくいきませんでしたか？
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 提案する
# @source 294520779561
# @by machine
files-feedback-suggestion-intro = Moriv.AI へのアイデアは大小を問わず歓迎します。
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = どんな機能があるとよいですか？
# @source 8fa4ca59f7f5
# @by machine
files-feedback-include-game = 開いている対局を添付する
# @source fb3a81bf860e
# @by machine
files-feedback-include-game-note = 対局は解析付きの SGF ファイルとして送られます。
# @source ad89a8e6e350
# @by machine
files-feedback-system-note = お使いのシステム、グラフィックカード、エンジンの情報も送られます。ホームフォルダーは「~」と書かれます。
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 送信
# @source 7e4a1e041a13
# @by machine
files-feedback-thanks = { $kind ->
        [suggestion] ありがとうございます。提案が届きました。
       *[bug] ありがとうございます。不具合報告が届きました。
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 閉じる
