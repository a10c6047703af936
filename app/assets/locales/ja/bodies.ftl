board-comment-title-hint = この局面の名前
board-comment-title-name = コメントの見出し
board-comment-note-hint = この手へのメモ
board-comment-note-name = コメント
board-comment-shortcuts = { $mac ->
    [yes] Esc で入力欄を離れます。入力欄にフォーカスがある間、文字キーと矢印キーは入力欄で使われます。⌘ と文字キーのショートカットはそのまま使えます
   *[no] Esc で入力欄を離れます。入力欄にフォーカスがある間、文字キーと矢印キーは入力欄で使われます。Ctrl と文字キーのショートカットはそのまま使えます
}
board-comment-from-review = 検討から:
board-players-captures = アゲハマ { $count }
board-players-captures-tooltip = 盤上の局面までにこの対局者が取った石の数
board-players-clock-periods = { $time }（{ $periods }）
board-players-clock-tooltip = 棋譜に記録された、この対局者の最後の手の後の残り時間です。括弧内の数は、残りの秒読みの回数、またはカナダ式の時間内に残った石数です。
board-players-to-play = 手番
files-layouts-title = レイアウト
files-layouts-intro = パネルの配置と表示オプションを保存したり、JSON ファイルとしてレイアウトをやり取りしたりできます。
files-layouts-name = 名前
files-layouts-replace = 保存したレイアウトを置き換え
files-layouts-save = 今のレイアウトを保存
files-layouts-import = レイアウトを読み込む…
files-layouts-export-current = 今のレイアウトを書き出す…
files-layouts-none = 保存したレイアウトはまだありません。
files-layouts-use = このレイアウトを使う
files-layouts-export = 書き出す…
files-layouts-delete = 削除
files-layouts-deleted = レイアウト「{ $name }」を削除しました
files-layouts-undo = 元に戻す
