### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

katago-must-be =
    { $expected ->
        [between] { $min } から { $max } の間でなければなりません
        [whole-number] 整数でなければなりません
        [number] 数値でなければなりません
        [bool] true か false でなければなりません
        [one-of] { $choices } のいずれかでなければなりません
       *[text] 文字列でなければなりません
    }
katago-unavailable-wrong-build-unknown = { $build } ビルド専用です。このエンジンは、このバージョンが知らないビルドです。
katago-unavailable-gpu-build-unknown = GPU ビルド専用です。このエンジンは、このバージョンが知らないビルドです。
settings-katago-reset-tooltip = 既定値に戻す: { $default }
settings-katago-reset-tooltip-words = 既定値に戻す:

## Options: Analysis

katago-numAnalysisThreads =
    .name = 同時に探索する局面数
    .summary = KataGo が並行して解析する局面の数。各局面に専用の探索スレッドが付きます。
katago-numSearchThreadsPerAnalysisThread =
    .name = 局面ごとの探索スレッド数
    .summary = 1 つの局面を探索するスレッド数。多いほどその局面は速くなりますが、効率は少し下がります。
katago-numSearchThreads =
    .name = クエリの探索スレッド数
    .summary = 1 つのクエリの局面を探索するスレッド数。局面ごとの数の代わりに使われます。
    .default = 連続解析では 32、それ以外は局面ごとの探索スレッド数
katago-analysisPVLen =
    .name = 読み筋の長さ
    .summary = 各候補手について示す、予想される続きの最大手数。
katago-warnUnusedFields =
    .name = 不明なクエリ項目を警告
    .summary = KataGo が知らない項目を含むクエリに警告で答えます。
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 冒頭の黒の連続着手を置き石とみなす
    .summary = 黒が続けて何手も打って始まる対局を置き碁として扱います。
katago-preventCleanupPhase =
    .name = 整地の段階なし
    .summary = 地で数えるルールでは、死に石を取り除くために打ち続けず、2 回のパスで対局を終えます。
katago-ignorePreRootHistory =
    .name = それまでの手を無視
    .summary = 局面に至った手順を使わず、置かれた局面のように判断します。
katago-ignoreAllHistory =
    .name = 履歴をすべて無視
    .summary = 探索中の手も除き、ネットが局面だけを見るようにします。

## Options: Search limits

katago-maxVisits =
    .name = 局面ごとの訪問数
    .summary = 探索が止まるまでに行う最大の訪問数。
    .default = 設定 › 解析 › 探索量 の「速い訪問数」と「最大訪問数」で変更します
katago-maxPlayouts =
    .name = 局面ごとのプレイアウト数
    .summary = 探索が止まるまでに追加する新しいプレイアウトの最大数。再利用分は数えません。
    .default = 上限なし
katago-searchFactorAfterOnePass =
    .name = パス 1 回後の探索
    .summary = 直前の手がパスだったときに使う、通常の探索に対する割合。
katago-searchFactorAfterTwoPass =
    .name = パス 2 回後の探索
    .summary = 直前の 2 手がパスだったときに使う、通常の探索に対する割合。
katago-futileVisitsThreshold =
    .name = 無駄な訪問を打ち切る
    .summary = 最善手に追いつけなくなった手の訪問をやめます。訪問数上限に対する割合で指定します。
    .default = オフ

## Options: Search threads

katago-minPlayoutsPerThread =
    .name = スレッドごとのプレイアウト数
    .summary = 各スレッドが持つべき最小のプレイアウト数。小さな探索ではスレッドを減らします。
katago-numVirtualLossesPerThread =
    .name = スレッドごとの仮想損失
    .summary = あるスレッドが探索中の手から、他のスレッドをどれだけ強く遠ざけるか。

## Options: Exploration

katago-cpuctExploration =
    .name = 探索の広さ
    .summary = 最善に見える手よりも、訪問の少ない手をどれだけ試すか。
katago-cpuctExplorationLog =
    .name = 探索の広がりの増え方
    .summary = 局面の訪問が増えるにつれて、探索の広さが対数的にどれだけ増えるか。
katago-cpuctExplorationBase =
    .name = 探索の広がりの基準
    .summary = 探索の広がりの増加が効き始める訪問数。
katago-cpuctUtilityStdevPrior =
    .name = 想定する評価値のばらつき
    .summary = 訪問で分かる前に想定する手の評価値のばらつき。探索の広さを調整します。
katago-cpuctUtilityStdevPriorWeight =
    .name = 想定するばらつきの重み
    .summary = 想定するばらつきが何回分の訪問に相当する重みを持つか。
katago-cpuctUtilityStdevScale =
    .name = ばらつきによる調整
    .summary = 手の評価値に見られるばらつきが、その手の探索をどれだけ調整するか。
katago-fpuReductionMax =
    .name = 未訪問の手の減点
    .summary = まだ訪問していない手を、親よりどれだけ悪いとみなすか。
katago-fpuLossProp =
    .name = 未訪問の手の負け寄り度
    .summary = まだ訪問していない手の最初の見積もりを、どれだけ負けに寄せるか。
katago-fpuParentWeightByVisitedPolicy =
    .name = 訪問済み方策による親の重み
    .summary = 方策のうち訪問済みの割合に応じて、親の評価値を未訪問の手に混ぜます。
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 訪問済み方策の指数
    .summary = 訪問済み方策による混ぜ方の指数。
katago-fpuParentWeight =
    .name = 親の評価値の重み
    .summary = 未訪問の手の最初の見積もりに、親自身のネット評価値がどれだけ効くか。
katago-policyOptimism =
    .name = 方策の楽観度
    .summary = ネットの楽観的な方策が、ルートより下の着手確率にどれだけ影響するか。
katago-valueWeightExponent =
    .name = 評価値の重みの指数
    .summary = 子の手の評価値を平均するとき、確かな値をどれだけ重く扱うか。
katago-useNoisePruning =
    .name = ノイズの刈り込み
    .summary = 評価のノイズによって集まった訪問を、実力によるものでないとして差し引きます。
katago-noisePruneUtilityScale =
    .name = ノイズ刈り込みの尺度
    .summary = これより小さい評価値の差による訪問をノイズとみなします。
katago-noisePruningCap =
    .name = ノイズ刈り込みの上限
    .summary = ノイズの刈り込みが 1 つの手から取り除ける最大の重み。
    .default = 上限なし
katago-useUncertainty =
    .name = 不確かさを使う
    .summary = ネットが示す確かさに応じて、各評価に重みを付けます。
katago-uncertaintyCoeff =
    .name = 不確かさの係数
    .summary = ネットの不確かさが評価の重みをどれだけ下げるか。
katago-uncertaintyExponent =
    .name = 不確かさの指数
    .summary = その重み付けでネットの不確かさにかける指数。
katago-uncertaintyMaxWeight =
    .name = 確かな評価の最大の重み
    .summary = とても確かな 1 つの評価が持てる最大の重み。
katago-nnPolicyTemperature =
    .name = 方策の温度
    .summary = 1 より大きいと木全体でネットの着手確率を平らにし、1 より小さいと鋭くします。
katago-subtreeValueBiasFactor =
    .name = 局所的な偏りの補正
    .summary = 同じ局所的な形で探索が見つけたことにより、ネットの偏りをどれだけ補正するか。
katago-subtreeValueBiasFreeProp =
    .name = 補正の引き継ぎ割合
    .summary = ある形の補正のうち、その形の新しい評価に届く割合。
katago-subtreeValueBiasWeightExponent =
    .name = 補正の重みの指数
    .summary = 形の補正の重みが、その訪問数とともにどう増えるか。

## Options: Root and noise

katago-rootNoiseEnabled =
    .name = ルートのノイズ
    .summary = 自己対局の学習のように、探索する局面の着手確率にランダムなノイズを混ぜます。
katago-rootDirichletNoiseTotalConcentration =
    .name = ノイズの集中度
    .summary = ルートのノイズを合法手にどれだけ均等に配るか。
katago-rootDirichletNoiseWeight =
    .name = ノイズの重み
    .summary = ルートの着手確率のうち、ノイズで置き換える割合。
katago-rootPolicyTemperature =
    .name = ルートの方策の温度
    .summary = 探索する局面だけで、ネットの着手確率を平らにしたり鋭くしたりします。
katago-rootPolicyTemperatureEarly =
    .name = 序盤のルートの方策の温度
    .summary = 対局序盤のルートの方策の温度。次第に通常の温度に近づきます。
    .default = ルートの方策の温度と同じ
katago-rootFpuReductionMax =
    .name = ルートの未訪問の手の減点
    .summary = 探索する局面での未訪問の手の減点。
katago-rootFpuLossProp =
    .name = ルートの未訪問の手の負け寄り度
    .summary = 探索する局面での未訪問の手の負け寄り度。
    .default = 未訪問の手の負け寄り度と同じ
katago-rootDesiredPerChildVisitsCoeff =
    .name = ルートの手ごとの訪問数
    .summary = 探索する局面のすべての手に、確率に応じた訪問を与えます。探索とともに増えます。
katago-rootPolicyOptimism =
    .name = ルートの方策の楽観度
    .summary = ネットの楽観的な方策が、探索する局面の着手確率にどれだけ影響するか。

## Options: Move ranking

katago-useLcbForSelection =
    .name = 下限で順位付け
    .summary = 訪問数だけでなく、評価値の信頼下限で手を選びます。
katago-lcbStdevs =
    .name = 下限の幅
    .summary = 下限が平均から標準偏差いくつ分下にあるか。
katago-minVisitPropForLCB =
    .name = 下限が効く訪問数
    .summary = 手の下限が考慮されるために必要な、最多訪問手の訪問数に対する割合。
katago-useNonBuggyLcb =
    .name = 修正済みの下限
    .summary = 下限による順位付けの修正済みの方法を使います。
katago-chosenMoveSubtract =
    .name = 選択時に差し引く訪問数
    .summary = 選ぶ前に各手から差し引く訪問数。はっきりした最有力手が有利になります。
katago-chosenMovePrune =
    .name = 選ばれるのに必要な訪問数
    .summary = これより訪問の少ない手は選択から外れます。

## Options: Score and utility

katago-winLossUtilityFactor =
    .name = 勝敗の重み
    .summary = 局面の価値で勝ち負けがどれだけ効くか。
katago-staticScoreUtilityFactor =
    .name = 目数の重み
    .summary = 予想目数が固定の尺度でどれだけ効くか。
katago-dynamicScoreUtilityFactor =
    .name = 予想結果付近の目数の重み
    .summary = 予想される結果を中心とする尺度で、目数がどれだけ効くか。
katago-dynamicScoreCenterZeroWeight =
    .name = 互角への引き寄せ
    .summary = その尺度の中心を互角の対局へどれだけ引き寄せるか。
katago-dynamicScoreCenterScale =
    .name = 目数の尺度の幅
    .summary = 予想される結果のまわりの尺度の幅。
katago-noResultUtilityForWhite =
    .name = 白にとっての無勝負
    .summary = 無勝負が白にとってどれだけ良いか。-1 から 1 まで。
katago-drawEquivalentWinsForWhite =
    .name = 白にとっての引き分け
    .summary = 引き分けが白にとって何勝分に当たるか。0 から 1 まで。
katago-playoutDoublingAdvantage =
    .name = プレイアウトの優位
    .summary = 置き碁のように、一方が相手よりこの回数だけプレイアウトを倍にしているものとして探索します。
katago-playoutDoublingAdvantagePla =
    .name = 優位を持つ側
    .summary = プレイアウトの優位を与える側。
    .default = 手番の側

## Options: Passing

katago-conservativePass =
    .name = 慎重なパス
    .summary = パスしてもすぐに対局が終わるとは仮定せずにパスを検討します。
katago-fillDameBeforePass =
    .name = 先にダメを詰める
    .summary = パスよりもダメを詰めることを優先します。
katago-enablePassingHacks =
    .name = パスの確認
    .summary = 間違った時にパスしたり打ち続けたりしないようにする追加の確認。
katago-enableMorePassingHacks =
    .name = さらなるパスの確認
    .summary = 終局時の同じ種類の追加の確認。
katago-rootEndingBonusPoints =
    .name = きれいな終局へのボーナス
    .summary = 対局をきれいに終わらせるルートの手へのボーナス目数。
katago-rootPruneUselessMoves =
    .name = 無駄なルートの手を刈り込む
    .summary = 自分の眼を埋めるなど、結果を変えられないルートの手を除きます。
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 自殺手ありでの無条件活き
    .summary = ルールが自殺手を認めるとき、手を打たずに活きている領域を求めるかどうか。
katago-excludeTerritoryAdjacentToAtari =
    .name = アタリの隣は地にしない
    .summary = アタリの石の隣の点を地から外すかどうか。

## Options: Symmetry

katago-rootNumSymmetriesToSample =
    .name = ルートの対称形
    .summary = 盤の 8 つの対称形のうち、いくつで探索する局面を評価して平均するか。
katago-rootSymmetryPruning =
    .name = 対称な手を刈り込む
    .summary = 対称な局面で同じになる手は 1 つだけ探索します。
katago-nnRandomize =
    .name = ランダムな対称形
    .summary = 各局面をランダムに選んだ対称形で評価します。
katago-nnRandSeed =
    .name = 乱数の種
    .summary = ランダムな選択の種。同じ種なら同じ選択になります。
    .default = 起動のたびに新しい種
katago-nnForcedSymmetry =
    .name = 固定の対称形
    .summary = すべての局面を 8 つの対称形のうちこの 1 つで評価します。
    .default = なし

## Options: Tree search

katago-useGraphSearch =
    .name = グラフ探索
    .summary = 異なる手順で到達した同じ局面の探索を共有します。
katago-graphSearchRepBound =
    .name = グラフ探索の繰り返し範囲
    .summary = 2 つの局面を同じとみなす前に、何手前まで繰り返しを確かめるか。
katago-graphSearchCatchUpLeakProb =
    .name = グラフ探索の追いつき漏れ
    .summary = 共有された局面の新しい結果がすぐには伝わらない確率。
katago-nodeTableShardsPowerOfTwo =
    .name = ノード表の分割数
    .summary = 局面の表を 2^n に分け、スレッド同士の待ちを減らします。
katago-useEvalCache =
    .name = 評価キャッシュ
    .summary = 局面の探索結果を保存して、後の探索で再利用します。
katago-evalCacheMinVisits =
    .name = キャッシュに入る訪問数
    .summary = 探索結果がそのキャッシュに保存されるために局面が必要とする訪問数。

## Options: Neural net and cache

katago-nnCacheSizePowerOfTwo =
    .name = ネットのキャッシュの大きさ
    .summary = ネットの評価を 2^n 個メモリに保存して再利用します。
    .default = エンジンタブのメモリで設定
katago-nnMutexPoolSizePowerOfTwo =
    .name = ネットのキャッシュのロック数
    .summary = キャッシュは 2^n 個のロックで守られます。多いほどスレッドの待ちが減ります。
katago-maxBoardSizeForNNBuffer =
    .name = ネットの最大の盤
    .summary = ネットのバッファを用意する最大の盤。
katago-maxBoardXSizeForNNBuffer =
    .name = ネットの最も広い盤
    .summary = ネットのバッファを用意する最も横に広い盤。
katago-maxBoardYSizeForNNBuffer =
    .name = ネットの最も高い盤
    .summary = ネットのバッファを用意する最も縦に長い盤。
katago-requireMaxBoardSize =
    .name = 最大の盤のみ
    .summary = 最大の大きさの盤だけを評価します。少し速くなります。
katago-inputsUseNHWC =
    .name = チャネルを最後に置く入力
    .summary = ネットの入力をチャネルが最後になるように並べます。
    .default = ビルドが選択
katago-useFP16 =
    .name = 半精度
    .summary = デバイスが対応していれば、ネットを 16 ビット浮動小数点で計算します。

## Options: GPU

katago-nnMaxBatchSize =
    .name = 最大のバッチ
    .summary = ネットが 1 つのバッチで評価する最大の局面数。
katago-numNNServerThreadsPerModel =
    .name = ネットに渡すスレッド
    .summary = ネットに局面を渡すスレッド。通常は GPU ごとに 1 つです。
katago-deviceToUse =
    .name = デバイス
    .summary = ネットを動かす GPU の番号。
    .default = 最初のデバイス

## Options: CUDA

katago-cudaDeviceToUse =
    .name = CUDA デバイス
    .summary = ネットを動かす NVIDIA GPU の番号。
    .default = 最初のデバイス
katago-cudaUseFP16 =
    .name = CUDA 半精度
    .summary = NVIDIA GPU でネットを 16 ビット浮動小数点で計算します。
katago-cudaUseNHWC =
    .name = CUDA チャネル最後
    .summary = NVIDIA GPU でネットのデータをチャネルが最後になるように並べます。
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 を行列積で
    .summary = ネットの 1×1 畳み込みを行列積として計算します。
katago-cudaDisableGraphSDPA =
    .name = CUDA グラフ注意機構なし
    .summary = トランスフォーマーネットのグラフによる注意機構の処理を無効にします。
katago-cudaUseMmaAttention =
    .name = CUDA テンソルコアの注意機構
    .summary = トランスフォーマーネットの注意機構をテンソルコアで計算します。
katago-cudaShareModelWeights =
    .name = CUDA 重みの共有
    .summary = GPU 上の全スレッドでネットの重みのコピーを 1 つだけ持ちます。
katago-cudaFuseResidualNorm =
    .name = CUDA 残差と正規化の融合
    .summary = 残差の加算と正規化を 1 つの処理で行います。
katago-cudaCombineQKV =
    .name = CUDA 注意機構の入力をまとめる
    .summary = 注意機構のクエリ、キー、値を 1 つの行列積で計算します。
katago-cudaUseFusedFFN =
    .name = CUDA 融合フィードフォワード
    .summary = トランスフォーマーネットのフィードフォワード部を 1 つの処理で計算します。

## Options: TensorRT

katago-trtDeviceToUse =
    .name = TensorRT デバイス
    .summary = TensorRT がネットを動かす NVIDIA GPU の番号。
    .default = 最初のデバイス
katago-trtUseFP16 =
    .name = TensorRT 半精度
    .summary = TensorRT にネットを 16 ビット浮動小数点で計算させます。
katago-trtTransformerNHWC =
    .name = TensorRT トランスフォーマーのチャネル最後
    .summary = トランスフォーマーネットのデータをチャネルが最後になるように並べます。
katago-trtDisableOnnx =
    .name = ONNX なしの TensorRT
    .summary = ONNX グラフを通さず、TensorRT エンジンを直接組み立てます。
katago-trtDumpDebugPlanToDir =
    .name = TensorRT デバッグ用プランのフォルダー
    .summary = 不具合の調査用に、組み立てたプランを書き出すフォルダー。
    .default = なし

## Options: OpenCL

katago-openclDeviceToUse =
    .name = OpenCL デバイス
    .summary = ネットを動かす OpenCL デバイスの番号。
    .default = 見つかった最良のデバイス
katago-openclUseFP16 =
    .name = OpenCL 半精度
    .summary = OpenCL デバイスでネットを 16 ビット浮動小数点で計算します。
katago-openclTunerFile =
    .name = OpenCL チューニングファイル
    .summary = このデバイスのチューニング結果を保存したファイル。
    .default = KataGo が見つけるか作成
katago-openclReTunePerBoardSize =
    .name = 盤の大きさごとにチューニング
    .summary = 盤の大きさごとにチューニングをやり直します。

## Options: Metal

katago-metalDeviceToUse =
    .name = Metal デバイス
    .summary = ネットを動かす Apple GPU。
katago-metalUseFP16 =
    .name = Metal 半精度
    .summary = Apple GPU でネットを 16 ビット浮動小数点で計算します。

## Options: ROCm

katago-rocmDeviceToUse =
    .name = ROCm デバイス
    .summary = ネットを動かす AMD GPU の番号。
    .default = 最初のデバイス
katago-rocmUseFP16 =
    .name = ROCm 半精度
    .summary = AMD GPU でネットを 16 ビット浮動小数点で計算します。
katago-rocmUseNHWC =
    .name = ROCm チャネル最後
    .summary = AMD GPU でネットのデータをチャネルが最後になるように並べます。
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 を行列積で
    .summary = ネットの 1×1 畳み込みを行列積として計算します。
katago-rocmDisableFusedAttention =
    .name = ROCm 融合注意機構なし
    .summary = トランスフォーマーネットの融合した注意機構の処理を無効にします。
katago-rocmShareModelWeights =
    .name = ROCm 重みの共有
    .summary = GPU 上の全スレッドでネットの重みのコピーを 1 つだけ持ちます。
katago-rocmFuseResidualNorm =
    .name = ROCm 残差と正規化の融合
    .summary = 残差の加算と正規化を 1 つの処理で行います。

## Options: ONNX Runtime

katago-onnxDeviceToUse =
    .name = ONNX デバイス
    .summary = ONNX Runtime がネットを動かすデバイスの番号。
    .default = 最初のデバイス
katago-onnxUseFP16 =
    .name = ONNX 半精度
    .summary = ONNX Runtime にネットを 16 ビット浮動小数点で計算させます。
katago-onnxProvider =
    .name = ONNX プロバイダー
    .summary = ONNX Runtime のどの実行プロバイダーでネットを動かすか。
    .default = ビルド自身の選択
katago-onnxOpenVINODeviceType =
    .name = OpenVINO デバイスの種類
    .summary = OpenVINO がネットを動かすデバイスの種類。GPU や CPU など。
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO キャッシュフォルダー
    .summary = OpenVINO がコンパイルしたネットを保存するフォルダー。
    .default = なし
katago-onnxOpenVINOPrecision =
    .name = OpenVINO 精度
    .summary = OpenVINO がネットを計算する精度。
    .default = OpenVINO 自身の選択
katago-onnxOpenVINONumStreams =
    .name = OpenVINO ストリーム数
    .summary = OpenVINO が並行して動かすストリームの数。
    .default = OpenVINO 自身の選択
katago-onnxPadBatch =
    .name = ONNX 満杯のバッチ
    .summary = すべてのバッチを最大のバッチサイズまで埋めます。
katago-onnxSkipScale8 =
    .name = ONNX 8 倍のスケール処理なし
    .summary = うまく扱えないプロバイダーのために、ネットの 8 倍のスケール処理を省きます。
katago-onnxTransformerNHWC =
    .name = ONNX トランスフォーマーのチャネル最後
    .summary = トランスフォーマーネットのデータをチャネルが最後になるように並べます。

## Options: CPU

katago-numEigenThreadsPerModel =
    .name = CPU スレッド
    .summary = プロセッサーでネットを計算するスレッド。
    .default = コアごとに 1 つ
katago-eigenUseFP16 =
    .name = CPU 半精度
    .summary = プロセッサーでネットを 16 ビット浮動小数点で計算します。

## Options: Human imitation

katago-humanSLProfile =
    .name = 人間のプロファイル
    .summary = 模倣する人間の打ち手の種類。rank_5k や preaz_9d など。
    .default = なし
katago-humanSLCpuctExploration =
    .name = 人間らしい手の探索
    .summary = 人間が打ちそうな手を探索がどれだけ試すか。
katago-humanSLCpuctPermanent =
    .name = 人間らしい手の持続的な探索
    .summary = 訪問が増えても弱まらない、人間らしい手の探索。
katago-humanSLRootExploreProbWeightless =
    .name = ルートの人間らしい手 (重みなし)
    .summary = ルートで人間らしい手を、結果を数えずに試す確率。
katago-humanSLRootExploreProbWeightful =
    .name = ルートの人間らしい手 (重みあり)
    .summary = ルートで人間らしい手を、結果を数えて試す確率。
katago-humanSLPlaExploreProbWeightless =
    .name = 自分の人間らしい手 (重みなし)
    .summary = 探索の深いところで、手番の側の人間らしい手を結果を数えずに試す確率。
katago-humanSLPlaExploreProbWeightful =
    .name = 自分の人間らしい手 (重みあり)
    .summary = 探索の深いところで、手番の側の人間らしい手を結果を数えて試す確率。
katago-humanSLOppExploreProbWeightless =
    .name = 相手の人間らしい手 (重みなし)
    .summary = 探索の深いところで、相手の人間らしい手を結果を数えずに試す確率。
katago-humanSLOppExploreProbWeightful =
    .name = 相手の人間らしい手 (重みあり)
    .summary = 探索の深いところで、相手の人間らしい手を結果を数えて試す確率。

## Options: Logging

katago-logToStderr =
    .name = エラー出力にログを書く
    .summary = ログをエラー出力にも書きます。ログタブに表示されます。
katago-logTimeStamp =
    .name = ログの時刻
    .summary = ログの各行を時刻で始めます。
katago-logConfigContents =
    .name = 設定をログに書く
    .summary = 起動時に KataGo の設定をログに書きます。
katago-logAllRequests =
    .name = すべてのクエリをログに書く
    .summary = KataGo が受け取るすべてのクエリをログに書きます。
katago-logAllResponses =
    .name = すべての応答をログに書く
    .summary = KataGo が送るすべての応答をログに書きます。
katago-logErrorsAndWarnings =
    .name = エラーと警告をログに書く
    .summary = クエリのエラーと警告をログに書きます。
katago-logSearchInfo =
    .name = 探索の詳細をログに書く
    .summary = 各探索の詳細をログに書きます。

## Options: Other

katago-antiMirror =
    .name = 真似碁対策
    .summary = 盤の中心に対してすべての手を真似る相手に勝つように打ちます。
katago-avoidRepeatedPatternUtility =
    .name = 繰り返しの形を避ける
    .summary = 避けるよう指定された形を避けることの価値。0 未満ではその形を求めます。
katago-forDeterministicTesting =
    .name = テスト用に再現可能
    .summary = KataGo 自身のテストのために、探索を完全に再現できるようにします。
