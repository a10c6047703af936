### The chart of the line on the board: its card, axes, strip notes and washes.

board-chart-start = 시작
board-chart-move = { $move }수
board-chart-move-hidden = { $move }수 · —
board-chart-move-played = { $move }수 · { $player ->
    [black] 흑
   *[white] 백
} { $is_pass ->
    [yes] 패스
   *[no] { $vertex }
}
board-position-winrate = { $leader ->
    [black] 흑
   *[white] 백
} { $pct }%
board-chart-territory = 흑 { $black } · 백 { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
board-chart-peak = { $player ->
    [black] 흑
   *[white] 백
}이 { $from }수부터 { $to }수까지 { $pct }% 이상 유지
board-chart-card-score = 집 차이
board-chart-card-winrate = 승률
board-chart-card-territory = 계가
board-chart-card-loss = 변화
board-chart-card-click-finding = 클릭: { $move }수를 두기 전 국면으로

board-chart-axis-score = { $leader ->
    [black] 흑
   *[white] 백
}+{ $pts }
board-chart-axis-winrate = { $leader ->
    [black] 흑 75%
    [white] 백 75%
   *[even] 50%
}
board-chart-axis-half = 절반
board-chart-black-ahead = 흑 우세
board-chart-white-ahead = 백 우세
board-chart-white-area = 백의 집
board-chart-black-area = 흑의 집
board-chart-phase-opening = 포석
board-chart-phase-midgame = 중반
board-chart-phase-endgame = 끝내기

board-chart-access-name = 그래프
board-chart-access-value = { $measure }: { $title }, { $score }, { $winrate }, { $area }
board-chart-access-measure = { $measure ->
    [winrate] 승률
    [territory] 계가
   *[points] 집 차이
}

board-graph-note-waiting = 분석을 기다리는 중…
board-chart-note-empty = 아직 분석이 없습니다. 대국을 분석하면 그래프가 나타납니다.

review-strip-note = { $kind ->
    [highlight] 호수
   *[mistake] { $name }
} · { $loss }집{ $low ->
    [yes] { " · 신뢰도 낮음" }
   *[no] { "" }
}

board-activity-rainbow = 무지개
board-activity-blue-wave = 파란 물결
board-activity-solid-blue = 파란색
board-activity-blue-pulse = 파란 깜빡임
board-activity-solid-gray = 회색
board-activity-solid-green = 초록색
board-activity-gray-wave = 회색 물결
board-activity-gray-pulse = 회색 깜빡임
board-activity-green-wave = 초록 물결
board-activity-green-pulse = 초록 깜빡임
