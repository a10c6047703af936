# @source 5ce15c38d6c7
# @by machine
wizard-banner-absent = 분석 엔진이 없습니다 ({ $reason }). 편집은 엔진 없이 할 수 있지만, 분석에는 KataGo와 모델이 필요합니다.
# @source c3f759b71628
# @by machine
wizard-banner-restarting = 엔진이 멈춰서 ({ $reason }) 다시 시작하는 중입니다.
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = 엔진에 오류가 났습니다: { $message }
# @source b09dac49206b
# @by machine
wizard-banner-detail = 엔진 출력
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = 다시 시도
# @source ae33c5cff5b6
# @by machine
wizard-banner-not-answered = 엔진이 { $seconds }초 안에 응답하지 않아 중지했습니다.
# @source 0348404318f2
# @by machine
wizard-banner-stopped-answering = 엔진이 응답하지 않아 중지했습니다.
# @source d7b84303ec58
# @by machine
wizard-banner-stopped-answering-restarting = 엔진이 응답하지 않아 중지하고 다시 시작하는 중입니다.
# @source 9f610769e4ce
# @by machine
wizard-banner-restart = 다시 시작
# @source bac71dfd8f23
# @by machine
wizard-banner-tuning-cancelled = 조정이 취소되었습니다. 다시 시작을 누르면 엔진이 시작되어 처음부터 다시 조정합니다. 조정이 끝나면 분석이 시작됩니다.
# @source c6395b598ed0
# @by machine
wizard-banner-start-again = 다시 시작
# @source aed25539a8a9
# @by machine
wizard-banner-choose-a-model = 모델 선택…
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = CPU 백엔드 사용
# @source 901012649dbc
# @by machine
wizard-banner-tuning = KataGo가 이 그래픽 카드에 맞게 조정하는 중입니다(지금까지 { $time }). 처음 시작할 때 한 번만 하며 몇 분 걸릴 수 있습니다. 끝나면 분석이 시작됩니다. 취소하면 엔진이 멈추고, 나중에 다시 시작하면 처음부터 조정합니다.
# @source 18752eb369e5
# @by machine
wizard-banner-cancel = 취소
# @source 6f31094600eb
# @by machine
wizard-banner-choose-model = 다른 모델 선택…
# @source 313692285815
# @by machine
wizard-banner-open-setup = 엔진 설정…
# @source 7351ce883742
# @by machine
wizard-indicator-configure = 엔진과 모델 설정…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = 분석한 국면
# @source e337cca9d285
# @by machine
training-toggle = KataGo 학습
# @source 8864b4cab485
# @by machine
training-set-up = KataGo 학습 설정…
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = 설정된 엔진이 없습니다.
# @source 8a0889970e78
# @by machine
board-empty-failed = 엔진이 멈췄습니다.
# @source 5347edb5c298
# @by machine
board-empty-tuning-cancelled = 조정이 취소되었습니다.
# @source d3bbb94b073e
# @by machine
board-empty-no-model = { $has_path ->
    [yes] 네트워크 파일 { $path } 이(가) 없습니다.
   *[no] 엔진에 네트워크 파일이 없습니다.
}
# @source 62c4ad662338
# @by machine
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] 분석이 멈춰 있습니다. { $key }을(를) 누르면 대국 전체를 분석합니다.
       *[position] 분석이 멈춰 있습니다. { $key }을(를) 누르면 이 국면을 분석합니다.
    }
   *[no] 분석이 멈춰 있습니다.
}
# @source 134d989c383c
# @by machine
board-progress-idle = 분석 대기 중
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 연속 분석
# @source d5d2a54ef962
# @by machine
board-progress-tasks = 분석: 작업 { $total }개 중 { $done }개 완료
# @source fa52590c773f
# @by machine
board-stats-reports = 보고
# @source 0674ba1bdb35
# @by machine
board-stats-interval = 간격
# @source 6575212839fa
# @by machine
board-stats-asked-for = 요청값
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = 보고/초
# @source b41c4f80d86f
# @by machine
board-stats-total = 합계
# @source 713a36548f28
# @by machine
board-stats-partial = 중간 보고
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = 처리량
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = 탐색 수/초
# @source 6d3f996d27d2
# @by machine
board-stats-visits = 탐색 수
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = 통신량
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = 받기/초
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = 보내기/초
# @source 083db0a8fd85
# @by machine
board-stats-read = 읽음
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = 읽은 줄
# @source d03c509d6c93
# @by machine
board-stats-written = 씀
# @source 4e13b542f332
# @by machine
board-stats-lines-written = 쓴 줄
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = 해석하지 못한 줄
# @source ecaa15c76b78
# @by machine
board-stats-queue = 대기열
# @source 067a99387125
# @by machine
board-stats-in-flight = 처리 중
# @source e21196360060
# @by machine
board-stats-queued = 대기 중
# @source 6c503a6a498b
# @by machine
board-stats-positions = 국면
# @source 3186319d352a
# @by machine
board-stats-process = 프로세스
# @source 2ffb095589af
# @by machine
board-stats-state = 상태
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = 준비됨
# @source b782965bb11d
# @by machine
board-stats-uptime = 가동 시간
# @source 522c23306a40
# @by machine
board-stats-memory = 메모리
# @source 626f2eae196a
# @by machine
board-stats-restarts = 재시작 횟수
# @source d327760ed510
# @by machine
board-stats-version = 버전
# @source d6ca92d0e749
# @by machine
board-stats-model = 모델
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } ms
