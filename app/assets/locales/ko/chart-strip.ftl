review-measure-points = 집 차이
    .tooltip = 집 차이 그리기: 앞선 쪽에서 본 몇 집 앞서는지
review-measure-winrate = 승률
    .tooltip = 승률 그리기: 앞선 쪽이 이길 가능성
review-measure-territory = 계가
    .tooltip = 계가 그리기: 양쪽의 집과, 그 사이의 아직 정해지지 않은 부분
review-legend-decided = 승부 결정
review-legend-decided-tooltip = 한쪽이 { $moves }수 이상 잇달아 { $percent }% 이상을 지킨 곳으로, 여기서 승부가 났습니다
review-legend-player = { $player ->
    [black] 흑의 수:
   *[white] 백의 수:
}
review-legend-mistakes = 손실 · 클수록 나쁨
review-legend-highlights = 호수
    .tooltip = 엔진의 예상보다 분명히 더 얻은 수
review-eval-hidden = 예상하는 동안 숨김
    .tooltip = 바둑판의 국면에서 누가 몇 집 앞서는지와 그쪽이 이길 가능성
review-chart-menu-measure = 지표
review-chart-menu-score-band = 집 차이의 불확실성 띠
review-chart-menu-phase-lines = 포석·중반·끝내기 경계선
review-chart-menu-show = 보기
review-chart-menu-plot = 그래프
review-chart-menu-findings = 지적
review-chart-menu-x-axis = X축
review-chart-menu-y-axis = Y축
review-chart-menu-measure-buttons = 지표 버튼
review-chart-menu-legend = 범례
review-chart-menu-eval = 국면 수치
review-chart-menu-hover-moves = 포인터를 올리면 수 보기
review-chart-menu-hover-position = 포인터를 올리면 국면 보기
