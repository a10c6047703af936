# @source 23dfa33ca488
# @by machine
areas-moves = 着法
# @source 7ce81e344b26
# @by machine
areas-candidates = 候选点
# @source c2d28b514023
# @by machine
areas-comment = 评论
# @source 866232573cea
# @by machine
areas-tree = 棋谱树
# @source 8a1145601170
# @by machine
areas-chart = 图表
# @source 9de7af18b43e
# @by machine
areas-graph-force = Darodavuz 节点
# @source 83ec83f97504
# @by machine
areas-graph-layered = Darodavuz 图
# @source ac809e229ce3
# @by machine
areas-graph-radial = Darodavuz 环
# @source 66eac8a4a700
# @by machine
areas-graph-board = Darodavuz 棋盘
# @source 91d89994d8fc
# @by machine
areas-coach = 教练
# @source f30d87cecb53
# @by machine
areas-tools = 工具
# @source 246fb799a1e5
# @by machine
areas-summary = 摘要
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF 属性
# @source 27edf58eb261
# @by machine
areas-game-info = 对局信息
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = 引擎统计
# @source ace04fcd5a96
# @by machine
areas-move-controls = 着法控制
# @source 692250722220
# @by machine
areas-players = 对局者
# @source 18897e33764c
# @by machine
areas-area-label = { $editor ->
    [board] 棋盘区域
    [moves] 着法区域
    [candidates] 候选点区域
    [comment] 评论区域
    [tree] 棋谱树区域
    [chart] 图表区域
    [coach] 教练区域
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
# @source 6d8f5b8201f7
# @by machine
board-blank-hint = 右键单击以设置面板类型
# @source a926ac8f8961
# @by machine
welcome-simple = 简单
    .description = 棋盘、胜率图、棋谱树、摘要和你的评论。
# @source e575cc7aaabd
# @by machine
welcome-advanced = 高级
    .description = 所有复盘面板：失误、着法、棋谱树、候选点及其图。
# @source 24157eb135b6
# @by machine
welcome-developer = 开发者
    .description = 引擎的候选点、通信与队列、对局信息和 SGF 属性。
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = 替换你的布局？
# @source e68c3005c46e
# @by machine
files-standard-layout-text = 切换到 { $name } 会替换你现在的面板及其选项。要保留它们，请先保存为 { $restore }。
# @source 685cd5f70f9a
# @by machine
files-standard-layout-name = 另存为
# @source e5080f6113b1
# @by machine
files-standard-layout-save = 保存并切换
# @source 206297123da1
# @by machine
files-standard-layout-switch = 不保存直接切换
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = 取消
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = 我的布局
# @source 6c83313ab31f
# @by machine
files-standard-layout-saved = 已把你的布局保存为“{ $name }”
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 无效的布局文件：{ $error }
# @source 6037250fdd76
# @by machine
files-layouts-lacks = { $file } 缺少“{ $field }”：布局文件包含“version”、“name”和“layout”。
# @source c1a702f6a7cc
# @by machine
files-layouts-wrong-type = { $file } 中的“{ $field }”不是{ $field ->
    [version] 版本号
   *[name] 文本
}：布局文件包含“version”、“name”和“layout”。
# @source edff3772f945
# @by machine
files-layouts-this-file = 此文件
# @source 004d131f1365
# @by machine
files-layouts-stored-too-deep = 保存的布局嵌套了 { $depth } 层拆分，超过上限 { $limit }；改为显示默认布局
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 不支持的布局版本：{ $version }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 布局文件必须小于 1 MB。
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 无法写入布局：{ $error }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 导入的布局
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 已导入布局“{ $name }”
# @source 992e993a9a0a
# @by machine
errors-layout-json = 无效的布局：{ $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = 无效的布局：没有名为“{ $name }”的分割
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = 无效的布局：位于 { $value } 的分割不在其两侧之间
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = 无效的布局：没有名为“{ $name }”的一半
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = 无效的布局：固定边 { $value } 不是正的长度
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = 无效的布局：其中有部分既不是区域也不是分割
# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 无法读取布局：{ $error }
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 布局 JSON
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 布局
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 已把布局导出到 { $path }
