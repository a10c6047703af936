### The engine's state as the menu bar and the notices tell it.

# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = 쓸 수 있는 엔진이 없습니다 ({ $reason }). 분석 없이 검토합니다
# @source 76a3df94612b
# @by machine
wizard-indicator-name = 엔진 상태
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = 엔진 없음
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = 엔진 시작 중
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = 모델 불러오는 중
# @source db078f37e070
# @by machine
wizard-indicator-tuning = GPU 조정 중 (첫 실행)
# @source 5c31ccb57606
# @by machine
wizard-indicator-tuning-for = { $status }, 지금까지 { $time }
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = 엔진 준비됨
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = 엔진 다시 시작 중
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = 엔진 오류
# @source ad4a4488069c
# @by machine
wizard-indicator-tuning-cancelled = 조정 취소됨
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = 엔진 다운로드 중 { $percent }
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = 모델 다운로드 중 { $percent }
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = 엔진 다운로드 중
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = 모델 다운로드 중
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = 엔진 설치 중
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = 모델 설치 중
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = 엔진 테스트 중
