### The bar under the chart: its measure buttons, legend and position figures, and the
### chart's rows in the area's right-click menu.

review-measure-points = Score
    .tooltip = Plot the score lead: points ahead, from the leader's side
review-measure-winrate = Win rate
    .tooltip = Plot the win rate: the leader's chance of winning
review-measure-territory = Area count
    .tooltip = Plot the area count: each side's points, the gap undecided

review-legend-decided = Decided
review-legend-decided-tooltip = One side held ≥{ $percent }% for { $moves } or more moves in a row — the game was decided there
review-legend-player = { $player ->
    [black] Black’s moves:
   *[white] White’s moves:
}
review-legend-mistakes = Losses · bigger = worse
review-legend-highlights = Highlights
    .tooltip = Moves that gained clearly over the engine's expectation

review-eval-hidden = Hidden while you guess
    .tooltip = The position on the board: who leads and by how many points, and that side's chance of winning

review-chart-menu-measure = Measure
review-chart-menu-score-band = Score Uncertainty Band
review-chart-menu-phase-lines = Phase Lines
review-chart-menu-show = Show
review-chart-menu-plot = Plot
review-chart-menu-findings = Findings
review-chart-menu-x-axis = X Axis
review-chart-menu-y-axis = Y Axis
review-chart-menu-measure-buttons = Measure Buttons
review-chart-menu-legend = Legend
review-chart-menu-eval = Position Figures
review-chart-menu-hover-moves = Hover Shows Moves
review-chart-menu-hover-position = Hover Shows Position
