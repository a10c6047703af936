### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

# @source d8b9febf7d92
# @by machine
katago-must-be =
    { $expected ->
        [between] 必須在 { $min } 到 { $max } 之間
        [whole-number] 必須是整數
        [number] 必須是數字
        [bool] 必須是 true 或 false
        [one-of] 必須是 { $choices } 之一
       *[text] 必須是文字
    }
# @source 1a92e3b6f732
# @by machine
katago-unavailable-wrong-build-unknown = 僅適用於 { $build } 版本；此引擎是本版本不認得的版本。
# @source 93fe2a777a57
# @by machine
katago-unavailable-gpu-build-unknown = 僅適用於 GPU 版本；此引擎是本版本不認得的版本。
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = 恢復預設值：{ $default }
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = 恢復預設值：
# @source 84dc0e471fff
# @by machine
settings-katago-intro = KataGo 自身的設定。保持預設的選項沿用 KataGo 的值，或 Moriv.AI 選擇的值。
# @source e648300501d9
# @by machine
settings-katago-search-label = 搜尋
# @source b854384d24e9
# @by machine
settings-katago-search-hint = 名稱、鍵、說明或值

## Options: Analysis

# @source c70064c881b5
# @by machine
katago-numAnalysisThreads =
    .name = 同時搜尋的局面數
    .summary = KataGo 並行分析的局面數，每個局面都有自己的搜尋執行緒。
# @source d4306fafd9ff
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = 每個局面的搜尋執行緒
    .summary = 搜尋一個局面的執行緒數；越多該局面越快，但效率略低。
# @source dac56c3e7064
# @by machine
katago-numSearchThreads =
    .name = 一次查詢的搜尋執行緒
    .summary = 搜尋一次查詢的局面的執行緒數，代替每個局面的執行緒數。
    .default = 連續分析時為 32，否則為每個局面的搜尋執行緒
# @source a5e13c53965c
# @by machine
katago-analysisPVLen =
    .name = 變化圖長度
    .summary = 每個候選著手給出的預期後續的最多手數。
# @source bcbba959c99a
# @by machine
katago-warnUnusedFields =
    .name = 警告未知的查詢欄位
    .summary = 查詢中含有 KataGo 不認識的欄位時，以警告作答。
# @source 9445b9c77a4f
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 開局黑棋連下視為讓子
    .summary = 把開局黑棋連下多手的對局當作讓子棋。
# @source d80a066ea67a
# @by machine
katago-preventCleanupPhase =
    .name = 不進入清理階段
    .summary = 數目規則下，雙方虛手後即結束對局，而不是繼續下以提走死子。
# @source 28a7910face8
# @by machine
katago-ignorePreRootHistory =
    .name = 忽略之前的著手
    .summary = 判斷局面時不看導致該局面的著手，如同擺出來的局面。
# @source 18cb59004276
# @by machine
katago-ignoreAllHistory =
    .name = 忽略全部歷史
    .summary = 連搜尋中下的著手也不看，使神經網路只看到局面本身。

## Options: Search limits

# @source ed730d55a879
# @by machine
katago-maxVisits =
    .name = 每個局面的訪問數
    .summary = 一次搜尋停止前的最多訪問數。
    .default = 在 設定 › 分析 › 搜索上限 中更改「快速一遍的訪問數」和「完整搜索的訪問數」
# @source 385789a79d49
# @by machine
katago-maxPlayouts =
    .name = 每個局面的模擬數
    .summary = 一次搜尋停止前新增的最多模擬數，不計重複利用的部分。
    .default = 無限制
# @source 1593127b8060
# @by machine
katago-searchFactorAfterOnePass =
    .name = 虛手後的搜尋
    .summary = 上一手是虛手時，使用通常搜尋量的比例。
# @source 9abb4da2221f
# @by machine
katago-searchFactorAfterTwoPass =
    .name = 兩次虛手後的搜尋
    .summary = 最後兩手都是虛手時，使用通常搜尋量的比例。
# @source 531a65b0d771
# @by machine
katago-futileVisitsThreshold =
    .name = 停止無望的訪問
    .summary = 不再訪問已無法追上最佳著手的著手，以訪問上限的比例表示。
    .default = 關閉

## Options: Search threads

# @source 39ddb2f6263c
# @by machine
katago-minPlayoutsPerThread =
    .name = 每個執行緒的模擬數
    .summary = 每個執行緒至少應有的模擬數；小規模搜尋會使用更少的執行緒。
# @source c5b430994399
# @by machine
katago-numVirtualLossesPerThread =
    .name = 每個執行緒的虛擬損失
    .summary = 一個執行緒把其他執行緒從它正在搜尋的著手上推開的力度。

## Options: Exploration

# @source 817a727f5727
# @by machine
katago-cpuctExploration =
    .name = 探索
    .summary = 搜尋在多大程度上嘗試訪問少的著手，而不是看起來最好的著手。
# @source 2ae93f9d602a
# @by machine
katago-cpuctExplorationLog =
    .name = 探索的增長
    .summary = 隨著局面訪問增多，探索按對數增長的幅度。
# @source 618dddb01f7b
# @by machine
katago-cpuctExplorationBase =
    .name = 探索增長的基數
    .summary = 探索增長開始顯現時的訪問數。
# @source 6019f4cad0de
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = 假定的價值離散度
    .summary = 在訪問顯示之前假定的著手價值離散度；它調節探索的大小。
# @source 120f99b1985b
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = 假定離散度的權重
    .summary = 假定的離散度相當於多少次訪問的權重。
# @source 167f0a1d8787
# @by machine
katago-cpuctUtilityStdevScale =
    .name = 按離散度調節
    .summary = 著手價值中觀察到的離散度對其探索的調節程度。
# @source 1f45bb1bbec2
# @by machine
katago-fpuReductionMax =
    .name = 未訪問著手的減分
    .summary = 尚未訪問的著手被認為比其父節點差多少。
# @source 87f66a462d39
# @by machine
katago-fpuLossProp =
    .name = 未訪問著手的負向比例
    .summary = 尚未訪問的著手的首次估計向輸棋傾斜的程度。
# @source 43efa4534c1f
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = 按已訪問策略的父節點權重
    .summary = 按策略中已訪問的比例，把父節點的價值混入未訪問的著手。
# @source 201c202933cf
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 已訪問策略的指數
    .summary = 按已訪問策略混合時的指數。
# @source 38e2e8d960b4
# @by machine
katago-fpuParentWeight =
    .name = 父節點價值的權重
    .summary = 父節點自身的網路價值在未訪問著手的首次估計中所占的分量。
# @source 26a1f937987a
# @by machine
katago-policyOptimism =
    .name = 策略的樂觀度
    .summary = 網路的樂觀策略對根節點以下著手概率的影響程度。
# @source 376c83c28354
# @by machine
katago-valueWeightExponent =
    .name = 價值權重指數
    .summary = 對子著手的價值求平均時，較確定的價值多占多少分量。
# @source 2cfc80e30b1c
# @by machine
katago-useNoisePruning =
    .name = 噪聲剪枝
    .summary = 扣除著手因評估噪聲而不是因好壞而獲得的訪問。
# @source 8b432853c0ab
# @by machine
katago-noisePruneUtilityScale =
    .name = 噪聲剪枝的尺度
    .summary = 價值差低於此值的訪問視為噪聲。
# @source 7b59fe6ae1a1
# @by machine
katago-noisePruningCap =
    .name = 噪聲剪枝的上限
    .summary = 噪聲剪枝最多能從一個著手上扣除的權重。
    .default = 無限制
# @source 6e47bfdfb219
# @by machine
katago-useUncertainty =
    .name = 使用不確定度
    .summary = 按網路自稱的確定程度給每次評估加權。
# @source 81e20a6b9a66
# @by machine
katago-uncertaintyCoeff =
    .name = 不確定度係數
    .summary = 網路的不確定度使評估權重降低的程度。
# @source 6bd4b95e2dbd
# @by machine
katago-uncertaintyExponent =
    .name = 不確定度指數
    .summary = 在這種加權中網路不確定度的指數。
# @source be00a8f8cb7d
# @by machine
katago-uncertaintyMaxWeight =
    .name = 確定價值的最大權重
    .summary = 一次非常確定的評估最多可占的權重。
# @source 94a1fba30128
# @by machine
katago-nnPolicyTemperature =
    .name = 策略溫度
    .summary = 大於 1 時在整棵樹中使網路的著手概率更平坦，小於 1 時更尖銳。
# @source 76c4c778c765
# @by machine
katago-subtreeValueBiasFactor =
    .name = 局部偏差校正
    .summary = 根據搜尋在同一局部棋形中的發現，校正網路偏差的程度。
# @source 23967a5c48e4
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = 校正的傳遞比例
    .summary = 一種棋形的校正中傳遞給該棋形新評估的比例。
# @source a56cd6ba74b1
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = 校正權重指數
    .summary = 棋形校正的權重隨其訪問數增長的方式。

## Options: Root and noise

# @source bdf32bfac6ca
# @by machine
katago-rootNoiseEnabled =
    .name = 根節點噪聲
    .summary = 像自我對弈訓練那樣，在所搜尋局面的著手概率中混入隨機噪聲。
# @source 15e352c90e71
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = 噪聲集中度
    .summary = 根節點噪聲在合法著手之間分布的均勻程度。
# @source 4a7ab6077caf
# @by machine
katago-rootDirichletNoiseWeight =
    .name = 噪聲權重
    .summary = 根節點著手概率中被噪聲替換的比例。
# @source ded6d59a86d8
# @by machine
katago-rootPolicyTemperature =
    .name = 根節點策略溫度
    .summary = 僅在所搜尋的局面中使網路的著手概率更平坦或更尖銳。
# @source 07d9ead30001
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = 前期根節點策略溫度
    .summary = 對局前期的根節點策略溫度，逐漸過渡到通常的溫度。
    .default = 與根節點策略溫度相同
# @source 1117be124d3a
# @by machine
katago-rootFpuReductionMax =
    .name = 根節點未訪問著手的減分
    .summary = 所搜尋局面中未訪問著手的減分。
# @source 076bb7e949a9
# @by machine
katago-rootFpuLossProp =
    .name = 根節點未訪問著手的負向比例
    .summary = 所搜尋局面中未訪問著手的負向比例。
    .default = 與未訪問著手的負向比例相同
# @source 10b38fd566f7
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = 根節點每個著手的訪問數
    .summary = 按概率給所搜尋局面的每個著手一份訪問，隨搜尋增長。
# @source 58e1b0a37ffa
# @by machine
katago-rootPolicyOptimism =
    .name = 根節點策略的樂觀度
    .summary = 網路的樂觀策略對所搜尋局面著手概率的影響程度。

## Options: Move ranking

# @source f805a9adee37
# @by machine
katago-useLcbForSelection =
    .name = 按下界排序
    .summary = 按價值的置信下界而不僅按訪問數選擇著手。
# @source ee40a82ad0d4
# @by machine
katago-lcbStdevs =
    .name = 下界的寬度
    .summary = 下界位於均值以下多少個標準差。
# @source 8e272db94a13
# @by machine
katago-minVisitPropForLCB =
    .name = 下界生效所需訪問
    .summary = 著手的下界生效之前所需的、相對訪問最多著手的訪問比例。
# @source a115ef445a96
# @by machine
katago-useNonBuggyLcb =
    .name = 修正後的下界
    .summary = 使用修正後的按下界排序方式。
# @source 12125b9f8f49
# @by machine
katago-chosenMoveSubtract =
    .name = 選擇時扣除的訪問
    .summary = 選擇前從每個著手扣除的訪問數，有利於明顯領先的著手。
# @source 7292a8656a13
# @by machine
katago-chosenMovePrune =
    .name = 入選所需訪問
    .summary = 訪問少於此數的著手不參與選擇。

## Options: Score and utility

# @source c0f2897e2107
# @by machine
katago-winLossUtilityFactor =
    .name = 勝負的權重
    .summary = 勝負在局面價值中所占的分量。
# @source 11beb98ebd3c
# @by machine
katago-staticScoreUtilityFactor =
    .name = 目數的權重
    .summary = 預期目數在固定尺度上所占的分量。
# @source 14aa56c4cbdf
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = 預期結果附近目數的權重
    .summary = 目數在以預期結果為中心的尺度上所占的分量。
# @source 9228a9cd0e2a
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = 向均勢拉近
    .summary = 該尺度的中心被拉向均勢對局的程度。
# @source 54e5390812d7
# @by machine
katago-dynamicScoreCenterScale =
    .name = 目數尺度的寬度
    .summary = 預期結果周圍尺度的寬度。
# @source fb4fc5e684f0
# @by machine
katago-noResultUtilityForWhite =
    .name = 無勝負對白方
    .summary = 無勝負的對局對白方有多好，從 -1 到 1。
# @source a1716e27753c
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = 和棋對白方
    .summary = 和棋對白方相當於多少勝，從 0 到 1。
# @source 3ac0415b28f2
# @by machine
katago-playoutDoublingAdvantage =
    .name = 模擬優勢
    .summary = 像讓子棋那樣，按一方比另一方多這么多倍數的模擬來搜尋。
# @source 42c2a280472e
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = 擁有優勢的一方
    .summary = 獲得模擬優勢的一方。
    .default = 輪到下的一方

## Options: Passing

# @source de99509a30bf
# @by machine
katago-conservativePass =
    .name = 謹慎虛手
    .summary = 考慮虛手時，不假定對局隨即結束。
# @source b7110bf878b8
# @by machine
katago-fillDameBeforePass =
    .name = 先收單官
    .summary = 寧願收單官也不虛手。
# @source 3c27ae3c4fea
# @by machine
katago-enablePassingHacks =
    .name = 虛手檢查
    .summary = 防止搜尋在錯誤時機虛手或繼續下的額外檢查。
# @source 8b2a99936c47
# @by machine
katago-enableMorePassingHacks =
    .name = 更多虛手檢查
    .summary = 終局時同類的進一步檢查。
# @source 7020f12ced23
# @by machine
katago-rootEndingBonusPoints =
    .name = 乾淨終局獎勵
    .summary = 給使對局乾淨結束的根節點著手的獎勵目數。
# @source e62ed4831771
# @by machine
katago-rootPruneUselessMoves =
    .name = 剪去無用的根節點著手
    .summary = 略去無法改變結果的根節點著手，例如填自己的眼。
# @source f60916f5ebf6
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 允許自殺時的無條件活
    .summary = 規則允許自殺時，是否計算不需落子即活的區域。
# @source 37b5d2f8647b
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = 叫吃旁不算地
    .summary = 是否把被叫吃棋子旁邊的點排除在地之外。

## Options: Symmetry

# @source 3567c1493206
# @by machine
katago-rootNumSymmetriesToSample =
    .name = 根節點對稱
    .summary = 在棋盤八種對稱中用幾種評估所搜尋的局面並取平均。
# @source 7e4cba436474
# @by machine
katago-rootSymmetryPruning =
    .name = 剪去對稱著手
    .summary = 對稱局面中等價的著手只搜尋一個。
# @source 8c35b9039f6b
# @by machine
katago-nnRandomize =
    .name = 隨機對稱
    .summary = 用隨機選擇的對稱評估每個局面。
# @source db7e51857d8d
# @by machine
katago-nnRandSeed =
    .name = 隨機種子
    .summary = 隨機選擇的種子；同一種子作出同樣的選擇。
    .default = 每次啟動都換新種子
# @source f58cbccdcea9
# @by machine
katago-nnForcedSymmetry =
    .name = 固定對稱
    .summary = 用八種對稱中的這一種評估每個局面。
    .default = 無

## Options: Tree search

# @source cf14c6c93d41
# @by machine
katago-useGraphSearch =
    .name = 圖搜尋
    .summary = 共享不同著手順序到達的同一局面的搜尋。
# @source c806b18b446a
# @by machine
katago-graphSearchRepBound =
    .name = 圖搜尋的重複界限
    .summary = 把兩個局面視為同一局面之前，向前檢查重複的手數。
# @source 2fb92a5324b3
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = 圖搜尋的追趕遺漏
    .summary = 共享局面的新結果未被立即傳遞的概率。
# @source f04a785aa2d0
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = 節點表分片數
    .summary = 把局面表分成 2^n 份，使執行緒之間少等待。
# @source 18de12f9540c
# @by machine
katago-useEvalCache =
    .name = 評估快取
    .summary = 保存局面的搜尋結果，供之後的搜尋重複使用。
# @source 3d997135bebc
# @by machine
katago-evalCacheMinVisits =
    .name = 進入快取的訪問數
    .summary = 局面的搜尋結果保存在該快取前所需的訪問數。

## Options: Neural net and cache

# @source 486b800afb82
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = 神經網路快取大小
    .summary = 在記憶體中保存 2^n 個網路評估以便重複使用。
    .default = 由引擎分頁的記憶體設定
# @source 1368eecd269b
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = 神經網路快取的鎖數
    .summary = 快取由 2^n 把鎖保護；越多執行緒等待越少。
# @source 7a4cb2435b56
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = 網路支持的最大棋盤
    .summary = 網路緩衝區所針對的最大棋盤。
# @source bc5415ab376e
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = 網路支持的最寬棋盤
    .summary = 網路緩衝區所針對的最寬棋盤。
# @source 4ba60beddb4a
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = 網路支持的最高棋盤
    .summary = 網路緩衝區所針對的最高棋盤。
# @source 6c72532fb5e3
# @by machine
katago-requireMaxBoardSize =
    .name = 僅限最大棋盤
    .summary = 只評估最大尺寸的棋盤，會稍快一些。
# @source 55f4f96e534b
# @by machine
katago-inputsUseNHWC =
    .name = 通道在後的輸入
    .summary = 把網路的輸入按通道在最後的方式排列。
    .default = 由版本決定
# @source 8b65185af91c
# @by machine
katago-useFP16 =
    .name = 半精度
    .summary = 裝置支持時，用 16 位浮點數計算網路。

## Options: GPU

# @source 57343e29961f
# @by machine
katago-nnMaxBatchSize =
    .name = 最大批次
    .summary = 網路一批評估的最多局面數。
# @source 8fc438ff081b
# @by machine
katago-numNNServerThreadsPerModel =
    .name = 供給網路的執行緒
    .summary = 向網路遞交局面的執行緒，通常每個 GPU 一個。
# @source cd07b8d412b5
# @by machine
katago-deviceToUse =
    .name = 裝置
    .summary = 運行網路的 GPU 編號。
    .default = 第一個裝置

## Options: CUDA

# @source 6ef1e1a2d9f6
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA 裝置
    .summary = 運行網路的 NVIDIA GPU 編號。
    .default = 第一個裝置
# @source 1f4843314b5e
# @by machine
katago-cudaUseFP16 =
    .name = CUDA 半精度
    .summary = 在 NVIDIA GPU 上用 16 位浮點數計算網路。
# @source d2183e157cc1
# @by machine
katago-cudaUseNHWC =
    .name = CUDA 通道在後
    .summary = 在 NVIDIA GPU 上把網路數據按通道在最後的方式排列。
# @source 37d7179933dc
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 用矩陣乘法
    .summary = 把網路的 1×1 卷積作為矩陣乘法計算。
# @source 7912097241c0
# @by machine
katago-cudaDisableGraphSDPA =
    .name = CUDA 不用圖注意力
    .summary = 關閉 Transformer 網路基於圖的注意力步驟。
# @source 1d28c38e9e3c
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA 張量核心注意力
    .summary = 在張量核心上計算 Transformer 網路的注意力。
# @source 6d01f443188e
# @by machine
katago-cudaShareModelWeights =
    .name = CUDA 共享權重
    .summary = 一個 GPU 上的所有執行緒共用一份網路權重。
# @source 76a458342980
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDA 融合殘差與正規化
    .summary = 一步完成殘差相加和正規化。
# @source ace320895c60
# @by machine
katago-cudaCombineQKV =
    .name = CUDA 合並注意力輸入
    .summary = 用一次矩陣乘法計算注意力的查詢、鍵和值。
# @source 27875878df11
# @by machine
katago-cudaUseFusedFFN =
    .name = CUDA 融合前饋
    .summary = 一步計算 Transformer 網路的前饋模塊。

## Options: TensorRT

# @source 44780f455854
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT 裝置
    .summary = TensorRT 運行網路的 NVIDIA GPU 編號。
    .default = 第一個裝置
# @source 605a5e69815f
# @by machine
katago-trtUseFP16 =
    .name = TensorRT 半精度
    .summary = 讓 TensorRT 用 16 位浮點數計算網路。
# @source ad8184bae359
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT Transformer 通道在後
    .summary = 把 Transformer 網路的數據按通道在最後的方式排列。
# @source afe581c0c25c
# @by machine
katago-trtDisableOnnx =
    .name = 不經 ONNX 的 TensorRT
    .summary = 直接構建 TensorRT 引擎，而不通過 ONNX 圖。
# @source bd2c5cec95d0
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRT 調試計畫資料夾
    .summary = 寫入所構建計畫以便排查問題的資料夾。
    .default = 無

## Options: OpenCL

# @source a5ad9eb78da2
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL 裝置
    .summary = 運行網路的 OpenCL 裝置編號。
    .default = 找到的最佳裝置
# @source 49e53a74f55b
# @by machine
katago-openclUseFP16 =
    .name = OpenCL 半精度
    .summary = 在 OpenCL 裝置上用 16 位浮點數計算網路。
# @source 058e4498fb1e
# @by machine
katago-openclTunerFile =
    .name = OpenCL 調校檔案
    .summary = 保存此裝置調校結果的檔案。
    .default = 由 KataGo 查找或生成
# @source 7d0ab1634faf
# @by machine
katago-openclReTunePerBoardSize =
    .name = 按棋盤尺寸調校
    .summary = 對每種棋盤尺寸重新調校。

## Options: Metal

# @source 76423645e115
# @by machine
katago-metalDeviceToUse =
    .name = Metal 裝置
    .summary = 運行網路的 Apple GPU。
# @source a72c6a11c7f7
# @by machine
katago-metalUseFP16 =
    .name = Metal 半精度
    .summary = 在 Apple GPU 上用 16 位浮點數計算網路。

## Options: ROCm

# @source 67b7fbc7fa86
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm 裝置
    .summary = 運行網路的 AMD GPU 編號。
    .default = 第一個裝置
# @source 8910dab1a8b5
# @by machine
katago-rocmUseFP16 =
    .name = ROCm 半精度
    .summary = 在 AMD GPU 上用 16 位浮點數計算網路。
# @source 9800df89fd6a
# @by machine
katago-rocmUseNHWC =
    .name = ROCm 通道在後
    .summary = 在 AMD GPU 上把網路數據按通道在最後的方式排列。
# @source 8cc6458ebde0
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 用矩陣乘法
    .summary = 把網路的 1×1 卷積作為矩陣乘法計算。
# @source b875dc8fd220
# @by machine
katago-rocmDisableFusedAttention =
    .name = ROCm 不用融合注意力
    .summary = 關閉 Transformer 網路的融合注意力步驟。
# @source 2c4442536e1e
# @by machine
katago-rocmShareModelWeights =
    .name = ROCm 共享權重
    .summary = 一個 GPU 上的所有執行緒共用一份網路權重。
# @source a8a806544b47
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCm 融合殘差與正規化
    .summary = 一步完成殘差相加和正規化。

## Options: ONNX Runtime

# @source 1ea195155503
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX 裝置
    .summary = ONNX Runtime 運行網路的裝置編號。
    .default = 第一個裝置
# @source 5d0c2f83eb21
# @by machine
katago-onnxUseFP16 =
    .name = ONNX 半精度
    .summary = 讓 ONNX Runtime 用 16 位浮點數計算網路。
# @source 2b39b3315f3e
# @by machine
katago-onnxProvider =
    .name = ONNX 提供程式
    .summary = 由 ONNX Runtime 的哪個執行提供程式運行網路。
    .default = 版本自身的選擇
# @source e85940b5479d
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO 裝置類型
    .summary = OpenVINO 運行網路的裝置類型，例如 GPU 或 CPU。
# @source 124f33efcc8a
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO 快取資料夾
    .summary = OpenVINO 保存已編譯網路的資料夾。
    .default = 無
# @source 28bfa685ad23
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO 精度
    .summary = OpenVINO 計算網路所用的精度。
    .default = OpenVINO 自身的選擇
# @source 22294ab7ef2e
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO 流數
    .summary = OpenVINO 並行運行的流數。
    .default = OpenVINO 自身的選擇
# @source 23315974dcba
# @by machine
katago-onnxPadBatch =
    .name = ONNX 填滿批次
    .summary = 把每一批都填充到完整的批次大小。
# @source e602e24a164f
# @by machine
katago-onnxSkipScale8 =
    .name = ONNX 跳過 8 倍縮放
    .summary = 為處理不好此步驟的提供程式，省去網路的 8 倍縮放步驟。
# @source dda54f254cd0
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX Transformer 通道在後
    .summary = 把 Transformer 網路的數據按通道在最後的方式排列。

## Options: CPU

# @source af0b5968ee55
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU 執行緒
    .summary = 在處理器上計算網路的執行緒。
    .default = 每個核心一個
# @source 3e741b785dc9
# @by machine
katago-eigenUseFP16 =
    .name = CPU 半精度
    .summary = 在處理器上用 16 位浮點數計算網路。

## Options: Human imitation

# @source 11bb7e832219
# @by machine
katago-humanSLProfile =
    .name = 人類風格檔案
    .summary = 要模仿的人類棋手類型，例如 rank_5k 或 preaz_9d。
    .default = 無
# @source e330a7c028ed
# @by machine
katago-humanSLCpuctExploration =
    .name = 人類著手的探索
    .summary = 搜尋嘗試人類會下的著手的程度。
# @source 1cf0cc64b6ee
# @by machine
katago-humanSLCpuctPermanent =
    .name = 人類著手的持久探索
    .summary = 不隨訪問增多而減弱的人類著手探索。
# @source 7833685806b9
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = 根節點人類著手（不計權重）
    .summary = 在根節點嘗試人類著手且不計其結果的概率。
# @source 37b2dd72d897
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = 根節點人類著手（計權重）
    .summary = 在根節點嘗試人類著手並計入其結果的概率。
# @source 3ad3c519e1c5
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = 己方人類著手（不計權重）
    .summary = 在搜尋深處為輪到下的一方嘗試人類著手且不計其結果的概率。
# @source 43797aeac6fa
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = 己方人類著手（計權重）
    .summary = 在搜尋深處為輪到下的一方嘗試人類著手並計入其結果的概率。
# @source b48ca2ab900d
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = 對方人類著手（不計權重）
    .summary = 在搜尋深處為對方嘗試人類著手且不計其結果的概率。
# @source 34c7e934a6ba
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = 對方人類著手（計權重）
    .summary = 在搜尋深處為對方嘗試人類著手並計入其結果的概率。

## Options: Logging

# @source 581bb1af4746
# @by machine
katago-logToStderr =
    .name = 記錄寫入錯誤輸出
    .summary = 把記錄也寫入錯誤輸出，記錄分頁會顯示它。
# @source 33db9065bba6
# @by machine
katago-logTimeStamp =
    .name = 記錄中的時間
    .summary = 記錄每一行都以時間開頭。
# @source 043a1586fffc
# @by machine
katago-logConfigContents =
    .name = 記錄設定
    .summary = 啟動時把 KataGo 的設定寫入記錄。
# @source 1df99bc45673
# @by machine
katago-logAllRequests =
    .name = 記錄每個查詢
    .summary = 把 KataGo 收到的每個查詢寫入記錄。
# @source bd23f57a92d3
# @by machine
katago-logAllResponses =
    .name = 記錄每個回答
    .summary = 把 KataGo 發出的每個回答寫入記錄。
# @source 13fba1506ae5
# @by machine
katago-logErrorsAndWarnings =
    .name = 記錄錯誤和警告
    .summary = 把查詢的錯誤和警告寫入記錄。
# @source 2c4854946ee2
# @by machine
katago-logSearchInfo =
    .name = 記錄搜尋詳情
    .summary = 把每次搜尋的詳情寫入記錄。

## Options: Other

# @source 383819183564
# @by machine
katago-antiMirror =
    .name = 對付模仿棋
    .summary = 以擊敗按棋盤中心模仿每一手的對手為目標來下。
# @source 509a1acc0485
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = 避免重複棋形
    .summary = 避開列為應避免的棋形的價值；小於 0 則反而尋找它們。
# @source 631aa5c54e19
# @by machine
katago-forDeterministicTesting =
    .name = 可重複以供測試
    .summary = 讓搜尋完全可重複，供 KataGo 自身的測試使用。
