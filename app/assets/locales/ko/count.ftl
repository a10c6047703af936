board-count-window = { $leader ->
    [black] 계가: 흑 { $margin }집 승
    [white] 계가: 백 { $margin }집 승
   *[jigo] 계가: 무승부
}
board-count-rules = { $rules } 규칙
board-count-col-black = 흑
board-count-col-white = 백
board-count-row-territory = 집
board-count-row-captures = 따낸 돌
board-count-row-stones = 돌
board-count-row-komi = 덤
board-count-row-handicap = 치석
board-count-row-total = 합계
board-count-as = 계가 방식
    .tooltip = 집만 세는 방식과 집과 돌을 함께 세는 방식 중 어느 쪽으로 셀지 정합니다. 고르기 전에는 기보의 규칙을 따릅니다
board-count-territory = 집
board-count-area = 집과 돌
board-count-autoscore = 사석 추정
board-count-clear = 지우기
board-count-set-result = 결과로 정하기
board-count-hint = 돌 무리를 클릭하면 죽은 돌이나 산 돌로 표시합니다. Shift를 누르고 클릭하면 한 덩어리만 표시합니다
board-count-reading = 국면을 읽고 사석을 찾는 중…
board-count-guessed = 엔진이 돌 무리 { $groups }개를 사석으로 표시했습니다
