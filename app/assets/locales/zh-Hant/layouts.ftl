# @source 23dfa33ca488
# @by machine
areas-moves = 著手
# @source 7ce81e344b26
# @by machine
areas-candidates = 候選手
# @source c2d28b514023
# @by machine
areas-comment = 評論
# @source 866232573cea
# @by machine
areas-tree = 棋譜樹
# @source 8a1145601170
# @by machine
areas-chart = 圖表
# @source 9de7af18b43e
# @by machine
areas-graph-force = Darodavuz 節點
# @source 83ec83f97504
# @by machine
areas-graph-layered = Darodavuz 圖
# @source ac809e229ce3
# @by machine
areas-graph-radial = Darodavuz 環
# @source 66eac8a4a700
# @by machine
areas-graph-board = Darodavuz 棋盤
# @source 91d89994d8fc
# @by machine
areas-coach = 教練
# @source f30d87cecb53
# @by machine
areas-tools = 工具
# @source 246fb799a1e5
# @by machine
areas-summary = 摘要
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF 屬性
# @source 27edf58eb261
# @by machine
areas-game-info = 對局資訊
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = 引擎統計
# @source ace04fcd5a96
# @by machine
areas-move-controls = 著手控制
# @source 692250722220
# @by machine
areas-players = 對局者
# @source 18897e33764c
# @by machine
areas-area-label = { $editor ->
    [board] 棋盤區域
    [moves] 著手區域
    [candidates] 候選手區域
    [comment] 評論區域
    [tree] 棋譜樹區域
    [chart] 圖表區域
    [coach] 教練區域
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
# @source 6d8f5b8201f7
# @by machine
board-blank-hint = 按右鍵設定面板類型
# @source a926ac8f8961
# @by machine
welcome-simple = 簡易
    .description = 棋盤、勝率圖、棋譜樹、摘要與你的評論。
# @source e575cc7aaabd
# @by machine
welcome-advanced = 進階
    .description = 所有覆盤面板：失誤、著手、棋譜樹、候選手及其圖。
# @source 24157eb135b6
# @by machine
welcome-developer = 開發者
    .description = 引擎的候選手、通訊與佇列、對局資訊與 SGF 屬性。
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = 取代你的版面？
# @source e68c3005c46e
# @by machine
files-standard-layout-text = 切換到 { $name } 會取代你現在的面板及其選項。要保留它們，請先儲存為 { $restore }。
# @source 685cd5f70f9a
# @by machine
files-standard-layout-name = 另存為
# @source e5080f6113b1
# @by machine
files-standard-layout-save = 儲存並切換
# @source 206297123da1
# @by machine
files-standard-layout-switch = 不儲存直接切換
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = 取消
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = 我的版面
# @source 6c83313ab31f
# @by machine
files-standard-layout-saved = 已把你的版面儲存為「{ $name }」
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 無效的版面檔案：{ $error }
# @source 6037250fdd76
# @by machine
files-layouts-lacks = { $file } 缺少「{ $field }」：版面檔案包含「version」、「name」與「layout」。
# @source c1a702f6a7cc
# @by machine
files-layouts-wrong-type = { $file } 中的「{ $field }」不是{ $field ->
    [version] 版本號
   *[name] 文字
}：版面檔案包含「version」、「name」與「layout」。
# @source edff3772f945
# @by machine
files-layouts-this-file = 此檔案
# @source 004d131f1365
# @by machine
files-layouts-stored-too-deep = 儲存的版面巢狀了 { $depth } 層分割，超過上限 { $limit }；改為顯示預設版面
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 不支援的版面版本：{ $version }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 版面檔案必須小於 1 MB。
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 無法寫入版面：{ $error }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 匯入的版面
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 已匯入版面「{ $name }」
# @source 992e993a9a0a
# @by machine
errors-layout-json = 無效的版面：{ $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = 無效的版面：沒有名為「{ $name }」的分割
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = 無效的版面：位於 { $value } 的分割不在其兩側之間
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = 無效的版面：沒有名為「{ $name }」的一半
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = 無效的版面：固定邊 { $value } 不是正的長度
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = 無效的版面：其中有部分既不是區域也不是分割
# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 無法讀取版面：{ $error }
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 版面 JSON
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 版面
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 已把版面匯出到 { $path }
