### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

files-title = { $kind ->
    [untitled] 無題
    [imported] { $name } · 読み込み
    [server] { $server }: { $black } 対 { $white } · 読み込み
    [pasted] 貼り付けた棋譜 · 読み込み
   *[file] { $name }
}
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

files-read-with-warnings = 警告付きで読み込みました: { $warnings }
files-warnings-more = ほかに警告 { $count }件
files-read-failed = { $path } を読めませんでした: { $error }
files-warning-more-games = このファイルにはほかに { $count }局の棋譜がありますが、最初の一局だけを読み込みました
files-warning-analysis-one = { $move_number }手目の解析を読めませんでした: { $error }
files-warning-analysis-many = { $count }手の解析を読めませんでした（最初は { $move_number }手目: { $error }）
files-no-games = このファイルには棋譜がありません
files-load-failed = { $kind ->
    [no-games] { $path } を読み込めませんでした: このファイルには棋譜がありません
    [unterminated] { $path } を読み込めませんでした: { $line } 行目で開いた括弧が閉じられていません
    [not-go] { $path } を読み込めませんでした: 囲碁ではない別のゲームの記録です
    [too-large] { $path } を読み込めませんでした: 碁盤が { $max }×{ $max } より大きいです
    [empty] { $path } を読み込めませんでした: { $format } の棋譜にヘッダーも着手もありません
    [too-few-lines] { $path } を読み込めませんでした: { $format } の棋譜のヘッダーは { $found } 行ですが、{ $needed } 行必要です
   *[unreadable] { $path } を読み込めませんでした: { $error }
}

## Saving

files-saved = { $path } を保存しました
files-save-failed = { $path } を保存できませんでした: { $error }
files-save-as = 名前を付けて保存…
files-saved-missed = { $missed ->
    [edits] { $path } を保存しましたが、書き込み中に行った編集はファイルに入っていません
   *[analysis] { $path } を保存しましたが、書き込み中に届いた解析はファイルに入っていません
}
files-save-again = もう一度保存
files-settings-save-failed = 設定を保存できませんでした: { $error }

## Unsaved work

files-quit-title = 未保存の変更
files-quit-save = 保存して終了
files-quit-discard = 破棄して終了
files-quit-cancel = キャンセル
files-quit-saving = 保存中…
files-unsaved-edits = この棋譜には保存されていない変更があります。
files-unsaved-edits-and-analysis = この棋譜には保存されていない変更と解析があります。
files-unsaved-analysis = この棋譜には保存されていない解析があります。
files-unsaved-nothing = この棋譜はすべて保存されています。
files-engine-failed = エンジンを起動できませんでした: { $message }
files-saved-without-analysis = { $path } を解析なしで保存しました
files-save-without-analysis-failed = { $path } を解析なしで保存できませんでした: { $error }

files-loading-record = { $name } を開いています…
