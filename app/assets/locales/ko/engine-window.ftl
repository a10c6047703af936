# @source b4367a47105e
# @by machine
wizard-window-title = 엔진 및 모델
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = 엔진
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = 모델
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = 로그
# @source fd4d8c276cbe
# @by machine
wizard-tab-advanced = 고급
# @source e57c4e6b6a69
# @by machine
wizard-tab-training = 훈련
# @source 6f4737980b38
# @by machine
wizard-tab-not-yet = { $tab }은(는) 아직 사용할 수 없습니다
# @source e2224b0e663c
# @by machine
wizard-status-absent = 아직 설정되지 않았습니다. 아래에서 엔진을 선택하세요.
# @source 70e3a502148f
# @by machine
wizard-status-starting = 시작하는 중…
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = 시작하지 못했습니다: { $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = 로그 보기
# @source 6ac3a11c394c
# @by machine
wizard-status-running = 실행 중
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = 내 KataGo
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = 사용할 엔진
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = 내 KataGo
# @source 510d784b6f1e
# @by machine
wizard-in-use = 사용 중
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = 자동으로 찾기
# @source aa7a4bf95391
# @by machine
wizard-browse = 찾아보기…
# @source 1148c4ac2677
# @by machine
wizard-clear = 지우기
# @source 141f36b23029
# @by machine
wizard-path-note = 여기에 입력한 경로는 다음에 엔진을 시작할 때 적용됩니다.
# @source 691895bbc597
# @by machine
wizard-remove = 제거
# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = 메모
# @source 3104d7515c27
# @by machine
wizard-search = 검색
# @source 46ddde6e755e
# @by machine
wizard-copy-all = 모두 복사
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = 로그 폴더 열기
# @source 1bff99f891d1
# @by machine
wizard-times-utc = 시간은 UTC 기준입니다.
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = 표시할 내용이 없습니다.
# @source 3a499573447c
# @by machine
wizard-model-missing = 파일이 없습니다.
# @source 1cfce6903cf0
# @by machine
wizard-model-not-gzip = 이 파일은 gzip으로 압축된 모델이 아닙니다.
# @source 01ac57c994ff
# @by machine
wizard-models-yours = 내 모델
# @source 49f5f539265b
# @by machine
wizard-model-in-use = 사용 중: { $path }
# @source 81aa4c4ba268
# @by machine
wizard-no-added-models = 아직 추가한 모델이 없습니다.
# @source 1f9eb8a8385d
# @by machine
wizard-use-model = 이 모델 사용
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = 추가…
# @source 238472b161bc
# @by machine
wizard-models-catalog = 다운로드할 모델
# @source be627a8230a6
# @by machine
wizard-models-offered = 카탈로그에 모델이 { $count }개 있습니다. 여기서 다운로드하는 기능은 아직 사용할 수 없습니다.
# @source fadbcf553874
# @by machine
wizard-apply = 적용
# @source f43e2224075f
# @by machine
wizard-apply-note = 시작 옵션은 엔진을 다시 시작할 때, 쿼리 옵션은 다음 쿼리부터 적용됩니다.
# @source c8d60faccdca
# @by machine
wizard-options-search = 옵션 검색
# @source cc1d7356267c
# @by machine
wizard-option-reset = 초기화
# @source dd1bbc28560a
# @by machine
katago-section-analysis = 분석
# @source ff046e257257
# @by machine
katago-section-limits = 탐색 한도
# @source ba6646f980fd
# @by machine
katago-section-threads = 스레드
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 탐색 범위
# @source 85d79f907301
# @by machine
katago-section-root = 탐색 루트
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 수 순위
# @source 1be58fb6aa8a
# @by machine
katago-section-utility = 효용
# @source b03dd1247974
# @by machine
katago-section-passing = 패스
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 대칭
# @source 8b25b60acf1f
# @by machine
katago-section-tree = 탐색 트리
# @source 0d7d14fa6d3b
# @by machine
katago-section-neural-net = 신경망
# @source 2e23fc91df05
# @by machine
katago-section-gpu = GPU
# @source cc51b699a5f0
# @by machine
katago-section-cuda = CUDA
# @source e8d4dbd35760
# @by machine
katago-section-tensor-rt = TensorRT
# @source 7b0719663c2a
# @by machine
katago-section-open-cl = OpenCL
# @source 7639ea25ea36
# @by machine
katago-section-metal = Metal
# @source b39af5616b15
# @by machine
katago-section-rocm = ROCm
# @source ff2d763a7baa
# @by machine
katago-section-onnx = ONNX
# @source 7bc876880dca
# @by machine
katago-section-eigen = Eigen (CPU)
# @source 3aa606177ef6
# @by machine
katago-section-human-sl = Human SL
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = 로그
# @source f532cb9908a0
# @by machine
katago-section-misc = 기타
# @source e50b3a473eb1
# @by machine
wizard-builds-not-yet = 여기서 다운로드할 KataGo 빌드를 고르는 기능은 아직 사용할 수 없습니다. 분석 설정에서 하나를 제안합니다.
