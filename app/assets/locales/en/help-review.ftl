### Scenes: help
### Help › Reading the review: what the engine's figures mean and whose side each is from, the
### mistake classes, the findings, and the accuracy of the Summary panel.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, panel, column, tab or setting is that name as the screen shows it. All of these
### arrive already styled. The numbers are the built-in defaults.

## Scores, win rates and visits

# The lead, under the page title.
help-review-numbers-lead = For every position the engine gives a handful of figures: who is ahead and by how much, each side's chance of winning, and how much searching went into them. This page explains each one and from whose side it is seen.
# Heading of the part about the score lead.
help-review-numbers-score-heading = Score lead
# Paragraph: the score lead.
help-review-numbers-score = The score lead is the margin, in points and with komi counted, by which the engine expects the side ahead to win if both sides go on playing at the engine's own level. It carries the leader's letter: B+3.5 means Black is ahead by three and a half points. A lead of less than one twentieth of a point shows as Even.
# Heading of the part about the win rate.
help-review-numbers-winrate-heading = Win rate
# Paragraph: the win rate.
help-review-numbers-winrate = The win rate is the chance, as the engine judges it, that the leading side wins; it too carries the side's letter. It usually moves with the lead, but a small lead in a quiet endgame is nearly sure to win, while a large lead in an open fight is not.
# Heading of the part about sides.
help-review-numbers-side-heading = Whose side each number is from
# Paragraph introducing the sides.
help-review-numbers-side = Figures about a position name the side that leads; figures about a move are seen from the player who would play it:
# Bullet: the chart. $chart: the Chart panel.
help-review-numbers-side-position = The { $chart } always puts Black at the top.
# Bullet: the candidates. $candidates: the Candidates panel.
help-review-numbers-side-mover = In the { $candidates } panel the win rate and the score belong to the player to move, after the candidate is played: 60% there is 60% for the player who is choosing.
# Bullet: losses.
help-review-numbers-side-loss = Losses are always measured for the player who played the move, and the Change columns show them with a sign: −3.0 means the player gave away three points, +0.4 that the move turned out a little better than the engine first thought.
# Heading of the other figures.
help-review-numbers-more-heading = The other figures
# Term: sigma.
help-review-numbers-sigma = σ (sigma)
# Text of the sigma row.
help-review-numbers-sigma-text = How unsure the engine is of its score: one standard deviation of the estimate, written faintly after the lead, as in B+3.5 ±7.2. It is large while fights are unsettled and shrinks as the position settles.
# Text of the Visits row.
help-review-numbers-visits-text = How much search went into a position or a move. More visits mean a sounder figure; a candidate with only a handful is little more than a guess and is drawn small on the board. In the Candidates table, Visit % is the move's share of all the candidates' visits and Visits the plain number.
# Text of the Prior row.
help-review-numbers-prior-text = The model's instinct before any search: the share of its attention a move draws at first glance. A strong move with a small prior was found only by searching.
# Term: the rank.
help-review-numbers-rank = Rank
# Text of the Rank row.
help-review-numbers-rank-text = The engine's order of preference among its candidates, best first, which is also the order of the Candidates table. It goes by visits rather than by win rate, so the top candidate can have a slightly lower win rate than the second.
# Text of the Change row.
help-review-numbers-loss-text = How many points a move changes its player's score by, compared with the engine's view of the position where it was played. Points given away show as a negative number.
# Heading of the part about losses.
help-review-numbers-lost-heading = How a loss is measured
# Paragraph: a played move's loss.
help-review-numbers-lost = A played move's loss is the difference between the player's score before the move and the same player's score after it. The findings, the chart and the Summary need both positions analyzed. Until then the Moves panel uses the engine's view of that move among the candidates of the position before it; with neither, the loss shows as missing, never as zero.
# Paragraph: the candidates' losses. $candidates: the Candidates panel.
help-review-numbers-lost-candidate = The { $candidates } table compares every move with the engine's view of the position itself, so even the engine's first choice can show a small loss or gain when its search has shifted its opinion a little.
# Tip: early figures.
help-review-numbers-visits-tip = Figures are unsteady at first: while the engine is still searching a position, the lead and the losses can move by a point or two. A figure backed by many visits is the one to trust.
# Warning: rules and komi. $info: the Game Info panel.
help-review-numbers-rules = Every figure depends on the game's rules and komi, shown in the { $info } panel. Where the record has them wrong, fix them there; the analysis from then on uses the corrected values.

## Mistake classes

# The lead, under the page title.
help-review-classes-lead = Every analyzed move falls into one of six classes by the points it lost, from Best to Blunder. Its class gives the move its color everywhere in Moriv.AI.
# Heading of the built-in classes.
help-review-classes-default-heading = The classes as they come
# Paragraph introducing the classes.
help-review-classes-default = A class holds the moves that lost at least its own threshold and less than the threshold of the next worse class:
# Text of the Best row.
help-review-classes-best = Lost less than half a point: the engine's move, or one as good.
# Text of the Good row.
help-review-classes-good = Lost half a point to one and a half.
# Text of the Minor row.
help-review-classes-slight = Lost one and a half to three points.
# Text of the Inaccuracy row.
help-review-classes-inaccuracy = Lost three to six points.
# Text of the Mistake row.
help-review-classes-mistake = Lost six to twelve points.
# Text of the Blunder row.
help-review-classes-blunder = Lost twelve points or more.
# Paragraph: the edges of the classes.
help-review-classes-edge = A loss exactly equal to a threshold falls in that threshold's class, and a move that gained points is Best.
# Heading of where the classes show.
help-review-classes-where-heading = Where you see them
# Bullet: the board.
help-review-classes-where-board = On the board each candidate takes the color of the class it would fall in, except the engine's own choice, which is blue. Loss dots color the moves already played.
# Bullet: the tables. $candidates, $moves: the two panels.
help-review-classes-where-panels = The { $candidates } table and the { $moves } panel put a dot of the class color beside each move.
# Bullet: the tree. $tree: the Tree panel.
help-review-classes-where-tree = The { $tree } rings each loss in its class color.
# Bullet: the chart. $chart: the Chart panel.
help-review-classes-where-chart = The findings strip under the { $chart } marks every loss with a dot of its class color, larger for worse losses.
# Bullet: the summary. $summary: the Summary panel.
help-review-classes-where-summary = The { $summary } counts each player's moves in every class.
# Heading of the part about changing the classes.
help-review-classes-change-heading = Changing them
# Step: where. $settings: the Settings command's place in the menus; $tab: the tab; $scale: the section.
help-review-classes-change-open = Open { $settings } and, on the { $tab } tab, find { $scale }.
# Step: names. $column: the column's heading.
help-review-classes-change-name = Type a new name in the { $column } column to rename a class. Clear the name to bring back the built-in name in your language.
# Step: thresholds. $column: the column's heading.
help-review-classes-change-threshold = Drag or type in the { $column } column to change a class's threshold: the smallest loss the class holds.
# Step: colors. $column: the column's heading.
help-review-classes-change-color = Click the swatch in the { $column } column to pick another color, or type the color's hex code.
# Paragraph: changes apply at once.
help-review-classes-change-now = Changes apply at once and everywhere: the board, the panels, the chart and the counts are all drawn again with the new scale.
# Tip: Mistake and losses. $inaccuracy: the Inaccuracy class; $only: the re-analyze window's option.
help-review-classes-mistakes = The word Mistake names one class only. Any move that lost points is a loss, whatever its class: that is what the findings filter's losses mean. The re-analyze window's { $only } option takes the { $inaccuracy } class or worse.
# Warning: the number of classes.
help-review-classes-extra = The window has no button to add or remove a class. A settings file with more classes still works, and the extra classes show as Class 7 and onwards.

## Findings

# The lead, under the page title.
help-review-findings-lead = Findings are the moves worth a second look: the costliest losses, and the highlights where a player found the engine's move when it mattered. Next Finding, the findings strip and the counter in Move Controls all step through them.
# Heading of the part about losses.
help-review-findings-mistakes-heading = Which losses are chosen
# Paragraph: how losses are chosen. $wanted, $floor: the two settings.
help-review-findings-mistakes = The review first takes only the worst class and keeps every move in it. While it has fewer findings than { $wanted } asks for, it lowers the bar one class at a time and looks again, stopping at the class { $floor } names.
# Paragraph: why.
help-review-findings-mistakes-why = So a clean game still offers something to look at, and a wild game does not bury the few moves that decided it among dozens of small ones.
# Heading of the part about highlights.
help-review-findings-highlights-heading = Highlights
# Paragraph: what a highlight is.
help-review-findings-highlights = A highlight is a move that matched the engine's first choice where that move was hard to find. There are two kinds:
# Term: the only move.
help-review-findings-only = Only move
# Text of the Only move row. $margin: the setting.
help-review-findings-only-text = The engine's second-best move fell short by at least { $margin }: every other move lost heavily.
# Term: the hard-to-see move.
help-review-findings-prior = Hard to see
# Text of the Hard to see row. $rank: the setting.
help-review-findings-prior-text = The model's first instinct put at least as many other moves ahead of it as { $rank } says: search found the move, not instinct.
# Paragraph: a move can be both.
help-review-findings-both = A move can be a loss and a highlight at once; the findings strip then shows it as a highlight.
# Heading of the part about confidence.
help-review-findings-confidence-heading = How sure a finding is
# Paragraph: hollow marks. $verify: the Verify Findings command.
help-review-findings-confidence = A finding is only as sure as the searches of its move and of the position before it. While either had fewer visits than the full search, its mark on the findings strip is hollow. { $verify } gives every finding and the position before it the full search and fills the marks; it also runs by itself whenever the engine has nothing else to do.
# Heading of the part about where findings show.
help-review-findings-where-heading = Where you see them
# Paragraph: the findings strip. $chart: the Chart panel; $key: the key of Next Finding.
help-review-findings-where = The strip under the { $chart } shows every finding: a circle in the class color for a loss, a gold diamond for a highlight, Black's marks on the top row and White's on the bottom row. Click a mark to go to the position before that move; { $key } goes to the next finding.
# Heading of the settings.
help-review-findings-settings-heading = Settings
# Paragraph: where the settings are. $settings: the Settings command's place in the menus; $tab: the tab; $heading: the section.
help-review-findings-settings = You set findings and highlights in { $settings }, on the { $tab } tab, under { $heading }:
# Text of the Findings wanted row.
help-review-findings-wanted-text = How many findings the review tries to reach before it stops lowering the bar. 10 by default.
# Text of the Lowest class considered row.
help-review-findings-floor-text = The mildest class the review may take in. Minor by default.
# Text of the only-move margin row.
help-review-findings-margin-text = How many points the best move must lead the engine's second choice by to count as the only move. 3 points by default.
# Text of the surprise rank row.
help-review-findings-rank-text = How low the model's first instinct must rank a best move for it to count as hard to see: 5 by default, where 0 is the engine's favorite.
# Warning: findings follow the line.
help-review-findings-line = Findings are worked out along the line on the board, from the first move to the end of the current branch. Moves of other variations become findings only when you go into those variations.

## Accuracy and the summary

# The lead, under the page title. $summary: the Summary panel.
help-review-accuracy-lead = The { $summary } panel sums up the review for each player: an accuracy figure, the mean loss per move, and how many of the player's moves fell in each class.
# Heading of the part about accuracy.
help-review-accuracy-figure-heading = Accuracy
# Paragraph: the accuracy formula.
help-review-accuracy-figure = Accuracy turns a player's average loss per move into a figure from 0 to 100. A game without a loss scores 100, and every point of average loss per move takes away a quarter of what is left: one point gives 75, two about 56. The formula is KaTrain's, so the two programs' figures can be compared.
# Paragraph: the weights.
help-review-accuracy-weights = The average is weighted. A move played where the engine's candidates differed widely, so that the choice really mattered, weighs more than one where nearly anything would do, and a big loss always counts in full.
# Paragraph: the mean loss. $mean: the row's name.
help-review-accuracy-mean = The { $mean } row under the accuracy is the plain average of the points given away per move, every move counted the same; that is why it can differ from the weighted figure behind the accuracy.
# Heading of the part about what is counted.
help-review-accuracy-counted-heading = What is counted
# Bullet: the main line.
help-review-accuracy-counted-main = Only the game's main line, whichever line the board is on: variations are for exploring, not part of the game.
# Bullet: analysis on both sides.
help-review-accuracy-counted-both = A move counts only once both it and the position before it have analysis. The figures grow as the engine works through the game, and a player with no counted move shows a dash.
# Bullet: gains.
help-review-accuracy-counted-gain = A move that gained points counts as a loss of nothing.
# Heading of the part about the class counts.
help-review-accuracy-counts-heading = The class counts
# Paragraph: the counts.
help-review-accuracy-counts = Below, one row per class, best first and each name after the class's disc, gives each player's number of moves in that class; zeros are drawn faintly. Click a count to set the findings filter to that player and class: the board goes to the position before the first of those moves, as the findings walk does, and the other counts gray out. The clicked count then shows which of its moves is on the board out of how many (for example 3/20), between two arrows that step through them. Click it again to remove the filter; if the board has not moved meanwhile, it goes back to where it was.
# Tip: showing the panel. $summary: the Summary panel; $panel: the area menu's submenu.
help-review-accuracy-add = To show the { $summary } panel in an area, right-click the area and choose it from the area menu's { $panel } submenu.
# Warning: quick searches. $sweep: the Analyze Whole Game command; $key: its key.
help-review-accuracy-sweep = Until every move has been analyzed deeply, the figures rest on quick searches and can still change. Run { $sweep } ({ $key }) first.

## The review chapter's figures.

# Under the board and Candidates table of one move of the sample game.
help-review-numbers-caption = One position of the sample game as the main window shows it: the candidates on the board and the same moves in the Candidates table. Step through the game with ‹ and ›.
# Under the figure of the mistake scale with the sample game's moves on it.
help-review-scale-caption = Your mistake classes on one scale, the best class at the left. Each dot is a move of the sample game, placed at the points it lost. Drag the marker to see which class a loss falls in.
# The scale's axis.
help-review-scale-axis = Points lost
# The dragged marker's label. $points: a loss in points; $class: the class it falls in.
help-review-scale-marker = { $points } points lost: { $class }
# Under the figure of the findings bar coming down the classes.
help-review-walk-caption = The findings bar starts at the worst class and comes down one class at a time until enough moves reach it, never below the lowest class looked at.
# One pass of the walk that the bar comes down from. $name: the class; $points: its threshold; $count: the moves that reach it; $target: the findings wanted.
help-review-walk-lower = { $name } ({ $points } points): { $count ->
        [one] one move reaches the bar
       *[other] { $count } moves reach the bar
    }, fewer than the { $target } wanted, so the bar comes down a class.
# The last pass, stopped by the lowest class looked at.
help-review-walk-floor = { $name } ({ $points } points) is the lowest class looked at, so the bar stops here: { $count ->
        [0] no move reaches it.
        [one] one move reaches it.
       *[other] { $count } moves reach it.
    }
# The last pass, with enough moves.
help-review-walk-enough = { $name } ({ $points } points): { $count ->
        [one] one move reaches the bar
       *[other] { $count } moves reach the bar
    }, enough for the findings.
# Over the walk's bars. $count: the moves at or above the bar.
help-review-walk-kept = { $count ->
        [one] One move at the bar or above
       *[other] { $count } moves at the bar or above
    }
# The axis of the walk's bars.
help-review-walk-axis = Points lost by each move
# Under the figure of a position with only one good move.
help-review-only-caption = White to play move 22. The engine's first choice is the only good move here: its second choice already loses more than three points.
# Under the figure of the Summary panel.
help-review-summary-caption = The Summary panel over the sample game. Click a count to pick those moves, as you would in the main window.
# Under the figure of the accuracy curve.
help-review-curve-caption = Accuracy is 100 × 0.75 raised to the weighted points lost per move: no loss is 100, one point a move is 75. The sample game's two players sit on the curve.
# The curve's horizontal axis.
help-review-curve-axis-loss = Weighted points lost per move
# The curve's vertical axis.
help-review-curve-axis-accuracy = Accuracy
# A player's dot on the curve. $player: the player's name; $accuracy: their accuracy.
help-review-curve-mark = { $player }: { $accuracy }
