# @source d4286e45961a
# @by machine
board-count-window = { $leader ->
    [black] 계가: 흑 { $margin }집 승
    [white] 계가: 백 { $margin }집 승
   *[jigo] 계가: 무승부
}
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules } 규칙
# @source e647e64175d1
# @by machine
board-count-col-black = 흑
# @source 964bab0fc94c
# @by machine
board-count-col-white = 백
# @source 1da528543843
# @by machine
board-count-row-territory = 집
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = 따낸 돌
# @source d0663e1bb644
# @by machine
board-count-row-stones = 돌
# @source 963b2daecbc5
# @by machine
board-count-row-komi = 덤
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = 치석
# @source 0c59a9988ba8
# @by machine
board-count-row-total = 합계
# @source 3c42792a4722
# @by machine
board-count-as = 계가 방식
    .tooltip = 집만 세는 방식과 집과 돌을 함께 세는 방식 중 어느 쪽으로 셀지 정합니다. 고르기 전에는 기보의 규칙을 따릅니다
# @source 3942d791d428
# @by machine
board-count-territory = 집
# @source 95663d9c487c
# @by machine
board-count-area = 집과 돌
# @source 3e8e59a83173
# @by machine
board-count-autoscore = 사석 추정
# @source e09234da38a0
# @by machine
board-count-clear = 지우기
# @source 95c348918698
# @by machine
board-count-set-result = 결과로 정하기
# @source 93ccdad5038a
# @by machine
board-count-hint = 돌 무리를 클릭하면 죽은 돌이나 산 돌로 표시합니다. Shift를 누르고 클릭하면 한 덩어리만 표시합니다
# @source f579d8173f2d
# @by machine
board-count-reading = 국면을 읽고 사석을 찾는 중…
# @source 71c3c0980331
# @by machine
board-count-guessed = 엔진이 돌 무리 { $groups }개를 사석으로 표시했습니다
# @source e5cdc059829a
# @by machine
board-influence-better = { $vertex }에 두면 좋음
