### Scenes: help
### Help › The board: reading the board, the engine's candidate moves, previewing a line, the
### ownership, policy and loss-dot layers, variation letters, the board's buttons and menu, and
### the board and stone themes.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, control, menu or setting is that name as the screen shows it; one named for a
### setting is its place in the Settings window. All of these arrive already styled.

## Candidate moves

# The lead, under the page title.
help-board-candidates-lead = The colored circles on empty points are the engine's candidate moves for the side to play. A circle's color tells what that move would cost.
# Heading of the part about a marker.
help-board-candidates-marker-heading = Reading a marker
# Term: blue.
help-board-candidates-best = Blue
# Text of the Blue row.
help-board-candidates-best-text = The engine's first choice. It is always drawn as a full marker, however few visits it has.
# Term: the other colors.
help-board-candidates-class = Other colors
# Text of the Other colors row.
help-board-candidates-class-text = Every other candidate takes the color of its mistake class: how many points it would give away compared with the engine's view of the position. The legend under the example uses your own classes and colors.
# Term: the figures.
help-board-candidates-lines = Figures
# Text of the Figures row.
help-board-candidates-lines-text = By default a marker carries two figures: at the top, the change in the mover's score if the move is played (−1.5 is a point and a half worse); at the bottom, the visits the engine gave the move (1.5K stands for 1,500). The more visits, the more the figure can be trusted.
# Term: the small gray dot.
help-board-candidates-low = Small gray dot
# Text of the Small gray dot row. $setting: the setting's place.
help-board-candidates-low-text = A candidate with fewer visits than { $setting }, 10 by default, is drawn as a small dot without color or figures, darkening as its visits grow.
# Term: the faint circle.
help-board-candidates-faint = Faint circle
# Text of the Faint circle row. $setting: the setting's place.
help-board-candidates-faint-text = A marker's circle grows more opaque with more visits, and is fully opaque from the average visit count of the board's markers upward. { $setting } sets the opacity of a circle with no visits, 30% by default. The figures are always fully opaque.
# Term: the ring and triangle.
help-board-candidates-next = Thick ring and triangle
# Text of the ring and triangle row. $item: the board menu's row.
help-board-candidates-next-text = The game's actual next move is ringed in its stone's color, with a triangle in place of the lower figure. When that move was not among the candidates, the ring and triangle are drawn on their own at its point. { $item } in the board's right-click menu turns this marking off.
# Term: the colored ring.
help-board-candidates-halo = Colored ring
# Text of the Colored ring row. $setting: the setting's place.
help-board-candidates-halo-text = During a search, each candidate that gained visits in the engine's latest report gets a ring, stronger for a larger gain. The rings go once the search is over; { $setting } turns them off.
# Paragraph: blue and the class colors.
help-board-candidates-colors = Blue stands apart from the class colors: it answers what the engine would play, while the colors answer what a move would cost. So a candidate in the best class's color can still be slightly behind the blue one.
# Heading of the part about the figures.
help-board-candidates-text-heading = Choosing the figures
# Paragraph: the Candidate Text submenu. $menu: the submenu.
help-board-candidates-text = Choose what each marker shows in the { $menu } submenu of the board's right-click menu. There are seven places: three lines across the middle and four corners just outside the circle, each showing one of the figures below or nothing. The choice holds for every board. The example here has places of its own, so trying them does not change your choice.
# Text of the Score delta row.
help-board-field-score-delta = The change in the player's score if they play there, against the engine's view of the position. The default top line.
# Text of the Win rate delta row.
help-board-field-winrate-delta = The same change in win rate, such as −4.2%.
# Text of the Score row.
help-board-field-score = The player's score lead after the move.
# Text of the Win rate row.
help-board-field-winrate = The player's win rate after the move.
# Text of the Visits row.
help-board-field-visits = The visits the engine spent on the move. The default second line.
# Text of the Visit % row.
help-board-field-visit-share = The move's share of all the candidates' visits.
# Text of the Score vs best row.
help-board-field-behind-best = The difference between this move's score and the best candidate's on show: the best itself reads +0.0, and a move a point and a half worse reads −1.5, with the same sign as Score delta.
# Text of the Policy prior row.
help-board-field-prior = How strongly the model's first instinct favors the move, before any reading.
# Text of the Engine rank (R1) row.
help-board-field-rank = The engine's order of preference, R1 for its top choice. A move not in the engine's list shows a dash.
# Text of the Engine rank (0) row.
help-board-field-order = The same order counted from 0.
# Heading of the part about using the candidates.
help-board-candidates-using-heading = Using the candidates
# Bullet: clicking a candidate.
help-board-candidates-click = With the Play tool, click a candidate to play it: the board goes to that move when the game already has it; otherwise the move becomes a new variation.
# Bullet: previewing a line. $item: the board menu's row.
help-board-candidates-preview = When { $item } is ticked in the board's right-click menu, holding the pointer still over a candidate draws that candidate's line on the board.
# Bullet: how many are shown. $setting: the setting's place.
help-board-candidates-shown = { $setting } caps how many candidates are drawn (0, the default, means no cap). The board's right-click menu offers the same cap and two filters, on by default, that drop candidates losing more than 1.2 points or getting less than 2% of the visits. The game's next move is marked in any case, and the Candidates panel lists exactly the moves the board marks.
# Bullet: marks and passes.
help-board-candidates-marked = A point you have marked shows the mark instead of the marker. A pass has no marker; the Candidates panel lists it.
# Bullet: guessing. $guess: the Guess command's place in the menus.
help-board-candidates-guess = While guessing is on ({ $guess }), no marker is drawn until your guess has been scored; in a game against the engine the markers are never drawn.
