### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

# @source 8bacdb7c67c9
# @by machine
files-title = { $kind ->
    [untitled] 無題
    [imported] { $name } · 読み込み
    [server] { $server }: { $black } 対 { $white } · 読み込み
    [pasted] 貼り付けた棋譜 · 読み込み
   *[file] { $name }
}
# @source 5798bd7240e7
# @by machine
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
# @source 0610c80b36c9
# @by machine
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

# @source 17b29b15a57f
# @by machine
files-read-with-warnings = 警告付きで読み込みました: { $warnings }
# @source 10245857da8d
# @by machine
files-warnings-more = ほかに警告 { $count }件
# @source 82c1333720a4
# @by machine
files-read-failed = { $path } を読めませんでした: { $error }
# @source 052ceb963d3f
# @by machine
files-warning-more-games = このファイルにはほかに { $count }局の棋譜がありますが、最初の一局だけを読み込みました
# @source 2255be541a95
# @by machine
files-warning-analysis-one = { $move_number }手目の解析を読めませんでした: { $error }
# @source c749ff6fe72f
# @by machine
files-warning-analysis-many = { $count }手の解析を読めませんでした（最初は { $move_number }手目: { $error }）
# @source 270119597819
# @by machine
files-warning-off-board = 記録の盤の大きさの外にある着手が { $count } 手あります。残してありますが表示されません
# @source 99448d7e5899
# @by machine
files-warning-impossible-size = { $source ->
    [import] { $format } の棋譜の { $line } 行目にある盤の大きさ { $value } はどの盤にも当たりません。19×19 として読み込み、そのように保存します
   *[sgf] 盤の大きさ SZ[{ $value }] はどの盤にも当たりません。19×19 として読み込み、そのように保存します
}
# @source 1865fa1ec67f
# @by machine
files-warning-unknown-charset = 棋譜が指定する文字コード { $label } はこのプログラムでは分かりません。{ $used } として読み込みました
# @source 6f42b1edb887
# @by machine
files-warning-not-utf8 = { $which ->
    [players] 対局者名に UTF-8 ではないバイトが含まれていました。� として表示し、そのように保存します
    [fields] { $fields } に UTF-8 ではないバイトが含まれていました。� として表示し、そのように保存します
   *[record] 棋譜に UTF-8 ではないバイトが含まれていました。� として表示し、そのように保存します
}
# @source 1c12c9628e5e
# @by machine
files-warning-nul-dropped = { $which ->
    [fields] { $fields } に NUL バイトが { $count } 個含まれていたため、取り除きました（{ $line } 行目）
   *[record] 棋譜に NUL バイトが { $count } 個含まれていたため、取り除きました（{ $line } 行目）
}
# @source 354376eac61e
# @by machine
files-warning-moves-left-out = 盤の外にある着手が { $count } 手あり、省きました (最初は { $line } 行目)
# @source 152e6c1f0154
# @by machine
files-warning-points-off-board = 記録の盤の大きさの外にある配置石や印が { $count } 個あります。残してありますが表示されません
# @source e333d56ff400
# @by machine
files-save-not-utf8 = { $fields } に UTF-8 でないバイトがあります（{ $count } 項目）。保存したファイルではその箇所が � になります
# @source 0645c0d739f9
# @by machine
files-save-field-name = { $field }（{ $key }）
# @source ec7e4bf16aaf
# @by machine
files-no-games = このファイルには棋譜がありません
# @source 70ad9e0c7143
# @by machine
files-load-failed = { $kind ->
    [no-games] { $path } を読み込めませんでした: このファイルには棋譜がありません
    [unterminated] { $path } を読み込めませんでした: { $line } 行目で開いた括弧が閉じられていません
    [not-go] { $path } を読み込めませんでした: 囲碁ではない別のゲームの記録です
    [too-large] { $path } を読み込めませんでした: 碁盤が { $max }×{ $max } より大きいです
    [empty] { $path } を読み込めませんでした: { $format } の棋譜に着手も黒番の対局者名もありません
    [too-few-lines] { $path } を読み込めませんでした: { $format } の棋譜のヘッダーは { $found } 行ですが、{ $needed } 行必要です
    [not-text] { $path } を読み込めませんでした: 棋譜ではありません
   *[unreadable] { $path } を読み込めませんでした: { $error }
}
# @source 17cd868d4cb5
# @by machine
files-load-reason = { $kind ->
    [no-games] このファイルには棋譜がありません
    [unterminated] { $line } 行目で開いた括弧が閉じられていません
    [not-go] 囲碁ではない別のゲームの記録です
    [too-large] 碁盤が { $max }×{ $max } より大きいです
    [empty] { $format } の棋譜に着手も黒番の対局者名もありません
    [too-few-lines] { $format } の棋譜のヘッダーは { $found } 行ですが、{ $needed } 行必要です
    [not-text] 棋譜ではありません
   *[unreadable] { $error }
}

## Saving

# @source 8f7092beea5b
# @by machine
files-saved = { $path } を保存しました
# @source d30250d1103d
# @by machine
files-save-failed = { $path } を保存できませんでした: { $error }
# @source 4e722d0212fe
# @by machine
files-save-as = 名前を付けて保存…
# @source e82d4f404e12
# @by machine
files-saved-missed = { $missed ->
    [edits] { $path } を保存しましたが、書き込み中に行った編集はファイルに入っていません
   *[analysis] { $path } を保存しましたが、書き込み中に届いた解析はファイルに入っていません
}
# @source 3366842f5d57
# @by machine
files-save-again = もう一度保存
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = 設定を保存できませんでした: { $error }
# @source 864a1b8c2817
# @by machine
files-settings-too-large = 設定が 4 MiB を超え、次回の起動で読み込めなくなります。ファイルは以前の内容のままです

## Unsaved work

# @source 2168dad88e64
# @by machine
files-quit-title = 未保存の変更
# @source d10097d30abd
# @by machine
files-quit-save = 保存して終了
# @source 748d131c81a9
# @by machine
files-quit-discard = 破棄して終了
# @source 886b517426ca
# @by machine
files-quit-cancel = キャンセル
# @source 8c5e62e9902a
# @by machine
files-quit-saving = 保存中…
# @source a0b950d382ff
# @by machine
files-unsaved-edits = この棋譜には保存されていない変更があります。
# @source 91dbd3c39940
# @by machine
files-unsaved-edits-and-analysis = この棋譜には保存されていない変更と解析があります。
# @source f3035820f056
# @by machine
files-unsaved-analysis = この棋譜には保存されていない解析があります。
# @source 28a0f1be1309
# @by machine
files-unsaved-nothing = この棋譜はすべて保存されています。
# @source 719cd18867c3
# @by machine
files-engine-failed = エンジンを起動できませんでした: { $message }
# @source 3a3dd17790f8
# @by machine
files-saved-without-analysis = { $path } を解析なしで保存しました
# @source d013d6ba271f
# @by machine
files-save-without-analysis-failed = { $path } を解析なしで保存できませんでした: { $error }

# @source bae9eeba7f5d
# @by machine
files-loading-record = { $name } を開いています…

## Records taken in from another format or from the clipboard
# @source 96a7288ff949
# @by machine
files-pasted = クリップボードから SGF を貼り付けました
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = クリップボードから SGF を警告付きで貼り付けました: { $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = クリップボードから { $format } の棋譜を取り込みました。保存するときに .sgf のパスを尋ねます
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = クリップボードから { $format } の棋譜を警告付きで取り込みました: { $warnings }。保存するときに .sgf のパスを尋ねます
# @source 827d2981af0c
# @by machine
files-imported = { $name } を取り込みました。保存するときに .sgf のパスを尋ねます
