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
# @source 7dcdab6d3e11
# @by machine
wizard-status-threads = { $positions ->
   *[other] 한 번에 { $positions }개 국면
}, { $threads ->
   *[other] 각각 스레드 { $threads }개
}
# @source 702bd1c0a949
# @by machine
wizard-status-threads-fitted = { $threads }: 이 컴퓨터의 { $cores ->
   *[other] 코어 { $cores }개
}에 맞춤
# @source ac8b241f0dab
# @by machine
wizard-status-threads-chosen = { $threads } (고급 탭에서 설정)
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
# @source 7c9fb9279887
# @by machine
wizard-apply = 적용
    .tooltip = 이 설정을 지금 사용하며, 변경에 필요하면 엔진을 다시 시작합니다
# @source f43e2224075f
# @by machine
wizard-apply-note = 시작 옵션은 엔진을 다시 시작할 때, 쿼리 옵션은 다음 쿼리부터 적용됩니다.
# @source cc1d7356267c
# @by machine
wizard-option-reset = 초기화
# @source dd1bbc28560a
# @by machine
katago-section-analysis = 분석
# @source ff046e257257
# @by machine
katago-section-limits = 탐색 한도
# @source 6bf691f95742
# @by machine
katago-section-threads = 탐색 스레드
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 탐색 범위
# @source 577054f11a2c
# @by machine
katago-section-root = 루트와 노이즈
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 수 순위
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = 점수와 효용
# @source b03dd1247974
# @by machine
katago-section-passing = 패스
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 대칭
# @source 127485284b14
# @by machine
katago-section-tree = 트리 탐색
# @source c82f020ee299
# @by machine
katago-section-neural-net = 신경망과 캐시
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
# @source f0ffbbdaa05e
# @by machine
katago-section-onnx = ONNX Runtime
# @source 2c95aa80456b
# @by machine
katago-section-eigen = CPU
# @source b1b16b873b33
# @by machine
katago-section-human-sl = 사람 모방
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = 로그
# @source f532cb9908a0
# @by machine
katago-section-misc = 기타
# @source 872527ddb98d
# @by machine
wizard-field-channel = 채널
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = 안정판
# @source b3e534210302
# @by machine
wizard-channel-beta = 베타
# @source e4d2ed967961
# @by machine
wizard-channel-hover-app = Moriv.AI가 따르는 릴리스: 안정판, 또는 Moriv.AI와 KataGo의 새 버전을 더 빨리 받지만 덜 검증된 베타.
# @source 7a0fd3d76106
# @by machine
wizard-check-updates = 자동으로 업데이트 확인
    .tooltip = 하루에 한 번 더 새로운 KataGo 빌드, 모델, Moriv.AI를 찾습니다. 직접 선택하기 전에는 아무것도 설치되지 않습니다.
# @source d93b08f63015
# @by machine
wizard-channel-empty = { $channel } 채널에는 아직 이 컴퓨터용 빌드가 없습니다.
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = 자동
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal (macOS GPU)
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL (GPU)
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA (NVIDIA GPU)
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm (AMD GPU)
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML (Windows GPU)
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen (CPU)
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)
# @source ff79376bde21
# @by machine
wizard-build-unknown = 알 수 없는 빌드
# @source 7c44a077e92e
# @by machine
wizard-backend-desc-cuda = NVIDIA 그래픽 카드에서 가장 빠른 선택입니다.
# @source 0d8d78d69f14
# @by machine
wizard-backend-desc-tensorrt = NVIDIA의 최적화 런타임: 최신 NVIDIA 카드에서 가장 빠르지만 처음 시작할 때 느립니다.
# @source 262ebb930748
# @by machine
wizard-backend-desc-rocm = ROCm이 지원하는 AMD 그래픽 카드용입니다.
# @source af50e686bd38
# @by machine
wizard-backend-desc-opencl = 대부분의 그래픽 카드에서 작동하며, 처음 시작할 때 스스로 조정합니다.
# @source d2179336fc43
# @by machine
wizard-backend-desc-directml = DirectX 12를 통한 Windows 그래픽 카드용입니다.
# @source f48e3049176f
# @by machine
wizard-backend-desc-metal = Apple 컴퓨터의 그래픽용입니다.
# @source 715fbb252f14
# @by machine
wizard-backend-desc-cpu = 프로세서만으로 실행됩니다: 어디서나 작동하지만 느립니다.
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } 빌드 { $build }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = AVX2를 지원하는 CPU
# @source d93263a6a362
# @by machine
wizard-requirement-nvidia = 연산 능력 { $capability } 이상, 드라이버 { $driver } 이후의 NVIDIA GPU
# @source ab61cab1fe52
# @by machine
wizard-requirement-amd-gpu = { $count ->
    [one] { $targets } 유형의 AMD GPU
   *[other] { $targets } 중 한 유형의 AMD GPU
}
# @source 6cf2778c1ef4
# @by machine
wizard-requirement-direct3d12 = Direct3D 12 GPU
# @source a01321f54219
# @by machine
wizard-requirement-os-version = 시스템 버전 { $version } 이상
# @source 94273afad6cd
# @by machine
wizard-requirement-unknown = 이 버전에서 확인할 수 없는 조건
# @source bb3328661b01
# @by machine
wizard-needs = 필요: { $requirements }
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = 여기서 실행되지 않는 빌드 { $count }개
# @source e0107028b0c0
# @by machine
wizard-recommended-for = { $device }에 권장
# @source 6859130f1cac
# @by machine
wizard-for-device = { $device }용
# @source 9de8b8a9f5fe
# @by machine
wizard-recommended-cpu = 이 프로세서에 권장
# @source e1b833f506a0
# @by machine
wizard-for-cpu = 프로세서용
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = 이 컴퓨터에 권장
# @source acabcd5193b6
# @by machine
wizard-downloaded = 다운로드됨
# @source dcbbbe860b7b
# @by machine
wizard-plan-size = { $has_model ->
    [yes] 다운로드 { $engine }, 모델 { $model } 포함
   *[no] 다운로드 { $engine }
}
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = 메모리
# @source 195cf3061057
# @by machine
wizard-field-cache-memory = 최대 사용 메모리
    .tooltip = KataGo가 읽은 국면을 보관하는 메모리입니다. 같은 국면을 다시 읽을 때 이전에 찾은 결과에서 시작합니다. 새 값은 적용을 누르면 사용됩니다.
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = 기본값
# @source 52db6163854e
# @by machine
wizard-memory-replaced = 고급 탭에서 설정한 캐시 크기(nnCacheSizePowerOfTwo)가 이 값을 대신합니다.
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = 이 컴퓨터
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = 메모리
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = 내장
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = 드라이버 { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = 이 계정으로는 열 수 없음
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = AVX2 없음
# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline = { $count ->
   *[other] 더 빠른 빌드인 KataGo { $engine_version }({ $engine_backend })이 AMD GPU({ $gpus })에서 실행될 수 있지만, 이 계정은 그것을 사용할 수 없습니다.
}
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm은 { $refused }을(를) 열어야 하므로 대신 KataGo { $offered_version }({ $offered_backend })을 제공합니다.
# @source edd596f34703
# @by machine
wizard-blocked-one-reason = { $paths } ({ $kind ->
    [permission-denied] 권한 거부
    [permission-denied-group] 권한 거부, 그룹 { $group }
    [error-group] { $error }, 그룹 { $group }
   *[error] { $error }
})
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason = { $path } ({ $kind ->
    [permission-denied] 권한 거부
    [permission-denied-group] 권한 거부, 그룹 { $group }
    [error-group] { $error }, 그룹 { $group }
   *[error] { $error }
})
# @source 124e0dff9be8
# @by machine
wizard-blocked-relogin = 계정이 이미 { $groups }에 속해 있지만 이 로그인 세션은 가입 전에 시작되었습니다. 로그아웃했다가 다시 로그인한 뒤 Moriv.AI를 다시 여세요.
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro = { $count ->
   *[other] 사용하려면 계정을 { $groups } 그룹에 추가하세요:
}
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source bb433791d1ef
# @by machine
wizard-blocked-fix-after = 그룹 변경은 새 로그인 세션에만 적용되므로 그다음 로그아웃했다가 다시 로그인하고 Moriv.AI를 다시 여세요. 그동안은 위의 빌드가 작동합니다.
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = 그동안은 위의 빌드가 작동합니다.
# @source 714c3c6c0087
# @by machine
wizard-check-again = 다시 확인
# @source aa15e37e0512
# @by machine
wizard-check-again-note = 다시 확인하면 장치 권한 변경처럼 바로 적용되는 수정이 반영됩니다. 새 그룹은 새 로그인이 필요합니다.
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = 다음 분석 요청부터
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = 다음 시작부터
# @source 2e0c08066431
# @by machine
settings-katago-not-passed = Moriv.AI가 이 방법으로 전달하지 않는 키입니다
# @source d58fd1f46f06
# @by machine
settings-katago-not-in-command-line = KataGo의 명령줄에는 쉼표, 등호, 줄바꿈을 넣을 수 없으므로 이 값은 전달되지 않습니다
# @source 0895ff8b6db2
# @by machine
settings-katago-needs-human-model = 사람을 모방하는 모델이 필요하지만 Moriv.AI는 불러오지 않으므로 이 키는 전달되지 않습니다
# @source 91b71c08b14f
# @by machine
settings-katago-not-used = 사용 중인 KataGo는 이 옵션을 쓰지 않습니다
# @source 0d291ab36c14
# @by machine
settings-katago-refused = 사용 중인 KataGo가 거부했으므로 질의는 이 옵션 없이 보냅니다
# @source eb99a05b778d
# @by machine
settings-katago-set = 설정
# @source 3611cb3280fa
# @by machine
settings-katago-on = 켜짐
# @source 8e2a92a1e021
# @by machine
settings-katago-off = 꺼짐
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = { $set }개 설정됨
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = 일치하는 옵션이 없습니다
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = 기타 키
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = 위 목록에 없는 키. 예를 들어 여러 GPU 각각의 장치(cudaDeviceToUseThread1).
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = 시작할 때 읽음
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = 요청마다 보냄
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = 제거
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = 아무 KataGo 키
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = 값
# @source 17897d238bbe
# @by machine
settings-katago-add = 추가
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = GPU 빌드 전용입니다. 이 엔진은 { $have } 빌드입니다.
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = { $build } 빌드 전용입니다. 이 엔진은 { $have } 빌드입니다.
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = NVIDIA GPU가 필요하지만 찾지 못했습니다.
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = NVIDIA GPU가 필요하지만 Mac에는 없습니다.
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = macOS 전용.
# @source d956a177c636
# @by machine
katago-unavailable-human-sl = 사람을 모방하는 모델이 필요하지만 Moriv.AI는 불러오지 않습니다.
# @source 8f253bc0741e
# @by machine
wizard-models-all = 모든 모델
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = 추천, 다운로드한, 추가한 모델만 표시
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = 모델 카탈로그를 가져오는 중…
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = 표시할 모델이 없습니다.
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source 60b2879a3742
# @by machine
wizard-column-name = 이름
# @source 8438ced787b7
# @by machine
wizard-column-architecture = 구조
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ 속도
# @source b224a186158e
# @by machine
wizard-column-size = 크기
# @source 34385024da97
# @by machine
wizard-column-date = 날짜
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = 최소 KataGo
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = KataGo { $min } 이상이 필요합니다
# @source 4c1799f133d6
# @by machine
wizard-recommended = 추천
# @source 6a59290b6c18
# @by machine
wizard-elo = { $elo }
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = 다른 설치가 진행 중입니다.
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = 먼저 엔진 탭에서 엔진을 설정하세요.
# @source 43672105d695
# @by machine
wizard-confirm-model-download = { $id }을(를) 다운로드할까요?
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = 선택한 모델 사용
# @source 7aa82100e813
# @by machine
wizard-status-on-device = { $device }에서
