### Scenes: help
### Help › Panels: the Board, Moves, Chart, Darodavuz and Summary pages, and the line on each
### kind of panel that the Areas page lists.
###
### Placeables: $key is the reader's own key for a command, or its place in the menus where
### they have no key; a name of a command, panel, button or menu row arrives styled as a
### label, exactly as the program shows it.

## Panel kinds (the Areas page's list; the four Darodavuz lines are in help.ftl)

# Line on the Board panel.
help-layout-areas-panel-board = The position, with the engine's candidates and your marks and drawings. Click to play; turn the wheel to step through the game.
# Line on the Moves panel.
help-layout-areas-panel-moves = Every move of the line on the board, with what it cost and the engine's choice; Black on the left and White on the right where there is room.
# Line on the Candidates panel.
help-layout-areas-panel-candidates = The engine's best moves for the side to play, in a table.
# Line on the Comment panel.
help-layout-areas-panel-comment = The title and notes of the position, and the review's commentary.
# Line on the Tree panel.
help-layout-areas-panel-tree = Every move and variation of the game; click one to go there.
# Line on the Chart panel.
help-layout-areas-panel-chart = The score lead or the win rate across the whole game, with the findings under it.
# Line on the Tools panel.
help-layout-areas-panel-tools = What a click on the board does: play, set up stones, mark, draw, move stones or count.
# Line on the Summary panel.
help-layout-areas-panel-summary = How each player did, class by class.
# Line on the SGF Properties panel.
help-layout-areas-panel-properties = The record's own data for the current move, which you can edit.
# Line on the Game Info panel.
help-layout-areas-panel-game-info = The players, ranks, rules, komi, result and the other facts of the game.
# Line on the Engine Stats panel.
help-layout-areas-panel-engine-stats = What the engine is doing: its search speed, its queue and the work done.
# Line on the Move Controls panel.
help-layout-areas-panel-move-controls = Buttons to step through the game, play it out and walk the findings.
# Line on the Players panel.
help-layout-areas-panel-players = Both players' names, ranks and captures, with the side to play outlined.
# Line on the Blank panel.
help-layout-areas-panel-blank = Nothing yet: a new column or row starts blank until you choose its panel.

## Shared by the panel pages

# Heading of what the pointer does.
help-panels-mouse-heading = With the pointer
# Heading of the panel's right-click rows.
help-panels-menu-heading = The right-click menu
# Heading of where the panel sits.
help-panels-where-heading = Where it is
# Term of the rows every area's menu ends with.
help-panels-menu-common = Panel, Theme, Area
# Heading of the parts of what the panel draws.
help-panels-parts-heading = What it shows
# Step of adding a panel.
help-panels-add-right-click = Right-click the area where you want the panel.
# Step of adding a panel. $panel: the area menu's Panel submenu; $editor: the panel to choose.
help-panels-add-choose = Choose { $panel } › { $editor }. The area now shows that panel; choose again to change it.

## Board panel

# The lead, under the page title.
help-panels-board-lead = The Board panel shows the position with the engine's reading over it. It is where you play, step through the game and explore lines with the pointer.
# Caption of the live board.
help-panels-board-figure = A board you can try.
help-panels-board-shows-heading = What is on the board
help-panels-board-shows = The board follows the current position. What is drawn over the stones depends on the layers turned on for this board; the linked pages tell about each one.
help-panels-board-stones = Stones
# $theme, $stones, $last: the Theme submenu, its Stones submenu and its Last move heading.
help-panels-board-stones-text = The position after the current move. The last stone played is marked with a ring, unless you choose another mark under { $theme } › { $stones } › { $last }.
help-panels-board-markers = Candidate markers
help-panels-board-markers-text = The engine's candidates for the side to play: blue for its first choice, the others in the color of their mistake class, with the score change and the visits written inside.
help-panels-board-next = Next move
help-panels-board-next-text = A ring and a small triangle where the game went next.
help-panels-board-letters = Letters
help-panels-board-letters-text = Letters A, B, C… on the points of the game tree's other moves from this position, and a faint stone without a letter on the game's own next move. A click follows that branch.
help-panels-board-maps = Other layers
help-panels-board-maps-text = Ownership shading, policy, loss dots, dead stones, coordinates and move numbers, each turned on or off for this board alone.
help-panels-board-mouse-heading = With the pointer
help-panels-board-click = Click
help-panels-board-click-text = With the Play tool, a click plays a move for the side to play; a click on a candidate plays the engine's move. A click on a lettered point, or on a move the game already has, goes to that move instead of adding it again.
# $shift: the Shift key.
help-panels-board-shift-click = { $shift } and click a stone
help-panels-board-shift-click-text = With the Play tool, goes to the move that played that stone.
help-panels-board-wheel = Wheel
help-panels-board-wheel-text = One move per notch: down goes forward, up goes back.
help-panels-board-hover = Pointing
# $preview: the menu row that plays out a candidate's line.
help-panels-board-hover-text = A faint stone shows where a click would play. With { $preview } on, resting on a candidate plays out its line.
help-panels-board-middle = Middle-click a candidate
help-panels-board-middle-text = Adds the candidate's line to the game as a variation and goes to its end. Undo takes it back one move at a time.
help-panels-board-right = Right-click
help-panels-board-right-text = Opens the board's menu. It starts with rows for the candidate or stone under the pointer.
# $alt, $ctrl: the two keys that draw a region.
help-panels-board-alt-drag = { $alt } or { $ctrl } and drag
help-panels-board-alt-drag-text = Draws an analysis region, with any tool. Some Linux desktops keep Alt-drag for moving windows; Ctrl-drag works there.
# Tip. $tools: the Tools panel.
help-panels-board-tools-tip = Clicks and drags do what the tool chosen in the { $tools } panel does: play, set up, mark, draw or count. The wheel and the right-click menu work the same with every tool.
help-panels-board-buttons-heading = Board buttons
help-panels-board-buttons = Five buttons float in the board's corner: down the right edge when the area is wider than tall, along the top otherwise. They stay faint until the pointer is over them. A lit button means its layer is on for this board; a click turns it on or off.
help-panels-board-menu-heading = The board's right-click menu
help-panels-board-menu = The menu starts with rows about what you right-clicked, then the board's own rows, then the rows every area has. The defaults named here are those of a new board.
help-panels-board-menu-add-text = Opened on a candidate marker, this row names the candidate's point and adds its line as a middle click does. Elsewhere it is grayed.
help-panels-board-menu-go = Go to Move…
help-panels-board-menu-go-text = Opened on a stone played on the way to this position, goes to the move that played it.
help-panels-board-menu-text-text = Chooses what each slot of the candidate markers says. Shared by every board.
# $highest: the last number; $all: the sign of no limit; $default: how it starts.
help-panels-board-menu-count-text = How many candidates are marked, best first: from 1 to { $highest }, or { $all } for all. { $default } by default.
# $highest: the last number before no limit; $all: the sign of no limit; $default: how it starts.
help-panels-board-menu-threshold-text = The most points a candidate may lose and still be marked: from 0 to { $highest }, or { $all } for no limit. { $default } by default.
# $lowest, $highest, $default: percentages.
help-panels-board-menu-min-visits-text = The smallest share of the position's visits a marked candidate needs: from { $lowest } (all) to { $highest }. { $default } by default. These three rows are shared by every board, and the next move is marked even where they would leave it out.
# $highest: the most numbered moves; $all: every move; $default: how it starts.
help-panels-board-menu-numbers-text = Numbers the last moves on this board: 0 for none, 1 to { $highest }, or { $all } for every move. { $default } by default.
help-panels-board-menu-layers = Layers
help-panels-board-menu-layers-text = Candidates, Ownership, Policy, Loss Dots, Engine's Dead Stones, Coordinates and Variation Letters. Candidates, Coordinates and Variation Letters are on by default.
help-panels-board-menu-preview-text = Plays out a candidate's line once the pointer rests on it.
help-panels-board-menu-next-text = Marks where the game went next.
help-panels-board-menu-buttons-text = The five buttons in the board's corner.
help-panels-board-menu-orientation-text = Rotate View, Flip View and Reset View. They change how the board is shown, not the game.
# $theme: the Theme submenu, which holds this row.
help-panels-board-menu-margin-text = In the { $theme } submenu: how much of each side of the area is left empty around the board.
# $maximize, $focus: area commands; $help: the last row of the menu.
help-panels-board-menu-common-text = Choose another panel for the area; the background, board and stone theme; and the area's commands, such as { $maximize } and { $focus }. The last row, { $help }, opens this page.
# Tip on layers.
help-panels-board-per-board = Each board has its own layers. A layer's key acts on the board you last clicked in or reached with { $f6 }, or on the first board when the current area is another panel.
help-panels-board-where = In the standard layouts the Board sits at the left, under the Players strip and beside the Tools. Focus Mode gives it the whole window and hides the menu bar; Maximize Area gives any area the whole window.

## Moves panel

# The lead, under the page title.
help-panels-moves-lead = The Moves panel lists every move of the line on the board, from the first move to the end of the line.
# Paragraph on a row.
help-panels-moves-table = Each row shows the move's number, its stone and point, its name, how much the score changed, its share of the engine's visits and the engine's own choice. The current move is lit and framed. Moves of a branch are tinted amber with a small fork mark, and a tooltip on the number says so; a current move inside a branch is framed in amber.
# Paragraph. $best: the engine's choice column.
help-panels-moves-sides = Where the panel is wide enough, Black's moves stand on the left and White's on the right, each with its own { $best } column. Where it is narrow, each move has a row of its own.
# Paragraph. $either, $all: the findings filter's widest choices.
help-panels-moves-filter = The moves the findings filter picks out are tinted a dim purple, unless the filter is set to { $either } and { $all }. A player with { $all } tints that player's moves; a kind or a class tints only the moves it walks. The next of them after the board's move turns bright purple. Every row stays clickable.
# Bullet.
help-panels-moves-scroll = The list keeps the current move in the middle; scroll freely to look elsewhere.
# Bullet.
help-panels-moves-click = Click a row to go to that move.
# Bullet. $option: the menu row that marks the hovered move; $position: the row that shows its position.
help-panels-moves-hover = Pointing at a row marks its move on the board, numbered, with a heavy rim. With { $position } on, the board shows the position after the move instead; with { $option } off, it marks nothing.
# Bullet. $option: the menu row for a shape's help.
help-panels-moves-name = Pointing at a move's name also outlines its shape on the board. A click goes to the move and explains the name; with { $option } off, it only goes to the move.
# Bullet. $best: the engine's choice column.
help-panels-moves-best = Pointing at the { $best } column shows the engine's choice in place of the move, ringed in blue, with the difference it makes. A click goes to that choice as a branch from the move before; a click on its name also explains it.
# Paragraph on the panel's own rows.
help-panels-moves-menu = The panel's own rows stand above the rows every area has, and belong to this panel alone:
# Text of the shape help row.
help-panels-moves-menu-shape-text = A click on a move's name explains its shape. On by default.
# Text of the hovered move row.
help-panels-moves-menu-hover-moves-text = The move under the pointer is shown numbered on the board. On by default.
# Text of the hovered position row. $advanced: the name of the Advanced experience; $standard: "yes" when its layout's Moves panel starts with the row on; $fresh: "yes" when a newly chosen Moves panel does.
help-panels-moves-menu-hover-position-text = The board shows the position after the move under the pointer. It starts { $standard ->
        [yes] on
       *[no] off
    } in the Moves panel of the { $advanced } layout, and { $fresh ->
        [yes] on
       *[no] off
    } in a Moves panel you choose for an area.
# Tip.
help-panels-moves-guess = In guess mode the list stops at the move the board is on, so it never gives the next move away.
# Paragraph. $panel: the area menu's Panel submenu; $moves: this panel's name.
help-panels-moves-open = In the Advanced layout the panel stands right of the board, under the Summary and Candidates panels and above the Tree and the Comment. To show it in another area, right-click the area and choose { $panel } › { $moves }.

## Chart panel

# The lead, under the page title.
help-panels-chart-lead = The Chart panel draws the whole game as one line, so you can see where it turned, and go to any move with a click.
# Caption of the live chart.
help-panels-chart-figure = A chart you can try: click, drag and zoom.
# Terms of the chart's parts.
help-panels-chart-line = Line
help-panels-chart-line-text = The chosen measure at each move of the line on the board, from its first move to its end. Black is always up. A move without analysis leaves a gap; it is never drawn as zero.
help-panels-chart-shading = Shading
help-panels-chart-shading-text = Dark between the line and the middle where Black leads, light where White leads.
help-panels-chart-band = Uncertainty band
help-panels-chart-band-text = A faint band one standard deviation each way around the score line: the ± figure of the card. Shown with Score only.
help-panels-chart-phases = Phase lines
help-panels-chart-phases-text = Two thin upright lines where the opening ends and where the endgame begins, with the opening, midgame and endgame named between them.
# Body of the row whose term is the legend's Decided. $percent, $moves: when a stretch counts as decided.
help-panels-chart-decided-text = A violet wash in the strip over each stretch where one side held at least a { $percent }% chance of winning for { $moves } or more moves in a row.
help-panels-chart-cursor = Cursor
help-panels-chart-cursor-text = A white upright line at the move on the board.
help-panels-chart-washing = Analyzing wash
help-panels-chart-washing-text = A drifting wash over the moves the engine is reading right now. It stands still when animations are off in Settings.
help-panels-chart-strip = Findings strip
help-panels-chart-strip-text = Under the plot, Black's findings on the upper row and White's on the lower. A loss is a circle in the color of its class, bigger for a worse loss; a highlight is a gold diamond. A mark is hollow until the engine has gone over the move with its full budget, and filled after. The finding the board is at glows.
help-panels-chart-card = Card
# $position: the menu row that shows the hovered move's position.
help-panels-chart-card-text = Beside the pointer, a card gives the move, the score, the win rate, the area count and the loss, the plotted measure first; over the strip it names the finding. Meanwhile the board shows that move numbered, with a heavy rim; with { $position } on, it shows the position the move reached.
help-panels-chart-bar = Buttons, legend and evaluation
help-panels-chart-bar-text = Under the plot: the three measure buttons, the legend (Decided, a mark for each mistake class the findings reach, and Highlights; only the marks the findings filter keeps while it is set) and, at the right end, the score lead and win rate of the position on the board: a dash without analysis, hidden while you guess or play against the engine, as the whole chart is. In a narrow panel the legend takes a row of its own.
# Heading of the measures.
help-panels-chart-measures-heading = Measures
# Body of the Score row. $points: the least lead the scale reaches each way.
help-panels-chart-points-text = The score lead, Black's lead up and White's down. The scale reaches at least { $points } points each way and fits nearly every move of the game; a lead past it runs along the edge, with a small triangle where it leaves. When the chart is zoomed, the scale fits the stretch shown. Score is the measure a new chart shows.
help-panels-chart-winrate-text = Black's chance of winning, from 100% at the top to 0% at the bottom.
help-panels-chart-territory-text = The area count: Black's area rises from the bottom and White's, with komi, comes down from the top; the gap between them is still undecided.
# Terms of the pointer.
help-panels-chart-click = Click or drag
help-panels-chart-click-text = Goes to the move under the pointer; while you drag, the board follows.
help-panels-chart-strip-click = Click a mark
# $next: the command that walks the findings.
help-panels-chart-strip-click-text = Over the strip the pointer snaps to the nearest finding. A click goes to the move before it, where the question was, as { $next } does.
help-panels-chart-wheel = Wheel or pinch
# $moves: the fewest moves a zoomed chart shows.
help-panels-chart-wheel-text = Zooms in or out about the move under the pointer, down to { $moves } moves across. A zoomed chart scrolls to keep the current move in view.
help-panels-chart-pan = Sideways scroll
# $shift: the Shift key.
help-panels-chart-pan-text = A sideways scroll, or { $shift } with the wheel, moves a zoomed chart along the game.
help-panels-chart-double = Double-click
help-panels-chart-double-text = Shows the whole game again.
# Paragraph on the chart's own menu rows.
help-panels-chart-menu = Right-click the chart for its own rows, above the rows every area has. They belong to this chart alone. A new chart has every row on but the last.
# Texts of the chart's menu rows.
help-panels-chart-menu-measure-text = Score, Win rate or Area count, as the buttons choose. Score by default.
help-panels-chart-menu-band-text = The band around the score line; only with Score.
help-panels-chart-menu-phases-text = The opening, midgame and endgame lines.
help-panels-chart-menu-plot-text = The plot itself. Turn it off to keep only the strip.
help-panels-chart-menu-findings-text = The findings strip under the plot.
help-panels-chart-menu-x-text = The move numbers along the bottom.
help-panels-chart-menu-y-text = The gridlines, the values along the left and the corner labels.
help-panels-chart-menu-buttons-text = The three measure buttons at the bottom left.
help-panels-chart-menu-legend-text = The legend beside the buttons.
help-panels-chart-menu-eval-text = The score lead and win rate of the position on the board, at the bottom right.
help-panels-chart-menu-hover-moves-text = The move under the pointer is shown numbered on the board.
help-panels-chart-menu-hover-position-text = The board shows the position just after the move under the pointer instead of the position you are at. Off at first, so that moving across the chart leaves the board alone.
# Paragraph. $next: the command that walks the findings; $controls: the Move Controls panel.
help-panels-chart-filter = Right-click the findings strip instead for the findings filter: whose findings, and which kind or class. It is the same filter that { $next } and the { $controls } panel use.
# Paragraph on where the panel sits.
help-panels-chart-where = In the Simple and Advanced layouts the Chart stands at the top of the column right of the board.

## Darodavuz panels

# The lead, under the page title.
help-panels-graph-lead = The Darodavuz panels draw the engine's candidates for the position on the board, and the replies to each, as a map of lines you can explore with the pointer.
# Heading of the arrangements.
help-panels-graph-panels-heading = Four arrangements
# Paragraph on the four panels.
help-panels-graph-panels = Four panels draw the same map, each arranged its own way. Each area keeps its own map, so two of them can sit side by side.
# Term: the position the map starts from.
help-panels-graph-center = Center
help-panels-graph-center-text = The position on the board, labelled with the move that reached it, or Start at the beginning of the game.
# Term: the candidates.
help-panels-graph-discs = Candidate discs
help-panels-graph-discs-text = The candidates of each level. A disc's size follows its share of the visits. Its rim has the color of its mistake class, blue for the engine's first choice, and a ring in the color of the player who would play it. The score it loses is written below.
# Term: the rest of each line.
help-panels-graph-line-stones = Line stones
help-panels-graph-line-stones-text = Past the last level, each line goes on as the engine's best moves, drawn as small stones.
# Term: moves that several lines share.
help-panels-graph-merged = Shared moves
help-panels-graph-merged-text = A move that several lines reach is drawn once, with a link from each line. A link that several lines share is drawn wider.
# Body of the row whose term is the panel's waiting note.
help-panels-graph-waiting-text = Shown while the analyses the map needs are still coming. When the engine is not reading, the note says why instead; while you guess moves or play against the engine, it says that the map is hidden.
# Paragraph on the move colours.
help-panels-graph-colors = Each move of a line has a color by how far it is from the position on the board. The move's disc, the links into it and its ring when the line is played on the board all share that color.
# Term of a move-colour row. $n: how far the move is from the position on the board.
help-panels-graph-ply = { $n ->
    [1] First move
    [2] Second move
    [3] Third move
    [4] Fourth move
   *[other] Fifth move
}
# Text of the first move-colour row.
help-panels-graph-ply-first = The candidates for the position on the board.
# Text of the later move-colour rows.
help-panels-graph-ply-later = The moves that far into each line.
# Pointer rows.
help-panels-graph-hover = Point at a node
help-panels-graph-hover-text = Lights the node's line and plays it out on every board. Pointing at a link lights the line through it.
help-panels-graph-click = Click a node
help-panels-graph-click-text = Adds the node's line to the game as a variation and goes to its end.
help-panels-graph-drag = Drag
help-panels-graph-drag-text = Dragging the background pans the map. Dragging a node moves it, and it stays where you leave it; on Darodavuz Board it goes back to its point.
help-panels-graph-wheel = Wheel or pinch
help-panels-graph-wheel-text = Zooms in or out about the pointer.
help-panels-graph-double = Double-click
help-panels-graph-double-text = A double-click on the background fits the map to the panel again and lets go of every node you moved.
# Paragraph on the map's own menu rows.
help-panels-graph-menu = The map's own rows stand above the rows every area has. They belong to this map alone, and a new map starts with the values below.
# Texts of the menu rows; the page adds each row's default and range.
help-panels-graph-first-text = The most candidates shown for the position on the board.
help-panels-graph-second-text = The most replies shown to each of those candidates; 0 leaves out this level and the next.
help-panels-graph-third-text = The most candidates shown after each reply; 0 leaves out this level.
help-panels-graph-threshold-text = A candidate that loses more points than this is left out. Each level's best move is always kept.
help-panels-graph-length-text = How many moves from the position on the board each line runs to.
help-panels-graph-pull-text = Darodavuz Nodes only: tugs each move toward its point on the board, so branches group by corner.
help-panels-graph-stones-text = Darodavuz Board only: draws the stones of the position faintly under the map.
help-panels-graph-zoom-text = Darodavuz Board only: fits the view to the map's moves; off, the whole board shows.
help-panels-graph-reset-text = Fits the map to the panel again, as a double-click on the background does.
# Warning on engine work.
help-panels-graph-engine = A map on screen asks the engine for short searches of the positions its lines lead to. They come after the position on the board and ahead of the engine's background work, so a map slows a game review down.
# Tip on where the panels sit.
help-panels-graph-tip = The Advanced layout puts Darodavuz Board and Darodavuz Graph side by side under the Tree and the Comment. A map reads best in a tall area.

## Summary panel

# The lead, under the page title.
help-panels-summary-lead = The Summary panel sums up how each player did over the game: an accuracy figure, the mean loss per move, and how many moves fell in each mistake class.
# Heading of the panel's rows.
help-panels-summary-view-heading = The summary
# Term: the players' names.
help-panels-summary-names = Names
# Text of the Names row.
help-panels-summary-names-text = The players' names from the game record, with their ranks, or Black and White when the record has none. They wrap when the panel is narrow; a name that still has no room ends in an ellipsis, and resting the pointer on it shows it whole.
# Text of the Accuracy row.
help-panels-summary-accuracy-text = A figure out of 100, not a percentage: 100 means no points lost, and one point of weighted loss per move gives 75, as in KaTrain. A tooltip explains it. A dash shows while the player has no analyzed move.
# Text of the Mean loss row.
help-panels-summary-mean-loss-text = The points the player gave away per move, on average.
# Term: the class rows.
help-panels-summary-classes = Class rows
# Text of the class rows.
help-panels-summary-classes-text = One row per mistake class, from Best at the top to Blunder at the bottom: a disc in the class's color with its name, then Black's count and White's.
# Paragraph. $moves: the Moves panel's name.
help-panels-summary-filter = Click a count to set the findings filter to that player's moves of that class. The other counts turn gray but stay clickable, and the { $moves } panel, the chart's marks and the findings walk follow the filter. The chosen count then shows which of its moves the board is on, out of how many, between arrows to the previous and the next; a dash shows when the board is on none of them. Click another count to switch the filter, or the same count again to clear it.
# Paragraph.
help-panels-summary-counted = The counts cover the main line only, and only the moves where both the move and the position before it have analysis.
# Paragraph.
help-panels-summary-empty = Until a move and the one before it have analysis, the panel says that the engine is reading the game, or why the engine is not at work, as the Candidates panel does.
# Paragraph. $panel: the area menu's Panel submenu; $summary: this panel's name.
help-panels-summary-where = In the Advanced layout the panel stands right of the board, under the Chart and beside the Candidates panel. To show it in another area, right-click the area and choose { $panel } › { $summary }.

## Candidates panel

help-panels-candidates-lead = The Candidates panel lists the engine's candidate moves for the player whose turn it is, strongest first, each with the figures behind it.
help-panels-candidates-columns-heading = The table
help-panels-candidates-columns = A line over the table names the side to move, or how far Black has got in placing a free handicap. The table holds exactly the candidates the first board marks, in the engine's order and as many as there are markers; while that board's candidate markers are off, a note says so in the table's place. The first five columns always show; the others join, in the order below, as the panel grows wide enough.
# $option: the panel's menu row that opens a shape's help.
help-panels-candidates-move-text = The candidate's point, after a dot in the color of its mistake class, and the name of the shape it makes. Click the name to preview the move as a click on the row does and to open what the name means; rest the pointer on the name to outline the stones it concerns. With { $option } off in the panel's right-click menu, a click on a name only previews the move.
help-panels-candidates-loss-text = How many points the move would change the mover's score by, against the engine's reading of the position: −0.8 means 0.8 points given away. Even the top row may show a small figure.
help-panels-candidates-winrate-text = The side to move's chance of winning after the move. The heading carries that side's letter: "B win%" when Black is to play, "W win%" when White is.
help-panels-candidates-score-text = The side to move's score lead after the move, the heading named the same way ("B lead" or "W lead"). The chart writes the same lead as "B+" or "W+".
help-panels-candidates-visits-text = The move's share of all the visits spent on the candidates.
# $from: the visit count from which counts are shortened.
help-panels-candidates-count-text = The visit count, drawn faint right of the share, and shortened from { $from } visits on ("12.3k"). It is the first column to go when the panel is narrow; the share stays.
help-panels-candidates-prior-text = How likely the engine's network judged the move before any search.
help-panels-candidates-rows = The top row carries a tint of the accent color and the other rows alternate stripes. Pointing at a candidate on the board lights its row.
help-panels-candidates-hover = Point at a row
# $option: the panel's menu row that shows the hovered move.
help-panels-candidates-hover-text = The board shows that candidate alone: its marker and figures stay and every other candidate's marker goes. With { $option } off in the panel's right-click menu, the board does not change.
help-panels-candidates-click = Click or double-click a row
help-panels-candidates-click-text = A click shows the move on the board as resting the pointer does, and holds it there until the next click or move, without adding anything to the game. A double-click plays the move and goes to the new position, or goes to it when the game already holds that move.
help-panels-candidates-header = Point at the header
help-panels-candidates-header-text = A reminder shows that the engine orders its candidates by visits, not by win rate.
help-panels-candidates-empty = Until the engine has candidates for the position, the panel says why: it is waiting; analysis is stopped, with the key that starts it; the engine is starting; or the engine stopped or none is set up, with a button to retry or to set one up. The Darodavuz panels, the Chart and the Summary show the same states. In guess mode the table stays hidden until you have guessed, and it is hidden while you play against the engine.
help-panels-candidates-menu = A right-click on the panel offers rows of its own, for this panel only, above the rows every area's menu has.
help-panels-candidates-menu-shape-text = A click on a shape's name also opens what the name means. On at first.
help-panels-candidates-menu-hover-text = The board shows only the candidate under the pointer, or the one clicked. On at first.
# $panel: the area menu's Panel submenu; $candidates: this panel's name.
help-panels-candidates-where = In the Advanced layout the panel stands right of the board, under the Chart and beside the Summary. To show it in another area, right-click the area and choose { $panel } › { $candidates }.

## Comment panel

help-panels-comment-lead = The Comment panel holds your title and note for the position on the board. Both are saved with the game in its SGF file.
help-panels-comment-parts-heading = What the panel shows
help-panels-comment-title = Title box
help-panels-comment-title-text = A short name for the position, such as "Turning point". It is kept as the node's name (the SGF property N), which Find searches and other SGF programs show.
help-panels-comment-note = Note box
help-panels-comment-note-text = Your note on the move, of any length, kept as the node's comment (the SGF property C). The box takes the rest of the panel and scrolls its own text.
help-panels-comment-hint = Shortcut line
help-panels-comment-hint-text = While you type in the note, a line under it reminds you that letter shortcuts are off and that Esc leaves the box.
# $label: the heading the panel puts over the review's text.
help-panels-comment-review = { $label }
help-panels-comment-review-text = Commentary another review program, such as KaTrain, wrote into the file. It is shown but cannot be edited, and your edits to the note leave it untouched.
help-panels-comment-saving-heading = When your words are written
# $undo: the Undo key.
help-panels-comment-saving-note = The note goes into the game as you type; a sentence typed without long pauses is undone as one step with { $undo }.
help-panels-comment-saving-title = The title is written when you leave its box, by a click elsewhere or with Tab, Enter or Esc. Spaces at both ends are trimmed, and an empty title removes the node's name.
help-panels-comment-saving-move = Going to another position first writes what the boxes hold to the position you typed it on, never to the new one.
help-panels-comment-saving-save = Saving first writes what is in the boxes, so the file always holds what you see.
help-panels-comment-keys-heading = Keys while you type
# $cmd: the command key (Ctrl, or Cmd on a Mac); $esc: the Esc key.
help-panels-comment-keys = While a box has the keyboard, letters, the arrows and Space go into the box instead of stepping through the game, even with { $cmd } held. Other shortcuts with { $cmd } or Alt, and the function keys, keep working. { $esc } leaves the box and does nothing more.
help-panels-comment-menu = A right-click on a box offers the usual editing rows, Cut and Paste among them, above the rows every area's menu has.
help-panels-comment-place-heading = Where it is
# $tree, $moves: panel names.
help-panels-comment-place = In the Advanced layout the Comment panel stands right of the board, beside the { $tree } panel and under the { $moves } panel.
# $next, $prev: the keys of the next and previous comment commands.
help-panels-comment-tip = { $next } and { $prev } jump to the next and the previous position with a note, so a commented game reads like a lesson.

## Tree panel

help-panels-tree-lead = The Tree panel is a map of the whole game: every move of every variation is a small disc, the position on the board is framed, and a click on a disc goes there.
help-panels-tree-reading-heading = Reading the tree
help-panels-tree-disc = Disc
help-panels-tree-disc-text = One move, in the color of the stone played. Rest the pointer on it to see the move's number, its point and the position's title. The first disc, the start of the game, is gray, and so is a position that only adds stones without playing a move.
help-panels-tree-rows = Rows
help-panels-tree-rows-text = The game's own moves run along the top row. Each variation takes a row below the move it branches from, and the one that branches latest sits nearest the top, which keeps the tree low.
help-panels-tree-ring = Ring
help-panels-tree-ring-text = A move that lost enough to count as a loss is ringed in the color of its class, the color of its dot on the board; other moves have a thin plain ring. Guess mode leaves the rings off the moves you are asked to guess.
help-panels-tree-note = Note dot
help-panels-tree-note-text = The position has a title or a note in the Comment panel.
help-panels-tree-current = Frame
help-panels-tree-current-text = Marks the position on the board. When you move with the keys, on the board or on the chart, the tree scrolls to keep that disc in the middle.
help-panels-tree-plus = Plus sign
help-panels-tree-plus-text = The moves after this one are hidden. A double-click on the disc, or Expand in its right-click menu, shows them again.
help-panels-tree-match = Halo
# $find: the Find command.
help-panels-tree-match-text = While { $find } has results, every match wears a halo and every other disc is dimmed; the match the find bar stands on has a filled halo.
help-panels-tree-lines = Lines
# $setting: the Theme tab's setting of the lines' shape.
help-panels-tree-lines-text = Each line joins a move to the move before it. The line through the position on the board, from the start of the game to where Forward and End lead, is heavier and in the accent color. The lines' shape is the { $setting } setting on the Theme tab of Settings: curved, right-angled, straight or angled.
help-panels-tree-using-heading = Moving around
help-panels-tree-using-click = A click on a disc goes to that position, the moment the button goes down.
help-panels-tree-using-drag = Press on a disc and drag across the tree: the board follows every disc the pointer passes, a quick way to scrub through a line. Press on empty space instead to drag the tree itself, like a map.
help-panels-tree-using-double = A double-click on a disc hides the moves its Collapse row hides; a double-click on a disc with a plus shows them again.
help-panels-tree-using-scroll = The mouse wheel scrolls the tree; over the tree it does not change the move as it does over the board.
help-panels-tree-using-keys = These keys work wherever the pointer is. Next Branch and Previous Branch switch between the variations at the fork behind the move, in the order the tree lists them.
help-panels-tree-menu-heading = The right-click menu
help-panels-tree-menu = A right-click on a disc gives these rows, under a line naming the disc's move. Rows that can do nothing for that disc are grayed rather than hidden, so the menu keeps its shape; under them come the area's own rows, as on every panel. A right-click on empty space gives only the color rows, the orientation and the area's rows.
help-panels-tree-menu-collapse = Hides or shows the variations after the move. On the main line it hides the variations that branch from this move, and the main line runs on past it; in a variation it hides everything after the move, the rest of the variation and every branch under it. Grayed where there is nothing to hide. A collapsed move carries a plus, and a double-click does the same as this row. Collapsing changes only the view: it is not an edit, it is not saved, and it is forgotten when another game opens.
help-panels-tree-menu-promote = Makes this variation the game's own line at every fork on the way back to the start (a fork is a move with more than one continuation).
help-panels-tree-menu-prune = Deletes every other variation at this fork and keeps this one.
help-panels-tree-menu-clipboard = Copy puts this move and everything after it on the clipboard as SGF; Cut does the same and deletes them. Paste adds the SGF on the clipboard as a new variation from this move.
help-panels-tree-menu-delete = Delete this move and everything after it.
help-panels-tree-menu-colors = Which rings are colored: the losses alone, as at first, or the good moves as well, so that the tree shows every class.
# $horizontal, $vertical, $auto: the three choices.
help-panels-tree-menu-orientation = The moves run across ({ $horizontal }) or down ({ $vertical }). { $auto }, the first choice, runs them down in an area taller than it is wide.
# $undo: the Undo key.
help-panels-tree-caution = Delete Branch, Delete Other Variations and Cut Branch remove moves from the game. Each is a single step that { $undo } takes back.
help-panels-tree-place-heading = Where it is
# $moves: the Moves panel's name.
help-panels-tree-place = In the Advanced layout the tree stands right of the board, beside the Comment panel, under the { $moves } panel and above Darodavuz Board and Darodavuz Graph. The color rows and the orientation belong to each Tree area, so two trees can be set differently; the collapsed moves are the same in every Tree area.

## Tools panel

help-panels-tools-lead = The Tools panel is the shelf of editing tools beside the board. Its lit button is the tool in hand, which decides what a left click on the board does.
# $columns: the most buttons in a row.
help-panels-tools-layout = The tools come in groups from top to bottom. The shelf puts as many buttons side by side as its width allows, { $columns } at most, and scrolls when the window is too short.
help-panels-tools-stones-heading = Moves and stones
help-panels-tools-count-heading = Counting
help-panels-tools-marks-heading = Marks
help-panels-tools-symbols-text = A click or a drag places a triangle, square, circle or cross; starting on a mark already there removes it. A point holds one mark.
help-panels-tools-label-box = Label text
help-panels-tools-label-box-text = The text the Label tool places next. After each label it moves on, A to B and 1 to 2; a key that is no shortcut sets it too.
help-panels-tools-draw-heading = Drawing
help-panels-tools-colors = Colors
help-panels-tools-colors-text = Click a swatch to draw in its color; double-click or right-click it to change, copy or delete it, or to reset the palette. The button under the swatches picks any color, and the colors you drew with lately stay above it. Picking a color while another tool is in hand takes up the last drawing tool.
help-panels-tools-region-heading = Regions
help-panels-tools-transform-heading = Flipping and turning stones
# $keys: the five keys of the buttons below, as key caps.
help-panels-tools-transform = These buttons edit the game: they change the stones inside a region, or on the whole board while no region is drawn. While the Move tool is in hand and a region is drawn, the keys { $keys } do the same. To turn only the view, use the board's Orientation submenu.
help-panels-tools-keys-heading = Keys for the tools
help-panels-tools-keys = Esc puts down the tool in hand and takes up Play again, except from the Count tool, where it goes back to the tool held before. The KaTrain preset, the first one, gives keys to the region tools only; the Sabaki and CGoban 3 presets bind several others. Give any tool a key of your own on the Shortcuts tab of Settings; the Keyboard Shortcuts window lists the keys in force.
help-panels-tools-place-heading = Where it is
# $board: the Board panel's name.
help-panels-tools-place = In the Advanced layout the shelf is a narrow column left of the { $board } panel. Its width is fixed, so it keeps its size when the window changes size.

## SGF Properties panel

# $panel: the area menu's Panel submenu; $properties: this panel's name.
help-panels-properties-open = The Simple and Advanced layouts do not show this panel (the Developer layout does). To show it, right-click any area and choose { $panel } › { $properties }.
help-panels-properties-lead = The SGF Properties panel lists every SGF property of the position on the board exactly as the file keeps it, and lets you edit them one at a time.
help-panels-properties-row-heading = Each row
help-panels-properties-key = Key
help-panels-properties-key-text = The property's identifier in the file: B for a black move, C for the comment, KM for komi. A warning sign on the key marks a property that takes one value but holds several.
help-panels-properties-name = Name
help-panels-properties-name-text = The name the SGF standard gives the property, or "unknown" for one the standard does not define; rest the pointer on it for the kind of value it takes. A narrow panel leaves this column out, and the key then shows the name and the kind on hover.
help-panels-properties-value = Value
help-panels-properties-value-text = An editor suited to the kind of value, listed under the next heading. A property with several values has one row per value.
help-panels-properties-buttons = Buttons
help-panels-properties-buttons-text = The bin deletes the whole property; the plus adds a value to a property that holds a list; the minus beside a value removes that value.
help-panels-properties-editors-heading = Editors
help-panels-properties-number = Numbers
help-panels-properties-number-text = A box you drag, or click and type into.
help-panels-properties-choice = Emphasis and color
help-panels-properties-choice-text = Two buttons: normal or emphasized, Black or White.
help-panels-properties-text = Text
help-panels-properties-text-text = A text box, two lines tall for comments.
help-panels-properties-point = Points
help-panels-properties-point-text = The two letters the file uses, then the board coordinate, such as D4.
help-panels-properties-flag = Flags
help-panels-properties-flag-text = A checkbox; clearing it removes the property.
help-panels-properties-bad = A warning sign
help-panels-properties-bad-text = The value does not read as its kind, such as a komi that is not a number. It shows as plain text; rest the pointer on the sign to see why.
help-panels-properties-locked-heading = What is shown but not edited
help-panels-properties-locked = Moves (B, W) and setup stones (AB, AW, AE) show without an edit box: edit them on the board. The program's name (AP), the text encoding (CA) and Moriv.AI's saved analysis (MVA, MVN) are written anew by every save; of the analysis only its size is shown.
help-panels-properties-add-heading = Adding a property
# $add: the header's button.
help-panels-properties-add-open = Click { $add } in the header.
# $add: the button beside the box.
help-panels-properties-add-type = Type the identifier in capital letters, such as GC, and click { $add }, or pick it from the list that opens while you type. When the position has that property already, the keyboard goes to its value instead.
help-panels-properties-add-fill = Fill in the value. The property is written when you leave the box; naming it and filling it in undo together, as one step.
help-panels-properties-when-heading = When edits are written
# $undo: the Undo key.
help-panels-properties-when = A typed value is written when you leave its box or press Enter, a drag when you let go, a choice when you click it. Each is one step that { $undo } takes back. Moving to another position, saving and undoing first write whatever the boxes hold.
help-panels-properties-refused = Some edits are refused, such as a new board size once the game has moves. A warning says so, the box keeps what you typed, and the file keeps its old value.
help-panels-properties-source-heading = Games from other formats
help-panels-properties-source = A game opened from a GIB, NGF or UGF file has a Source record section under the properties: what the imported file said about this position, each field with the line it stood on and the SGF property it became. The section is read-only, and goes once the game is saved as SGF.

## Game Info panel

help-panels-game-info-lead = The Game Info panel edits the game's record: the players and their ranks, the result, the date, the event, the komi and the rules.
# $window: the Game Info command; $key: its key; $panel: the area menu's Panel submenu; $info: this panel's name.
help-panels-game-info-open = The same editor is also a window, which { $window } ({ $key }) opens and closes. To have it in the layout instead, right-click an area and choose { $panel } › { $info }. The window and every Game Info area share one set of changes not yet applied.
help-panels-game-info-fields-heading = The fields
help-panels-game-info-fields = Every field is a property of the game's first position, which the SGF Properties panel shows as well.
help-panels-game-info-players-text = The players' names (PB, PW) and ranks (BR, WR).
help-panels-game-info-result-text = The result written the SGF way, such as "B+3.5" or "W+R" (RE).
help-panels-game-info-about-text = When and where the game was played, and its name (DT, EV, PC, GN).
# $lowest, $highest: the komi's range.
help-panels-game-info-komi-text = Set by dragging or typing, from { $lowest } to { $highest } (KM). Dragging and the arrow keys step through the komi values the rules use: whole points under New Zealand and Ing rules, values ending in a half point under the others. A typed value stays exactly as typed.
help-panels-game-info-rules-text = Japanese, Chinese, Korean, AGA, Tromp-Taylor, New Zealand, Stone scoring or Ing (RU). A game that carries rules of its own keeps them until you pick one here.
help-panels-game-info-apply-heading = Applying changes
help-panels-game-info-apply-edit = Change the fields. Nothing is written yet.
# $apply: the Apply button; $undo: the Undo key.
help-panels-game-info-apply-apply = Click { $apply }: every changed field is written at once, as a single step that { $undo } takes back. Spaces at both ends are trimmed, and a field left empty removes its property.
# $revert: the Revert button.
help-panels-game-info-apply-revert = Or click { $revert } to drop the changes and show what the game holds now.
help-panels-game-info-analysis = A new komi or new rules govern the analysis from then on; positions analyzed earlier keep their numbers until they are analyzed again.
help-panels-game-info-missing = Board size and handicap are not edited here. Other fields of the record, such as the game comment (GC), are edited in the SGF Properties panel on the first position of the game.
# $set: the Set Result from Count command.
help-panels-game-info-tip = After counting the final position with the Count tool, { $set } writes the count into Result.

## Engine Stats panel

help-panels-engine-stats-lead = The Engine Stats panel shows what KataGo is doing right now: how often it reports, how fast it searches, the traffic between it and Moriv.AI, and the process itself.
# $samples: readings a second; $trend: the seconds a trend line covers; $window: the seconds a rate is averaged over.
help-panels-engine-stats-sampling = The panel reads the engine { $samples } times a second. The line beside each rate covers that rate's last { $trend } seconds, and each rate is an average over the last { $window } { $window ->
    [one] second
   *[other] seconds
}. A dash stands for a figure the panel has no value for yet; such a figure is never shown as zero.
# $panel: the area menu's Panel submenu; $stats: this panel's name.
help-panels-engine-stats-open = The Simple and Advanced layouts do not show this panel (the Developer layout does). To show it, right-click any area and choose { $panel } › { $stats }. Once the engine is ready, the popover of the engine status icon shows a few of the same figures.
help-panels-engine-stats-reports-heading = Reports
help-panels-engine-stats-interval-text = The time between reports, as measured.
# $setting: the Analysis tab's setting.
help-panels-engine-stats-asked-text = The interval that was asked for: the { $setting } setting. A measured interval much longer than this means the engine struggles to keep up.
help-panels-engine-stats-rate-text = Reports a second.
help-panels-engine-stats-total-text = Every report so far, and how many of them came while a search was still running.
help-panels-engine-stats-throughput-heading = Throughput
help-panels-engine-stats-visits-rate-text = How many positions a second the engine reads, over all its searches. When it reads none, the row says it is idle.
help-panels-engine-stats-visits-text = The visits spent so far on all positions of the game, summed.
help-panels-engine-stats-traffic-heading = Traffic
help-panels-engine-stats-io-text = Bytes a second read from the engine and written to it.
help-panels-engine-stats-totals-text = Everything read and written so far, in bytes and in lines. The Unparsed lines row shows only when the engine wrote lines Moriv.AI could not read.
help-panels-engine-stats-queue-heading = Queue
help-panels-engine-stats-in-flight-text = Questions sent to the engine and not yet answered.
help-panels-engine-stats-queued-text = Work held back until the engine has room.
help-panels-engine-stats-positions-text = Positions being searched right now.
help-panels-engine-stats-process-heading = Process
help-panels-engine-stats-state-text = Whether the engine is starting, ready, restarting or has failed.
help-panels-engine-stats-life-text = How long the engine has been running, the memory it holds, and how many times it was restarted after stopping on its own.
help-panels-engine-stats-build-text = KataGo's version with the commit it was built from, and the name of the network it runs.
help-panels-engine-stats-tip = When analysis seems slow, Visits/s tells how fast the engine works, and In flight and Queued how much work waits for it. The engine's log, on the Logs tab of the Engine & Model window, tells more.

## Move Controls panel

help-panels-move-controls-lead = The Move Controls panel is a row of buttons along the bottom of the window: the moves on the left, the findings on the right.
help-panels-move-controls-moves-heading = The moves
help-panels-move-controls-box = Move box
help-panels-move-controls-box-text = Shows the move on the board. Drag it, or click it and type a number, to go to that move of the game's own line.
help-panels-move-controls-moves = On either side of the move box are the buttons for one move back and forward, ten moves back and forward, and the start and the end. After them comes Autoplay, lit while the game plays itself.
help-panels-move-controls-findings-heading = The findings
# $prev, $next: the two finding buttons.
help-panels-move-controls-findings = Past the divider, { $prev } and { $next } jump to the previous and the next finding; each arrow points at a ring like the marks of the findings strip. The findings box stands between them, and the filter after them.
help-panels-move-controls-count = Findings box
help-panels-move-controls-count-text = A reading such as "3/10" means the board shows finding 3 of the 10 the filter keeps. A dash in place of the first number means the board shows none of them; a dash alone means the game is not analyzed yet, so its findings are still to be found. Drag the box or type a number to go to that finding.
help-panels-move-controls-filter-text = The button shows the choice in force. Click it to choose whose moves count (both players' or one side's) and which kinds (losses, highlights or all, or every move of one class). It is the same filter as the Navigate menu's, the chart's findings strip's and the one the Summary's counts set: change it in one place and it changes everywhere.
# $prev, $next: the two finding buttons.
help-panels-move-controls-before = { $prev }, { $next } and the findings box land on the position before the finding, not after it. That position's analysis is the one that judges the move played from it, so the board shows the engine's candidates for the move about to be played, and the finding is the next move.
help-panels-move-controls-place-heading = Where it is
help-panels-move-controls-place = In every standard layout the row runs along the very bottom of the window, under the board and the panels beside it, and its height is fixed.

## Players panel

help-panels-players-lead = The Players panel is a strip showing both sides of the game: each player's stone, name and rank, and the stones that player has captured, with the side to move outlined.
help-panels-players-name = Name and rank
help-panels-players-name-text = Each player's name and rank as the game information holds them, which Game Info edits. A record that names nobody shows the sides as Black and White.
help-panels-players-clock = Clock
help-panels-players-clock-text = The time left after the player's latest move, when the record carries it (games from Go servers usually do). A number in brackets is the byo-yomi periods left, or the stones left of a Canadian period. A record without times shows no clock.
help-panels-players-captures = Captures
help-panels-players-captures-text = How many stones the player has taken off the board up to the position shown; stepping back lowers the count. Where the strip is too short to show both sides whole, each side shows the count alone, leaving the room to the names; rest the pointer on it to read what it counts.
help-panels-players-to-play-text = The outline marks the side to move in the position on the board, whether or not the record names the players.
help-panels-players-place = In every standard layout the strip runs across the top of the board, with a fixed height. In an area too narrow for both sides side by side but tall enough, the two sides are stacked.
