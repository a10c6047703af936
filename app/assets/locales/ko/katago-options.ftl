### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

# @source d8b9febf7d92
# @by machine
katago-must-be =
    { $expected ->
        [between] { $min }에서 { $max } 사이여야 합니다
        [whole-number] 정수여야 합니다
        [number] 숫자여야 합니다
        [bool] true 또는 false여야 합니다
        [one-of] { $choices } 중 하나여야 합니다
       *[text] 텍스트여야 합니다
    }
# @source 1a92e3b6f732
# @by machine
katago-unavailable-wrong-build-unknown = { $build } 빌드 전용입니다. 이 엔진은 이 버전이 모르는 빌드입니다.
# @source 93fe2a777a57
# @by machine
katago-unavailable-gpu-build-unknown = GPU 빌드 전용입니다. 이 엔진은 이 버전이 모르는 빌드입니다.
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = 기본값으로 되돌리기: { $default }
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = 기본값으로 되돌리기:
# @source 84dc0e471fff
# @by machine
settings-katago-intro = KataGo 자체 설정입니다. 기본값으로 둔 옵션은 KataGo의 값이나 Moriv.AI가 고른 값을 씁니다.
# @source e648300501d9
# @by machine
settings-katago-search-label = 검색
# @source b854384d24e9
# @by machine
settings-katago-search-hint = 이름, 키, 설명 또는 값

## Options: Analysis

# @source c70064c881b5
# @by machine
katago-numAnalysisThreads =
    .name = 동시에 탐색하는 국면 수
    .summary = KataGo가 나란히 분석하는 국면의 수입니다. 국면마다 자체 탐색 스레드가 있습니다.
# @source d4306fafd9ff
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = 국면당 탐색 스레드
    .summary = 한 국면을 탐색하는 스레드입니다. 많을수록 그 국면은 빨라지지만 효율은 조금 떨어집니다.
# @source dac56c3e7064
# @by machine
katago-numSearchThreads =
    .name = 질의의 탐색 스레드
    .summary = 한 질의의 국면을 탐색하는 스레드로, 국면당 수 대신 쓰입니다.
    .default = 연속 분석에서는 32, 그 밖에는 국면당 탐색 스레드
# @source a5e13c53965c
# @by machine
katago-analysisPVLen =
    .name = 수순의 길이
    .summary = 후보 수마다 보여 주는 예상 수순의 최대 길이.
# @source bcbba959c99a
# @by machine
katago-warnUnusedFields =
    .name = 모르는 질의 항목 경고
    .summary = KataGo가 모르는 항목이 든 질의에 경고로 답합니다.
# @source 9445b9c77a4f
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = 처음 흑의 연속 착수는 접바둑
    .summary = 흑이 여러 수를 잇달아 두며 시작하는 대국을 접바둑으로 봅니다.
# @source d80a066ea67a
# @by machine
katago-preventCleanupPhase =
    .name = 정리 단계 없음
    .summary = 집 계산 규칙에서 죽은 돌을 들어내려고 계속 두지 않고 두 번 패스로 대국을 끝냅니다.
# @source 28a7910face8
# @by machine
katago-ignorePreRootHistory =
    .name = 이전 수 무시
    .summary = 국면에 이른 수순 없이, 놓아 둔 국면처럼 판단합니다.
# @source 18cb59004276
# @by machine
katago-ignoreAllHistory =
    .name = 모든 기록 무시
    .summary = 탐색 안에서 둔 수도 빼서 신경망이 국면만 보게 합니다.

## Options: Search limits

# @source ed730d55a879
# @by machine
katago-maxVisits =
    .name = 국면당 방문 수
    .summary = 탐색이 멈추기 전에 하는 최대 방문 수.
    .default = 설정 › 분석 › 탐색 한도에서 빠른 훑기 방문 수와 전체 탐색 방문 수를 바꾸세요
# @source 385789a79d49
# @by machine
katago-maxPlayouts =
    .name = 국면당 플레이아웃 수
    .summary = 탐색이 멈추기 전에 더하는 새 플레이아웃의 최대 수로, 다시 쓰는 것은 세지 않습니다.
    .default = 제한 없음
# @source 1593127b8060
# @by machine
katago-searchFactorAfterOnePass =
    .name = 패스 한 번 뒤의 탐색
    .summary = 마지막 수가 패스였을 때 쓰는 보통 탐색의 비율.
# @source 9abb4da2221f
# @by machine
katago-searchFactorAfterTwoPass =
    .name = 패스 두 번 뒤의 탐색
    .summary = 마지막 두 수가 패스였을 때 쓰는 보통 탐색의 비율.
# @source 531a65b0d771
# @by machine
katago-futileVisitsThreshold =
    .name = 쓸모없는 방문 멈추기
    .summary = 최선의 수를 더는 따라잡을 수 없는 수의 방문을 멈춥니다. 방문 한도에 대한 비율입니다.
    .default = 끔

## Options: Search threads

# @source 39ddb2f6263c
# @by machine
katago-minPlayoutsPerThread =
    .name = 스레드당 플레이아웃
    .summary = 스레드마다 있어야 할 최소 플레이아웃 수입니다. 작은 탐색은 스레드를 덜 씁니다.
# @source c5b430994399
# @by machine
katago-numVirtualLossesPerThread =
    .name = 스레드당 가상 손실
    .summary = 한 스레드가 탐색 중인 수에서 다른 스레드를 얼마나 세게 떼어 놓는지.

## Options: Exploration

# @source 817a727f5727
# @by machine
katago-cpuctExploration =
    .name = 탐험
    .summary = 가장 좋아 보이는 수 대신 방문이 적은 수를 탐색이 얼마나 시도하는지.
# @source 2ae93f9d602a
# @by machine
katago-cpuctExplorationLog =
    .name = 탐험의 증가
    .summary = 국면의 방문이 늘수록 탐험이 로그적으로 얼마나 늘어나는지.
# @source 618dddb01f7b
# @by machine
katago-cpuctExplorationBase =
    .name = 탐험 증가의 기준
    .summary = 탐험의 증가가 드러나기 시작하는 방문 수.
# @source 6019f4cad0de
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = 가정한 값의 퍼짐
    .summary = 방문으로 드러나기 전에 가정하는 수의 값의 퍼짐으로, 탐험의 크기를 조절합니다.
# @source 120f99b1985b
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = 가정한 퍼짐의 무게
    .summary = 가정한 퍼짐이 몇 번의 방문에 해당하는 무게를 갖는지.
# @source 167f0a1d8787
# @by machine
katago-cpuctUtilityStdevScale =
    .name = 퍼짐에 따른 조절
    .summary = 수의 값에서 본 퍼짐이 그 수의 탐험을 얼마나 조절하는지.
# @source 1f45bb1bbec2
# @by machine
katago-fpuReductionMax =
    .name = 방문 안 한 수의 감점
    .summary = 아직 방문하지 않은 수를 부모보다 얼마나 나쁘게 보는지.
# @source 87f66a462d39
# @by machine
katago-fpuLossProp =
    .name = 방문 안 한 수의 패배 쪽 비율
    .summary = 아직 방문하지 않은 수의 첫 추정을 패배 쪽으로 얼마나 기울이는지.
# @source 43efa4534c1f
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = 방문한 정책에 따른 부모 무게
    .summary = 정책 중 이미 방문한 비율에 따라 부모의 값을 방문 안 한 수에 섞습니다.
# @source 201c202933cf
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = 방문한 정책의 지수
    .summary = 방문한 정책에 따라 섞는 방식의 지수.
# @source 38e2e8d960b4
# @by machine
katago-fpuParentWeight =
    .name = 부모 값의 무게
    .summary = 방문 안 한 수의 첫 추정에서 부모 자신의 신경망 값이 얼마나 반영되는지.
# @source 26a1f937987a
# @by machine
katago-policyOptimism =
    .name = 정책의 낙관
    .summary = 신경망의 낙관적 정책이 루트 아래의 착수 확률에 얼마나 영향을 주는지.
# @source 376c83c28354
# @by machine
katago-valueWeightExponent =
    .name = 값 무게의 지수
    .summary = 자식 수의 값을 평균할 때 더 확실한 값을 얼마나 더 무겁게 다루는지.
# @source 2cfc80e30b1c
# @by machine
katago-useNoisePruning =
    .name = 노이즈 가지치기
    .summary = 실력이 아니라 평가의 노이즈로 모인 방문을 덜어 냅니다.
# @source 8b432853c0ab
# @by machine
katago-noisePruneUtilityScale =
    .name = 노이즈 가지치기의 척도
    .summary = 이보다 작은 값 차이로 생긴 방문을 노이즈로 봅니다.
# @source 7b59fe6ae1a1
# @by machine
katago-noisePruningCap =
    .name = 노이즈 가지치기의 상한
    .summary = 노이즈 가지치기가 한 수에서 덜어 낼 수 있는 최대 무게.
    .default = 제한 없음
# @source 6e47bfdfb219
# @by machine
katago-useUncertainty =
    .name = 불확실성 사용
    .summary = 신경망이 말하는 확실성에 따라 평가마다 무게를 줍니다.
# @source 81e20a6b9a66
# @by machine
katago-uncertaintyCoeff =
    .name = 불확실성 계수
    .summary = 신경망의 불확실성이 평가의 무게를 얼마나 낮추는지.
# @source 6bd4b95e2dbd
# @by machine
katago-uncertaintyExponent =
    .name = 불확실성 지수
    .summary = 그 무게 매기기에서 신경망의 불확실성에 거는 지수.
# @source be00a8f8cb7d
# @by machine
katago-uncertaintyMaxWeight =
    .name = 확실한 값의 최대 무게
    .summary = 아주 확실한 평가 하나가 가질 수 있는 최대 무게.
# @source 94a1fba30128
# @by machine
katago-nnPolicyTemperature =
    .name = 정책 온도
    .summary = 1보다 크면 트리 전체에서 신경망의 착수 확률을 평평하게, 1보다 작으면 날카롭게 합니다.
# @source 76c4c778c765
# @by machine
katago-subtreeValueBiasFactor =
    .name = 국지적 편향 보정
    .summary = 같은 국지적 모양에서 탐색이 찾은 것으로 신경망의 편향을 얼마나 보정하는지.
# @source 23967a5c48e4
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = 보정이 전해지는 비율
    .summary = 한 모양의 보정 중 그 모양의 새 평가에 전해지는 비율.
# @source a56cd6ba74b1
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = 보정 무게의 지수
    .summary = 모양의 보정 무게가 방문과 함께 어떻게 늘어나는지.

## Options: Root and noise

# @source bdf32bfac6ca
# @by machine
katago-rootNoiseEnabled =
    .name = 루트의 노이즈
    .summary = 자기 대국 학습처럼 탐색하는 국면의 착수 확률에 무작위 노이즈를 섞습니다.
# @source 15e352c90e71
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = 노이즈의 집중도
    .summary = 루트의 노이즈를 합법 수에 얼마나 고르게 나누는지.
# @source 4a7ab6077caf
# @by machine
katago-rootDirichletNoiseWeight =
    .name = 노이즈의 무게
    .summary = 루트의 착수 확률 중 노이즈로 바꾸는 비율.
# @source ded6d59a86d8
# @by machine
katago-rootPolicyTemperature =
    .name = 루트 정책 온도
    .summary = 탐색하는 국면에서만 신경망의 착수 확률을 평평하게 하거나 날카롭게 합니다.
# @source 07d9ead30001
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = 초반 루트 정책 온도
    .summary = 대국 초반의 루트 정책 온도로, 차츰 보통 온도로 옮겨 갑니다.
    .default = 루트 정책 온도와 같음
# @source 1117be124d3a
# @by machine
katago-rootFpuReductionMax =
    .name = 루트에서 방문 안 한 수의 감점
    .summary = 탐색하는 국면에서 방문 안 한 수의 감점.
# @source 076bb7e949a9
# @by machine
katago-rootFpuLossProp =
    .name = 루트에서 방문 안 한 수의 패배 쪽 비율
    .summary = 탐색하는 국면에서 방문 안 한 수의 패배 쪽 비율.
    .default = 방문 안 한 수의 패배 쪽 비율과 같음
# @source 10b38fd566f7
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = 루트의 수마다 방문 수
    .summary = 탐색하는 국면의 모든 수에 확률에 따른 방문 몫을 주며, 탐색과 함께 늘어납니다.
# @source 58e1b0a37ffa
# @by machine
katago-rootPolicyOptimism =
    .name = 루트 정책의 낙관
    .summary = 신경망의 낙관적 정책이 탐색하는 국면의 착수 확률에 얼마나 영향을 주는지.

## Options: Move ranking

# @source f805a9adee37
# @by machine
katago-useLcbForSelection =
    .name = 하한으로 순위 매기기
    .summary = 방문 수만이 아니라 값의 신뢰 하한으로 수를 고릅니다.
# @source ee40a82ad0d4
# @by machine
katago-lcbStdevs =
    .name = 하한의 폭
    .summary = 하한이 평균보다 표준편차 몇 개만큼 아래에 있는지.
# @source 8e272db94a13
# @by machine
katago-minVisitPropForLCB =
    .name = 하한이 반영되는 방문 수
    .summary = 수의 하한이 반영되려면 필요한, 가장 많이 방문한 수의 방문에 대한 비율.
# @source a115ef445a96
# @by machine
katago-useNonBuggyLcb =
    .name = 고친 하한
    .summary = 하한으로 순위를 매기는 고친 방식을 씁니다.
# @source 12125b9f8f49
# @by machine
katago-chosenMoveSubtract =
    .name = 고를 때 빼는 방문 수
    .summary = 고르기 전에 모든 수에서 빼는 방문 수로, 뚜렷한 선두를 돕습니다.
# @source 7292a8656a13
# @by machine
katago-chosenMovePrune =
    .name = 선택되는 데 필요한 방문 수
    .summary = 방문이 이보다 적은 수는 선택에서 빠집니다.

## Options: Score and utility

# @source c0f2897e2107
# @by machine
katago-winLossUtilityFactor =
    .name = 승패의 무게
    .summary = 국면의 값에서 이기고 지는 것이 얼마나 반영되는지.
# @source 11beb98ebd3c
# @by machine
katago-staticScoreUtilityFactor =
    .name = 점수의 무게
    .summary = 예상 점수가 고정된 척도에서 얼마나 반영되는지.
# @source 14aa56c4cbdf
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = 예상 결과 근처 점수의 무게
    .summary = 예상 결과를 중심으로 한 척도에서 점수가 얼마나 반영되는지.
# @source 9228a9cd0e2a
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = 팽팽한 결과로 끌기
    .summary = 그 척도의 중심을 팽팽한 대국 쪽으로 얼마나 끄는지.
# @source 54e5390812d7
# @by machine
katago-dynamicScoreCenterScale =
    .name = 점수 척도의 폭
    .summary = 예상 결과 둘레 척도의 폭.
# @source fb4fc5e684f0
# @by machine
katago-noResultUtilityForWhite =
    .name = 백에게 결과 없는 대국
    .summary = 결과 없는 대국이 백에게 얼마나 좋은지, -1에서 1까지.
# @source a1716e27753c
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = 백에게 비김
    .summary = 비김이 백에게 몇 승의 가치인지, 0에서 1까지.
# @source 3ac0415b28f2
# @by machine
katago-playoutDoublingAdvantage =
    .name = 플레이아웃 우위
    .summary = 접바둑처럼 한쪽이 상대보다 플레이아웃을 이만큼 두 배로 늘린 것처럼 탐색합니다.
# @source 42c2a280472e
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = 우위를 가진 쪽
    .summary = 플레이아웃 우위를 주는 쪽.
    .default = 둘 차례인 쪽

## Options: Passing

# @source de99509a30bf
# @by machine
katago-conservativePass =
    .name = 신중한 패스
    .summary = 패스하면 대국이 곧바로 끝난다고 가정하지 않고 패스를 따집니다.
# @source b7110bf878b8
# @by machine
katago-fillDameBeforePass =
    .name = 공배 먼저 메우기
    .summary = 패스보다 공배 메우기를 먼저 합니다.
# @source 3c27ae3c4fea
# @by machine
katago-enablePassingHacks =
    .name = 패스 점검
    .summary = 엉뚱한 때에 패스하거나 계속 두지 않도록 하는 추가 점검.
# @source 8b2a99936c47
# @by machine
katago-enableMorePassingHacks =
    .name = 추가 패스 점검
    .summary = 대국 끝에서 하는 같은 종류의 추가 점검.
# @source 7020f12ced23
# @by machine
katago-rootEndingBonusPoints =
    .name = 깔끔한 종국 보너스
    .summary = 대국을 깔끔하게 끝내는 루트의 수에 주는 보너스 점수.
# @source e62ed4831771
# @by machine
katago-rootPruneUselessMoves =
    .name = 쓸모없는 루트 수 가지치기
    .summary = 자기 눈 메우기처럼 결과를 바꿀 수 없는 루트의 수를 뺍니다.
# @source f60916f5ebf6
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = 자살수 규칙에서 무조건 삶
    .summary = 규칙이 자살수를 허용할 때 수를 두지 않고도 사는 영역을 계산할지 여부.
# @source 37b5d2f8647b
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = 단수 옆은 집이 아님
    .summary = 단수에 걸린 돌 옆의 점을 집에서 뺄지 여부.

## Options: Symmetry

# @source 3567c1493206
# @by machine
katago-rootNumSymmetriesToSample =
    .name = 루트의 대칭
    .summary = 판의 여덟 대칭 중 몇 개로 탐색하는 국면을 평가해 평균하는지.
# @source 7e4cba436474
# @by machine
katago-rootSymmetryPruning =
    .name = 대칭인 수 가지치기
    .summary = 대칭 국면에서 같아지는 수 가운데 하나만 탐색합니다.
# @source 8c35b9039f6b
# @by machine
katago-nnRandomize =
    .name = 무작위 대칭
    .summary = 국면마다 무작위로 고른 대칭으로 평가합니다.
# @source db7e51857d8d
# @by machine
katago-nnRandSeed =
    .name = 난수 시드
    .summary = 무작위 선택의 시드로, 같은 시드는 같은 선택을 합니다.
    .default = 시작할 때마다 새 시드
# @source f58cbccdcea9
# @by machine
katago-nnForcedSymmetry =
    .name = 고정 대칭
    .summary = 모든 국면을 여덟 대칭 중 이 하나로 평가합니다.
    .default = 없음

## Options: Tree search

# @source cf14c6c93d41
# @by machine
katago-useGraphSearch =
    .name = 그래프 탐색
    .summary = 다른 수순으로 이른 같은 국면의 탐색을 함께 씁니다.
# @source c806b18b446a
# @by machine
katago-graphSearchRepBound =
    .name = 그래프 탐색의 반복 한계
    .summary = 두 국면을 하나로 보기 전에 반복을 몇 수 전까지 확인하는지.
# @source 2fb92a5324b3
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = 그래프 탐색의 따라잡기 누락
    .summary = 함께 쓰는 국면의 새 결과가 곧바로 전해지지 않을 확률.
# @source f04a785aa2d0
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = 노드 표의 조각 수
    .summary = 국면 표를 2^n 조각으로 나눠 스레드끼리 덜 기다리게 합니다.
# @source 18de12f9540c
# @by machine
katago-useEvalCache =
    .name = 평가 캐시
    .summary = 국면의 탐색 결과를 두었다가 나중 탐색에 다시 씁니다.
# @source 3d997135bebc
# @by machine
katago-evalCacheMinVisits =
    .name = 캐시에 들어갈 방문 수
    .summary = 탐색 결과가 그 캐시에 남으려면 국면에 필요한 방문 수.

## Options: Neural net and cache

# @source 486b800afb82
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = 신경망 캐시 크기
    .summary = 신경망의 평가 2^n개를 메모리에 두어 다시 씁니다.
    .default = 엔진 탭의 메모리로 설정
# @source 1368eecd269b
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = 신경망 캐시의 잠금 수
    .summary = 캐시는 2^n개의 잠금으로 지켜지며, 많을수록 스레드가 덜 기다립니다.
# @source 7a4cb2435b56
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = 신경망의 가장 큰 판
    .summary = 신경망의 버퍼를 마련하는 가장 큰 판.
# @source bc5415ab376e
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = 신경망의 가장 넓은 판
    .summary = 신경망의 버퍼를 마련하는 가장 넓은 판.
# @source 4ba60beddb4a
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = 신경망의 가장 높은 판
    .summary = 신경망의 버퍼를 마련하는 가장 높은 판.
# @source 6c72532fb5e3
# @by machine
katago-requireMaxBoardSize =
    .name = 가장 큰 판만
    .summary = 가장 큰 크기의 판만 평가하며, 조금 더 빠릅니다.
# @source 55f4f96e534b
# @by machine
katago-inputsUseNHWC =
    .name = 채널을 끝에 둔 입력
    .summary = 신경망의 입력을 채널이 끝에 오도록 배치합니다.
    .default = 빌드가 선택
# @source 8b65185af91c
# @by machine
katago-useFP16 =
    .name = 반정밀도
    .summary = 장치가 할 수 있으면 신경망을 16비트 부동소수점으로 계산합니다.

## Options: GPU

# @source 57343e29961f
# @by machine
katago-nnMaxBatchSize =
    .name = 가장 큰 배치
    .summary = 신경망이 한 배치로 평가하는 최대 국면 수.
# @source 8fc438ff081b
# @by machine
katago-numNNServerThreadsPerModel =
    .name = 신경망에 넘기는 스레드
    .summary = 신경망에 국면을 넘기는 스레드로, 보통 GPU마다 하나입니다.
# @source cd07b8d412b5
# @by machine
katago-deviceToUse =
    .name = 장치
    .summary = 신경망을 돌리는 GPU의 번호.
    .default = 첫 번째 장치

## Options: CUDA

# @source 6ef1e1a2d9f6
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA 장치
    .summary = 신경망을 돌리는 NVIDIA GPU의 번호.
    .default = 첫 번째 장치
# @source 1f4843314b5e
# @by machine
katago-cudaUseFP16 =
    .name = CUDA 반정밀도
    .summary = NVIDIA GPU에서 신경망을 16비트 부동소수점으로 계산합니다.
# @source d2183e157cc1
# @by machine
katago-cudaUseNHWC =
    .name = CUDA 채널 끝
    .summary = NVIDIA GPU에서 신경망의 데이터를 채널이 끝에 오도록 배치합니다.
# @source 37d7179933dc
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1을 행렬곱으로
    .summary = 신경망의 1×1 합성곱을 행렬곱으로 계산합니다.
# @source 7912097241c0
# @by machine
katago-cudaDisableGraphSDPA =
    .name = CUDA 그래프 어텐션 없음
    .summary = 트랜스포머 신경망의 그래프 기반 어텐션 단계를 끕니다.
# @source 1d28c38e9e3c
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA 텐서 코어 어텐션
    .summary = 트랜스포머 신경망의 어텐션을 텐서 코어에서 계산합니다.
# @source 6d01f443188e
# @by machine
katago-cudaShareModelWeights =
    .name = CUDA 가중치 공유
    .summary = GPU의 모든 스레드가 신경망 가중치 사본 하나를 함께 씁니다.
# @source 76a458342980
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDA 잔차와 정규화 합치기
    .summary = 잔차 덧셈과 정규화를 한 단계로 합니다.
# @source ace320895c60
# @by machine
katago-cudaCombineQKV =
    .name = CUDA 어텐션 입력 합치기
    .summary = 어텐션의 쿼리, 키, 값을 한 번의 행렬곱으로 계산합니다.
# @source 27875878df11
# @by machine
katago-cudaUseFusedFFN =
    .name = CUDA 합친 피드포워드
    .summary = 트랜스포머 신경망의 피드포워드 블록을 한 단계로 계산합니다.

## Options: TensorRT

# @source 44780f455854
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT 장치
    .summary = TensorRT가 신경망을 돌리는 NVIDIA GPU의 번호.
    .default = 첫 번째 장치
# @source 605a5e69815f
# @by machine
katago-trtUseFP16 =
    .name = TensorRT 반정밀도
    .summary = TensorRT가 신경망을 16비트 부동소수점으로 계산하게 합니다.
# @source ad8184bae359
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT 트랜스포머 채널 끝
    .summary = 트랜스포머 신경망의 데이터를 채널이 끝에 오도록 배치합니다.
# @source afe581c0c25c
# @by machine
katago-trtDisableOnnx =
    .name = ONNX 없는 TensorRT
    .summary = ONNX 그래프를 거치지 않고 TensorRT 엔진을 바로 만듭니다.
# @source bd2c5cec95d0
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRT 디버그 계획 폴더
    .summary = 문제를 찾으려고 만든 계획을 써 두는 폴더.
    .default = 없음

## Options: OpenCL

# @source a5ad9eb78da2
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL 장치
    .summary = 신경망을 돌리는 OpenCL 장치의 번호.
    .default = 찾은 가장 좋은 장치
# @source 49e53a74f55b
# @by machine
katago-openclUseFP16 =
    .name = OpenCL 반정밀도
    .summary = OpenCL 장치에서 신경망을 16비트 부동소수점으로 계산합니다.
# @source 058e4498fb1e
# @by machine
katago-openclTunerFile =
    .name = OpenCL 튜닝 파일
    .summary = 이 장치의 튜닝 결과를 담은 파일.
    .default = KataGo가 찾거나 만듦
# @source 7d0ab1634faf
# @by machine
katago-openclReTunePerBoardSize =
    .name = 판 크기마다 튜닝
    .summary = 판 크기마다 튜닝을 다시 합니다.

## Options: Metal

# @source 76423645e115
# @by machine
katago-metalDeviceToUse =
    .name = Metal 장치
    .summary = 신경망을 돌리는 Apple GPU.
# @source a72c6a11c7f7
# @by machine
katago-metalUseFP16 =
    .name = Metal 반정밀도
    .summary = Apple GPU에서 신경망을 16비트 부동소수점으로 계산합니다.

## Options: ROCm

# @source 67b7fbc7fa86
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm 장치
    .summary = 신경망을 돌리는 AMD GPU의 번호.
    .default = 첫 번째 장치
# @source 8910dab1a8b5
# @by machine
katago-rocmUseFP16 =
    .name = ROCm 반정밀도
    .summary = AMD GPU에서 신경망을 16비트 부동소수점으로 계산합니다.
# @source 9800df89fd6a
# @by machine
katago-rocmUseNHWC =
    .name = ROCm 채널 끝
    .summary = AMD GPU에서 신경망의 데이터를 채널이 끝에 오도록 배치합니다.
# @source 8cc6458ebde0
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1을 행렬곱으로
    .summary = 신경망의 1×1 합성곱을 행렬곱으로 계산합니다.
# @source b875dc8fd220
# @by machine
katago-rocmDisableFusedAttention =
    .name = ROCm 합친 어텐션 없음
    .summary = 트랜스포머 신경망의 합친 어텐션 단계를 끕니다.
# @source 2c4442536e1e
# @by machine
katago-rocmShareModelWeights =
    .name = ROCm 가중치 공유
    .summary = GPU의 모든 스레드가 신경망 가중치 사본 하나를 함께 씁니다.
# @source a8a806544b47
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCm 잔차와 정규화 합치기
    .summary = 잔차 덧셈과 정규화를 한 단계로 합니다.

## Options: ONNX Runtime

# @source 1ea195155503
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX 장치
    .summary = ONNX Runtime이 신경망을 돌리는 장치의 번호.
    .default = 첫 번째 장치
# @source 5d0c2f83eb21
# @by machine
katago-onnxUseFP16 =
    .name = ONNX 반정밀도
    .summary = ONNX Runtime이 신경망을 16비트 부동소수점으로 계산하게 합니다.
# @source 2b39b3315f3e
# @by machine
katago-onnxProvider =
    .name = ONNX 제공자
    .summary = ONNX Runtime의 실행 제공자 중 어느 것이 신경망을 돌리는지.
    .default = 빌드 자체의 선택
# @source e85940b5479d
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO 장치 종류
    .summary = OpenVINO가 신경망을 돌리는 장치의 종류로, GPU나 CPU 등입니다.
# @source 124f33efcc8a
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO 캐시 폴더
    .summary = OpenVINO가 컴파일한 신경망을 두는 폴더.
    .default = 없음
# @source 28bfa685ad23
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO 정밀도
    .summary = OpenVINO가 신경망을 계산하는 정밀도.
    .default = OpenVINO 자체의 선택
# @source 22294ab7ef2e
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO 스트림
    .summary = OpenVINO가 나란히 돌리는 스트림 수.
    .default = OpenVINO 자체의 선택
# @source 23315974dcba
# @by machine
katago-onnxPadBatch =
    .name = ONNX 가득 찬 배치
    .summary = 모든 배치를 전체 배치 크기까지 채웁니다.
# @source e602e24a164f
# @by machine
katago-onnxSkipScale8 =
    .name = ONNX 8배 스케일 단계 없음
    .summary = 잘 다루지 못하는 제공자를 위해 신경망의 8배 스케일 단계를 뺍니다.
# @source dda54f254cd0
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX 트랜스포머 채널 끝
    .summary = 트랜스포머 신경망의 데이터를 채널이 끝에 오도록 배치합니다.

## Options: CPU

# @source af0b5968ee55
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU 스레드
    .summary = 프로세서에서 신경망을 계산하는 스레드.
    .default = 코어마다 하나
# @source 3e741b785dc9
# @by machine
katago-eigenUseFP16 =
    .name = CPU 반정밀도
    .summary = 프로세서에서 신경망을 16비트 부동소수점으로 계산합니다.

## Options: Human imitation

# @source 11bb7e832219
# @by machine
katago-humanSLProfile =
    .name = 사람 프로필
    .summary = 흉내 낼 사람 기사의 종류로, rank_5k나 preaz_9d 등입니다.
    .default = 없음
# @source e330a7c028ed
# @by machine
katago-humanSLCpuctExploration =
    .name = 사람다운 수의 탐험
    .summary = 사람이 둘 만한 수를 탐색이 얼마나 시도하는지.
# @source 1cf0cc64b6ee
# @by machine
katago-humanSLCpuctPermanent =
    .name = 사람다운 수의 지속 탐험
    .summary = 방문이 늘어도 줄지 않는 사람다운 수의 탐험.
# @source 7833685806b9
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = 루트의 사람다운 수, 무게 없음
    .summary = 루트에서 결과를 세지 않고 사람다운 수를 시도할 확률.
# @source 37b2dd72d897
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = 루트의 사람다운 수, 무게 있음
    .summary = 루트에서 결과를 세면서 사람다운 수를 시도할 확률.
# @source 3ad3c519e1c5
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = 자기 쪽 사람다운 수, 무게 없음
    .summary = 탐색 깊은 곳에서 둘 차례인 쪽의 사람다운 수를 결과를 세지 않고 시도할 확률.
# @source 43797aeac6fa
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = 자기 쪽 사람다운 수, 무게 있음
    .summary = 탐색 깊은 곳에서 둘 차례인 쪽의 사람다운 수를 결과를 세면서 시도할 확률.
# @source b48ca2ab900d
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = 상대의 사람다운 수, 무게 없음
    .summary = 탐색 깊은 곳에서 상대의 사람다운 수를 결과를 세지 않고 시도할 확률.
# @source 34c7e934a6ba
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = 상대의 사람다운 수, 무게 있음
    .summary = 탐색 깊은 곳에서 상대의 사람다운 수를 결과를 세면서 시도할 확률.

## Options: Logging

# @source 581bb1af4746
# @by machine
katago-logToStderr =
    .name = 오류 스트림에 로그 쓰기
    .summary = 로그를 오류 스트림에도 씁니다. 로그 탭에 보입니다.
# @source 33db9065bba6
# @by machine
katago-logTimeStamp =
    .name = 로그의 시각
    .summary = 로그의 줄마다 시각으로 시작합니다.
# @source 043a1586fffc
# @by machine
katago-logConfigContents =
    .name = 설정을 로그에 쓰기
    .summary = 시작할 때 KataGo의 설정을 로그에 씁니다.
# @source 1df99bc45673
# @by machine
katago-logAllRequests =
    .name = 모든 질의를 로그에 쓰기
    .summary = KataGo가 받는 모든 질의를 로그에 씁니다.
# @source bd23f57a92d3
# @by machine
katago-logAllResponses =
    .name = 모든 응답을 로그에 쓰기
    .summary = KataGo가 보내는 모든 응답을 로그에 씁니다.
# @source 13fba1506ae5
# @by machine
katago-logErrorsAndWarnings =
    .name = 오류와 경고를 로그에 쓰기
    .summary = 질의의 오류와 경고를 로그에 씁니다.
# @source 2c4854946ee2
# @by machine
katago-logSearchInfo =
    .name = 탐색 세부를 로그에 쓰기
    .summary = 탐색마다 세부 내용을 로그에 씁니다.

## Options: Other

# @source 383819183564
# @by machine
katago-antiMirror =
    .name = 흉내 바둑 대응
    .summary = 판의 중심을 두고 모든 수를 흉내 내는 상대를 이기도록 둡니다.
# @source 509a1acc0485
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = 반복되는 모양 피하기
    .summary = 피하도록 지정된 모양을 피하는 가치로, 0보다 작으면 그 모양을 찾습니다.
# @source 631aa5c54e19
# @by machine
katago-forDeterministicTesting =
    .name = 테스트용 재현
    .summary = KataGo 자체 테스트를 위해 탐색을 그대로 되풀이되게 합니다.
