# @source f3471090e42a
# @by machine
errors-download-http = 연결에 실패했습니다: { $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = 다운로드가 손상되어 삭제했습니다. 다시 시도하세요
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = 다운로드가 취소되었습니다
# @source a892d714c5aa
# @by machine
errors-download-too-long = 다운로드가 예상보다 길어서 삭제했습니다. 다시 시도하세요
# @source 16d7b1dac438
# @by machine
errors-download-stalled = 서버가 전송을 멈췄습니다. 다시 시도하세요
# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = 압축 파일을 풀 수 없습니다: { $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = 다운로드에 { $name } 프로그램이 없습니다
# @source f1b40b86abf8
# @by machine
errors-install-http = 연결에 실패했습니다: { $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = 이름 { $name }은(는) 설치에 안전하지 않습니다
# @source 3b2f6c7aff03
# @by machine
errors-install-too-large = 응답이 너무 큽니다
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = 카탈로그 서명이 올바르지 않습니다: { $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = 카탈로그 서명이 일치하지 않습니다
# @source ba634e0d0502
# @by machine
errors-manifest-json = 카탈로그를 읽을 수 없습니다: { $message }
# @source f2332f24f015
# @by machine
errors-manifest-version = 이 Moriv.AI는 카탈로그 버전 { $version }을(를) 이해하지 못합니다
# @source 9a789417720c
# @by machine
errors-manifest-url = 카탈로그에 웹 주소가 아닌 다운로드가 있습니다: { $url }
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = 설치 프로그램을 시작할 수 없습니다: { $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = 테스트할 엔진과 모델 쌍이 없습니다
# @source 02ba96d7d845
# @by machine
wizard-command-failed = 엔진 명령을 준비할 수 없습니다: { $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = 엔진이 테스트를 통과했지만 기록을 갱신할 수 없습니다: { $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = 설치된 경로를 잃었습니다. 처음부터 다시 하세요
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = 이미 설치가 진행 중입니다
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = 이 컴퓨터에 설치할 것이 없습니다
# @source a60feb514910
# @by machine
wizard-refused-license = 다운로드하려면 먼저 제공업체의 라이선스 조건에 동의해야 합니다
# @source c6a74e59820b
# @by machine
wizard-refused-metered = 데이터 통신 연결이며 다운로드가 확인되지 않았습니다
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = 설치에는 엔진과 모델이 필요한데 그중 하나가 없습니다
# @source 1c0e18e152be
# @by machine
wizard-install-done = { $has ->
    [engine] 엔진이 설치되어 분석 중입니다
    [model] 모델이 설치되어 분석 중입니다
   *[both] 엔진과 모델이 설치되어 분석 중입니다
}
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id }을(를) 다운로드했습니다. 선택한 뒤 "선택한 모델 사용"으로 바꾸세요
# @source 2b987968e8ab
# @by machine
wizard-first-run-title = 분석 설정
# @source ff2947f14f04
# @by machine
wizard-first-run-intro = { $has ->
    [both] Moriv.AI는 KataGo로 대국을 검토합니다. 이 컴퓨터에 맞는 KataGo와 모델을 다운로드하고 사용 전에 테스트합니다.
    [model] Moriv.AI는 KataGo로 대국을 검토합니다. 이미 있는 엔진에 쓸 모델을 다운로드하고 사용 전에 함께 테스트합니다.
   *[engine] Moriv.AI는 KataGo로 대국을 검토합니다. 이 컴퓨터에 맞는 KataGo를 다운로드하고 사용 전에 이미 있는 모델로 테스트합니다.
}
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = 엔진
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = 선택 기준
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = 모델
# @source a20d0a944b69
# @by machine
wizard-field-size = 크기
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version } ({ $backend })
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA GPU, compute { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = AMD GPU, { $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = Direct3D 12 GPU
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = AVX2 CPU
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = 지원되는 GPU 없음
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 33bad657a489
# @by machine
wizard-checking-newer = 카탈로그에서 새 항목을 확인하는 중…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = 카탈로그를 새로 고칠 수 없습니다: { $message }
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = 카탈로그를 가져올 수 없습니다: { $message }
# @source e41c44401134
# @by machine
wizard-engine-catalog-unreadable = 엔진 카탈로그를 읽을 수 없습니다
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = 엔진 카탈로그를 가져오는 중…
# @source 31d047368de2
# @by machine
wizard-no-plan = 카탈로그에 이 컴퓨터({ $os } { $arch })용 엔진 빌드나 모델이 없습니다.
# @source 928d3a7c112b
# @by machine
wizard-components-intro = 이 빌드에는 다음 라이브러리가 필요하며, Moriv.AI가 배포처에서 다운로드합니다:
# @source 2a0b8f7f5939
# @by machine
wizard-component-row = • { $name } ({ $cached ->
    [yes] 이미 다운로드됨
   *[no] { $size }
})
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = 이 라이브러리들은 배포처의 조건으로 배포됩니다:
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = 이 라이선스 조건에 동의합니다
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = 이 연결은 데이터 통신 연결입니다. { $size }를 다운로드합니다.
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = 설치가 진행 중입니다. 진행 상황은 창 모서리에 표시됩니다.
# @source 3f3683ac4f76
# @by machine
wizard-download = 다운로드
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = { $size } 다운로드
# @source c2a78f238e96
# @by machine
wizard-checking-metered = 이 연결이 데이터 통신 연결인지 확인하는 중…
# @source 539bdf10f921
# @by machine
wizard-choose = 선택…
# @source 84287036f058
# @by machine
wizard-no-server-how = 이 빌드는 엔진을 내려받지 않습니다. KataGo는 공식 릴리스(github.com/lightvector/KataGo/releases)에서, 네트워크는 katagotraining.org/networks에서 받은 뒤, 엔진 및 모델에서 내 KataGo › 찾아보기…로 프로그램을, 모델 › 추가…로 네트워크를 고르세요.
# @source 10c246ce46b8
# @by machine
wizard-no-server-model = KataGo용 네트워크는 katagotraining.org/networks에 있습니다. 내려받은 네트워크를 추가…로 더하세요.
# @source 4223c2072412
# @by machine
wizard-not-now = 나중에
# @source cf23c09cc9fa
# @by machine
wizard-try-again = 다시 시도
# @source 5e734703c067
# @by machine
wizard-overlay-name = 엔진 설치
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = 엔진을 준비하는 중…
# @source 1f0989a88d46
# @by machine
wizard-downloading = { $kind ->
    [model] { $named ->
        [yes] 모델 다운로드 중: { $name }
       *[no] 모델 다운로드 중
    }
   *[engine] { $named ->
        [yes] 엔진 다운로드 중: { $name }
       *[no] 엔진 다운로드 중
    }
}
# @source 97356998b184
# @by machine
wizard-installing = { $kind ->
    [model] { $named ->
        [yes] 모델 설치 중: { $name }
       *[no] 모델 설치 중
    }
   *[engine] { $named ->
        [yes] 엔진 설치 중: { $name }
       *[no] 엔진 설치 중
    }
}
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = 엔진을 테스트하는 중…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = GPU 빌드는 먼저 스스로 조정할 수 있어 몇 분 걸릴 수 있습니다.
# @source 254208039a83
# @by machine
wizard-ready = { $has ->
    [engine] 엔진 준비 완료
    [model] 모델 준비 완료
   *[both] 엔진과 모델 준비 완료
}
# @source 1f3033a0d012
# @by machine
wizard-step-failed = { $stage ->
    [download] 다운로드 단계가 실패했습니다: { $message }
    [install] 설치 단계가 실패했습니다: { $message }
   *[smoke-test] 테스트 단계가 실패했습니다: { $message }
}
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = 설치가 취소되었습니다. 다운로드한 것은 보관됩니다.
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = 엔진이 준비되면 분석을 쓸 수 있습니다.
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } / { $total } — { $rate }/s
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/s
# @source dabe59b6eced
# @by machine
wizard-cancel = 취소
# @source 5bc938a4c21b
# @by machine
wizard-metered-question = { $resumable ->
    [yes] 이 연결은 데이터 통신 연결입니다. 다운로드를 이어서 할까요?
   *[no] 이 연결은 데이터 통신 연결입니다. 다시 다운로드할까요?
}
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized = { $resumable ->
    [yes] 이어받기, 최대 { $size }
   *[no] 다시 다운로드, 최대 { $size }
}
# @source 2146a3e92da3
# @by machine
wizard-resume = 이어받기
# @source b9a354b24f63
# @by machine
wizard-details = 자세히
# @source a18d01c6e3f6
# @by machine
wizard-bundle-failed = Moriv.AI와 함께 제공된 엔진을 설정할 수 없습니다: { $error }
