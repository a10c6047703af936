# @source cefc4f413b97
# @by machine
board-shelf-play = 착수
    .tooltip = 점을 클릭하면 그곳에 둡니다
# @source 32776284e49d
# @by machine
board-shelf-move = 이동
    .tooltip = 돌이나 영역의 돌을 끌어 다른 곳으로 옮깁니다
# @source 03eb4f73525d
# @by machine
board-shelf-add-black = 흑돌 놓기
    .tooltip = 클릭하면 배치용 흑돌을 놓거나 치웁니다
# @source a3775a66dd7a
# @by machine
board-shelf-add-white = 백돌 놓기
    .tooltip = 클릭하면 배치용 백돌을 놓거나 치웁니다
# @source 3b8bc0bc222d
# @by machine
board-shelf-erase = 지우기
    .tooltip = 돌을 클릭하면 바둑판에서 들어냅니다
# @source 51fa5426ce7e
# @by machine
board-shelf-score = 계가 도구
    .tooltip = 돌 무리를 클릭해 죽은 돌과 산 돌을 표시하고 계가합니다
# @source 534c10d47d3f
# @by machine
board-shelf-triangle = 세모
# @source 98758aa61634
# @by machine
board-shelf-square = 네모
# @source cb31ea560dc6
# @by machine
board-shelf-circle = 동그라미
# @source 01adea1be183
# @by machine
board-shelf-cross = 가위표
# @source 8c6c8dabf89e
# @by machine
board-shelf-mark-tooltip = 점을 클릭하면 표시를 달고, 다시 클릭하면 뗍니다
# @source cbebdb1310a8
# @by machine
board-shelf-label = 글자 표시
    .tooltip = 점을 클릭하면 글자를 놓습니다. 오른쪽 클릭으로 글자 순서를 고릅니다
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = 글자 표시 도구가 놓는 글자
# @source 940cff4f34a2
# @by machine
board-shelf-pen = 펜
    .tooltip = 끌어서 자유롭게 그립니다
# @source f87bd27be816
# @by machine
board-shelf-line = 선
    .tooltip = 끌어서 선을 그립니다. Shift를 누르고 있으면 점에 맞춥니다
# @source 0e90d53b2ebd
# @by machine
board-shelf-arrow = 화살표
    .tooltip = 끌어서 화살표를 그립니다. Shift를 누르고 있으면 점에 맞춥니다
# @source b740861c48e1
# @by machine
board-shelf-rectangle = 사각형
    .tooltip = 끌어서 사각형을 그리거나, 사각형의 변을 끌어 모양을 바꿉니다
# @source 1db5dce7011d
# @by machine
board-shelf-shade = 칠하기
    .tooltip = 끌어서 영역을 칠하거나, 칠한 영역을 끌어 옮깁니다
# @source 5ba20b2b4a06
# @by machine
board-shelf-text = 글
    .tooltip = 클릭해 바둑판에 글을 쓰거나, 글을 클릭해 고칩니다
# @source e11320734ae3
# @by machine
board-shelf-flip-horizontal = 좌우 뒤집기
    .tooltip = 돌을 좌우로 뒤집습니다
# @source 063b7dc87ca7
# @by machine
board-shelf-flip-vertical = 상하 뒤집기
    .tooltip = 돌을 위아래로 뒤집습니다
# @source 20c34e77eaec
# @by machine
board-shelf-flip-diagonal = 대각선 뒤집기
    .tooltip = 왼쪽 위 귀에서 뻗은 대각선을 축으로 돌을 뒤집습니다
# @source cf8d84bc416b
# @by machine
board-shelf-rotate = 회전
    .tooltip = 돌을 시계 방향으로 90도 돌립니다
# @source cfe3dbba8c95
# @by machine
board-shelf-invert-colors = 흑백 바꾸기
    .tooltip = 흑돌과 백돌을 맞바꿉니다
# @source 9332ff4e1eb1
# @by machine
board-shelf-swatch-tooltip = 클릭하면 이 색으로 그리고, 더블 클릭하면 색을 고칩니다
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = 색 초기화…
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = 색 편집
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = 색 복사
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = { $hex } 복사
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = 색 삭제
# @source d47026f0afaa
# @by machine
board-shelf-pick-color = 색 고르기
    .tooltip = 그릴 색을 마음대로 고릅니다
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = 그리기 색을 초기화할까요?
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = 기본 팔레트로 되돌리고, 직접 만든 색과 최근 색을 모두 지웁니다.
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = 색 초기화
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = 취소
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = 대문자 (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = 소문자 (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = 이로하 (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = 한글 (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = 숫자 (1, 2, 3)
# @source d41792e93d3f
# @by machine
board-picker-name = 색 선택기
# @source 40b986f62cdc
# @by machine
board-picker-square = 채도와 밝기
# @source 9a5597e602eb
# @by machine
board-picker-square-value = 채도 { $saturation }%, 밝기 { $brightness }%
# @source 09e2e8237882
# @by machine
board-picker-hue = 색상
# @source 2acfa5ccd0bf
# @by machine
board-picker-red = R{ " " }
# @source 34284e06dcb1
# @by machine
board-picker-green = G{ " " }
# @source e620c0742b14
# @by machine
board-picker-blue = B{ " " }
# @source 035bba38d37e
# @by machine
board-picker-red-name = 빨강
# @source ccc2f52412ad
# @by machine
board-picker-green-name = 초록
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = 파랑
# @source 5443b296588b
# @by machine
board-picker-hex = 16진수
# @source 77dee87d2c77
# @by machine
board-picker-copy = 복사
    .tooltip = 색 코드를 복사합니다
# @source f03c4bd8bac0
# @by machine
color-word-black = 검정
# @source 4d51f6a484f6
# @by machine
color-word-dark-gray = 진한 회색
# @source dc5f394a988c
# @by machine
color-word-gray = 회색
# @source fbf6c45021c6
# @by machine
color-word-light-gray = 연한 회색
# @source 9c291fa314a2
# @by machine
color-word-white = 흰색
# @source 3160b5bc7c81
# @by machine
color-word-dark-red = 진한 빨강
# @source aaac64781e71
# @by machine
color-word-red = 빨강
# @source 5dfba693fc31
# @by machine
color-word-light-red = 연한 빨강
# @source f4be84c249b6
# @by machine
color-word-brown = 갈색
# @source 434d8bbec5c4
# @by machine
color-word-orange = 주황
# @source de600e010a3e
# @by machine
color-word-light-orange = 연한 주황
# @source a7a088df2b27
# @by machine
color-word-dark-yellow = 진한 노랑
# @source d43c76ef561a
# @by machine
color-word-yellow = 노랑
# @source 1f086844fbbd
# @by machine
color-word-light-yellow = 연한 노랑
# @source 8e4c297cd99a
# @by machine
color-word-dark-green = 진한 초록
# @source 9dc94a2c032f
# @by machine
color-word-green = 초록
# @source 6aaf3830db13
# @by machine
color-word-light-green = 연한 초록
# @source 02c247ab6a35
# @by machine
color-word-dark-cyan = 진한 청록
# @source 442b884c7dbd
# @by machine
color-word-cyan = 청록
# @source 733e663e6f70
# @by machine
color-word-light-cyan = 연한 청록
# @source fc16e0f2b1c2
# @by machine
color-word-dark-blue = 진한 파랑
# @source 21c1b2e987b9
# @by machine
color-word-blue = 파랑
# @source 32f1fa954ecb
# @by machine
color-word-light-blue = 연한 파랑
# @source 60429d7b1e18
# @by machine
color-word-dark-purple = 진한 보라
# @source 9144f8eaa89f
# @by machine
color-word-purple = 보라
# @source d0637be5ac44
# @by machine
color-word-light-purple = 연한 보라
# @source 9ef06982f3be
# @by machine
color-word-dark-pink = 진한 분홍
# @source 69f6e3553ceb
# @by machine
color-word-pink = 분홍
# @source 638368edf907
# @by machine
color-word-light-pink = 연한 분홍
