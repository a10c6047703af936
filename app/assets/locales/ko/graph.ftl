# @source 100f1d1820ad
# @by machine
board-graph-first-level = 첫째 단계
    .tooltip = 바둑판 국면에서 보일 후보수의 최대 개수
# @source 8ad09783adbd
# @by machine
board-graph-second-level = 둘째 단계
    .tooltip = 각 후보수에 대해 보일 응수의 최대 개수
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = 셋째 단계
    .tooltip = 각 응수 다음에 보일 후보수의 최대 개수
# @source dd31685f17ca
# @by machine
board-graph-threshold = 기준값
    .tooltip = 집 차이 변화가 이 값 이상인 후보수만 보입니다. 단계마다 최선의 수는 항상 보입니다
# @source 9a27d08799f2
# @by machine
board-graph-line-length = 수순 길이
    .tooltip = 바둑판 국면에서 각 수순이 이어지는 수
# @source c41011b92385
# @by machine
board-graph-board-pull = 바둑판 위치로 끌기
    .tooltip = 각 수를 바둑판 위의 자리 쪽으로 끌어 가지를 귀별로 모읍니다
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = 국면의 돌 보이기
    .tooltip = 지금 바둑판에 있는 돌을 지도 아래에 흐리게 그립니다
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = 맞춰 보기
    .tooltip = 지도의 수에 보기를 맞춥니다. 끄면 바둑판 전체를 보입니다
# @source ab57494cf21e
# @by machine
board-graph-reset-view = 보기 초기화
    .tooltip = 지도를 패널에 다시 맞춥니다. 배경을 두 번 클릭해도 됩니다
# @source 9e468489768e
# @by machine
board-graph-note-hidden = 맞히는 동안 숨김
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = 대국하는 동안 숨김
# @source d7485d73c4c7
# @by machine
board-graph-start = 시작
# @source 3fdb625fb9f8
# @by machine
board-graph-access-node = 지도의 수
# @source 5600f0f3d8a9
# @by machine
board-graph-access-area = 엔진 수순의 지도
