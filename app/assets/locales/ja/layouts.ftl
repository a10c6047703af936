# @source 23dfa33ca488
# @by machine
areas-moves = 着手
# @source 7ce81e344b26
# @by machine
areas-candidates = 候補手
# @source c2d28b514023
# @by machine
areas-comment = コメント
# @source 866232573cea
# @by machine
areas-tree = ツリー
# @source 8a1145601170
# @by machine
areas-chart = グラフ
# @source 9de7af18b43e
# @by machine
areas-graph-force = Darodavuz ノード
# @source 83ec83f97504
# @by machine
areas-graph-layered = Darodavuz グラフ
# @source ac809e229ce3
# @by machine
areas-graph-radial = Darodavuz リング
# @source 66eac8a4a700
# @by machine
areas-graph-board = Darodavuz 碁盤
# @source 91d89994d8fc
# @by machine
areas-coach = コーチ
# @source f30d87cecb53
# @by machine
areas-tools = ツール
# @source 246fb799a1e5
# @by machine
areas-summary = まとめ
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF プロパティ
# @source 27edf58eb261
# @by machine
areas-game-info = 対局情報
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = エンジン統計
# @source ace04fcd5a96
# @by machine
areas-move-controls = 手の操作
# @source 692250722220
# @by machine
areas-players = 対局者
# @source 18897e33764c
# @by machine
areas-area-label = { $editor ->
    [board] 碁盤エリア
    [moves] 着手エリア
    [candidates] 候補手エリア
    [comment] コメントエリア
    [tree] ツリーエリア
    [chart] グラフエリア
    [coach] コーチエリア
    [graph_force] Darodavuz ノードエリア
    [graph_layered] Darodavuz グラフエリア
    [graph_radial] Darodavuz リングエリア
    [graph_board] Darodavuz 碁盤エリア
    [tools] ツールエリア
    [summary] まとめエリア
    [properties] SGF プロパティエリア
    [game_info] 対局情報エリア
    [engine_stats] エンジン統計エリア
    [move_controls] 手の操作エリア
    [players] 対局者エリア
   *[blank] 空白エリア
}
# @source 6d8f5b8201f7
# @by machine
board-blank-hint = 右クリックでパネルの種類を選びます
# @source a926ac8f8961
# @by machine
welcome-simple = シンプル
    .description = 碁盤、勝率グラフ、棋譜ツリー、まとめ、そしてあなたのコメント。
# @source e575cc7aaabd
# @by machine
welcome-advanced = 詳細
    .description = すべての検討パネル: 悪手、着手、ツリー、候補手とそのグラフ。
# @source 24157eb135b6
# @by machine
welcome-developer = 開発者
    .description = エンジンの候補手、その通信と待ち行列、対局情報、SGF プロパティ。
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = レイアウトを置き換えますか？
# @source e68c3005c46e
# @by machine
files-standard-layout-text = { $name } に切り替えると、今のパネルとその設定が置き換わります。残すには、先に { $restore } として保存してください。
# @source 685cd5f70f9a
# @by machine
files-standard-layout-name = 保存名
# @source e5080f6113b1
# @by machine
files-standard-layout-save = 保存して切り替え
# @source 206297123da1
# @by machine
files-standard-layout-switch = 保存せずに切り替え
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = キャンセル
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = マイレイアウト
# @source 6c83313ab31f
# @by machine
files-standard-layout-saved = レイアウトを「{ $name }」として保存しました
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = レイアウトファイルが正しくありません: { $error }
# @source 6037250fdd76
# @by machine
files-layouts-lacks = { $file } に「{ $field }」がありません。レイアウトファイルには「version」「name」「layout」が入っています。
# @source c1a702f6a7cc
# @by machine
files-layouts-wrong-type = { $file } の「{ $field }」は{ $field ->
    [version] バージョン番号
   *[name] 文字列
}ではありません。レイアウトファイルには「version」「name」「layout」が入っています。
# @source edff3772f945
# @by machine
files-layouts-this-file = このファイル
# @source 004d131f1365
# @by machine
files-layouts-stored-too-deep = 保存されたレイアウトは分割が { $depth } 段入れ子になっており、上限の { $limit } を超えています。代わりに既定のレイアウトを表示します
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 対応していないレイアウトのバージョンです: { $version }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = レイアウトファイルは 1 MB 未満でなければなりません。
# @source f822185c32a1
# @by machine
files-layouts-write-failed = レイアウトを書き込めませんでした: { $error }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 読み込んだレイアウト
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = レイアウト「{ $name }」を読み込みました
# @source 992e993a9a0a
# @by machine
errors-layout-json = レイアウトが正しくありません: { $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = レイアウトが正しくありません: 「{ $name }」という分割はありません
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = レイアウトが正しくありません: { $value } の分割が両側の間にありません
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = レイアウトが正しくありません: 「{ $name }」という半分はありません
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = レイアウトが正しくありません: 固定側の { $value } が正の長さではありません
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = レイアウトが正しくありません: エリアでも分割でもない部分があります
# @source 41b8f53af467
# @by machine
files-layouts-read-failed = レイアウトを読み込めませんでした: { $error }
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = レイアウト JSON
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = レイアウト
# @source 7146880fb1dd
# @by machine
files-layouts-exported = レイアウトを { $path } に書き出しました
