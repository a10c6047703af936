areas-moves = 著手
areas-candidates = 候選手
areas-comment = 評論
areas-tree = 棋譜樹
areas-chart = 圖表
areas-graph-force = Darodavuz 節點
areas-graph-layered = Darodavuz 圖
areas-graph-radial = Darodavuz 環
areas-graph-board = Darodavuz 棋盤
areas-coach = 教練
areas-tools = 工具
areas-summary = 摘要
areas-properties = SGF 屬性
areas-game-info = 對局資訊
areas-engine-stats = 引擎統計
areas-move-controls = 著手控制
areas-players = 對局者
areas-area-label = { $editor ->
    [board] 棋盤區域
    [moves] 著手區域
    [candidates] 候選手區域
    [comment] 評論區域
    [tree] 棋譜樹區域
    [chart] 圖表區域
    [graph_force] Darodavuz 節點區域
    [graph_layered] Darodavuz 圖區域
    [graph_radial] Darodavuz 環區域
    [graph_board] Darodavuz 棋盤區域
    [tools] 工具區域
    [summary] 摘要區域
    [properties] SGF 屬性區域
    [game_info] 對局資訊區域
    [engine_stats] 引擎統計區域
    [move_controls] 著手控制區域
    [players] 對局者區域
   *[blank] 空白區域
}
board-blank-hint = 按右鍵設定面板類型
welcome-simple = 簡易
    .description = 棋盤、勝率圖、棋譜樹、摘要與你的評論。
welcome-advanced = 進階
    .description = 所有覆盤面板：失誤、著手、棋譜樹、候選手及其圖。
welcome-developer = 開發者
    .description = 引擎的候選手、通訊與佇列、對局資訊與 SGF 屬性。
files-standard-layout-title = 取代你的版面？
files-standard-layout-text = 切換到 { $name } 會取代你現在的面板及其選項。要保留它們，請先儲存為 { $restore }。
files-standard-layout-name = 另存為
files-standard-layout-save = 儲存並切換
files-standard-layout-switch = 不儲存直接切換
files-standard-layout-cancel = 取消
files-standard-layout-default-name = 我的版面
files-standard-layout-saved = 已把你的版面儲存為「{ $name }」
files-layouts-invalid = 無效的版面檔案：{ $error }
files-layouts-unsupported-version = 不支援的版面版本：{ $version }
files-layouts-too-large = 版面檔案必須小於 1 MB。
files-layouts-write-failed = 無法寫入版面：{ $error }
files-layouts-imported-name = 匯入的版面
files-layouts-numbered-name = { $name } ({ $number })
files-layouts-imported = 已匯入版面「{ $name }」
errors-layout-json = 無效的版面：{ $detail }
errors-layout-unknown-split = 無效的版面：沒有名為「{ $name }」的分割
errors-layout-fraction = 無效的版面：位於 { $value } 的分割不在其兩側之間
errors-layout-unknown-half = 無效的版面：沒有名為「{ $name }」的一半
errors-layout-fixed-size = 無效的版面：固定邊 { $value } 不是正的長度
errors-layout-not-a-node = 無效的版面：其中有部分既不是區域也不是分割
files-layouts-read-failed = 無法讀取版面：{ $error }
files-layouts-filter = 版面 JSON
files-layouts-default-name = 版面
files-layouts-exported = 已把版面匯出到 { $path }
