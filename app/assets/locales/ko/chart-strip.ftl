# @source 89298d7b3bf8
# @by machine
review-measure-points = 집 차이
    .tooltip = 집 차이 그리기: 앞선 쪽에서 본 몇 집 앞서는지
# @source e94d57b64516
# @by machine
review-measure-winrate = 승률
    .tooltip = 승률 그리기: 앞선 쪽이 이길 가능성
# @source c3f6f64606f9
# @by machine
review-measure-territory = 계가
    .tooltip = 계가 그리기: 양쪽의 집과, 그 사이의 아직 정해지지 않은 부분
# @source 8873313ee707
# @by machine
review-legend-decided = 승부 결정
# @source 86ef6c635ed3
# @by machine
review-legend-decided-tooltip = 한쪽이 { $moves }수 이상 잇달아 { $percent }% 이상을 지킨 곳으로, 여기서 승부가 났습니다
# @source 8670aa2a3388
# @by machine
review-legend-player = { $player ->
    [black] 흑의 수:
   *[white] 백의 수:
}
# @source 4770796b2175
# @by machine
review-legend-mistakes = 손실 · 클수록 나쁨
# @source 5401469ef1b1
# @by machine
review-legend-highlights = 호수
    .tooltip = 엔진의 예상보다 분명히 더 얻은 수
# @source 7b9c74b3dd05
# @by machine
review-eval-hidden = 예상하는 동안 숨김
    .tooltip = 바둑판의 국면에서 누가 몇 집 앞서는지와 그쪽이 이길 가능성
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = 지표
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = 집 차이의 불확실성 띠
# @source 881c8ba715ca
# @by machine
review-chart-menu-phase-lines = 포석·중반·끝내기 경계선
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = 보기
# @source bfa67763d42d
# @by machine
review-chart-menu-plot = 그래프
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = 지적
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = X축
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Y축
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = 지표 버튼
# @source 212a15211974
# @by machine
review-chart-menu-legend = 범례
# @source 73f2e4e2b9c7
# @by machine
review-chart-menu-eval = 국면 수치
# @source 83bf0821d134
# @by machine
review-chart-menu-hover-moves = 포인터를 올리면 수 보기
# @source 419f0eed9991
# @by machine
review-chart-menu-hover-position = 포인터를 올리면 국면 보기
