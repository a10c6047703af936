files-replace-save = 先に保存
files-replace-saving = 保存しています…
files-replace-prompt = { $source ->
        [clipboard] クリップボードの棋譜
        [server] { $server } の対局 { $black } – { $white }
       *[path] { $name }
    } を{ $verb ->
        [paste] 貼り付ける
       *[open] 開く
    }と、開いている棋譜が { $moves }手（{ $nodes }局面）の棋譜に置き換わります。
files-replace-new-prompt = 新しい対局が、開いている棋譜と置き換わります。
files-replace-pasted-warnings = 貼り付けた棋譜が壊れていたため、修復しました: { $warnings }
files-replace-canceled = { $verb ->
        [paste] 貼り付け
       *[open] 開く操作
    }を取り消しました。棋譜は変わっていません
files-replace-new-canceled = 新規対局を取り消しました。棋譜は変わっていません
files-discard-title = すべての解析を破棄しますか？
files-discard-text = この棋譜の解析をすべて捨て、エンジンは今の局面から解析をやり直します。
files-discard-discard = 破棄
files-discard-cancel = キャンセル
files-logs-title = ログ
files-logs-intro = Moriv.AI が起動してから記録した内容です。
files-logs-clear = クリア
files-logs-copy = コピー
files-logs-empty = まだ何もありません。
