### The engine's state as the menu bar and the notices tell it.

wizard-no-engine-available = 쓸 수 있는 엔진이 없습니다 ({ $reason }). 분석 없이 검토합니다
wizard-indicator-name = 엔진 상태
wizard-indicator-absent = 엔진 없음
wizard-indicator-starting = 엔진 시작 중
wizard-indicator-loading-model = 모델 불러오는 중
wizard-indicator-tuning = GPU 조정 중 (첫 실행)
wizard-indicator-ready = 엔진 준비됨
wizard-indicator-restarting = 엔진 다시 시작 중
wizard-indicator-failed = 엔진 오류
