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
help-panels-board-markers-text = The engine's candidates for the side to play: blue for its first choice, the others in the colour of their mistake class, with the score change and the visits written inside.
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
help-panels-board-menu-add-text = Opened on a candidate marker, this row names the candidate's point and adds its line as a middle click does. Elsewhere it is greyed.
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
help-panels-board-per-board = Each board has its own layers. A layer's key acts on the board the pointer was last over, or on the first board when the pointer was last over another panel.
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
# Text of the hovered position row.
help-panels-moves-menu-hover-position-text = The board shows the position after the move under the pointer. Off by default.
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
help-panels-chart-strip-text = Under the plot, Black's findings on the upper row and White's on the lower. A loss is a circle in the colour of its class, bigger for a worse loss; a highlight is a gold diamond. A mark is hollow until the engine has gone over the move with its full budget, and filled after. The finding the board is at glows.
help-panels-chart-card = Card
# $position: the menu row that shows the hovered move's position.
help-panels-chart-card-text = Beside the pointer, a card gives the move, the score, the win rate, the area count and the loss, the plotted measure first; over the strip it names the finding. Meanwhile the board shows that move numbered, with a heavy rim; with { $position } on, it shows the position the move reached.
help-panels-chart-bar = Buttons, legend and evaluation
help-panels-chart-bar-text = Under the plot: the three measure buttons, the legend (Decided, a mark for each mistake class the findings reach, and Highlights; only the marks the findings filter keeps while it is set) and, at the right end, the score lead and win rate of the position on the board: a dash without analysis, hidden in guess mode. In a narrow panel the legend takes a row of its own.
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
help-panels-graph-discs-text = The candidates of each level. A disc's size follows its share of the visits. Its rim has the colour of its mistake class, blue for the engine's first choice, and a ring in the colour of the player who would play it. The score it loses is written below.
# Term: the rest of each line.
help-panels-graph-line-stones = Line stones
help-panels-graph-line-stones-text = Past the last level, each line goes on as the engine's best moves, drawn as small stones.
# Term: moves that several lines share.
help-panels-graph-merged = Shared moves
help-panels-graph-merged-text = A move that several lines reach is drawn once, with a link from each line. A link that several lines share is drawn wider.
# Body of the row whose term is the panel's waiting note.
help-panels-graph-waiting-text = Shown while the analyses the map needs are still coming. When the engine is not reading, the note says why instead; while you guess moves or play against the engine, it says that the map is hidden.
# Paragraph on the move colours.
help-panels-graph-colors = Each move of a line has a colour by how far it is from the position on the board. The move's disc, the links into it and its ring when the line is played on the board all share that colour.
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
help-panels-summary-names-text = The players' names from the game record, with their ranks, or Black and White when the record has none. They wrap when the panel is narrow.
# Text of the Accuracy row.
help-panels-summary-accuracy-text = A figure out of 100, not a percentage: 100 means no points lost, and one point of weighted loss per move gives 75, as in KaTrain. A tooltip explains it. A dash shows while the player has no analyzed move.
# Text of the Mean loss row.
help-panels-summary-mean-loss-text = The points the player gave away per move, on average.
# Term: the class rows.
help-panels-summary-classes = Class rows
# Text of the class rows.
help-panels-summary-classes-text = One row per mistake class, from Best at the top to Blunder at the bottom: a disc in the class's colour with its name, then Black's count and White's.
# Paragraph. $moves: the Moves panel's name.
help-panels-summary-filter = Click a count to set the findings filter to that player's moves of that class. The other counts turn gray but stay clickable, and the { $moves } panel, the chart's marks and the findings walk follow the filter. The chosen count then shows which of its moves the board is on, out of how many, between arrows to the previous and the next; a dash shows when the board is on none of them. Click another count to switch the filter, or the same count again to clear it.
# Paragraph.
help-panels-summary-counted = The counts cover the main line only, and only the moves where both the move and the position before it have analysis.
# Paragraph.
help-panels-summary-empty = Until a move and the one before it have analysis, the panel says that the engine is reading the game, or why the engine is not at work, as the Candidates panel does.
# Paragraph. $panel: the area menu's Panel submenu; $summary: this panel's name.
help-panels-summary-where = In the Advanced layout the panel stands right of the board, under the Chart and beside the Candidates panel. To show it in another area, right-click the area and choose { $panel } › { $summary }.
