### The chart of the line on the board: its card, axes, strip notes and washes.

# The hover card's title. $move is the line index (0 is the start of the game).
board-chart-start = Start
board-chart-move = Move { $move }
board-chart-move-hidden = Move { $move } · —
board-chart-move-played = Move { $move } · { $player ->
    [black] B
   *[white] W
} { $is_pass ->
    [yes] pass
   *[no] { $vertex }
}
board-position-winrate = { $leader ->
    [black] B
   *[white] W
} { $pct }%
board-chart-territory = B { $black } · W { $white }{ $has_komi ->
    [yes] { " " }{ $komi }
   *[no] { "" }
}
board-chart-peak = { $player ->
    [black] Black
   *[white] White
} held ≥{ $pct }% from move { $from } to move { $to }
board-chart-card-score = Score
board-chart-card-winrate = Win rate
board-chart-card-territory = Area count
board-chart-card-loss = Change
board-chart-card-click-finding = Click: the position move { $move } was played from

# The value axis and the plot's corners.
board-chart-axis-score = { $leader ->
    [black] B
   *[white] W
}+{ $pts }
board-chart-axis-winrate = { $leader ->
    [black] B 75%
    [white] W 75%
   *[even] 50%
}
board-chart-axis-half = half
board-chart-black-ahead = Black ahead
board-chart-white-ahead = White ahead
board-chart-white-area = White’s area
board-chart-black-area = Black’s area
board-chart-phase-opening = opening
board-chart-phase-midgame = midgame
board-chart-phase-endgame = endgame

# The chart as a screen reader names it; $measure is the plotted measure's name.
board-chart-access-name = Chart
board-chart-access-value = { $measure }: { $title }, { $score }, { $winrate }, { $area }
board-chart-access-measure = { $measure ->
    [winrate] Win rate
    [territory] Area count
   *[points] Score
}

# In the middle of a chart whose line has no analysis yet.
board-graph-note-waiting = Waiting for analysis…
board-chart-note-empty = No analysis yet: analyze the game to see its chart.

# One findings mark on the hover card; $loss is a signed figure.
review-strip-note = { $kind ->
    [highlight] Highlight
   *[mistake] { $name }
} · { $loss } pts{ $low ->
    [yes] { " · low confidence" }
   *[no] { "" }
}

# The looks of the wash over positions under analysis.
board-activity-rainbow = Rainbow
board-activity-blue-wave = Blue wave
board-activity-solid-blue = Solid blue
board-activity-blue-pulse = Blue pulse
board-activity-solid-gray = Solid gray
board-activity-solid-green = Solid green
board-activity-gray-wave = Gray wave
board-activity-gray-pulse = Gray pulse
board-activity-green-wave = Green wave
board-activity-green-pulse = Green pulse
