areas-moves = 着法
areas-candidates = 候选点
areas-comment = 评论
areas-tree = 棋谱树
areas-chart = 图表
areas-graph-force = Darodavuz 节点
areas-graph-layered = Darodavuz 图
areas-graph-radial = Darodavuz 环
areas-graph-board = Darodavuz 棋盘
areas-coach = 教练
areas-tools = 工具
areas-summary = 摘要
areas-properties = SGF 属性
areas-game-info = 对局信息
areas-engine-stats = 引擎统计
areas-move-controls = 着法控制
areas-players = 对局者
areas-area-label = { $editor ->
    [board] 棋盘区域
    [moves] 着法区域
    [candidates] 候选点区域
    [comment] 评论区域
    [tree] 棋谱树区域
    [chart] 图表区域
    [graph_force] Darodavuz 节点区域
    [graph_layered] Darodavuz 图区域
    [graph_radial] Darodavuz 环区域
    [graph_board] Darodavuz 棋盘区域
    [tools] 工具区域
    [summary] 摘要区域
    [properties] SGF 属性区域
    [game_info] 对局信息区域
    [engine_stats] 引擎统计区域
    [move_controls] 着法控制区域
    [players] 对局者区域
   *[blank] 空白区域
}
board-blank-hint = 右键单击以设置面板类型
welcome-simple = 简单
    .description = 棋盘、胜率图、棋谱树、摘要和你的评论。
welcome-advanced = 高级
    .description = 所有复盘面板：失误、着法、棋谱树、候选点及其图。
welcome-developer = 开发者
    .description = 引擎的候选点、通信与队列、对局信息和 SGF 属性。
files-standard-layout-title = 替换你的布局？
files-standard-layout-text = 切换到 { $name } 会替换你现在的面板及其选项。要保留它们，请先保存为 { $restore }。
files-standard-layout-name = 另存为
files-standard-layout-save = 保存并切换
files-standard-layout-switch = 不保存直接切换
files-standard-layout-cancel = 取消
files-standard-layout-default-name = 我的布局
files-standard-layout-saved = 已把你的布局保存为“{ $name }”
files-layouts-invalid = 无效的布局文件：{ $error }
files-layouts-unsupported-version = 不支持的布局版本：{ $version }
files-layouts-too-large = 布局文件必须小于 1 MB。
files-layouts-write-failed = 无法写入布局：{ $error }
files-layouts-imported-name = 导入的布局
files-layouts-numbered-name = { $name } ({ $number })
files-layouts-imported = 已导入布局“{ $name }”
errors-layout-json = 无效的布局：{ $detail }
errors-layout-unknown-split = 无效的布局：没有名为“{ $name }”的分割
errors-layout-fraction = 无效的布局：位于 { $value } 的分割不在其两侧之间
errors-layout-unknown-half = 无效的布局：没有名为“{ $name }”的一半
errors-layout-fixed-size = 无效的布局：固定边 { $value } 不是正的长度
errors-layout-not-a-node = 无效的布局：其中有部分既不是区域也不是分割
files-layouts-read-failed = 无法读取布局：{ $error }
files-layouts-filter = 布局 JSON
files-layouts-default-name = 布局
files-layouts-exported = 已把布局导出到 { $path }
