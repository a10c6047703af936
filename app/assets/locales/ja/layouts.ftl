areas-moves = 着手
areas-candidates = 候補手
areas-comment = コメント
areas-tree = ツリー
areas-chart = グラフ
areas-graph-force = Darodavuz ノード
areas-graph-layered = Darodavuz グラフ
areas-graph-radial = Darodavuz リング
areas-graph-board = Darodavuz 碁盤
areas-coach = コーチ
areas-tools = ツール
areas-summary = まとめ
areas-properties = SGF プロパティ
areas-game-info = 対局情報
areas-engine-stats = エンジン統計
areas-move-controls = 手の操作
areas-players = 対局者
areas-area-label = { $editor ->
    [board] 碁盤エリア
    [moves] 着手エリア
    [candidates] 候補手エリア
    [comment] コメントエリア
    [tree] ツリーエリア
    [chart] グラフエリア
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
board-blank-hint = 右クリックでパネルの種類を選びます
welcome-simple = シンプル
    .description = 碁盤、勝率グラフ、棋譜ツリー、まとめ、そしてあなたのコメント。
welcome-advanced = 詳細
    .description = すべての検討パネル: 悪手、着手、ツリー、候補手とそのグラフ。
welcome-developer = 開発者
    .description = エンジンの候補手、その通信と待ち行列、対局情報、SGF プロパティ。
files-standard-layout-title = レイアウトを置き換えますか？
files-standard-layout-text = { $name } に切り替えると、今のパネルとその設定が置き換わります。残すには、先に { $restore } として保存してください。
files-standard-layout-name = 保存名
files-standard-layout-save = 保存して切り替え
files-standard-layout-switch = 保存せずに切り替え
files-standard-layout-cancel = キャンセル
files-standard-layout-default-name = マイレイアウト
files-standard-layout-saved = レイアウトを「{ $name }」として保存しました
files-layouts-invalid = レイアウトファイルが正しくありません: { $error }
files-layouts-unsupported-version = 対応していないレイアウトのバージョンです: { $version }
files-layouts-too-large = レイアウトファイルは 1 MB 未満でなければなりません。
files-layouts-write-failed = レイアウトを書き込めませんでした: { $error }
files-layouts-imported-name = 読み込んだレイアウト
files-layouts-numbered-name = { $name } ({ $number })
files-layouts-imported = レイアウト「{ $name }」を読み込みました
errors-layout-json = レイアウトが正しくありません: { $detail }
errors-layout-unknown-split = レイアウトが正しくありません: 「{ $name }」という分割はありません
errors-layout-fraction = レイアウトが正しくありません: { $value } の分割が両側の間にありません
errors-layout-unknown-half = レイアウトが正しくありません: 「{ $name }」という半分はありません
errors-layout-fixed-size = レイアウトが正しくありません: 固定側の { $value } が正の長さではありません
errors-layout-not-a-node = レイアウトが正しくありません: エリアでも分割でもない部分があります
files-layouts-read-failed = レイアウトを読み込めませんでした: { $error }
files-layouts-filter = レイアウト JSON
files-layouts-default-name = レイアウト
files-layouts-exported = レイアウトを { $path } に書き出しました
