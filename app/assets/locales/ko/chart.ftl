### The chart of the line on the board: its card, axes, strip notes and washes.

# @source f4901c790fac
# @by machine
board-chart-start = 시작
# @source 2227968ffe15
# @by machine
board-chart-move = { $move }수
# @source f3d9562ebc99
# @by machine
board-chart-move-hidden = { $move }수 · —
# @source 539e5c6b04d7
# @by machine
board-chart-move-played = { $move }수 · { $player ->
    [black] 흑
   *[white] 백
} { $is_pass ->
    [yes] 패스
   *[no] { $vertex }
}
# @source a43a158d0682
# @by machine
board-position-winrate = { $leader ->
    [black] 흑
   *[white] 백
} { $pct }%
# @source 2ccc4525e80f
# @by machine
board-chart-territory = 흑 { $black } · 백 { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
# @source 58751db93788
# @by machine
board-chart-peak = { $player ->
    [black] 흑
   *[white] 백
}이 { $from }수부터 { $to }수까지 { $pct }% 이상 유지
# @source 07e283bb67f7
# @by machine
board-chart-card-score = 집 차이
# @source 5b316a7448ef
# @by machine
board-chart-card-winrate = 승률
# @source e73e56144164
# @by machine
board-chart-card-territory = 계가
# @source 12cb16dd53e5
# @by machine
board-chart-card-loss = 변화
# @source 6df305d03120
# @by machine
board-chart-card-click-finding = 클릭: { $move }수를 두기 전 국면으로

# @source 65fbc451f177
# @by machine
board-chart-axis-score = { $leader ->
    [black] 흑
   *[white] 백
}+{ $pts }
# @source d560b4dfe8f9
# @by machine
board-chart-axis-winrate = { $leader ->
    [black] 흑 75%
    [white] 백 75%
   *[even] 50%
}
# @source a26a192ea371
# @by machine
board-chart-axis-half = 절반
# @source a971e7f32077
# @by machine
board-chart-black-ahead = 흑 우세
# @source cb663d5e5aa8
# @by machine
board-chart-white-ahead = 백 우세
# @source 972ed6e43a74
# @by machine
board-chart-white-area = 백의 집
# @source 2b5fe49e1f43
# @by machine
board-chart-black-area = 흑의 집
# @source fd0ed1150c87
# @by machine
board-chart-phase-opening = 포석
# @source d3e8bf0ddc1d
# @by machine
board-chart-phase-midgame = 중반
# @source 433a714ec7f7
# @by machine
board-chart-phase-endgame = 끝내기

# @source 2156943d2f07
# @by machine
board-chart-access-name = 그래프
# @source 17a9bdf28626
# @by machine
board-chart-access-value = { $measure }: { $title }, { $score }, { $winrate }, { $area }
# @source 1d5c1fffbb63
# @by machine
board-chart-access-measure = { $measure ->
    [winrate] 승률
    [territory] 계가
   *[points] 집 차이
}

# @source 4b1652a46751
# @by machine
board-graph-note-waiting = 분석을 기다리는 중…
# @source e7a44c587c2e
# @by machine
board-chart-note-empty = 아직 분석이 없습니다. 대국을 분석하면 그래프가 나타납니다.

# @source 6677f649f390
# @by machine
review-strip-note = { $kind ->
    [highlight] 호수
   *[mistake] { $name }
} · { $loss }집{ $low ->
    [yes] { " · 신뢰도 낮음" }
   *[no] { "" }
}

# @source 38bfd1762626
# @by machine
board-activity-rainbow = 무지개
# @source 20e730809e02
# @by machine
board-activity-blue-wave = 파란 물결
# @source ead6cece2666
# @by machine
board-activity-solid-blue = 파란색
# @source 5ce870b0cfb9
# @by machine
board-activity-blue-pulse = 파란 깜빡임
# @source edc857a944ba
# @by machine
board-activity-solid-gray = 회색
# @source 45aa3fbc1a27
# @by machine
board-activity-solid-green = 초록색
# @source 7618b71a3130
# @by machine
board-activity-gray-wave = 회색 물결
# @source b30fdaa2e106
# @by machine
board-activity-gray-pulse = 회색 깜빡임
# @source d6117e5761f8
# @by machine
board-activity-green-wave = 초록 물결
# @source 061c75f81fd4
# @by machine
board-activity-green-pulse = 초록 깜빡임
