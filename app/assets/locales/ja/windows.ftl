# @source 441e99d98d4f
# @by machine
files-replace-save = 先に保存
# @source da12c0ef52bd
# @by machine
files-replace-saving = 保存しています…
# @source e12aa0cf6e5f
# @by machine
files-replace-prompt = { $source ->
        [clipboard] クリップボードの棋譜
        [server] { $server } の対局 { $black } – { $white }
       *[path] { $name }
    } を{ $verb ->
        [paste] 貼り付ける
       *[open] 開く
    }と、開いている棋譜が { $moves }手（{ $nodes }局面）の棋譜に置き換わります。
# @source 589bf92b41dd
# @by machine
files-replace-new-prompt = 新しい対局が、開いている棋譜と置き換わります。
# @source deb2a947ef27
# @by machine
files-replace-pasted-warnings = 貼り付けた棋譜が壊れていたため、修復しました: { $warnings }
# @source c17327d16faf
# @by machine
files-replace-canceled = { $verb ->
        [paste] 貼り付け
       *[open] 開く操作
    }を取り消しました。棋譜は変わっていません
# @source a955034cbc58
# @by machine
files-replace-new-canceled = 新規対局を取り消しました。棋譜は変わっていません
# @source 96755b3058c7
# @by machine
files-discard-title = すべての解析を破棄しますか？
# @source b9a3485447f2
# @by machine
files-discard-text = この棋譜の解析をすべて捨て、エンジンは今の局面から解析をやり直します。
# @source 22a3e57be555
# @by machine
files-discard-discard = 破棄
# @source cf44ecc7150d
# @by machine
files-discard-cancel = キャンセル
# @source 8e3b327640f9
# @by machine
files-logs-title = ログ
# @source 254f0ba2cc4d
# @by machine
files-logs-intro = Moriv.AI が起動してから記録した内容です。
# @source 7951cc6fb08b
# @by machine
files-logs-clear = クリア
# @source 55f1a498b1ab
# @by machine
files-logs-copy = コピー
# @source 674dea11f140
# @by machine
files-logs-empty = まだ何もありません。
