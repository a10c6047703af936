### Menu bar and command names: each command's label and its one-line description.

# @source 07049bfa0895
# @by machine
menu-step-forward = 다음 수
    .description = 지금 수순을 따라 한 수 앞으로
# @source 3ce04f999196
# @by machine
menu-step-back = 이전 수
    .description = 한 수 뒤로
# @source dd5e028cd8b1
# @by machine
menu-step-forward-10 = 10수 앞으로
    .description = 열 수 앞으로
# @source e216afe9e6ad
# @by machine
menu-step-back-10 = 10수 뒤로
    .description = 열 수 뒤로
# @source c9ca37861b48
# @by machine
menu-go-start = 처음으로
    .description = 빈 바둑판으로 이동
# @source ced8d3d67940
# @by machine
menu-go-end = 끝으로
    .description = 지금 수순의 마지막 수로 이동
# @source a69ff7537790
# @by machine
menu-next-sibling = 다음 변화도
    .description = 이 수의 다음 변화도로 바꾸기
# @source 7f585179e10d
# @by machine
menu-prev-sibling = 이전 변화도
    .description = 이 수의 이전 변화도로 바꾸기
# @source ef090fa08cc0
# @by machine
menu-tree-up = 이전 가지
    .description = 이 수 뒤의 가장 가까운 갈림길에서 이전 변화도로
# @source c8c3cfcf3110
# @by machine
menu-tree-down = 다음 가지
    .description = 이 수 뒤의 가장 가까운 갈림길에서 다음 변화도로
# @source 9d3973eba096
# @by machine
menu-prev-fork = 이전 갈림길
    .description = 이 수순이 마지막으로 갈라진 곳으로 돌아가기
# @source fbea7db2230d
# @by machine
menu-next-fork = 다음 갈림길
    .description = 이 수순이 다음에 갈라지는 곳으로 가기
# @source e4344f3eca4a
# @by machine
menu-next-comment = 다음 해설
    .description = 해설이 있는 다음 수로 가기
# @source 9ffc070f06d3
# @by machine
menu-prev-comment = 이전 해설
    .description = 해설이 있는 이전 수로 돌아가기
# @source a2062f9725f3
# @by machine
menu-toggle-autoplay = 자동 재생
    .description = 수순이 끝나거나 키를 누를 때까지 자동으로 진행
# @source 2ad3fcb2fb6a
# @by machine
menu-toggle-guess-mode = 다음 수 예측
    .description = 내 수를 정할 때까지 엔진의 수를 숨기고, 그 평가를 보기
# @source fe40f95b78b7
# @by machine
menu-mode-analysis = 분석
    .description = 엔진의 후보수와 평가를 보며 대국을 검토
# @source 5d428a76de21
# @by machine
menu-play-as-white = 백으로 두기
    .description = 백을 잡고 엔진과 두기. 후보수와 평가는 숨김
# @source 27013a60bd52
# @by machine
menu-play-as-black = 흑으로 두기
    .description = 흑을 잡고 엔진과 두기. 후보수와 평가는 숨김
# @source f7c9f24c2b20
# @by machine
menu-return-to-main-line = 실전으로 돌아가기
    .description = 이 변화도에서 실전의 같은 수로 돌아가기
# @source 0eac29408164
# @by machine
menu-next-mistake = 다음 지적
    .description = 지적 필터에 맞는 다음 지적 바로 전 국면으로
# @source a95a9bba2381
# @by machine
menu-prev-mistake = 이전 지적
    .description = 지적 필터에 맞는 이전 지적 바로 전 국면으로
# @source b2994e8f275a
# @by machine
menu-verify-findings = 지적 검증
    .description = 모든 지적과 그 전 수를 전체 탐색 방문 수로 다시 분석
# @source 45dd8029a910
# @by machine
menu-toggle-candidates = 후보수
    .description = 엔진의 후보수 보기
# @source 45da85e74107
# @by machine
menu-toggle-ownership = 영역 예측
    .description = 엔진이 보는 각 점의 주인을 색으로 표시
# @source 4c929a852166
# @by machine
menu-toggle-policy = 정책
    .description = 모델이 직관적으로 먼저 보는 곳 표시
# @source 820b38e9008d
# @by machine
menu-toggle-eval-dots = 손실 점
    .description = 둔 수마다 잃은 만큼 색을 입힌 점을 표시
# @source 2465fefa27a3
# @by machine
menu-toggle-death-marks = 엔진이 본 사석
    .description = 엔진이 죽었다고 보는 돌에 × 표시
# @source c5ee36c29ff9
# @by machine
menu-toggle-move-numbers = 수 번호
    .description = 바둑판의 돌에 번호 붙이기: 없음, 최근 몇 수, 전부 순으로
# @source 6c4a2dede970
# @by machine
menu-toggle-coordinates = 좌표
    .description = 바둑판 가장자리에 좌표 표시
# @source 93f20594f1f3
# @by machine
menu-deeper = 더 깊이 분석
    .description = 멈출 때까지 바둑판의 국면을 계속 분석
# @source 7fbfe288c9a8
# @by machine
menu-equalize = 탐색 수 고르게
    .description = 멈출 때까지 이 국면의 둘 수 있는 수를 탐색이 적은 것부터 고르게 분석
# @source 9891ff00f3bf
# @by machine
menu-sweep = 대국 전체 분석
    .description = 대국의 모든 수를 분석
# @source 54e63dbd620a
# @by machine
menu-alternatives = 다른 수 찾기
    .description = 멈출 때까지 엔진이 아직 보지 않은 수를 매번 더 깊이 찾기
# @source d10133fa943e
# @by machine
menu-region = 영역
    .description = 분석을 바둑판 일부로 제한: 사각형을 끌고, Shift나 Ctrl을 누른 채 하나 더 추가하고, 안쪽을 끌어 옮기고, 두 번 클릭하면 해제합니다. Alt나 Ctrl을 누른 채 끌기는 어느 도구에서나 됩니다. 돌은 바뀌지 않으며, 영역의 돌을 돌리기·뒤집기·지우기·복사하기는 이동 도구로 합니다
# @source c3780def8b9c
# @by machine
menu-exclude-region = 영역 제외
    .description = 바둑판 일부를 분석에서 빼기: 사각형을 끌면 판 전체에서 빠지고 영역은 없어집니다. 이동 도구의 키는 제외 영역과 그 돌을 그대로 둡니다. 두 번 클릭하면 제외를 해제합니다
# @source 00d73a0b5fe6
# @by machine
menu-clear-regions = 영역 지우기
    .description = 모든 영역과 제외를 없애고 판 전체를 다시 분석
# @source 0c05041c5cf9
# @by machine
menu-stop-all = 정지
    .description = 진행 중인 분석을 모두 멈춤
# @source 8834d76e3934
# @by machine
menu-undo = 실행 취소
    .description = 기보나 레이아웃에 한 마지막 변경을 취소
# @source a16e29fe7dc7
# @by machine
menu-redo = 다시 실행
    .description = 마지막으로 취소한 변경을 다시 실행
# @source 454ac708dfed
# @by machine
menu-clear-marks = 표시 지우기
    .description = 이 국면의 표시와 글자를 모두 지우기
# @source 2632f11b9dea
# @by machine
menu-clear-drawings = 그림 지우기
    .description = 이 국면의 그림을 모두 지우기
# @source 643e2534679c
# @by machine
menu-new-game = 새 대국…
    .description = 빈 바둑판에서 새 대국 시작
# @source 4e12c25ebe41
# @by machine
menu-open = 열기…
    .description = SGF 파일 열기
# @source 99308ab0ef4c
# @by machine
menu-open-from-server = 서버에서 열기…
    .description = 서버에서 기사의 대국을 찾아 불러오기
# @source c1e8b78207cc
# @by machine
menu-open-from-url = URL에서 열기…
    .description = 링크에서 기보를 내려받아 불러오기
# @source 6324b4c41d4b
# @by machine
menu-save = 저장
    .description = 기보를 분석과 함께 파일에 저장
# @source c40bbf899ac3
# @by machine
menu-save-as = 다른 이름으로 저장…
    .description = 기보를 새 파일에 저장
# @source 1fe52edd6479
# @by machine
menu-save-without-analysis = 분석 없이 저장…
    .description = 분석이 없는 기보 사본을 저장. 다른 프로그램의 분석도 뺌
# @source aa3fde0f864c
# @by machine
menu-copy-sgf = SGF 복사
    .description = 기보를 SGF로 클립보드에 복사
# @source c2e10ee6663c
# @by machine
menu-paste-sgf = SGF 붙여넣기
    .description = 기보를 클립보드의 SGF로 바꾸기
# @source 7eb9e3adc1e5
# @by machine
menu-show-engine-setup = 엔진과 모델…
    .description = 쓰고 있는 엔진과 모델, KataGo의 로그와 설정
# @source 6d96ab625a91
# @by machine
menu-show-settings = 설정…
    .description = 분석, 탐색 한도, 화면, 단축키
# @source f8e7e6a82cd3
# @by machine
menu-show-game-info = 대국 정보…
    .description = 대국자, 기력, 결과, 날짜, 덤, 규칙
# @source 5e32f86bb04d
# @by machine
menu-show-reanalyze = 대국 다시 분석…
    .description = 엔진으로 대국을 다시 분석
# @source 02dc214d6b88
# @by machine
menu-recompute-analysis = 분석 버리고 새로 시작…
    .description = 파일에 있던 것까지 이 대국의 분석을 모두 버리고 지금 모델로 다시 분석
# @source aa4e184cc2f0
# @by machine
menu-show-help = Moriv.AI 도움말
    .description = Moriv.AI 각 부분의 사용법. 검색과 실제 예시 포함
# @source c9af4ec7fd08
# @by machine
menu-show-shortcuts = 단축키
    .description = 메뉴별 모든 단축키
# @source 003eec6ed5e9
# @by machine
menu-show-translate = 번역 돕기…
    .description = 화면의 글을 번역하고 고친 내용을 바로 확인
# @source 871761dc6f58
# @by machine
menu-show-logs = 로그
    .description = 이번 세션에 프로그램이 기록한 내용
# @source ea322a2c5460
# @by machine
menu-show-credits = 만든 사람들
    .description = Moriv.AI의 버전, 쓰는 엔진, 따르는 프로그램, 쓰는 라이브러리
# @source d15dbe500fc1
# @by machine
menu-check-for-updates = 업데이트 확인…
    .description = 새 Moriv.AI, 엔진, 모델이 나왔는지 지금 확인
# @source eb14f7673e85
# @by machine
menu-show-about = Moriv.AI 정보
    .description = 실행 중인 Moriv.AI의 버전과 만든 사람들
# @source 018e5cda8823
# @by machine
menu-report-bug = 버그 신고…
    .description = 무엇이 잘못되었는지 개발자에게 알리기. 원하면 기보도 함께
# @source ea001f69bde0
# @by machine
menu-make-suggestion = 제안하기…
    .description = 개발자에게 아이디어나 기능 요청 보내기
# @source 0e117498c542
# @by machine
menu-search = 찾기…
    .description = 기보에서 이름, 해설, 좌표, 수 번호 찾기
# @source d2e13ba06f10
# @by machine
menu-search-next = 다음 찾기
    .description = 다음 일치 항목으로
# @source 5c151e1e57df
# @by machine
menu-search-prev = 이전 찾기
    .description = 이전 일치 항목으로
# @source a84282916790
# @by machine
menu-quit = 종료
    .description = Moriv.AI 닫기. 저장하지 않은 변경이 있으면 묻습니다
# @source 9af3c8528a82
# @by machine
menu-close-window = 창 닫기
    .description = 팝아웃이나 설정처럼 앞에 있는 창을 닫기. 주 창은 열린 채로
# @source 99f25e172831
# @by machine
menu-pass = 패스
    .description = 둘 차례인 쪽이 패스
# @source e845bcdbb001
# @by machine
menu-toggle-variation-letters = 변화도 글자
    .description = 이 수에서 갈라지는 변화도를 바둑판에 글자로 표시. 클릭하면 그 변화도로
# @source d0891a784123
# @by machine
menu-delete-node = 가지 지우기
    .description = 이 수와 그 뒤를 모두 지우기
# @source 0c9d7c99dd96
# @by machine
menu-prune-siblings = 다른 변화도 지우기
    .description = 이 수의 다른 변화도를 모두 지우고 이것만 남기기
# @source 675d36f91713
# @by machine
menu-promote-to-main = 실전으로 올리기
    .description = 이 변화도를 대국의 주 수순으로 만들기
# @source 1111d6250dc5
# @by machine
menu-cut-subtree = 가지 잘라내기
    .description = 이 수와 그 뒤를 SGF로 클립보드에 복사한 뒤 지우기
# @source b71387cc19f4
# @by machine
menu-copy-subtree = 가지 복사
    .description = 이 수와 그 뒤를 SGF로 클립보드에 복사
# @source 67cd2dee8b8b
# @by machine
menu-paste-subtree = 가지 붙여넣기
    .description = 클립보드의 SGF를 이 수에서 갈라지는 변화도로 더하기
# @source 9f181154772d
# @by machine
menu-clear-dead = 사석 표시 지우기
    .description = 이 국면의 사석 표시를 모두 지우기
# @source d609b53b5f6e
# @by machine
menu-auto-mark-dead = 사석 추정
    .description = 엔진의 영역 예측으로 죽은 돌에 표시하고, 이 국면의 표시를 바꾸기
# @source cc429616ee98
# @by machine
menu-set-result = 계가로 결과 정하기
    .description = 사석을 들어낸 계가를 대국 결과에 쓰기
# @source a103ffa6c52f
# @by machine
menu-tool-play = 착수 도구
    .description = 클릭하면 둘 차례인 쪽의 수를 둠
# @source 409fba7a07f6
# @by machine
menu-tool-move = 이동 도구
    .description = 돌이나 영역의 돌을 끌어 다른 곳으로 옮기기
# @source b7589aa93ec2
# @by machine
menu-tool-setup-black = 흑돌 놓기 도구
    .description = 클릭하거나 끌어 흑돌을 배치
# @source f54f17c76f0a
# @by machine
menu-tool-setup-white = 백돌 놓기 도구
    .description = 클릭하거나 끌어 백돌을 배치
# @source 915c918e9149
# @by machine
menu-tool-erase = 지우기 도구
    .description = 클릭하거나 끌어 돌을 들어내기 (배치 편집으로)
# @source fb558bee677d
# @by machine
menu-tool-triangle = 세모 도구
    .description = 클릭하거나 끌어 점에 세모 표시
# @source a354d3b18d13
# @by machine
menu-tool-square = 네모 도구
    .description = 클릭하거나 끌어 점에 네모 표시
# @source eaf40ac5df7a
# @by machine
menu-tool-circle = 동그라미 도구
    .description = 클릭하거나 끌어 점에 동그라미 표시
# @source 4c68b8777b61
# @by machine
menu-tool-cross = 가위표 도구
    .description = 클릭하거나 끌어 점에 × 표시
# @source aba26844be4b
# @by machine
menu-tool-label = 글자 표시 도구
    .description = 클릭하면 다음 글자나 숫자를 놓음
# @source 3ca9e58db15a
# @by machine
menu-tool-pen = 펜 도구
    .description = 끌어서 자유롭게 그리기
# @source a76957be315d
# @by machine
menu-tool-line = 선 도구
    .description = 두 점 사이에 직선을 끌어 긋기
# @source 659ac87b172c
# @by machine
menu-tool-arrow = 화살표 도구
    .description = 놓는 곳에 화살촉이 있는 선을 끌어 긋기
# @source d53780fda3cf
# @by machine
menu-tool-rect = 사각형 도구
    .description = 사각형 테두리를 끌어 그리기
# @source e83c7a7c5821
# @by machine
menu-tool-shade = 칠하기 도구
    .description = 끌어서 판의 일부를 색칠
# @source 73acbb9af6ce
# @by machine
menu-tool-text = 글 도구
    .description = 클릭하여 바둑판에 글 입력
# @source e2ef89f66dca
# @by machine
menu-tool-score = 계가 도구
    .description = 돌 무리를 클릭해 사석으로 하거나 되살리고 계가를 보기
# @source 8f9c123c17b9
# @by machine
menu-maximize-area = 영역 최대화
    .description = 이 영역을 창 전체로 키우거나 되돌리기
# @source 6a1112801eae
# @by machine
menu-focus-mode = 집중 모드
    .description = 이 영역을 최대화하고 메뉴 막대를 숨기기
# @source f3756363373e
# @by machine
menu-move-split-area = 영역 이동/나누기
    .description = 이 영역을 나누거나, 패널을 옮기거나, 맞닿은 경계 근처에서 합치기
# @source 5a270cfc50a3
# @by machine
menu-split-area-horizontal = 위아래로 나누기
    .description = 이 영역을 위와 아래로 나누기
# @source c96665f99472
# @by machine
menu-split-area-vertical = 좌우로 나누기
    .description = 이 영역을 옆으로 나란히 나누기
# @source f0737eafffce
# @by machine
menu-close-area = 영역 닫기
    .description = 이 영역을 닫고 옆 영역이 자리를 차지
# @source e14ff6fa394c
# @by machine
menu-duplicate-area = 영역을 새 창으로 복제
    .description = 이 영역의 내용을 따로 된 창에서 열기
# @source a3a8d2ee7768
# @by machine
menu-toggle-fixed-size = 크기 고정
    .description = 창이나 주변 영역이 바뀌어도 이 영역의 크기 유지
# @source 465986648ab6
# @by machine
menu-reset-layout = 레이아웃 초기화
    .description = 설정에서 고른 경험 수준의 레이아웃로 영역을 되돌리기
# @source 631259fdfd8a
# @by machine
menu-layout-simple = 간단
    .description = 바둑판, 승률 그래프, 기보 트리, 요약, 해설을 보이고, 레이아웃 초기화가 되돌릴 레이아웃로 정하기
# @source 308f93e76f78
# @by machine
menu-layout-advanced = 고급
    .description = 모든 검토 패널을 보이고, 레이아웃 초기화가 되돌릴 레이아웃로 정하기
# @source 2ea9be26834b
# @by machine
menu-layout-developer = 개발자
    .description = 바둑판 옆에 엔진의 수치를 보이고, 레이아웃 초기화가 되돌릴 레이아웃로 정하기
# @source 28eece3579bc
# @by machine
menu-full-screen = 전체 화면
    .description = 포인터 아래 창으로 화면을 채우거나 되돌리기
# @source a870e38c51c1
# @by machine
menu-save-layout = 레이아웃 저장…
    .description = 지금 레이아웃를 이름을 붙여 두고, 나중에 이 메뉴에서 되살리기
# @source bdfbf365664d
# @by machine
menu-import-layout = 레이아웃 가져오기…
    .description = 레이아웃 파일을 읽어 저장된 레이아웃에 넣고 쓰기
# @source 0f6dc095589e
# @by machine
menu-export-layout = 레이아웃 내보내기…
    .description = 지금 레이아웃를 파일로 쓰기
# @source ddd1c4a1444e
# @by machine
menu-add-left-column = 왼쪽 열 추가
    .description = 왼쪽에 창 너비의 4분의 1인 빈 열 추가
# @source 7496a91871f9
# @by machine
menu-add-right-column = 오른쪽 열 추가
    .description = 오른쪽에 창 너비의 4분의 1인 빈 열 추가
# @source 41a51c10e136
# @by machine
menu-add-bottom-row = 아래쪽 행 추가
    .description = 아래쪽에 창 높이의 4분의 1인 빈 행 추가
# @source 7835c9292bea
# @by machine
menu-add-top-row = 위쪽 행 추가
    .description = 위쪽에 창 높이의 4분의 1인 빈 행 추가
# @source c395a2794ed0
# @by machine
menu-rotate-view = 화면 회전
    .description = 화면에서 이 바둑판을 시계 방향으로 90도 돌리기. 기보는 바뀌지 않음
# @source ee485b776470
# @by machine
menu-flip-view = 화면 뒤집기
    .description = 화면에서 이 바둑판을 좌우로 뒤집기. 기보는 바뀌지 않음
# @source cd67e5bdc612
# @by machine
menu-reset-view = 화면 되돌리기
    .description = 이 바둑판을 다시 바로 세워 그리기
# @source d601bf29c7d1
# @by machine
menu-zoom-in = 확대
    .description = 화면 전체를 한 단계 크게
# @source 8386f891126b
# @by machine
menu-zoom-out = 축소
    .description = 화면 전체를 한 단계 작게
# @source dc54fef0b107
# @by machine
menu-actual-size = 실제 크기
    .description = 화면을 100%로 그리기

## Top menus

# @source b2af65d2a9d5
# @by machine
menu-title-file = 파일
    .access-key = F
# @source 303d37769248
# @by machine
menu-title-go = 이동
    .access-key = N

## Commands this build does not carry yet

# @source 3553148a41f5
# @by machine
menu-not-yet = { $command }은(는) 아직 쓸 수 없습니다
