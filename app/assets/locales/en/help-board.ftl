### Scenes: help
### Help › The board: reading the board, the engine's candidate moves, previewing a line, the
### ownership, policy and loss-dot layers, variation letters, the board's buttons and menu, and
### the board and stone themes.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, control, menu or setting is that name as the screen shows it; one named for a
### setting is its place in the Settings window. All of these arrive already styled.

## Reading the board

# The lead, under the page title.
help-board-reading-lead = The board shows the position at the move you are on, with the engine's reading drawn over it. This page is about the board itself: its stones, its edges and its numbers.
# Heading of the part about what the board shows.
help-board-reading-parts-heading = What the board shows
# Term: the stones.
help-board-reading-stones = Stones
# Text of the Stones row.
help-board-reading-stones-text = Black and white stones, each with a soft shadow, drawn in the stone theme you chose.
# Term: the last move.
help-board-reading-last = Last move
# Text of the Last move row.
help-board-reading-last-text = The stone of the last move carries a mark: a ring in the other color unless you chose another mark (the Board and stone themes page shows them all). After a pass, the middle of the board says who passed; click those words to put them away and free the board beneath. A ko has no mark of its own.
# Term: the star points.
help-board-reading-stars = Star points
# Text of the Star points row.
help-board-reading-stars-text = The dots on a 19×19, 13×13 or 9×9 board. Boards of other sizes have none.
# Text of the Coordinates row.
help-board-reading-coordinates-text = Letters and numbers on all four sides of the board, shown at first. The board grows a little smaller to make room for them.
# Text of the Move Numbers row.
help-board-reading-numbers-text = Writes on each stone the number of the move that played it, white figures on black stones and black on white; hidden at first. The command's key, if you have one, goes from no numbers to the most recent moves only, to every move, and back. The Move numbers slider in the board's right-click menu makes the same choice and also sets how many recent moves are numbered, 10 at first. Setup stones, which no move placed, carry no number.
# Text of the Margin row.
help-board-reading-margin-text = The empty border around the board, set with the slider in the Theme submenu of the board's right-click menu: from nothing, where the board fills its area, up to a quarter of the area on each side.
# Heading of the part about the coordinate styles.
help-board-reading-styles-heading = Coordinate styles
# Paragraph: the coordinate setting. $setting: the setting's place.
help-board-reading-styles = { $setting } chooses how points are written, on the board's edges and in every panel that names a point. Try each style in the example above.
# Text of the Language default row.
help-board-reading-style-default = Follows the habit of the players of your interface language: numbers and kanji for Japanese, rows counted from the top for Korean, rows counted from the bottom for every other language.
# Text of the Rows from the bottom row.
help-board-reading-style-gtp = Columns lettered from the left, with I left out, and rows numbered up from the bottom: the way most Western programs and servers name points.
# Text of the Rows from the top row.
help-board-reading-style-from-top = Letters from the left, with I, and rows counted from the top.
# Text of the Numbers and kanji row.
help-board-reading-style-kanji = Columns numbered from the left and rows counted down from the top in kanji numerals, as in Japanese printed books.
# Paragraph: files keep their own notation.
help-board-reading-styles-files = The coordinate style changes only what you see. A game you save or copy always names its points in SGF's own notation.
# Heading of the part about moving through the game from the board.
help-board-reading-moving-heading = Moving through the game from the board
# Bullet: the mouse wheel.
help-board-reading-wheel = Turn the mouse wheel over the board to step one move per notch: towards you goes forward, away from you goes back.
# Bullet: Shift and a click. $key: the Shift key.
help-board-reading-shift = With the Play tool, hold { $key } and click a stone to go to the move that placed it.
# Bullet: the menu's Go to Move. $item: the menu row.
help-board-reading-go-to = Or right-click the stone and choose { $item } from the menu.
# The tip: layers belong to each board.
help-board-reading-per-board = Layers belong to each board separately: with two boards open, one can show coordinates and move numbers and the other not. A layer's key acts on the board you last clicked in or reached with { $f6 }, or on the first board when the current area is another panel.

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

## Previewing a line

# The lead, under the page title.
help-board-line-lead = Each candidate carries the sequence the engine expects to follow it. You can show that sequence on the board without changing the game, and keep it in the game as a variation when you want it.
# Heading of the part about showing a line.
help-board-line-step-heading = Showing a line
# Step: the menu's tick. $item: the board menu's row.
help-board-line-step-tick = Tick { $item } in the board's right-click menu; it is off at first. Each board has its own tick, so a board without it keeps to its own position.
# Step: resting the pointer.
help-board-line-step-rest = Keep the pointer still on a candidate marker for a moment: its whole line is drawn, numbered from 1. Sweeping the pointer across a marker leaves the board as it is.
# Step: ending the preview.
help-board-line-step-leave = Move the pointer off the candidate to end the preview.
# Paragraph: what the board shows during a preview.
help-board-line-while = While you preview, the line's stones carry numbers from 1 and its first stone has a blue ring. When the line is the engine's choice in place of a played move (from the Moves panel's best-move column), the board also shades where it gains and loses against the played move, and marks the played move with a ring and the next-move triangle. Everything that belongs to the current position is hidden: candidates, loss dots, variation letters, marks and drawings. A board with the ownership or dead-stone layer on shows those of the position at the line's end, once the engine has analyzed it. A line that would reach an illegal move ends at its last legal one. There are no previews while guess mode or a game against the engine hides the engine's moves.
# Heading of the part about keeping a line.
help-board-line-add-heading = Keeping a line
# Paragraph: how to keep a line.
help-board-line-add = To keep a candidate's line, add it to the game as a variation:
# Bullet: the middle click.
help-board-line-add-middle = Middle-click the candidate.
# Bullet: the menu row. $item: the menu row, naming a sample point.
help-board-line-add-menu = Or right-click it and choose { $item }.
# Paragraph: what adding does.
help-board-line-add-after = The line is put in from the current move, reusing the moves the game already has, and the board goes to the line's last move. Undo takes the added moves back one at a time.
# Heading of the part about the previews of other panels.
help-board-line-elsewhere-heading = Previews from other panels
# Text of the Candidates panel row. $option: the panel menu's row.
help-board-line-from-candidates = Holding the pointer over a row of the panel shows just that candidate on the boards and hides the others. A click pins it until the next click or move, a double click plays it, and { $option } in the panel's right-click menu turns this off.
# Text of the Moves panel row. $best: the panel's column.
help-board-line-from-moves = Holding the pointer over a move's { $best } column puts the engine's choice in place of the played move on every board, shaded by where it gains and loses. A click goes to the engine's choice, entered as a variation.
# Term: the map panels.
help-board-line-graphs = Darodavuz panels
# Text of the Darodavuz panels row.
help-board-line-from-graph = Holding the pointer over a move in a Darodavuz panel shows its line on every board, each stone ringed in the color of its level. A click keeps the line as a variation.
# The tip.
help-board-line-tip = A line grows less reliable the further out it goes: the engine read its first moves the most and its later ones only briefly.

## Ownership and dead stones

# The lead, under the page title.
help-board-ownership-lead = Two layers show what the engine expects at the end of the game. Ownership tints every point, stone or empty, by the color the engine expects it to belong to; the dead-stones layer puts a cross on the stones the engine expects to be captured.
# Heading of the part about ownership.
help-board-ownership-shading-heading = Ownership
# Paragraph: the ownership shading. $has_key: yes or no; $key: the key of Ownership, or its place in the menus.
help-board-ownership-shading = { $has_key ->
    [yes] Press { $key }, or use the button over the board, to shade the board.
   *[no] Use the button over the board, or its checkbox in the board's right-click menu, to shade the board.
} The points the engine expects for Black are tinted dark and those for White light, more strongly the surer the engine is; points it cannot call stay untinted. Slide the example through the moves and watch the shading follow the game.
# Text of the shading threshold row. $setting: the setting's place.
help-board-ownership-shown-text = How far from undecided, on a scale from 0 to 1, a point must be before it is tinted at all; 0.12 by default. It is at { $setting }.
# Text of the shading strength row.
help-board-ownership-strength-text = The opacity of the tint on a point the engine is certain of, from 0 (invisible) to 255 (opaque). The default, 130, leaves the grid lines visible.
# Heading of the part about dead stones.
help-board-ownership-dead-heading = Dead stones
# Paragraph: the dead-stone crosses. $has_key: yes or no; $key: the key of the command, or its place in the menus.
help-board-ownership-dead = { $has_key ->
    [yes] Press { $key }, or use the button at the board's upper right,
   *[no] Use the button at the board's upper right, or the checkbox in the board's right-click menu,
} to cross out every stone the engine thinks is dead.
# Bullet: when a stone is crossed.
help-board-ownership-dead-rule = A stone is crossed once the engine gives its point to the other color by more than 0.55.
# Bullet: the visits needed.
help-board-ownership-dead-visits = Crosses appear only once the engine has searched the position with 40 visits or more: the very first estimates are too unsteady.
# Bullet: a cross stays.
help-board-ownership-dead-steady = A cross, once drawn, stays until the engine's value for that point falls back under 0.40, so crosses do not blink on and off during a fight the engine is still reading.
# The warning: the crosses are an opinion.
help-board-ownership-dead-guess = The crosses are the engine's opinion, not a count, and they change nothing in the game. To count the game, mark the dead stones with the Count tool.

## Policy

# The lead, under the page title.
help-board-policy-lead = The policy layer shows the model's instinct before any search: blue squares whose size follows how much attention the model gives each point.
# Paragraph: showing the layer. $has_key: yes or no; $key: the key of Policy, or its place in the menus.
help-board-policy-what = { $has_key ->
    [yes] Press { $key }, or use the button over the board, to show the layer.
   *[no] Use the button over the board, or its checkbox in the board's right-click menu, to show the layer.
} The candidates are what the engine's reading found; the policy is where that reading began. Switch the candidates on in the example to see both at once.
# Bullet: the squares' size.
help-board-policy-size = The model's favorite point gets the biggest, darkest square, and every other square is scaled against it: a position with one obvious move shows a single large square among faint dots.
# Bullet: what is not drawn.
help-board-policy-small = Points the model gives less than 0.1% draw nothing, and a pass is never shown.
# Bullet: guessing. $guess: the Guess command's place in the menus.
help-board-policy-guess = While guessing is on ({ $guess }), the layer is held back until your guess has been scored; in a game against the engine it is never shown.
# Heading of the part about what the policy tells.
help-board-policy-use-heading = What it tells you
# Paragraph: reading the policy.
help-board-policy-use = A move the engine chooses although the policy gives it almost no square had to be found by reading: a tesuji, or a quiet move a strong player could overlook at first. A big square on a move the engine rejects points to a natural-looking mistake.
# The warning: the Move tool's key. $tool: the Move tool; $key: the R key.
help-board-policy-region = With the { $tool } tool in hand and a region drawn, { $key } turns the selected stones; if { $key } is also your key for Policy, it does not switch the layer at that moment.

## Loss dots

# The lead, under the page title.
help-board-dots-lead = Loss dots rate every move on the board: each stone gets a dot whose color is its move's mistake class and whose size is the amount the move lost.
# Paragraph: showing the dots. $has_key: yes or no; $key: the key of Loss Dots, or its place in the menus.
help-board-dots-what = { $has_key ->
    [yes] Press { $key }, or use the button over the board, to show the dots.
   *[no] Use the button over the board, or their checkbox in the board's right-click menu, to show the dots.
} The whole game's story is then on one board: the big red and orange dots are where it turned.
# Term: the color.
help-board-dots-color = Color
# Text of the Color row.
help-board-dots-color-text = The move's mistake class, in your own class colors, as in the legend under the example.
# Term: the size.
help-board-dots-size = Size
# Text of the Size row.
help-board-dots-size-text = The points the move lost with the opponent's reply taken into account, largest at the threshold of the worst class. The move on the board, which has no reply yet, is sized by its own loss. Good moves get small dots.
# Term: no dot.
help-board-dots-none = No dot
# Text of the No dot row.
help-board-dots-none-text = The move has not been analyzed yet, or was placed as setup rather than played.
# The tip.
help-board-dots-tip = Turn on move numbers with the dots to read which move each one belongs to.

## Variation letters

# The lead, under the page title.
help-board-letters-lead = When the game has several continuations from the current move, the first move of each branch carries a letter on the board. Click a letter to enter its branch.
# Paragraph: showing the letters. $has_key: yes or no; $key: the key of Variation Letters, or its place in the menus.
help-board-letters-what = { $has_key ->
    [yes] Press { $key }, or use the letters' checkbox in the board's right-click menu, to show or hide them.
   *[no] Use the letters' checkbox in the board's right-click menu to show or hide them.
} They are shown at first.
# Bullet: the letters' order.
help-board-letters-order = The branches take the letters A, B, C and on, in the order the game tree holds them; a pass, which has no point, takes no letter. The game's own next move has no letter: it shows its ring and triangle while the next move is highlighted, and a faint stone of its own otherwise.
# Bullet: the letter's stone.
help-board-letters-colors = Each letter sits on a faint stone of the color that would play it.
# Bullet: on a candidate.
help-board-letters-marker = On a candidate marker, the letter replaces the marker's lower figures.
# Bullet: when letters are hidden.
help-board-letters-hidden = A mark you put on a point stays shown there, and the letters disappear while a line is previewed.
# Paragraph: following a letter.
help-board-letters-follow = With the Play tool, clicking a letter goes into that branch and adds nothing to the game, since the move is already there. Once on a branch, Next Variation and Previous Variation move between the branches.

## Board buttons and menu

# The lead, under the page title.
help-board-menu-lead = Each board has its own layer buttons in one corner and its own right-click menu. What you set there holds for that board only, apart from the choices the list below marks as holding for every board.
# Heading of the part about the buttons.
help-board-menu-buttons-heading = The board buttons
# Paragraph: the buttons.
help-board-menu-buttons = The five buttons sit in the board's upper right corner, one above the other when the area is wider than it is tall, side by side otherwise. A lit button shows that its layer is on. They stay faint until the pointer comes over them, and the board moves aside rather than run under them. Try them on the example.
# Text of the Candidates button row.
help-board-menu-candidates = The engine's candidate moves.
# Text of the Ownership button row.
help-board-menu-ownership = Shading for whose each point will be.
# Text of the Policy button row.
help-board-menu-policy = The model's first instinct, as blue squares.
# Text of the Loss Dots button row.
help-board-menu-eval-dots = A dot on every move, colored by its class.
# Text of the Engine's Dead Stones button row.
help-board-menu-death-marks = A cross on every stone the engine thinks is dead.
# Paragraph: hiding the buttons. $item: the menu row.
help-board-menu-buttons-hide = To hide the buttons, untick { $item } in the board's right-click menu.
# Heading of the part about the menu.
help-board-menu-menu-heading = The right-click menu
# Paragraph: the menu.
help-board-menu-menu = Right-click the board to open its menu. What its first rows offer depends on what lies under the pointer.
# Text of the Add Variation row.
help-board-menu-add-text = On a candidate marker the row names the move and adds the candidate's whole line to the game as a variation; anywhere else it is grayed out.
# The Go to Move row of the board's menu, without the move number and point the row goes on with.
help-board-menu-go-to = Go to Move
# Text of the Go to Move row.
help-board-menu-go-to-text = On a stone placed by a move, it goes to that move.
# Text of the Candidate Text row.
help-board-menu-candidate-text-text = Chooses what each place of a candidate marker shows: one choice for every board.
# Text of the Candidates shown row.
help-board-menu-candidate-count-text = How many candidates every board shows, best first: 1 to 20, or ∞ (the default) for no limit. The game's next move is shown even when the limit would hide it.
# Text of the Candidate threshold row.
help-board-menu-candidate-threshold-text = The largest loss, against the engine's view of the position, with which a candidate is still drawn on every board: 0 to 10, or ∞ for no limit; 1.2 by default, so that only playable moves are marked. The game's next move is drawn even when the limit would drop it.
# Text of the Minimum visits row.
help-board-menu-candidate-min-visits-text = The smallest share of the position's visits a candidate must get to be drawn on every board: 0% (draw them all) to 20%; 2% by default, which hides moves the engine hardly looked at. The game's next move is drawn even when the limit would hide it.
# Text of the Move numbers row.
help-board-menu-numbers-text = How many of the most recent moves show their number on this board: 0 for none, any number from 1 to 30, or ∞ for every move.
# Term: the layers.
help-board-menu-layers = Layers
# Text of the Layers row.
help-board-menu-layers-text = A checkbox for each of the seven layers (Candidates, Ownership, Policy, Loss Dots, Engine's Dead Stones, Coordinates and Variation Letters), ticked while the layer shows on this board. Candidates, Coordinates and Variation Letters are on at first. With the Count tool in hand the board shows the count and leaves out every one of these layers but Coordinates.
# Text of the Show Playout on Hover row.
help-board-menu-preview-text = Shows a candidate's whole line while the pointer rests on it. Off by default.
# Text of the Highlight Next Move row.
help-board-menu-next-text = Rings the move the game played next. On by default.
# Text of the Show Board Buttons row.
help-board-menu-show-buttons-text = Shows the five layer buttons in the board's corner.
# Text of the Orientation row.
help-board-menu-orientation-text = Turns this board a quarter turn or mirrors it, on the screen only: the game stays as it is.
# Text of the Panel row.
help-board-menu-panel-text = Shows another panel in the area in place of the board; while the pointer rests on a choice, the area already shows that panel.
# Text of the Theme row.
help-board-menu-theme-text = The area's background, the board's and stones' look, and the board's margin.
# Text of the Margin row.
help-board-menu-margin-text = A slider in the Theme submenu for the empty space around the board, at most a quarter of the area on each side.
# Text of the Area row.
help-board-menu-area-text = The area's own commands: split it, move it, maximize it, duplicate it into a new window, fix its size or close it. Focus Mode gives the whole window to the board.
# Text of the Help on This Panel row.
help-board-menu-help-text = Opens this help at the board's page.
# Heading of the part about the layer keys.
help-board-menu-keys-heading = Layer keys
# Paragraph: the layer keys.
help-board-menu-keys = The table lists the layers' keys, where you have them. A layer's key works on the board you last clicked in or reached with { $f6 }, or on the first board when the current area is another panel.
# Heading of the part about turning the view.
help-board-menu-orientation-heading = Turning the view
# Paragraph: turning the view.
help-board-menu-orientation = To look from your opponent's side, or to match a diagram in a book, rotate or flip the view rather than the stones. Every board has its own view. Points keep their names whatever the view (D4 stays D4), and a click lands on the point drawn under the pointer. These commands are in the Orientation submenu of the board's menu, and their keys act on the board you last clicked in or reached with { $f6 }. To move the stones themselves, use the stone buttons of the Tools panel.
# The tip.
help-board-menu-tip = To compare two views, split the board's area and give each board its own layers: ownership on one and candidates on the other, for instance.

## Board and stone themes

# The lead, under the page title.
help-board-themes-lead = The board's wood and the stones each have a theme of their own. The engine's layers and the mistake colors look the same under every theme.
# Heading of the part about choosing a theme.
help-board-themes-choose-heading = Choosing a theme
# Step: the menu. $theme: the Theme submenu; $board, $stones: its Board and Stones lists.
help-board-themes-step-menu = Right-click the board and open { $theme }, then { $board } or { $stones }.
# Step: resting on a theme.
help-board-themes-step-hover = Rest the pointer on a theme: the board shows it at once, before you choose.
# Step: choosing.
help-board-themes-step-click = Click it to keep it. It applies to every board.
# Paragraph: the same lists in Settings. $setting: the Board row's place.
help-board-themes-settings = The same two lists are at { $setting } and in the Stones row under it. The examples outline your current choice.
# Heading of the part about the boards.
help-board-themes-boards-heading = Boards
# Text of the Kaya row.
help-board-themes-kaya = Warm yellow wood, the default.
# Text of the Light wood row.
help-board-themes-light-wood = Pale wood.
# Text of the Walnut row.
help-board-themes-walnut = Dark brown wood, with dark lines and light coordinates.
# Text of the Slate row.
help-board-themes-slate = Blue-gray stone.
# Text of the Paper row.
help-board-themes-paper = Off-white, like a printed diagram.
# Text of the Night board row.
help-board-themes-night = Dark gray-blue with pale lines, for a dark room.
# Heading of the part about pictures.
help-board-themes-images-heading = Images
# Paragraph: a picture of your own. $choose: the menu row that picks a file.
help-board-themes-images = Under the themes in the Board list, { $choose } puts a picture of your own on the board in place of the wood. A theme and a picture are one choice, so picking either one puts the other away.
# Text of the Tile row.
help-board-themes-tile-text = Repeats the picture at its own size, instead of stretching one copy over the board.
# Text of the Opacity row.
help-board-themes-opacity-text = How much of the panel under the board the wood or picture covers. The slider is in the Board list of the board's menu.
# Heading of the part about the stones.
help-board-themes-stones-heading = Stones
# Text of the Flat row.
help-board-themes-flat = Flat discs with a dark rim.
# Text of the Worn row.
help-board-themes-worn = Rounded stones lit from the upper left, their polish worn soft: a broad gloss on black, a faint sheen on white. The default.
# Text of the Glossy row.
help-board-themes-glossy = Polished stones with sharp highlights.
# Text of the Night stones row.
help-board-themes-night-stones = Near-black stones and dim gray ones, easy on the eyes in a dark room or through a long review.
# Heading of the part about the last move's mark.
help-board-themes-last-move-heading = Last move
# Paragraph: the last move's mark. $stones: the Stones list; $setting: the Last move row's place.
help-board-themes-last-move = The stone of the last move carries a mark, chosen at the foot of the board's { $stones } list or at { $setting }.
# Text of the Ring row.
help-board-themes-last-move-ring = A ring inside the stone, in the opposite color. The default.
# Text of the Corner flag row.
help-board-themes-last-move-corner-flag = A small triangle at the stone's upper left corner that leaves its middle free: blue on white stones, red on black ones.
# Text of the Move number row.
help-board-themes-last-move-number = Writes the move number on the stone. When move numbers are shown already, the stone has its number and nothing more is drawn.
# Text of the None row.
help-board-themes-last-move-none = No mark.
# The tip.
help-board-themes-tip = The window's colors and the panels' backgrounds are themes of their own: see the Themes and backgrounds page.
