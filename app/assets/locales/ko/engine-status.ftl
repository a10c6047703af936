wizard-banner-absent = 분석 엔진이 없습니다 ({ $reason }). 편집은 엔진 없이 할 수 있지만, 분석에는 KataGo와 모델이 필요합니다.
wizard-banner-restarting = 엔진이 멈춰서 ({ $reason }) 다시 시작하는 중입니다.
wizard-banner-failed = 엔진에 오류가 났습니다: { $message }
wizard-banner-detail = 엔진 출력
wizard-banner-retry = 다시 시도
wizard-banner-use-cpu = CPU 백엔드 사용
wizard-banner-open-setup = 엔진 설정…
wizard-indicator-configure = 엔진과 모델 설정…
wizard-indicator-analyzed = 분석한 국면
training-toggle = KataGo 학습
training-set-up = KataGo 학습 설정…
board-empty-no-engine = 설정된 엔진이 없습니다.
board-empty-failed = 엔진이 멈췄습니다.
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] 분석이 멈춰 있습니다. { $key }을(를) 누르면 대국 전체를 분석합니다.
       *[position] 분석이 멈춰 있습니다. { $key }을(를) 누르면 이 국면을 분석합니다.
    }
   *[no] 분석이 멈춰 있습니다.
}
board-progress-idle = 분석 대기 중
board-progress-continuous = 연속 분석
board-progress-tasks = 분석: 작업 { $total }개 중 { $done }개 완료
board-stats-reports = 보고
board-stats-interval = 간격
board-stats-asked-for = 요청값
board-stats-reports-per-second = 보고/초
board-stats-total = 합계
board-stats-partial = 중간 보고
board-stats-throughput = 처리량
board-stats-visits-per-second = 탐색 수/초
board-stats-visits = 탐색 수
board-stats-traffic = 통신량
board-stats-in-per-second = 받기/초
board-stats-out-per-second = 보내기/초
board-stats-read = 읽음
board-stats-lines-read = 읽은 줄
board-stats-written = 씀
board-stats-lines-written = 쓴 줄
board-stats-unparsed = 해석하지 못한 줄
board-stats-queue = 대기열
board-stats-in-flight = 처리 중
board-stats-queued = 대기 중
board-stats-positions = 국면
board-stats-process = 프로세스
board-stats-state = 상태
board-stats-state-ready = 준비됨
board-stats-uptime = 가동 시간
board-stats-memory = 메모리
board-stats-restarts = 재시작 횟수
board-stats-version = 버전
board-stats-model = 모델
board-stats-ms = { $ms } ms
