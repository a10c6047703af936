# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = 기력
# @source b14166efa220
# @by machine
files-date-pick = 날짜 고르기
# @source c072fc43bdee
# @by machine
files-date-today = 오늘
# @source 8f2562b87f16
# @by machine
files-new-main-time-unit = 분
# @source 449ad9ba664a
# @by machine
files-new-title = 새 대국
# @source 0a036be9d214
# @by machine
files-new-black = 흑
# @source 28d4fdbc0203
# @by machine
files-new-black-rank = 흑 기력
# @source fcd42050bfdf
# @by machine
files-new-white = 백
# @source 349bbbce5829
# @by machine
files-new-white-rank = 백 기력
# @source 7facd2af9395
# @by machine
files-new-game-name = 대국 이름
# @source 810b2068cac7
# @by machine
files-new-event = 기전
# @source 18f522cbd7de
# @by machine
files-new-date = 날짜
# @source ce7e9f624112
# @by machine
files-new-rules = 규칙
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = 규칙 이름
# @source 820dea61510b
# @by machine
files-new-rules-other-name = 다른 규칙
# @source 9b2d1043266b
# @by machine
files-new-rules-other-analyzed = { $rules } 규칙으로 분석합니다.
# @source a6c71c9a11d6
# @by machine
files-new-size = 바둑판 크기
# @source 73f856cd4418
# @by machine
files-new-size-value = { $width }×{ $height }
# @source b0a25fa8fd50
# @by machine
files-new-size-width = 바둑판 너비
# @source ec3995d0f30e
# @by machine
files-new-size-height = 바둑판 높이
# @source 3fe63bbf5ca0
# @by machine
files-new-other = 기타…
# @source 0116c5243e64
# @by machine
files-new-handicap = 접바둑
# @source 22cff07714b0
# @by machine
files-new-handicap-none = 없음
# @source 7344462cb8e5
# @by machine
files-new-handicap-stones = { $stones }점
# @source d0976852ab27
# @by machine
files-new-handicap-unavailable = 치석의 정해진 자리는 9줄, 13줄, 19줄 바둑판에만 있습니다
# @source 75a19ba43653
# @by machine
files-new-placement = 놓는 방식
# @source 7b204815ad3e
# @by machine
files-new-placement-fixed = 고정, 화점에
# @source 649e92fd38da
# @by machine
files-new-placement-free = 자유, 흑이 놓음
# @source 94e5b634a123
# @by machine
files-new-komi = 덤
# @source a811926c3417
# @by machine
files-new-main-time = 기본 시간
# @source 86c8af22dab2
# @by machine
files-new-overtime = 초읽기
# @source c2fb1af35bcd
# @by machine
files-new-overtime-hint = 예: 5×30 초읽기
# @source 471733fd6551
# @by machine
files-new-create = 만들기
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = 취소
# @source f78c69012f8d
# @by machine
files-game-info-title = 대국 정보
# @source f1103ba01caa
# @by machine
files-game-info-black = 흑
# @source c72b554c67da
# @by machine
files-game-info-black-rank = 흑 기력
# @source 22b2c83ab654
# @by machine
files-game-info-white = 백
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = 백 기력
# @source bf644d437279
# @by machine
files-game-info-result = 결과
# @source 6a460c0a9941
# @by machine
files-game-info-date = 날짜
# @source 321d3a22799a
# @by machine
files-game-info-event = 기전
# @source c6f616e963e1
# @by machine
files-game-info-place = 장소
# @source d2afe607554c
# @by machine
files-game-info-game-name = 대국 이름
# @source 2056c5b9899e
# @by machine
files-game-info-komi = 덤
# @source 691915b16bff
# @by machine
files-game-info-rules = 규칙
# @source 068718d3e5fd
# @by machine
files-game-info-note = 변경은 대국 전체에 적용되며 다른 편집처럼 되돌릴 수 있습니다. 바둑판 크기와 접바둑은 여기서 고치지 않습니다.
# @source 3d1c96cf36bc
# @by machine
files-game-info-apply = 적용
    .tooltip = Ctrl+Z로 되돌립니다
# @source 74b3e4ff916b
# @by machine
files-game-info-revert = 되돌리기
    .tooltip = 기보에 지금 적힌 대로 돌아가기
# @source edd652325b28
# @by machine
files-game-info-unchanged = 바뀐 것이 없습니다.
# @source 1f12a672b512
# @by machine
files-game-info-updated = 대국 정보를 고쳤습니다. 새 덤이나 규칙은 지금부터의 분석에 적용됩니다
# @source 339955b259d0
# @by machine
files-reanalyze-title = 대국 다시 분석
# @source 86dc5d79c716
# @by machine
files-reanalyze-visits = 수마다 탐색 수
    .tooltip = 다시 분석하는 수마다 얼마나 깊이 읽을지
# @source 36f600255f15
# @by machine
files-reanalyze-mistakes = 손해 본 수만
    .tooltip = 표시될 만큼 집을 잃지 않은 수는 건너뛰기
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = 수 범위
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = ~
# @source 55f2296047aa
# @by machine
files-reanalyze-range-whole = 대국 전체
# @source bb4ceb57a44a
# @by machine
files-reanalyze-note = 해당하는 수는 모두 백그라운드 우선순위로 대기열에 들어갑니다. 결과가 오는 동안에도 검토를 쓸 수 있고, Esc를 누르면 모두 멈춥니다.
# @source e1e9b8776258
# @by machine
files-reanalyze-start = 다시 분석
# @source 3a24c5915b99
# @by machine
files-reanalyze-queued = { $count }수를 탐색 수 { $visits }(으)로 다시 분석하는 중
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = 해당하는 수가 없어 대기열에 넣은 수가 없습니다
# @source c83e5154ffcc
# @by machine
files-reanalyze-failed = 다시 분석을 시작하지 못했습니다: { $error }
# @source 65818338e47b
# @by machine
welcome-crash-reports = 충돌 및 오류 보고서 보내기
    .tooltip = Moriv.AI가 멈추거나 엔진 설정에 실패하면, 무엇이 잘못됐는지를 운영 체제, 프로세서, 그래픽 카드, KataGo 빌드와 모델과 함께 개발자에게 보냅니다. 기보, 이름, 폴더는 절대 보내지 않습니다. 나중에 설정 › 일반에서 바꿀 수 있습니다.
# @source 7c478264fc37
# @by machine
welcome-statistics = 익명 통계 보내기
    .tooltip = Moriv.AI가 어떻게 쓰이는지 익명으로 센 수치를 개발자에게 보냅니다. 기보, 이름, 폴더는 절대 보내지 않습니다. 나중에 설정 › 일반에서 바꿀 수 있습니다.
# @source 6577774e15ec
# @by machine
files-recompute = 다시 계산
# @source ddb1c13ad1a2
# @by machine
files-network-differs = 이 파일은 { $active } 대신 { $networks }(으)로 분석되었습니다

## The welcome screen of a first launch.

# @source 691a9d35473f
# @by machine
welcome-title = Moriv.AI에 오신 것을 환영합니다
# @source 9128999eeaa2
# @by machine
welcome-intro = 어떤 방식으로 대국 검토를 시작할까요?
    걱정하지 마세요. 나중에 언제든 마음을 바꿀 수 있고, 레이아웃도 언제든 원하는 대로 바꿀 수 있습니다.
# @source 6e829c0d0fb7
# @by machine
welcome-start = 시작하기
