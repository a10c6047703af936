### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

# @source 9d8cc5e8a269
# @by machine
board-menu-preview-playout = 포인터를 올리면 수읽기 보기
# @source 1a10b605c16e
# @by machine
board-menu-next-move = 다음 수 강조
# @source 08ca2abbf13d
# @by machine
board-menu-board-buttons = 바둑판 버튼 보기

## The submenus

# @source 608ea8054a4b
# @by machine
board-menu-panel = 패널
# @source 1087b1d94b9b
# @by machine
board-menu-theme = 테마
# @source ef214fece515
# @by machine
board-menu-area = 영역
# @source 4a4a58e93004
# @by machine
board-menu-background = 배경
# @source 0e469172df25
# @by machine
board-menu-board = 바둑판
# @source d704f3d028bf
# @by machine
board-menu-stones = 돌
# @source de01b70e9f52
# @by machine
board-menu-last-move = 마지막 수
# @source d3a86277d55f
# @by machine
board-menu-margin = 여백
    .tooltip = 바둑판 둘레에 패널을 얼마나 비워 둘지

## The background choices

# @source 8f68d6048eba
# @by machine
board-menu-panel-default = 패널 기본값
# @source c89fb908f136
# @by machine
board-menu-custom-color = 사용자 지정…
# @source 33583365cd57
# @by machine
board-menu-choose-file = 파일 선택…
# @source c1a30f501ab3
# @by machine
board-pick-background-image = 배경 이미지 선택
# @source 7754ec135e94
# @by machine
board-pick-board-image = 바둑판 이미지 선택
# @source 9548c9c53c2b
# @by machine
settings-image-filter = 이미지
# @source 843c2987fc1e
# @by machine
board-menu-tile = 타일처럼 반복
# @source 3198feff167c
# @by machine
board-menu-opacity = 불투명도
# @source eb8e1c8fc83e
# @by machine
board-menu-opacity-tooltip = { $over ->
    [panel] 바둑판 아래의 패널을 얼마나 덮을지
   *[window] 창 배경을 얼마나 덮을지
}
# @source 16f7ce531542
# @by machine
settings-unit-percent = %

## The last row

# @source 91235c7ae85f
# @by machine
areas-menu-help = 이 패널 도움말
    .tooltip = 이 패널을 설명하는 페이지에서 도움말을 엽니다

## The board's own controls: which figures a candidate marker writes, how much every board
## marks, how many moves this one numbers

# @source dce8a25f8315
# @by machine
board-menu-candidate-text = 후보수 텍스트

# @source f5781bb24a45
# @by machine
board-menu-candidate-count = 표시할 후보수
    .tooltip = 각 바둑판에 엔진의 후보수를 몇 개 표시할지, 좋은 수부터
# @source 0422cdc9a25a
# @by machine
board-menu-candidate-count-all = ∞
# @source bd297e04a805
# @by machine
board-menu-candidate-threshold = 후보수 기준값
    .tooltip = 후보수가 각 바둑판에 표시되면서 잃어도 되는 최대 집 수
# @source b8e548819569
# @by machine
board-menu-candidate-min-visits = 최소 탐색 수
    .tooltip = 후보수가 각 바둑판에 표시되려면 받아야 하는, 엔진 탐색 수의 최소 비율
# @source c5301623a782
# @by machine
board-menu-numbers = 수 번호
    .tooltip = 이 바둑판에서 마지막 몇 수에 번호를 붙일지: 0이면 붙이지 않고, ∞이면 모든 수에 붙입니다
