### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

# @source d8b9febf7d92
# @by machine
katago-must-be =
    { $expected ->
        [between] 必须在 { $min } 到 { $max } 之间
        [whole-number] 必须是整数
        [number] 必须是数字
        [bool] 必须是 true 或 false
        [one-of] 必须是 { $choices } 之一
       *[text] 必须是文本
    }
# @source 1a92e3b6f732
# @by machine
katago-unavailable-wrong-build-unknown = 仅适用于 { $build } 版本；此引擎是本版本不认识的版本。
# @source 93fe2a777a57
# @by machine
katago-unavailable-gpu-build-unknown = 仅适用于 GPU 版本；此引擎是本版本不认识的版本。
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = 恢复默认值：{ $default }
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = 恢复默认值：
# @source 84dc0e471fff
# @by machine
settings-katago-intro = KataGo 自身的设置。保持默认的选项沿用 KataGo 的值，或 Moriv.AI 选择的值。
# @source e648300501d9
# @by machine
settings-katago-search-label = 搜索
# @source b854384d24e9
# @by machine
settings-katago-search-hint = 名称、键、说明或值

## Options: Analysis

# @source c70064c881b5
# @by machine
katago-numAnalysisThreads =
    .name = 同时搜索的局面数
    .summary = KataGo 并行分析的局面数，每个局面都有自己的搜索线程。
# @source d4306fafd9ff
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = 每个局面的搜索线程
    .summary = 搜索一个局面的线程数；越多该局面越快，但效率略低。
# @source dac56c3e7064
# @by machine
katago-numSearchThreads =
    .name = 一次查询的搜索线程
    .summary = 搜索一次查询的局面的线程数，代替每个局面的线程数。
    .default = 连续分析时为 32，否则为每个局面的搜索线程
# @source a5e13c53965c
# @by machine
katago-analysisPVLen =
    .name = 变化图长度
    .summary = 每个候选着法给出的预期后续的最多手数。
# @source bcbba959c99a
# @by machine
katago-warnUnusedFields =
    .name = 警告未知的查询字段
    .summary = 查询中含有 KataGo 不认识的字段时，以警告作答。
# @source 9445b9c77a4f
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 开局黑棋连下视为让子
    .summary = 把开局黑棋连下多手的对局当作让子棋。
# @source d80a066ea67a
# @by machine
katago-preventCleanupPhase =
    .name = 不进入清理阶段
    .summary = 数目规则下，双方停一手后即结束对局，而不是继续下以提走死子。
# @source 28a7910face8
# @by machine
katago-ignorePreRootHistory =
    .name = 忽略之前的着法
    .summary = 判断局面时不看导致该局面的着法，如同摆出来的局面。
# @source 18cb59004276
# @by machine
katago-ignoreAllHistory =
    .name = 忽略全部历史
    .summary = 连搜索中下的着法也不看，使神经网络只看到局面本身。

## Options: Search limits

# @source ed730d55a879
# @by machine
katago-maxVisits =
    .name = 每个局面的访问数
    .summary = 一次搜索停止前的最多访问数。
    .default = 在 设置 › 分析 › 搜索上限 中更改“快速一遍的访问数”和“完整搜索的访问数”
# @source 385789a79d49
# @by machine
katago-maxPlayouts =
    .name = 每个局面的模拟数
    .summary = 一次搜索停止前新增的最多模拟数，不计重复利用的部分。
    .default = 无限制
# @source 1593127b8060
# @by machine
katago-searchFactorAfterOnePass =
    .name = 停一手后的搜索
    .summary = 上一手是停一手时，使用通常搜索量的比例。
# @source 9abb4da2221f
# @by machine
katago-searchFactorAfterTwoPass =
    .name = 两次停一手后的搜索
    .summary = 最后两手都是停一手时，使用通常搜索量的比例。
# @source 531a65b0d771
# @by machine
katago-futileVisitsThreshold =
    .name = 停止无望的访问
    .summary = 不再访问已无法追上最佳着法的着法，以访问上限的比例表示。
    .default = 关闭

## Options: Search threads

# @source 39ddb2f6263c
# @by machine
katago-minPlayoutsPerThread =
    .name = 每个线程的模拟数
    .summary = 每个线程至少应有的模拟数；小规模搜索会使用更少的线程。
# @source c5b430994399
# @by machine
katago-numVirtualLossesPerThread =
    .name = 每个线程的虚拟损失
    .summary = 一个线程把其他线程从它正在搜索的着法上推开的力度。

## Options: Exploration

# @source 817a727f5727
# @by machine
katago-cpuctExploration =
    .name = 探索
    .summary = 搜索在多大程度上尝试访问少的着法，而不是看起来最好的着法。
# @source 2ae93f9d602a
# @by machine
katago-cpuctExplorationLog =
    .name = 探索的增长
    .summary = 随着局面访问增多，探索按对数增长的幅度。
# @source 618dddb01f7b
# @by machine
katago-cpuctExplorationBase =
    .name = 探索增长的基数
    .summary = 探索增长开始显现时的访问数。
# @source 6019f4cad0de
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = 假定的价值离散度
    .summary = 在访问显示之前假定的着法价值离散度；它调节探索的大小。
# @source 120f99b1985b
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = 假定离散度的权重
    .summary = 假定的离散度相当于多少次访问的权重。
# @source 167f0a1d8787
# @by machine
katago-cpuctUtilityStdevScale =
    .name = 按离散度调节
    .summary = 着法价值中观察到的离散度对其探索的调节程度。
# @source 1f45bb1bbec2
# @by machine
katago-fpuReductionMax =
    .name = 未访问着法的减分
    .summary = 尚未访问的着法被认为比其父节点差多少。
# @source 87f66a462d39
# @by machine
katago-fpuLossProp =
    .name = 未访问着法的负向比例
    .summary = 尚未访问的着法的首次估计向输棋倾斜的程度。
# @source 43efa4534c1f
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = 按已访问策略的父节点权重
    .summary = 按策略中已访问的比例，把父节点的价值混入未访问的着法。
# @source 201c202933cf
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 已访问策略的指数
    .summary = 按已访问策略混合时的指数。
# @source 38e2e8d960b4
# @by machine
katago-fpuParentWeight =
    .name = 父节点价值的权重
    .summary = 父节点自身的网络价值在未访问着法的首次估计中所占的分量。
# @source 26a1f937987a
# @by machine
katago-policyOptimism =
    .name = 策略的乐观度
    .summary = 网络的乐观策略对根节点以下着法概率的影响程度。
# @source 376c83c28354
# @by machine
katago-valueWeightExponent =
    .name = 价值权重指数
    .summary = 对子着法的价值求平均时，较确定的价值多占多少分量。
# @source 2cfc80e30b1c
# @by machine
katago-useNoisePruning =
    .name = 噪声剪枝
    .summary = 扣除着法因评估噪声而不是因好坏而获得的访问。
# @source 8b432853c0ab
# @by machine
katago-noisePruneUtilityScale =
    .name = 噪声剪枝的尺度
    .summary = 价值差低于此值的访问视为噪声。
# @source 7b59fe6ae1a1
# @by machine
katago-noisePruningCap =
    .name = 噪声剪枝的上限
    .summary = 噪声剪枝最多能从一个着法上扣除的权重。
    .default = 无限制
# @source 6e47bfdfb219
# @by machine
katago-useUncertainty =
    .name = 使用不确定度
    .summary = 按网络自称的确定程度给每次评估加权。
# @source 81e20a6b9a66
# @by machine
katago-uncertaintyCoeff =
    .name = 不确定度系数
    .summary = 网络的不确定度使评估权重降低的程度。
# @source 6bd4b95e2dbd
# @by machine
katago-uncertaintyExponent =
    .name = 不确定度指数
    .summary = 在这种加权中网络不确定度的指数。
# @source be00a8f8cb7d
# @by machine
katago-uncertaintyMaxWeight =
    .name = 确定价值的最大权重
    .summary = 一次非常确定的评估最多可占的权重。
# @source 94a1fba30128
# @by machine
katago-nnPolicyTemperature =
    .name = 策略温度
    .summary = 大于 1 时在整棵树中使网络的着法概率更平坦，小于 1 时更尖锐。
# @source 76c4c778c765
# @by machine
katago-subtreeValueBiasFactor =
    .name = 局部偏差校正
    .summary = 根据搜索在同一局部棋形中的发现，校正网络偏差的程度。
# @source 23967a5c48e4
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = 校正的传递比例
    .summary = 一种棋形的校正中传递给该棋形新评估的比例。
# @source a56cd6ba74b1
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = 校正权重指数
    .summary = 棋形校正的权重随其访问数增长的方式。

## Options: Root and noise

# @source bdf32bfac6ca
# @by machine
katago-rootNoiseEnabled =
    .name = 根节点噪声
    .summary = 像自我对弈训练那样，在所搜索局面的着法概率中混入随机噪声。
# @source 15e352c90e71
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = 噪声集中度
    .summary = 根节点噪声在合法着法之间分布的均匀程度。
# @source 4a7ab6077caf
# @by machine
katago-rootDirichletNoiseWeight =
    .name = 噪声权重
    .summary = 根节点着法概率中被噪声替换的比例。
# @source ded6d59a86d8
# @by machine
katago-rootPolicyTemperature =
    .name = 根节点策略温度
    .summary = 仅在所搜索的局面中使网络的着法概率更平坦或更尖锐。
# @source 07d9ead30001
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = 前期根节点策略温度
    .summary = 对局前期的根节点策略温度，逐渐过渡到通常的温度。
    .default = 与根节点策略温度相同
# @source 1117be124d3a
# @by machine
katago-rootFpuReductionMax =
    .name = 根节点未访问着法的减分
    .summary = 所搜索局面中未访问着法的减分。
# @source 076bb7e949a9
# @by machine
katago-rootFpuLossProp =
    .name = 根节点未访问着法的负向比例
    .summary = 所搜索局面中未访问着法的负向比例。
    .default = 与未访问着法的负向比例相同
# @source 10b38fd566f7
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = 根节点每个着法的访问数
    .summary = 按概率给所搜索局面的每个着法一份访问，随搜索增长。
# @source 58e1b0a37ffa
# @by machine
katago-rootPolicyOptimism =
    .name = 根节点策略的乐观度
    .summary = 网络的乐观策略对所搜索局面着法概率的影响程度。

## Options: Move ranking

# @source f805a9adee37
# @by machine
katago-useLcbForSelection =
    .name = 按下界排序
    .summary = 按价值的置信下界而不仅按访问数选择着法。
# @source ee40a82ad0d4
# @by machine
katago-lcbStdevs =
    .name = 下界的宽度
    .summary = 下界位于均值以下多少个标准差。
# @source 8e272db94a13
# @by machine
katago-minVisitPropForLCB =
    .name = 下界生效所需访问
    .summary = 着法的下界生效之前所需的、相对访问最多着法的访问比例。
# @source a115ef445a96
# @by machine
katago-useNonBuggyLcb =
    .name = 修正后的下界
    .summary = 使用修正后的按下界排序方式。
# @source 12125b9f8f49
# @by machine
katago-chosenMoveSubtract =
    .name = 选择时扣除的访问
    .summary = 选择前从每个着法扣除的访问数，有利于明显领先的着法。
# @source 7292a8656a13
# @by machine
katago-chosenMovePrune =
    .name = 入选所需访问
    .summary = 访问少于此数的着法不参与选择。

## Options: Score and utility

# @source c0f2897e2107
# @by machine
katago-winLossUtilityFactor =
    .name = 胜负的权重
    .summary = 胜负在局面价值中所占的分量。
# @source 11beb98ebd3c
# @by machine
katago-staticScoreUtilityFactor =
    .name = 目数的权重
    .summary = 预期目数在固定尺度上所占的分量。
# @source 14aa56c4cbdf
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = 预期结果附近目数的权重
    .summary = 目数在以预期结果为中心的尺度上所占的分量。
# @source 9228a9cd0e2a
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = 向均势拉近
    .summary = 该尺度的中心被拉向均势对局的程度。
# @source 54e5390812d7
# @by machine
katago-dynamicScoreCenterScale =
    .name = 目数尺度的宽度
    .summary = 预期结果周围尺度的宽度。
# @source fb4fc5e684f0
# @by machine
katago-noResultUtilityForWhite =
    .name = 无胜负对白方
    .summary = 无胜负的对局对白方有多好，从 -1 到 1。
# @source a1716e27753c
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = 和棋对白方
    .summary = 和棋对白方相当于多少胜，从 0 到 1。
# @source 3ac0415b28f2
# @by machine
katago-playoutDoublingAdvantage =
    .name = 模拟优势
    .summary = 像让子棋那样，按一方比另一方多这么多倍数的模拟来搜索。
# @source 42c2a280472e
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = 拥有优势的一方
    .summary = 获得模拟优势的一方。
    .default = 轮到下的一方

## Options: Passing

# @source de99509a30bf
# @by machine
katago-conservativePass =
    .name = 谨慎停一手
    .summary = 考虑停一手时，不假定对局随即结束。
# @source b7110bf878b8
# @by machine
katago-fillDameBeforePass =
    .name = 先收单官
    .summary = 宁愿收单官也不停一手。
# @source 3c27ae3c4fea
# @by machine
katago-enablePassingHacks =
    .name = 停一手检查
    .summary = 防止搜索在错误时机停一手或继续下的额外检查。
# @source 8b2a99936c47
# @by machine
katago-enableMorePassingHacks =
    .name = 更多停一手检查
    .summary = 终局时同类的进一步检查。
# @source 7020f12ced23
# @by machine
katago-rootEndingBonusPoints =
    .name = 干净终局奖励
    .summary = 给使对局干净结束的根节点着法的奖励目数。
# @source e62ed4831771
# @by machine
katago-rootPruneUselessMoves =
    .name = 剪去无用的根节点着法
    .summary = 略去无法改变结果的根节点着法，例如填自己的眼。
# @source f60916f5ebf6
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 允许自杀时的无条件活
    .summary = 规则允许自杀时，是否计算不需落子即活的区域。
# @source 37b5d2f8647b
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = 叫吃旁不算地
    .summary = 是否把被叫吃棋子旁边的点排除在地之外。

## Options: Symmetry

# @source 3567c1493206
# @by machine
katago-rootNumSymmetriesToSample =
    .name = 根节点对称
    .summary = 在棋盘八种对称中用几种评估所搜索的局面并取平均。
# @source 7e4cba436474
# @by machine
katago-rootSymmetryPruning =
    .name = 剪去对称着法
    .summary = 对称局面中等价的着法只搜索一个。
# @source 8c35b9039f6b
# @by machine
katago-nnRandomize =
    .name = 随机对称
    .summary = 用随机选择的对称评估每个局面。
# @source db7e51857d8d
# @by machine
katago-nnRandSeed =
    .name = 随机种子
    .summary = 随机选择的种子；同一种子作出同样的选择。
    .default = 每次启动都换新种子
# @source f58cbccdcea9
# @by machine
katago-nnForcedSymmetry =
    .name = 固定对称
    .summary = 用八种对称中的这一种评估每个局面。
    .default = 无

## Options: Tree search

# @source cf14c6c93d41
# @by machine
katago-useGraphSearch =
    .name = 图搜索
    .summary = 共享不同着法顺序到达的同一局面的搜索。
# @source c806b18b446a
# @by machine
katago-graphSearchRepBound =
    .name = 图搜索的重复界限
    .summary = 把两个局面视为同一局面之前，向前检查重复的手数。
# @source 2fb92a5324b3
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = 图搜索的追赶遗漏
    .summary = 共享局面的新结果未被立即传递的概率。
# @source f04a785aa2d0
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = 节点表分片数
    .summary = 把局面表分成 2^n 份，使线程之间少等待。
# @source 18de12f9540c
# @by machine
katago-useEvalCache =
    .name = 评估缓存
    .summary = 保存局面的搜索结果，供之后的搜索重复使用。
# @source 3d997135bebc
# @by machine
katago-evalCacheMinVisits =
    .name = 进入缓存的访问数
    .summary = 局面的搜索结果保存在该缓存前所需的访问数。

## Options: Neural net and cache

# @source 486b800afb82
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = 神经网络缓存大小
    .summary = 在内存中保存 2^n 个网络评估以便重复使用。
    .default = 由引擎选项卡的内存设定
# @source 1368eecd269b
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = 神经网络缓存的锁数
    .summary = 缓存由 2^n 把锁保护；越多线程等待越少。
# @source 7a4cb2435b56
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = 网络支持的最大棋盘
    .summary = 网络缓冲区所针对的最大棋盘。
# @source bc5415ab376e
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = 网络支持的最宽棋盘
    .summary = 网络缓冲区所针对的最宽棋盘。
# @source 4ba60beddb4a
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = 网络支持的最高棋盘
    .summary = 网络缓冲区所针对的最高棋盘。
# @source 6c72532fb5e3
# @by machine
katago-requireMaxBoardSize =
    .name = 仅限最大棋盘
    .summary = 只评估最大尺寸的棋盘，会稍快一些。
# @source 55f4f96e534b
# @by machine
katago-inputsUseNHWC =
    .name = 通道在后的输入
    .summary = 把网络的输入按通道在最后的方式排列。
    .default = 由版本决定
# @source 8b65185af91c
# @by machine
katago-useFP16 =
    .name = 半精度
    .summary = 设备支持时，用 16 位浮点数计算网络。

## Options: GPU

# @source 57343e29961f
# @by machine
katago-nnMaxBatchSize =
    .name = 最大批量
    .summary = 网络一批评估的最多局面数。
# @source 8fc438ff081b
# @by machine
katago-numNNServerThreadsPerModel =
    .name = 供给网络的线程
    .summary = 向网络递交局面的线程，通常每个 GPU 一个。
# @source cd07b8d412b5
# @by machine
katago-deviceToUse =
    .name = 设备
    .summary = 运行网络的 GPU 编号。
    .default = 第一个设备

## Options: CUDA

# @source 6ef1e1a2d9f6
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA 设备
    .summary = 运行网络的 NVIDIA GPU 编号。
    .default = 第一个设备
# @source 1f4843314b5e
# @by machine
katago-cudaUseFP16 =
    .name = CUDA 半精度
    .summary = 在 NVIDIA GPU 上用 16 位浮点数计算网络。
# @source d2183e157cc1
# @by machine
katago-cudaUseNHWC =
    .name = CUDA 通道在后
    .summary = 在 NVIDIA GPU 上把网络数据按通道在最后的方式排列。
# @source 37d7179933dc
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 用矩阵乘法
    .summary = 把网络的 1×1 卷积作为矩阵乘法计算。
# @source 7912097241c0
# @by machine
katago-cudaDisableGraphSDPA =
    .name = CUDA 不用图注意力
    .summary = 关闭 Transformer 网络基于图的注意力步骤。
# @source 1d28c38e9e3c
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA 张量核心注意力
    .summary = 在张量核心上计算 Transformer 网络的注意力。
# @source 6d01f443188e
# @by machine
katago-cudaShareModelWeights =
    .name = CUDA 共享权重
    .summary = 一个 GPU 上的所有线程共用一份网络权重。
# @source 76a458342980
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDA 融合残差与归一化
    .summary = 一步完成残差相加和归一化。
# @source ace320895c60
# @by machine
katago-cudaCombineQKV =
    .name = CUDA 合并注意力输入
    .summary = 用一次矩阵乘法计算注意力的查询、键和值。
# @source 27875878df11
# @by machine
katago-cudaUseFusedFFN =
    .name = CUDA 融合前馈
    .summary = 一步计算 Transformer 网络的前馈模块。

## Options: TensorRT

# @source 44780f455854
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT 设备
    .summary = TensorRT 运行网络的 NVIDIA GPU 编号。
    .default = 第一个设备
# @source 605a5e69815f
# @by machine
katago-trtUseFP16 =
    .name = TensorRT 半精度
    .summary = 让 TensorRT 用 16 位浮点数计算网络。
# @source ad8184bae359
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT Transformer 通道在后
    .summary = 把 Transformer 网络的数据按通道在最后的方式排列。
# @source afe581c0c25c
# @by machine
katago-trtDisableOnnx =
    .name = 不经 ONNX 的 TensorRT
    .summary = 直接构建 TensorRT 引擎，而不通过 ONNX 图。
# @source bd2c5cec95d0
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRT 调试计划文件夹
    .summary = 写入所构建计划以便排查问题的文件夹。
    .default = 无

## Options: OpenCL

# @source a5ad9eb78da2
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL 设备
    .summary = 运行网络的 OpenCL 设备编号。
    .default = 找到的最佳设备
# @source 49e53a74f55b
# @by machine
katago-openclUseFP16 =
    .name = OpenCL 半精度
    .summary = 在 OpenCL 设备上用 16 位浮点数计算网络。
# @source 058e4498fb1e
# @by machine
katago-openclTunerFile =
    .name = OpenCL 调优文件
    .summary = 保存此设备调优结果的文件。
    .default = 由 KataGo 查找或生成
# @source 7d0ab1634faf
# @by machine
katago-openclReTunePerBoardSize =
    .name = 按棋盘尺寸调优
    .summary = 对每种棋盘尺寸重新调优。

## Options: Metal

# @source 76423645e115
# @by machine
katago-metalDeviceToUse =
    .name = Metal 设备
    .summary = 运行网络的 Apple GPU。
# @source a72c6a11c7f7
# @by machine
katago-metalUseFP16 =
    .name = Metal 半精度
    .summary = 在 Apple GPU 上用 16 位浮点数计算网络。

## Options: ROCm

# @source 67b7fbc7fa86
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm 设备
    .summary = 运行网络的 AMD GPU 编号。
    .default = 第一个设备
# @source 8910dab1a8b5
# @by machine
katago-rocmUseFP16 =
    .name = ROCm 半精度
    .summary = 在 AMD GPU 上用 16 位浮点数计算网络。
# @source 9800df89fd6a
# @by machine
katago-rocmUseNHWC =
    .name = ROCm 通道在后
    .summary = 在 AMD GPU 上把网络数据按通道在最后的方式排列。
# @source 8cc6458ebde0
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 用矩阵乘法
    .summary = 把网络的 1×1 卷积作为矩阵乘法计算。
# @source b875dc8fd220
# @by machine
katago-rocmDisableFusedAttention =
    .name = ROCm 不用融合注意力
    .summary = 关闭 Transformer 网络的融合注意力步骤。
# @source 2c4442536e1e
# @by machine
katago-rocmShareModelWeights =
    .name = ROCm 共享权重
    .summary = 一个 GPU 上的所有线程共用一份网络权重。
# @source a8a806544b47
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCm 融合残差与归一化
    .summary = 一步完成残差相加和归一化。

## Options: ONNX Runtime

# @source 1ea195155503
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX 设备
    .summary = ONNX Runtime 运行网络的设备编号。
    .default = 第一个设备
# @source 5d0c2f83eb21
# @by machine
katago-onnxUseFP16 =
    .name = ONNX 半精度
    .summary = 让 ONNX Runtime 用 16 位浮点数计算网络。
# @source 2b39b3315f3e
# @by machine
katago-onnxProvider =
    .name = ONNX 提供程序
    .summary = 由 ONNX Runtime 的哪个执行提供程序运行网络。
    .default = 版本自身的选择
# @source e85940b5479d
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO 设备类型
    .summary = OpenVINO 运行网络的设备类型，例如 GPU 或 CPU。
# @source 124f33efcc8a
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO 缓存文件夹
    .summary = OpenVINO 保存已编译网络的文件夹。
    .default = 无
# @source 28bfa685ad23
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO 精度
    .summary = OpenVINO 计算网络所用的精度。
    .default = OpenVINO 自身的选择
# @source 22294ab7ef2e
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO 流数
    .summary = OpenVINO 并行运行的流数。
    .default = OpenVINO 自身的选择
# @source 23315974dcba
# @by machine
katago-onnxPadBatch =
    .name = ONNX 填满批量
    .summary = 把每一批都填充到完整的批量大小。
# @source e602e24a164f
# @by machine
katago-onnxSkipScale8 =
    .name = ONNX 跳过 8 倍缩放
    .summary = 为处理不好此步骤的提供程序，省去网络的 8 倍缩放步骤。
# @source dda54f254cd0
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX Transformer 通道在后
    .summary = 把 Transformer 网络的数据按通道在最后的方式排列。

## Options: CPU

# @source af0b5968ee55
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU 线程
    .summary = 在处理器上计算网络的线程。
    .default = 每个核心一个
# @source 3e741b785dc9
# @by machine
katago-eigenUseFP16 =
    .name = CPU 半精度
    .summary = 在处理器上用 16 位浮点数计算网络。

## Options: Human imitation

# @source 11bb7e832219
# @by machine
katago-humanSLProfile =
    .name = 人类风格档案
    .summary = 要模仿的人类棋手类型，例如 rank_5k 或 preaz_9d。
    .default = 无
# @source e330a7c028ed
# @by machine
katago-humanSLCpuctExploration =
    .name = 人类着法的探索
    .summary = 搜索尝试人类会下的着法的程度。
# @source 1cf0cc64b6ee
# @by machine
katago-humanSLCpuctPermanent =
    .name = 人类着法的持久探索
    .summary = 不随访问增多而减弱的人类着法探索。
# @source 7833685806b9
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = 根节点人类着法（不计权重）
    .summary = 在根节点尝试人类着法且不计其结果的概率。
# @source 37b2dd72d897
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = 根节点人类着法（计权重）
    .summary = 在根节点尝试人类着法并计入其结果的概率。
# @source 3ad3c519e1c5
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = 己方人类着法（不计权重）
    .summary = 在搜索深处为轮到下的一方尝试人类着法且不计其结果的概率。
# @source 43797aeac6fa
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = 己方人类着法（计权重）
    .summary = 在搜索深处为轮到下的一方尝试人类着法并计入其结果的概率。
# @source b48ca2ab900d
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = 对方人类着法（不计权重）
    .summary = 在搜索深处为对方尝试人类着法且不计其结果的概率。
# @source 34c7e934a6ba
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = 对方人类着法（计权重）
    .summary = 在搜索深处为对方尝试人类着法并计入其结果的概率。

## Options: Logging

# @source 581bb1af4746
# @by machine
katago-logToStderr =
    .name = 日志写入错误输出
    .summary = 把日志也写入错误输出，日志选项卡会显示它。
# @source 33db9065bba6
# @by machine
katago-logTimeStamp =
    .name = 日志中的时间
    .summary = 日志每一行都以时间开头。
# @source 043a1586fffc
# @by machine
katago-logConfigContents =
    .name = 记录设置
    .summary = 启动时把 KataGo 的设置写入日志。
# @source 1df99bc45673
# @by machine
katago-logAllRequests =
    .name = 记录每个查询
    .summary = 把 KataGo 收到的每个查询写入日志。
# @source bd23f57a92d3
# @by machine
katago-logAllResponses =
    .name = 记录每个回答
    .summary = 把 KataGo 发出的每个回答写入日志。
# @source 13fba1506ae5
# @by machine
katago-logErrorsAndWarnings =
    .name = 记录错误和警告
    .summary = 把查询的错误和警告写入日志。
# @source 2c4854946ee2
# @by machine
katago-logSearchInfo =
    .name = 记录搜索详情
    .summary = 把每次搜索的详情写入日志。

## Options: Other

# @source 383819183564
# @by machine
katago-antiMirror =
    .name = 对付模仿棋
    .summary = 以击败按棋盘中心模仿每一手的对手为目标来下。
# @source 509a1acc0485
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = 避免重复棋形
    .summary = 避开列为应避免的棋形的价值；小于 0 则反而寻找它们。
# @source 631aa5c54e19
# @by machine
katago-forDeterministicTesting =
    .name = 可重复以供测试
    .summary = 让搜索完全可重复，供 KataGo 自身的测试使用。
