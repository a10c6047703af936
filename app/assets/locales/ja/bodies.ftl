# @source 98c7314906a2
# @by machine
board-comment-title-hint = この局面の名前
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = コメントの見出し
# @source 03bb9d789206
# @by machine
board-comment-note-hint = この手へのメモ
# @source 14e6e182ebc8
# @by machine
board-comment-cut = { $cut ->
       *[other] コメントに入るテキストは { $limit } バイトまでです。入りきらなかった { $cut } 文字は省かれました。
    }
# @source 7927fa3db036
# @by machine
board-comment-partial = { $hidden ->
       *[other] このコメントは欄に入りきりません。最初の { $limit } バイトを表示しますが、変更はできません。残りの { $hidden } 文字は棋譜にそのまま残ります。
    }
# @source 27776c527b03
# @by machine
board-comment-note-name = コメント
# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts = { $mac ->
    [yes] Esc で入力欄を離れます。入力欄にフォーカスがある間、文字キーと矢印キーは入力欄で使われます。⌘ と文字キーのショートカットはそのまま使えます
   *[no] Esc で入力欄を離れます。入力欄にフォーカスがある間、文字キーと矢印キーは入力欄で使われます。Ctrl と文字キーのショートカットはそのまま使えます
}
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 検討から:
# @source 1b4226fc1359
# @by machine
board-players-captures = アゲハマ { $count }
# @source f543030a275d
# @by machine
board-players-captures-tooltip = 盤上の局面までにこの対局者が取った石の数
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time }（{ $periods }）
# @source 2e15727dcdd2
# @by machine
board-players-clock-tooltip = 棋譜に記録された、この対局者の最後の手の後の残り時間です。括弧内の数は、残りの秒読みの回数、またはカナダ式の時間内に残った石数です。
# @source e132de21e66f
# @by machine
board-players-to-play = 手番
# @source d3d00eb9b46c
# @by machine
files-layouts-title = レイアウト
# @source 4e0fca992037
# @by machine
files-layouts-intro = パネルの配置と表示オプションを保存したり、JSON ファイルとしてレイアウトをやり取りしたりできます。
# @source c22ad65615fe
# @by machine
files-layouts-name = 名前
# @source eac7c24619de
# @by machine
files-layouts-replace = 保存したレイアウトを置き換え
# @source 464982f5d0d3
# @by machine
files-layouts-save = 今のレイアウトを保存
# @source fab85fef3683
# @by machine
files-layouts-import = レイアウトを読み込む…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = 今のレイアウトを書き出す…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = 保存したレイアウトはまだありません。
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = このレイアウトを使う
# @source 16e85d70be78
# @by machine
files-layouts-export = 書き出す…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = 削除
# @source d233f8719429
# @by machine
files-layouts-deleted = レイアウト「{ $name }」を削除しました
# @source 71903c7cf272
# @by machine
files-layouts-undo = 元に戻す
