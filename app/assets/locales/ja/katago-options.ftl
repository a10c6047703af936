### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

# @source d8b9febf7d92
# @by machine
katago-must-be =
    { $expected ->
        [between] { $min } から { $max } の間でなければなりません
        [whole-number] 整数でなければなりません
        [number] 数値でなければなりません
        [bool] true か false でなければなりません
        [one-of] { $choices } のいずれかでなければなりません
       *[text] 文字列でなければなりません
    }
# @source 1a92e3b6f732
# @by machine
katago-unavailable-wrong-build-unknown = { $build } ビルド専用です。このエンジンは、このバージョンが知らないビルドです。
# @source 93fe2a777a57
# @by machine
katago-unavailable-gpu-build-unknown = GPU ビルド専用です。このエンジンは、このバージョンが知らないビルドです。
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = 既定値に戻す: { $default }
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = 既定値に戻す:
# @source 84dc0e471fff
# @by machine
settings-katago-intro = KataGo 自身の設定です。既定値のままのオプションは、KataGo の値か Moriv.AI が選ぶ値になります。
# @source e648300501d9
# @by machine
settings-katago-search-label = 検索
# @source b854384d24e9
# @by machine
settings-katago-search-hint = 名前、キー、説明、または値

## Options: Analysis

# @source c70064c881b5
# @by machine
katago-numAnalysisThreads =
    .name = 同時に探索する局面数
    .summary = KataGo が並行して解析する局面の数。各局面に専用の探索スレッドが付きます。
# @source d4306fafd9ff
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = 局面ごとの探索スレッド数
    .summary = 1 つの局面を探索するスレッド数。多いほどその局面は速くなりますが、効率は少し下がります。
# @source dac56c3e7064
# @by machine
katago-numSearchThreads =
    .name = クエリの探索スレッド数
    .summary = 1 つのクエリの局面を探索するスレッド数。局面ごとの数の代わりに使われます。
    .default = 連続解析では 32、それ以外は局面ごとの探索スレッド数
# @source a5e13c53965c
# @by machine
katago-analysisPVLen =
    .name = 読み筋の長さ
    .summary = 各候補手について示す、予想される続きの最大手数。
# @source bcbba959c99a
# @by machine
katago-warnUnusedFields =
    .name = 不明なクエリ項目を警告
    .summary = KataGo が知らない項目を含むクエリに警告で答えます。
# @source 9445b9c77a4f
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 冒頭の黒の連続着手を置き石とみなす
    .summary = 黒が続けて何手も打って始まる対局を置き碁として扱います。
# @source d80a066ea67a
# @by machine
katago-preventCleanupPhase =
    .name = 整地の段階なし
    .summary = 地で数えるルールでは、死に石を取り除くために打ち続けず、2 回のパスで対局を終えます。
# @source 28a7910face8
# @by machine
katago-ignorePreRootHistory =
    .name = それまでの手を無視
    .summary = 局面に至った手順を使わず、置かれた局面のように判断します。
# @source 18cb59004276
# @by machine
katago-ignoreAllHistory =
    .name = 履歴をすべて無視
    .summary = 探索中の手も除き、ネットが局面だけを見るようにします。

## Options: Search limits

# @source ed730d55a879
# @by machine
katago-maxVisits =
    .name = 局面ごとの訪問数
    .summary = 探索が止まるまでに行う最大の訪問数。
    .default = 設定 › 解析 › 探索の上限 の「素早い一巡の訪問数」と「完全な探索の訪問数」で変更します
# @source 385789a79d49
# @by machine
katago-maxPlayouts =
    .name = 局面ごとのプレイアウト数
    .summary = 探索が止まるまでに追加する新しいプレイアウトの最大数。再利用分は数えません。
    .default = 上限なし
# @source 1593127b8060
# @by machine
katago-searchFactorAfterOnePass =
    .name = パス 1 回後の探索
    .summary = 直前の手がパスだったときに使う、通常の探索に対する割合。
# @source 9abb4da2221f
# @by machine
katago-searchFactorAfterTwoPass =
    .name = パス 2 回後の探索
    .summary = 直前の 2 手がパスだったときに使う、通常の探索に対する割合。
# @source 531a65b0d771
# @by machine
katago-futileVisitsThreshold =
    .name = 無駄な訪問を打ち切る
    .summary = 最善手に追いつけなくなった手の訪問をやめます。訪問数上限に対する割合で指定します。
    .default = オフ

## Options: Search threads

# @source 39ddb2f6263c
# @by machine
katago-minPlayoutsPerThread =
    .name = スレッドごとのプレイアウト数
    .summary = 各スレッドが持つべき最小のプレイアウト数。小さな探索ではスレッドを減らします。
# @source c5b430994399
# @by machine
katago-numVirtualLossesPerThread =
    .name = スレッドごとの仮想損失
    .summary = あるスレッドが探索中の手から、他のスレッドをどれだけ強く遠ざけるか。

## Options: Exploration

# @source 817a727f5727
# @by machine
katago-cpuctExploration =
    .name = 探索の広さ
    .summary = 最善に見える手よりも、訪問の少ない手をどれだけ試すか。
# @source 2ae93f9d602a
# @by machine
katago-cpuctExplorationLog =
    .name = 探索の広がりの増え方
    .summary = 局面の訪問が増えるにつれて、探索の広さが対数的にどれだけ増えるか。
# @source 618dddb01f7b
# @by machine
katago-cpuctExplorationBase =
    .name = 探索の広がりの基準
    .summary = 探索の広がりの増加が効き始める訪問数。
# @source 6019f4cad0de
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = 想定する評価値のばらつき
    .summary = 訪問で分かる前に想定する手の評価値のばらつき。探索の広さを調整します。
# @source 120f99b1985b
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = 想定するばらつきの重み
    .summary = 想定するばらつきが何回分の訪問に相当する重みを持つか。
# @source 167f0a1d8787
# @by machine
katago-cpuctUtilityStdevScale =
    .name = ばらつきによる調整
    .summary = 手の評価値に見られるばらつきが、その手の探索をどれだけ調整するか。
# @source 1f45bb1bbec2
# @by machine
katago-fpuReductionMax =
    .name = 未訪問の手の減点
    .summary = まだ訪問していない手を、親よりどれだけ悪いとみなすか。
# @source 87f66a462d39
# @by machine
katago-fpuLossProp =
    .name = 未訪問の手の負け寄り度
    .summary = まだ訪問していない手の最初の見積もりを、どれだけ負けに寄せるか。
# @source 43efa4534c1f
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = 訪問済み方策による親の重み
    .summary = 方策のうち訪問済みの割合に応じて、親の評価値を未訪問の手に混ぜます。
# @source 201c202933cf
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 訪問済み方策の指数
    .summary = 訪問済み方策による混ぜ方の指数。
# @source 38e2e8d960b4
# @by machine
katago-fpuParentWeight =
    .name = 親の評価値の重み
    .summary = 未訪問の手の最初の見積もりに、親自身のネット評価値がどれだけ効くか。
# @source 26a1f937987a
# @by machine
katago-policyOptimism =
    .name = 方策の楽観度
    .summary = ネットの楽観的な方策が、ルートより下の着手確率にどれだけ影響するか。
# @source 376c83c28354
# @by machine
katago-valueWeightExponent =
    .name = 評価値の重みの指数
    .summary = 子の手の評価値を平均するとき、確かな値をどれだけ重く扱うか。
# @source 2cfc80e30b1c
# @by machine
katago-useNoisePruning =
    .name = ノイズの刈り込み
    .summary = 評価のノイズによって集まった訪問を、実力によるものでないとして差し引きます。
# @source 8b432853c0ab
# @by machine
katago-noisePruneUtilityScale =
    .name = ノイズ刈り込みの尺度
    .summary = これより小さい評価値の差による訪問をノイズとみなします。
# @source 7b59fe6ae1a1
# @by machine
katago-noisePruningCap =
    .name = ノイズ刈り込みの上限
    .summary = ノイズの刈り込みが 1 つの手から取り除ける最大の重み。
    .default = 上限なし
# @source 6e47bfdfb219
# @by machine
katago-useUncertainty =
    .name = 不確かさを使う
    .summary = ネットが示す確かさに応じて、各評価に重みを付けます。
# @source 81e20a6b9a66
# @by machine
katago-uncertaintyCoeff =
    .name = 不確かさの係数
    .summary = ネットの不確かさが評価の重みをどれだけ下げるか。
# @source 6bd4b95e2dbd
# @by machine
katago-uncertaintyExponent =
    .name = 不確かさの指数
    .summary = その重み付けでネットの不確かさにかける指数。
# @source be00a8f8cb7d
# @by machine
katago-uncertaintyMaxWeight =
    .name = 確かな評価の最大の重み
    .summary = とても確かな 1 つの評価が持てる最大の重み。
# @source 94a1fba30128
# @by machine
katago-nnPolicyTemperature =
    .name = 方策の温度
    .summary = 1 より大きいと木全体でネットの着手確率を平らにし、1 より小さいと鋭くします。
# @source 76c4c778c765
# @by machine
katago-subtreeValueBiasFactor =
    .name = 局所的な偏りの補正
    .summary = 同じ局所的な形で探索が見つけたことにより、ネットの偏りをどれだけ補正するか。
# @source 23967a5c48e4
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = 補正の引き継ぎ割合
    .summary = ある形の補正のうち、その形の新しい評価に届く割合。
# @source a56cd6ba74b1
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = 補正の重みの指数
    .summary = 形の補正の重みが、その訪問数とともにどう増えるか。

## Options: Root and noise

# @source bdf32bfac6ca
# @by machine
katago-rootNoiseEnabled =
    .name = ルートのノイズ
    .summary = 自己対局の学習のように、探索する局面の着手確率にランダムなノイズを混ぜます。
# @source 15e352c90e71
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = ノイズの集中度
    .summary = ルートのノイズを合法手にどれだけ均等に配るか。
# @source 4a7ab6077caf
# @by machine
katago-rootDirichletNoiseWeight =
    .name = ノイズの重み
    .summary = ルートの着手確率のうち、ノイズで置き換える割合。
# @source ded6d59a86d8
# @by machine
katago-rootPolicyTemperature =
    .name = ルートの方策の温度
    .summary = 探索する局面だけで、ネットの着手確率を平らにしたり鋭くしたりします。
# @source 07d9ead30001
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = 序盤のルートの方策の温度
    .summary = 対局序盤のルートの方策の温度。次第に通常の温度に近づきます。
    .default = ルートの方策の温度と同じ
# @source 1117be124d3a
# @by machine
katago-rootFpuReductionMax =
    .name = ルートの未訪問の手の減点
    .summary = 探索する局面での未訪問の手の減点。
# @source 076bb7e949a9
# @by machine
katago-rootFpuLossProp =
    .name = ルートの未訪問の手の負け寄り度
    .summary = 探索する局面での未訪問の手の負け寄り度。
    .default = 未訪問の手の負け寄り度と同じ
# @source 10b38fd566f7
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = ルートの手ごとの訪問数
    .summary = 探索する局面のすべての手に、確率に応じた訪問を与えます。探索とともに増えます。
# @source 58e1b0a37ffa
# @by machine
katago-rootPolicyOptimism =
    .name = ルートの方策の楽観度
    .summary = ネットの楽観的な方策が、探索する局面の着手確率にどれだけ影響するか。

## Options: Move ranking

# @source f805a9adee37
# @by machine
katago-useLcbForSelection =
    .name = 下限で順位付け
    .summary = 訪問数だけでなく、評価値の信頼下限で手を選びます。
# @source ee40a82ad0d4
# @by machine
katago-lcbStdevs =
    .name = 下限の幅
    .summary = 下限が平均から標準偏差いくつ分下にあるか。
# @source 8e272db94a13
# @by machine
katago-minVisitPropForLCB =
    .name = 下限が効く訪問数
    .summary = 手の下限が考慮されるために必要な、最多訪問手の訪問数に対する割合。
# @source a115ef445a96
# @by machine
katago-useNonBuggyLcb =
    .name = 修正済みの下限
    .summary = 下限による順位付けの修正済みの方法を使います。
# @source 12125b9f8f49
# @by machine
katago-chosenMoveSubtract =
    .name = 選択時に差し引く訪問数
    .summary = 選ぶ前に各手から差し引く訪問数。はっきりした最有力手が有利になります。
# @source 7292a8656a13
# @by machine
katago-chosenMovePrune =
    .name = 選ばれるのに必要な訪問数
    .summary = これより訪問の少ない手は選択から外れます。

## Options: Score and utility

# @source c0f2897e2107
# @by machine
katago-winLossUtilityFactor =
    .name = 勝敗の重み
    .summary = 局面の価値で勝ち負けがどれだけ効くか。
# @source 11beb98ebd3c
# @by machine
katago-staticScoreUtilityFactor =
    .name = 目数の重み
    .summary = 予想目数が固定の尺度でどれだけ効くか。
# @source 14aa56c4cbdf
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = 予想結果付近の目数の重み
    .summary = 予想される結果を中心とする尺度で、目数がどれだけ効くか。
# @source 9228a9cd0e2a
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = 互角への引き寄せ
    .summary = その尺度の中心を互角の対局へどれだけ引き寄せるか。
# @source 54e5390812d7
# @by machine
katago-dynamicScoreCenterScale =
    .name = 目数の尺度の幅
    .summary = 予想される結果のまわりの尺度の幅。
# @source fb4fc5e684f0
# @by machine
katago-noResultUtilityForWhite =
    .name = 白にとっての無勝負
    .summary = 無勝負が白にとってどれだけ良いか。-1 から 1 まで。
# @source a1716e27753c
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = 白にとっての引き分け
    .summary = 引き分けが白にとって何勝分に当たるか。0 から 1 まで。
# @source 3ac0415b28f2
# @by machine
katago-playoutDoublingAdvantage =
    .name = プレイアウトの優位
    .summary = 置き碁のように、一方が相手よりこの回数だけプレイアウトを倍にしているものとして探索します。
# @source 42c2a280472e
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = 優位を持つ側
    .summary = プレイアウトの優位を与える側。
    .default = 手番の側

## Options: Passing

# @source de99509a30bf
# @by machine
katago-conservativePass =
    .name = 慎重なパス
    .summary = パスしてもすぐに対局が終わるとは仮定せずにパスを検討します。
# @source b7110bf878b8
# @by machine
katago-fillDameBeforePass =
    .name = 先にダメを詰める
    .summary = パスよりもダメを詰めることを優先します。
# @source 3c27ae3c4fea
# @by machine
katago-enablePassingHacks =
    .name = パスの確認
    .summary = 間違った時にパスしたり打ち続けたりしないようにする追加の確認。
# @source 8b2a99936c47
# @by machine
katago-enableMorePassingHacks =
    .name = さらなるパスの確認
    .summary = 終局時の同じ種類の追加の確認。
# @source 7020f12ced23
# @by machine
katago-rootEndingBonusPoints =
    .name = きれいな終局へのボーナス
    .summary = 対局をきれいに終わらせるルートの手へのボーナス目数。
# @source e62ed4831771
# @by machine
katago-rootPruneUselessMoves =
    .name = 無駄なルートの手を刈り込む
    .summary = 自分の眼を埋めるなど、結果を変えられないルートの手を除きます。
# @source f60916f5ebf6
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 自殺手ありでの無条件活き
    .summary = ルールが自殺手を認めるとき、手を打たずに活きている領域を求めるかどうか。
# @source 37b5d2f8647b
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = アタリの隣は地にしない
    .summary = アタリの石の隣の点を地から外すかどうか。

## Options: Symmetry

# @source 3567c1493206
# @by machine
katago-rootNumSymmetriesToSample =
    .name = ルートの対称形
    .summary = 盤の 8 つの対称形のうち、いくつで探索する局面を評価して平均するか。
# @source 7e4cba436474
# @by machine
katago-rootSymmetryPruning =
    .name = 対称な手を刈り込む
    .summary = 対称な局面で同じになる手は 1 つだけ探索します。
# @source 8c35b9039f6b
# @by machine
katago-nnRandomize =
    .name = ランダムな対称形
    .summary = 各局面をランダムに選んだ対称形で評価します。
# @source db7e51857d8d
# @by machine
katago-nnRandSeed =
    .name = 乱数の種
    .summary = ランダムな選択の種。同じ種なら同じ選択になります。
    .default = 起動のたびに新しい種
# @source f58cbccdcea9
# @by machine
katago-nnForcedSymmetry =
    .name = 固定の対称形
    .summary = すべての局面を 8 つの対称形のうちこの 1 つで評価します。
    .default = なし

## Options: Tree search

# @source cf14c6c93d41
# @by machine
katago-useGraphSearch =
    .name = グラフ探索
    .summary = 異なる手順で到達した同じ局面の探索を共有します。
# @source c806b18b446a
# @by machine
katago-graphSearchRepBound =
    .name = グラフ探索の繰り返し範囲
    .summary = 2 つの局面を同じとみなす前に、何手前まで繰り返しを確かめるか。
# @source 2fb92a5324b3
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = グラフ探索の追いつき漏れ
    .summary = 共有された局面の新しい結果がすぐには伝わらない確率。
# @source f04a785aa2d0
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = ノード表の分割数
    .summary = 局面の表を 2^n に分け、スレッド同士の待ちを減らします。
# @source 18de12f9540c
# @by machine
katago-useEvalCache =
    .name = 評価キャッシュ
    .summary = 局面の探索結果を保存して、後の探索で再利用します。
# @source 3d997135bebc
# @by machine
katago-evalCacheMinVisits =
    .name = キャッシュに入る訪問数
    .summary = 探索結果がそのキャッシュに保存されるために局面が必要とする訪問数。

## Options: Neural net and cache

# @source 486b800afb82
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = ネットのキャッシュの大きさ
    .summary = ネットの評価を 2^n 個メモリに保存して再利用します。
    .default = エンジンタブのメモリで設定
# @source 1368eecd269b
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = ネットのキャッシュのロック数
    .summary = キャッシュは 2^n 個のロックで守られます。多いほどスレッドの待ちが減ります。
# @source 7a4cb2435b56
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = ネットの最大の盤
    .summary = ネットのバッファを用意する最大の盤。
# @source bc5415ab376e
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = ネットの最も広い盤
    .summary = ネットのバッファを用意する最も横に広い盤。
# @source 4ba60beddb4a
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = ネットの最も高い盤
    .summary = ネットのバッファを用意する最も縦に長い盤。
# @source 6c72532fb5e3
# @by machine
katago-requireMaxBoardSize =
    .name = 最大の盤のみ
    .summary = 最大の大きさの盤だけを評価します。少し速くなります。
# @source 55f4f96e534b
# @by machine
katago-inputsUseNHWC =
    .name = チャネルを最後に置く入力
    .summary = ネットの入力をチャネルが最後になるように並べます。
    .default = ビルドが選択
# @source 8b65185af91c
# @by machine
katago-useFP16 =
    .name = 半精度
    .summary = デバイスが対応していれば、ネットを 16 ビット浮動小数点で計算します。

## Options: GPU

# @source 57343e29961f
# @by machine
katago-nnMaxBatchSize =
    .name = 最大のバッチ
    .summary = ネットが 1 つのバッチで評価する最大の局面数。
# @source 8fc438ff081b
# @by machine
katago-numNNServerThreadsPerModel =
    .name = ネットに渡すスレッド
    .summary = ネットに局面を渡すスレッド。通常は GPU ごとに 1 つです。
# @source cd07b8d412b5
# @by machine
katago-deviceToUse =
    .name = デバイス
    .summary = ネットを動かす GPU の番号。
    .default = 最初のデバイス

## Options: CUDA

# @source 6ef1e1a2d9f6
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA デバイス
    .summary = ネットを動かす NVIDIA GPU の番号。
    .default = 最初のデバイス
# @source 1f4843314b5e
# @by machine
katago-cudaUseFP16 =
    .name = CUDA 半精度
    .summary = NVIDIA GPU でネットを 16 ビット浮動小数点で計算します。
# @source d2183e157cc1
# @by machine
katago-cudaUseNHWC =
    .name = CUDA チャネル最後
    .summary = NVIDIA GPU でネットのデータをチャネルが最後になるように並べます。
# @source 37d7179933dc
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 を行列積で
    .summary = ネットの 1×1 畳み込みを行列積として計算します。
# @source 7912097241c0
# @by machine
katago-cudaDisableGraphSDPA =
    .name = CUDA グラフ注意機構なし
    .summary = トランスフォーマーネットのグラフによる注意機構の処理を無効にします。
# @source 1d28c38e9e3c
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA テンソルコアの注意機構
    .summary = トランスフォーマーネットの注意機構をテンソルコアで計算します。
# @source 6d01f443188e
# @by machine
katago-cudaShareModelWeights =
    .name = CUDA 重みの共有
    .summary = GPU 上の全スレッドでネットの重みのコピーを 1 つだけ持ちます。
# @source 76a458342980
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDA 残差と正規化の融合
    .summary = 残差の加算と正規化を 1 つの処理で行います。
# @source ace320895c60
# @by machine
katago-cudaCombineQKV =
    .name = CUDA 注意機構の入力をまとめる
    .summary = 注意機構のクエリ、キー、値を 1 つの行列積で計算します。
# @source 27875878df11
# @by machine
katago-cudaUseFusedFFN =
    .name = CUDA 融合フィードフォワード
    .summary = トランスフォーマーネットのフィードフォワード部を 1 つの処理で計算します。

## Options: TensorRT

# @source 44780f455854
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT デバイス
    .summary = TensorRT がネットを動かす NVIDIA GPU の番号。
    .default = 最初のデバイス
# @source 605a5e69815f
# @by machine
katago-trtUseFP16 =
    .name = TensorRT 半精度
    .summary = TensorRT にネットを 16 ビット浮動小数点で計算させます。
# @source ad8184bae359
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT トランスフォーマーのチャネル最後
    .summary = トランスフォーマーネットのデータをチャネルが最後になるように並べます。
# @source afe581c0c25c
# @by machine
katago-trtDisableOnnx =
    .name = ONNX なしの TensorRT
    .summary = ONNX グラフを通さず、TensorRT エンジンを直接組み立てます。
# @source bd2c5cec95d0
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRT デバッグ用プランのフォルダー
    .summary = 不具合の調査用に、組み立てたプランを書き出すフォルダー。
    .default = なし

## Options: OpenCL

# @source a5ad9eb78da2
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL デバイス
    .summary = ネットを動かす OpenCL デバイスの番号。
    .default = 見つかった最良のデバイス
# @source 49e53a74f55b
# @by machine
katago-openclUseFP16 =
    .name = OpenCL 半精度
    .summary = OpenCL デバイスでネットを 16 ビット浮動小数点で計算します。
# @source 058e4498fb1e
# @by machine
katago-openclTunerFile =
    .name = OpenCL チューニングファイル
    .summary = このデバイスのチューニング結果を保存したファイル。
    .default = KataGo が見つけるか作成
# @source 7d0ab1634faf
# @by machine
katago-openclReTunePerBoardSize =
    .name = 盤の大きさごとにチューニング
    .summary = 盤の大きさごとにチューニングをやり直します。

## Options: Metal

# @source 76423645e115
# @by machine
katago-metalDeviceToUse =
    .name = Metal デバイス
    .summary = ネットを動かす Apple GPU。
# @source a72c6a11c7f7
# @by machine
katago-metalUseFP16 =
    .name = Metal 半精度
    .summary = Apple GPU でネットを 16 ビット浮動小数点で計算します。

## Options: ROCm

# @source 67b7fbc7fa86
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm デバイス
    .summary = ネットを動かす AMD GPU の番号。
    .default = 最初のデバイス
# @source 8910dab1a8b5
# @by machine
katago-rocmUseFP16 =
    .name = ROCm 半精度
    .summary = AMD GPU でネットを 16 ビット浮動小数点で計算します。
# @source 9800df89fd6a
# @by machine
katago-rocmUseNHWC =
    .name = ROCm チャネル最後
    .summary = AMD GPU でネットのデータをチャネルが最後になるように並べます。
# @source 8cc6458ebde0
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 を行列積で
    .summary = ネットの 1×1 畳み込みを行列積として計算します。
# @source b875dc8fd220
# @by machine
katago-rocmDisableFusedAttention =
    .name = ROCm 融合注意機構なし
    .summary = トランスフォーマーネットの融合した注意機構の処理を無効にします。
# @source 2c4442536e1e
# @by machine
katago-rocmShareModelWeights =
    .name = ROCm 重みの共有
    .summary = GPU 上の全スレッドでネットの重みのコピーを 1 つだけ持ちます。
# @source a8a806544b47
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCm 残差と正規化の融合
    .summary = 残差の加算と正規化を 1 つの処理で行います。

## Options: ONNX Runtime

# @source 1ea195155503
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX デバイス
    .summary = ONNX Runtime がネットを動かすデバイスの番号。
    .default = 最初のデバイス
# @source 5d0c2f83eb21
# @by machine
katago-onnxUseFP16 =
    .name = ONNX 半精度
    .summary = ONNX Runtime にネットを 16 ビット浮動小数点で計算させます。
# @source 2b39b3315f3e
# @by machine
katago-onnxProvider =
    .name = ONNX プロバイダー
    .summary = ONNX Runtime のどの実行プロバイダーでネットを動かすか。
    .default = ビルド自身の選択
# @source e85940b5479d
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO デバイスの種類
    .summary = OpenVINO がネットを動かすデバイスの種類。GPU や CPU など。
# @source 124f33efcc8a
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO キャッシュフォルダー
    .summary = OpenVINO がコンパイルしたネットを保存するフォルダー。
    .default = なし
# @source 28bfa685ad23
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO 精度
    .summary = OpenVINO がネットを計算する精度。
    .default = OpenVINO 自身の選択
# @source 22294ab7ef2e
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO ストリーム数
    .summary = OpenVINO が並行して動かすストリームの数。
    .default = OpenVINO 自身の選択
# @source 23315974dcba
# @by machine
katago-onnxPadBatch =
    .name = ONNX 満杯のバッチ
    .summary = すべてのバッチを最大のバッチサイズまで埋めます。
# @source e602e24a164f
# @by machine
katago-onnxSkipScale8 =
    .name = ONNX 8 倍のスケール処理なし
    .summary = うまく扱えないプロバイダーのために、ネットの 8 倍のスケール処理を省きます。
# @source dda54f254cd0
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX トランスフォーマーのチャネル最後
    .summary = トランスフォーマーネットのデータをチャネルが最後になるように並べます。

## Options: CPU

# @source af0b5968ee55
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU スレッド
    .summary = プロセッサーでネットを計算するスレッド。
    .default = コアごとに 1 つ
# @source 3e741b785dc9
# @by machine
katago-eigenUseFP16 =
    .name = CPU 半精度
    .summary = プロセッサーでネットを 16 ビット浮動小数点で計算します。

## Options: Human imitation

# @source 11bb7e832219
# @by machine
katago-humanSLProfile =
    .name = 人間のプロファイル
    .summary = 模倣する人間の打ち手の種類。rank_5k や preaz_9d など。
    .default = なし
# @source e330a7c028ed
# @by machine
katago-humanSLCpuctExploration =
    .name = 人間らしい手の探索
    .summary = 人間が打ちそうな手を探索がどれだけ試すか。
# @source 1cf0cc64b6ee
# @by machine
katago-humanSLCpuctPermanent =
    .name = 人間らしい手の持続的な探索
    .summary = 訪問が増えても弱まらない、人間らしい手の探索。
# @source 7833685806b9
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = ルートの人間らしい手 (重みなし)
    .summary = ルートで人間らしい手を、結果を数えずに試す確率。
# @source 37b2dd72d897
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = ルートの人間らしい手 (重みあり)
    .summary = ルートで人間らしい手を、結果を数えて試す確率。
# @source 3ad3c519e1c5
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = 自分の人間らしい手 (重みなし)
    .summary = 探索の深いところで、手番の側の人間らしい手を結果を数えずに試す確率。
# @source 43797aeac6fa
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = 自分の人間らしい手 (重みあり)
    .summary = 探索の深いところで、手番の側の人間らしい手を結果を数えて試す確率。
# @source b48ca2ab900d
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = 相手の人間らしい手 (重みなし)
    .summary = 探索の深いところで、相手の人間らしい手を結果を数えずに試す確率。
# @source 34c7e934a6ba
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = 相手の人間らしい手 (重みあり)
    .summary = 探索の深いところで、相手の人間らしい手を結果を数えて試す確率。

## Options: Logging

# @source 581bb1af4746
# @by machine
katago-logToStderr =
    .name = エラー出力にログを書く
    .summary = ログをエラー出力にも書きます。ログタブに表示されます。
# @source 33db9065bba6
# @by machine
katago-logTimeStamp =
    .name = ログの時刻
    .summary = ログの各行を時刻で始めます。
# @source 043a1586fffc
# @by machine
katago-logConfigContents =
    .name = 設定をログに書く
    .summary = 起動時に KataGo の設定をログに書きます。
# @source 1df99bc45673
# @by machine
katago-logAllRequests =
    .name = すべてのクエリをログに書く
    .summary = KataGo が受け取るすべてのクエリをログに書きます。
# @source bd23f57a92d3
# @by machine
katago-logAllResponses =
    .name = すべての応答をログに書く
    .summary = KataGo が送るすべての応答をログに書きます。
# @source 13fba1506ae5
# @by machine
katago-logErrorsAndWarnings =
    .name = エラーと警告をログに書く
    .summary = クエリのエラーと警告をログに書きます。
# @source 2c4854946ee2
# @by machine
katago-logSearchInfo =
    .name = 探索の詳細をログに書く
    .summary = 各探索の詳細をログに書きます。

## Options: Other

# @source 383819183564
# @by machine
katago-antiMirror =
    .name = 真似碁対策
    .summary = 盤の中心に対してすべての手を真似る相手に勝つように打ちます。
# @source 509a1acc0485
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = 繰り返しの形を避ける
    .summary = 避けるよう指定された形を避けることの価値。0 未満ではその形を求めます。
# @source 631aa5c54e19
# @by machine
katago-forDeterministicTesting =
    .name = テスト用に再現可能
    .summary = KataGo 自身のテストのために、探索を完全に再現できるようにします。
