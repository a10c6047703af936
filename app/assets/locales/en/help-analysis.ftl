### Scenes: help
### Help › Analysis: what the engine analyzes by itself, the analysis modes, analyzing the whole
### game, verifying findings, re-analyzing, regions, guess mode and the engine status icon.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, control, menu or setting is that name as the screen shows it; $esc is the fixed
### Esc key. All of these arrive already styled. The numbers are the built-in defaults.

## How analysis works

# The lead, under the page title.
help-analysis-how-lead = You never have to start the engine by hand. As soon as a game is open it studies the position on the board in depth and the other moves of the line briefly, and it keeps doing so as you move through the game.
# Heading of the part about what is analyzed without being asked.
help-analysis-how-auto-heading = What is analyzed by itself
# Term: the position on the board.
help-analysis-how-current = The position on the board
# Text of that row. $fast: the quick pass setting; $max: the full search setting.
help-analysis-how-current-text = The position you are looking at comes first. It is searched to { $fast } at once, so its candidates show up straight away. Once the quick pass over the whole line is done, its search goes on up to { $max }, and the engine reports on it several times a second, so the candidates settle as the search grows.
# Term: the other moves of the line.
help-analysis-how-line = The rest of the line
# Text of that row. $fast: the quick pass setting.
help-analysis-how-line-text = Every move from the game's first move to the end of the current branch gets a quick search to { $fast }, ahead of the deep search of the position on the board. So the move tables, the chart and the findings cover the whole game within moments.
# Term: analysis the game already has.
help-analysis-how-known = Analysis you already have
# Text of that row.
help-analysis-how-known-text = Positions that already have enough analysis, worked out earlier or read from the file, are skipped. A game saved with its analysis shows its review as soon as it opens.
# Heading of the part about visits.
help-analysis-how-visits-heading = Visits and budgets
# Paragraph: what a visit is.
help-analysis-how-visits = Visits measure how hard the engine has looked: each visit reads one more position ahead among the possible continuations. A few dozen give a rough score; a few hundred are needed before a small gap between two moves means anything. Three settings bound each search:
# Text of the quick pass row.
help-analysis-how-fast-text = The quick search every move of the line gets. 25 by default.
# Text of the full search row.
help-analysis-how-max-text = The full search: for the position on the board, for Verify Findings, and the depth Analyze Whole Game brings every move to. 500 visits by default.
# Text of the time limit row.
help-analysis-how-time-text = A time limit for each search, in seconds: 8 by default. On a slow computer a search may end here before it reaches the full search's visits. Neither this limit nor the full search's visits apply to Analyze Deeper or Equalize Visits.
# Paragraph: where the budgets are set. $heading: the section of the Analysis tab.
help-analysis-how-budget-where = You change the three on the Analysis tab of Settings, in the section { $heading }. A change applies from the next search on.
# Heading of the part about moving.
help-analysis-how-move-heading = When you move
# Bullet: the new position.
help-analysis-how-move-deep = A position you arrive at gets its quick search before anything else, and once the quick pass is done it is the position that gets the full search.
# Bullet: the position left behind.
help-analysis-how-move-cancel = The deep search of the position you left stops, and so do the searches of moves that are not on the new line. What they had found is kept.
# Bullet: variations.
help-analysis-how-move-line = Going into a variation takes the quick pass with you: the line always runs from the game's first move to the end of the current branch.
# Bullet: a running mode.
help-analysis-how-move-mode = A running mode such as Analyze Deeper moves to the new position with you.
# Heading of the part about the progress strip.
help-analysis-how-progress-heading = The progress strip
# Paragraph: the progress strip.
help-analysis-how-progress = The thin strip below the menu bar fills as the searches you asked for finish, and it is empty whenever the engine is idle. Hover over it to see how many searches are done. It stays full while a mode without an end, such as Analyze Deeper, is running.
# Heading of the part about stopping.
help-analysis-how-stop-heading = Stopping
# Paragraph: Stop. $stop: the Stop command; $key: its key.
help-analysis-how-stop = { $stop } ({ $key }) ends every search under way and switches every mode off. The quick pass over the line starts again only when you next go to another position.
# Paragraph: what Esc does first. $esc: the Esc key.
help-analysis-how-stop-esc = While Esc ({ $esc }) is the key of Stop, as it is unless you change it, it stops the analysis only when it has nothing else to do: first it cancels a drag on the board, dismisses the newest error notice, puts down a tool other than Play, or leaves Focus Mode or a maximized area.
# The tip at the end of the page. $setting: the setting that analyzes a game when it opens.
help-analysis-how-tip = On a slow computer or for a very long game, turn off { $setting } on the Analysis tab of Settings: the engine then analyzes only the position on the board.

## Analysis modes

# The lead, under the page title.
help-analysis-modes-lead = Four commands, in the Analysis menu and in the middle of the menu bar, decide what the engine does with the position on the board: search it deeper, search it wider, or stop.
# Paragraph: one mode at a time.
help-analysis-modes-one = Only one mode runs at a time. Choosing a mode first stops what the engine is doing; choosing the mode that is already running switches it off. The running mode's icon is lit.
# Text of the Analyze Deeper row.
help-analysis-modes-deeper = Searches the position on the board on and on, with no visit limit. The candidates, the scores and every panel update as the search grows, and the mode moves with you when you go to another position.
# Text of the Find Alternatives row.
help-analysis-modes-alternatives = Looks for moves the engine overlooked. Each pass leaves out the moves already searched well and looks at the others more deeply than the pass before. New moves join the candidates without reordering the ones already there, and the mode ends by itself when nothing is left to look at.
# Text of the Equalize Visits row.
help-analysis-modes-equalize = Works like Analyze Deeper, but shares the search among all legal moves instead of the likeliest few, so that unlikely moves get a score you can trust too.
# Text of the Stop row.
help-analysis-modes-stop = Ends every running search and switches any mode off. A guess still waiting for its judgement is dropped.
# Paragraph: the other icon of the group. $sweep: the Analyze Whole Game command.
help-analysis-modes-others = The same group of icons in the menu bar also holds { $sweep }, which brings every move of the line up to the full search.
# Paragraph: when the modes are greyed. $back: the button that replaces them.
help-analysis-modes-grayed = The modes need a running engine: their icons and menu items stay grayed until it is ready, though you can always switch a running mode off. While you guess or play against the engine, one button, { $back }, takes the place of these icons.
# Heading of the command table.
help-analysis-modes-keys-heading = Keys
# Heading of the part about stopping when stable.
help-analysis-modes-settle-heading = Stopping when the result is stable
# Paragraph: the settle rule. $setting: the setting that turns it on.
help-analysis-modes-settle = With { $setting } on, as it is at first, Analyze Deeper and Equalize Visits end by themselves, with a notice, once neither the win rate nor the score (of the position and of each candidate on the board) has moved by more than 0.1% or 0.1 points over at least 5 seconds and at least 3,000 visits.
# Paragraph: the hard limits.
help-analysis-modes-settle-limits = Stable or not, the two modes end after 10 minutes or 500,000 visits, with a notice naming the limit reached. All of these values are settings on the Analysis tab; a limit of 0 means no limit.
# The tip at the end of the page. $region: the Region command; $key: its key.
help-analysis-modes-tip = Once you have drawn a region with { $region } ({ $key }), Analyze Deeper and Equalize Visits keep their search inside it: good for reading one corner deeply.

## Analyzing the whole game

# The lead, under the page title. $sweep: the Analyze Whole Game command.
help-analysis-game-lead = { $sweep } gives every move of the line the full search, so that all the losses and findings rest on the same, dependable depth.
# Step: choosing the line.
help-analysis-game-step-line = Go to any move of the line you want analyzed: the main line, or a variation.
# Step: starting the command. $sweep: the command; $key: its key.
help-analysis-game-step-start = Start { $sweep } ({ $key }) from the Analysis menu or from its icon in the middle of the menu bar.
# Step: reviewing while it runs.
help-analysis-game-step-review = Keep reviewing while it runs. The position on the board still comes first, and the chart and the findings grow firmer with every round.
# Step: the end. $verify: the Verify Findings command.
help-analysis-game-step-end = When every move has reached the full search, the mode stops by itself with a notice, and { $verify } then runs over the findings.
# Heading of the part about rounds.
help-analysis-game-rounds-heading = Rounds, not one move at a time
# Paragraph: the rounds. $fast: the quick pass setting; $max: the full search setting.
help-analysis-game-rounds = The mode does not finish one move before it starts the next. It lifts the whole line in rounds: each round brings every move up to a common level, one step of { $fast } higher than the round before, until all moves reach { $max }. If you stop it midway, all moves have the same depth, and the engine always has many positions to work on at once.
# Paragraph: the progress strip.
help-analysis-game-progress = While the command runs, the progress strip under the menu bar counts the moves of the line that have reached the full search.
# Heading of the part about which moves.
help-analysis-game-which-heading = Which moves
# Paragraph: the line covered. $reanalyze: the Re-analyze Game command.
help-analysis-game-which = The line analyzed is the one through the position on the board, from the game's first move to the end of the current branch; other variations are left out. To analyze every move of the tree, use { $reanalyze }.
# The tip.
help-analysis-game-tip = When every move already has the full search, choosing the command again doubles the full search's visits until you quit Moriv.AI and takes the whole line deeper.

## Verifying findings

# The lead, under the page title. $verify: the Verify Findings command.
help-analysis-verify-lead = A loss found by a quick search is only a hint. { $verify } searches every finding again with the full budget, so that the list of findings can be trusted.
# Heading of the part about the marks.
help-analysis-verify-marks-heading = Hollow and filled marks
# Paragraph: the marks under the chart.
help-analysis-verify-marks = Every finding has a mark under the chart. It is hollow while the finding rests on fewer visits than the full search: the quick pass found it, and a deeper search may change it. It is filled once both sides of the move have had the full search.
# Heading of the steps.
help-analysis-verify-how-heading = Verifying
# Step: choosing the command. $verify: the command; $key: its key.
help-analysis-verify-step-choose = Choose { $verify } ({ $key }) in the Analysis menu.
# Step: both positions.
help-analysis-verify-step-both = Each finding and the position before it are both searched to the full search's visits: a move's loss is the difference between those two positions.
# Step: the marks fill.
help-analysis-verify-step-fill = The progress strip counts the searches still to do, and each mark fills in when both of its searches are done.
# Heading of the part about what is verified.
help-analysis-verify-what-heading = What it verifies
# Bullet: the findings filter.
help-analysis-verify-what-filter = Only the findings that pass the findings filter: with the filter set to Black's losses, only those are verified.
# Bullet: the line.
help-analysis-verify-what-line = Only the line through the position on the board, as the chart shows it.
# Bullet: what is skipped.
help-analysis-verify-what-skip = Positions that already have the full search are left out. When all the findings already have it, the full search's visits are doubled until you quit Moriv.AI, and the findings are searched further.
# Heading of the part about verifying by itself.
help-analysis-verify-auto-heading = Verifying by itself
# Paragraph: automatic verification.
help-analysis-verify-auto = You rarely need the command: Moriv.AI verifies the findings by itself, under the filter shown, whenever the engine runs out of work (after the quick pass, or when Analyze Whole Game ends). It posts no notice; the marks filling in are the only sign.
# The tip.
help-analysis-verify-tip = A deeper search can change the findings: one move may turn out harmless, another worse. The list follows the new figures.

## Re-analyzing and starting over

# The lead, under the page title. $reanalyze: the Re-analyze Game command; $recompute: the Discard Analysis and Start Over command.
help-analysis-reanalyze-lead = Two commands send the engine over a game again: { $reanalyze } searches the moves you pick as deeply as you choose, and { $recompute } throws every result away and starts afresh.
# Heading of the part about the Re-analyze Game window.
help-analysis-reanalyze-window-heading = Re-analyze Game
# Paragraph: the window. $reanalyze: the command; $key: its key; $button: the window's start button.
help-analysis-reanalyze-window = { $reanalyze } ({ $key }) opens a small window: set which moves to cover and how deeply, then press { $button }. The moves wait behind all other work, so the review stays usable while they finish.
# Text of the Visits per move row.
help-analysis-reanalyze-visits = How deeply each move is searched. It starts at your full search visits and can be raised for a slower, more thorough pass. The longest search time still ends every search, so a higher number may need a longer time limit too.
# Text of the Only losses row.
help-analysis-reanalyze-mistakes = Only the moves already classed as an inaccuracy or worse.
# Text of the Move range row.
help-analysis-reanalyze-range = Only the moves whose numbers lie between the two boxes, both ends included. Unticked, the whole game is covered.
# Paragraph: the whole tree. $sweep: the Analyze Whole Game command; $stop: the Stop command; $key: its key.
help-analysis-reanalyze-tree = Unlike { $sweep }, it reaches every move of the tree, variations included. When no move matches, a notice says so. { $stop } ({ $key }) drops the moves still waiting.
# Heading of the part about starting over.
help-analysis-reanalyze-recompute-heading = Starting over
# Paragraph: discarding the analysis. $recompute: the command's place in the menus.
help-analysis-reanalyze-recompute = { $recompute } drops every result the game holds and has the engine and model now running analyze it again: first the position on the board, then the quick pass over the line. When the game has any analysis, it asks before it does so.
# Warning: what the discard removes.
help-analysis-reanalyze-caution = Discarding removes all of the game's analysis, including what was read from the file. It cannot be undone, and the next save writes only the new results.
# Heading of the part about another model's analysis.
help-analysis-reanalyze-network-heading = Analysis made with another model
# Paragraph: the notice about another model. $button: the notice's button.
help-analysis-reanalyze-network = Each result remembers the model that worked it out. When you open a file whose analysis came from a model other than the one running, a notice offers { $button }: the figures of different models do not compare well, and a move one model calls a mistake another may not. Taking the offer analyzes the game afresh; dismissing the notice keeps the file's analysis.

## Analysis regions

# The lead, under the page title.
help-analysis-regions-lead = A region keeps the engine's search to one part of the board, for a close look at a corner or a fight. An exclusion does the opposite: it takes a part of the board out of the search.
# Heading of the steps.
help-analysis-regions-draw-heading = Drawing a region
# Step: the tool. $region: the Region command; $key: its key.
help-analysis-regions-step-tool = Pick up { $region } ({ $key }), from the Tools panel or the Analysis menu.
# Step: dragging.
help-analysis-regions-step-drag = Drag a rectangle over the points you care about. A new search starts at once, limited to moves inside it, and its best move is marked in blue there; the earlier candidates are left as they were.
# Step: more rectangles. $shift, $ctrl: the keys to hold.
help-analysis-regions-step-add = Hold { $shift } or { $ctrl } as you start a drag to add another rectangle. A click takes a single point; clicking that point again gives it up.
# Step: clearing. $clear: the Clear Regions command; $key: its key.
help-analysis-regions-step-clear = To remove the regions, double-click the board with the tool in hand, or use { $clear } ({ $key }).
# Text of the Region row.
help-analysis-regions-region = Keeps analysis to the rectangles you drag, drawn in blue.
# Text of the Exclude Region row.
help-analysis-regions-exclude = Takes the rectangles you drag out of the analysis, drawn in red. A game holds regions or exclusions, never both: drawing one kind removes the other.
# Text of the Clear Regions row.
help-analysis-regions-clear = Removes every region and exclusion, and analyzes the whole board again.
# Bullet: drawing with any tool. $alt, $ctrl, $shift: the keys; $region: the Region command; $key: its key.
help-analysis-regions-alt = Hold { $alt } or { $ctrl } while you drag to draw a region whatever tool is in hand; add { $shift } to draw another one. On some Linux desktops only { $ctrl } works, because the desktop keeps { $alt }-drag for moving windows. With { $region } ({ $key }) in hand, no key is needed at all.
# Bullet: regions belong to the game.
help-analysis-regions-game = Regions belong to the game, not to one position: they stay while you move through it, and Analyze Deeper and Equalize Visits keep their search inside them.
# Bullet: regions and the file.
help-analysis-regions-file = Regions are not written to the file, and drawing one leaves the position as it was. Undo takes a drawn region away again.
# Bullet: putting the tool down.
help-analysis-regions-kept = Regions stay when you put the tool down. Only a double-click with the tool, Clear Regions or Undo removes them.
# Bullet: moving a region.
help-analysis-regions-move = With the Region tool, a drag that starts inside a region moves the region while its stones stay put: neither region tool ever changes the position.
# Bullet: the whole board.
help-analysis-regions-whole = A region that covers the whole board counts as no region, and clears the regions.
# Heading of the part about the keys.
help-analysis-regions-keys-heading = Turning and flipping stones
# Paragraph: the Move tool's keys.
help-analysis-regions-keys = Inside a region the Move tool edits the stones: while a region is drawn and the Move tool is in hand, these keys change the stones in it, and the region follows them.
# Text of the rotate row. $key: its key.
help-analysis-regions-rotate = { $key }: a quarter turn clockwise.
# Text of the horizontal flip row. $key: its key.
help-analysis-regions-flip-h = { $key }: mirror them left to right.
# Text of the vertical flip row. $key: its key.
help-analysis-regions-flip-v = { $key }: mirror them top to bottom.
# Text of the diagonal flip row. $key: its key.
help-analysis-regions-flip-d = { $key }: mirror them across the diagonal from the top left corner, so that rows become columns.
# Text of the invert row. $key: its key.
help-analysis-regions-invert = { $key }: swap black and white.
# Term: clearing the stones.
help-analysis-regions-delete = Clear
# Text of the Clear row. $delete, $backspace: the keys.
help-analysis-regions-delete-text = { $delete } or { $backspace }: take the stones off.
# Term: the clipboard.
help-analysis-regions-clipboard = Copy, cut and paste
# Text of the clipboard row. $copy, $cut, $paste: the keys.
help-analysis-regions-clipboard-text = { $copy } copies the stones and { $cut } cuts them; { $paste } sets stones you copied down under the pointer, inside a region you can then drag them by.
# Paragraph: undo and the Tools panel.
help-analysis-regions-undo = Each key makes one change to the position, which one Undo takes back. The Tools panel offers the same five changes as buttons: they work with any tool, and on the whole board when no region is drawn. The board's Orientation submenu turns only the view.
# Warning: the letters.
help-analysis-regions-caution = While a region is drawn and the Move tool is in hand, the letters R, H, V, D and I change the stones instead of running the commands bound to them. With the Region or Exclude Region tool in hand they run their commands as usual.

## Guess and play modes

# The lead, under the page title. $guess: the Guess command's place in the menus.
help-analysis-guess-lead = Guess mode ({ $guess }) turns a review into a quiz: the engine's moves stay hidden until you have picked a point, and your choice is then scored against the engine's best move.
# Step: starting. $guess: the command's place in the menus; $back: the button that ends the mode.
help-analysis-guess-step-on = Go to the position before the move you want to guess and choose { $guess }. The Play tool is taken up, and the engine icons in the middle of the menu bar make way for { $back }, which ends guess mode.
# Step: what is hidden.
help-analysis-guess-step-hidden = While you guess, nothing shows how the engine judges the game, and each place that would show it says that it is hidden while you guess: the board hides the candidates, the loss dots, the ownership and policy, line previews and the mark of the next move; the Candidates, Summary, Coach and Darodavuz panels and the chart with its evaluation are hidden; the Moves panel keeps its moves but not their Change, Visit % and Best columns, and lists nothing past the move on the board; the Move Controls count no findings; and the screen reader hears each move without the engine's verdict. A game against the engine hides the same for as long as it lasts.
# Step: clicking.
help-analysis-guess-step-click = Click the point where you would play; the game does not change. If the engine has not searched that move yet, it searches it first, and the Candidates panel shows Thinking… meanwhile.
# Step: the answer.
help-analysis-guess-step-answer = Once the answer is in, the Candidates panel and the board show the result, and the hidden analysis comes back. Go on to the next position to guess again.
# Heading of the marks.
help-analysis-guess-marks-heading = The answer on the board
# Term: your guess.
help-analysis-guess-mark-guess = Your guess
# Text of the Your guess row.
help-analysis-guess-mark-guess-text = A violet ring on the point you chose: faint until the engine has judged the guess, and drawn inside the rim of a candidate marker so that the marker's figures stay readable.
# Term: the game's move.
help-analysis-guess-mark-game = The game's move
# Text of the game's move row.
help-analysis-guess-mark-game-text = The triangle the next-move layer puts on the move really played here; a white triangle when that layer is off.
# Term: the engine's best.
help-analysis-guess-mark-best = The engine's best
# Text of the engine's best row.
help-analysis-guess-mark-best-text = The marker of the engine's preferred candidate on its favorite move, or a mint circle where no such marker is drawn.
# Heading of the score.
help-analysis-guess-score-heading = The score
# Paragraph: the score.
help-analysis-guess-score = Above its table the Candidates panel shows how many points your guess gave away against the engine's best move and which class that loss falls in, what the game's move lost, and which move was best. A guess that loses less than 0.05 points counts as finding the best move.
# Paragraph: the tally.
help-analysis-guess-tally = Below that, a running tally shows how many guesses you made, how many found the best move and their average loss. It starts again when guess mode ends.
# Tip: guessing at findings. $key: the key of Next Finding.
help-analysis-guess-tip-mistakes = Press { $key } (Next Finding) to jump to the position before the next finding, and guess the move that should have been played.
# Tip: moving on by itself. $setting: the setting.
help-analysis-guess-tip-advance = Turn on { $setting } on the Analysis tab of Settings, and the board steps on to the next move by itself shortly after each answer.
# Heading of the Mode menu.
help-analysis-guess-mode-heading = The Mode menu
# Paragraph: the Mode menu. $analysis, $guess, $white, $black: its four rows.
help-analysis-guess-mode = The Mode menu says what the board is being used for, and exactly one of its rows is on: { $analysis } (the usual review, with the engine's moves and scores), { $guess }, { $white } or { $black }. Choosing a row leaves the current mode; choosing the guess or game that is already on goes back to { $analysis }. Guessing and both games need a running engine: their rows stay grayed until it is ready.
# Heading of the part about playing the engine.
help-analysis-guess-play-heading = Playing the engine
# Paragraph: playing. $white, $black: the two rows.
help-analysis-guess-play = { $white } and { $black } each start a game in which you play that color against the engine, from the position on the board. The Play tool is taken up, Autoplay and any analysis mode are switched off, and the engine's judgement stays hidden for the whole game; the panels that would show it say so.
# Bullet: the engine's turn.
help-analysis-guess-play-turn = When its turn comes, the engine plays its best move, at the end of the line and at the position the game started from. If the engine is to move when the game starts, it moves at once.
# Bullet: the engine's search. $visits: the setting; $stop: the Stop command.
help-analysis-guess-play-visits = Before each of its moves the engine searches the position up to { $visits } (Analysis tab of Settings; 500 unless you change it). The longest search time or { $stop } can end that search early; the engine then plays the best move found so far.
# Bullet: clicking.
help-analysis-guess-play-click = On your turn a click plays your move; on the engine's turn a click does nothing.
# Bullet: undo.
help-analysis-guess-play-undo = Undoing the engine's move gives the turn back to you, so a second undo takes back your own move.
# Bullet: stepping back.
help-analysis-guess-play-step = Stepping back through the record asks the engine for no move: it waits until you are back at the end of a line.
# Bullet: ending the game. $back: the button that ends it.
help-analysis-guess-play-end = Only you end the game, with { $back }. Choosing the other color starts it again from the position on the board with you on that side. The moves played stay in the game tree like any others, and form a variation when the game started in the middle of a record.

## The engine status icon

# The lead, under the page title.
help-analysis-status-lead = The chip-shaped icon at the right end of the menu bar, after the game's name, shows what the engine is doing. It is the first thing to look at when no analysis shows up.
# Term: the icon in its plain state.
help-analysis-status-ready = Plain
# Text of the Plain row.
help-analysis-status-ready-text = The engine is running, and analysis works as asked.
# Term: the icon when orange.
help-analysis-status-busy = Orange, with a ring
# Text of the Orange row.
help-analysis-status-busy-text = Work in progress: the engine is starting, loading its model, tuning itself to your graphics card or being restarted, or an engine or model is being downloaded, installed or tested. A ring circling the icon means work with no end in sight; a ring that fills up shows how far a download has got.
# In a build that downloads nothing and brought no engine: nothing is ever installed.
help-analysis-status-busy-text-own = Work in progress: the engine is starting, loading its model, tuning itself to your graphics card or being restarted. A ring circles the icon meanwhile.
# In a build whose installer brought an engine but that downloads nothing.
help-analysis-status-busy-text-bundled = Work in progress: the engine is starting, loading its model, tuning itself to your graphics card or being restarted, or the engine that came with Moriv.AI is being installed or tested. A ring circles the icon meanwhile.
# Term: the icon when red.
help-analysis-status-trouble = Red
# Text of the Red row.
help-analysis-status-trouble-text = Something is wrong: the engine failed, or there is no engine.
# Paragraph: the caption under the icon.
help-analysis-status-caption = Until the engine is ready, a caption under the icon names what it is doing, such as Loading model. Tuning GPU happens only once, on the first run of a graphics-card build, and can take a few minutes: the caption counts the time it has taken so far, and { $cancel } in the popover stops the engine.
# Heading of the part about empty panels.
help-analysis-status-empty-heading = When a panel has nothing to show
# Paragraph: empty panels. $setup, $retry: the buttons the board offers; $stop: the Stop command.
help-analysis-status-empty = When they have nothing to show, the Candidates, Chart, Summary and Darodavuz panels say why, in words. The board says it too, at its foot, and is the one place that asks: without an engine it offers { $setup }, after the engine stopped { $retry }; while the status popover or Set Up Analysis is open, that window asks instead. While the engine starts or installs, the panels show what it is doing. With a ready engine that is analyzing nothing, for instance after { $stop }, they say that analysis is stopped and, if you have a key that starts it again, name that key.
# Heading of the part about the popover.
help-analysis-status-popover-heading = The popover
# Paragraph: the popover. $link: the link at its foot.
help-analysis-status-popover = Click the icon to open a popover with the details. For a ready engine they are its version, the model, how fast it searches and how many positions it has analyzed. The link { $link } at the bottom opens the Engine & Model window.
# Heading of the part about problems.
help-analysis-status-trouble-heading = When something is wrong
# Paragraph: the popover opens by itself.
help-analysis-status-opens = The popover also opens by itself, once, when the engine fails, stops or cannot be found. Here is what it shows then:
# Text of the Engine failed row. $retry, $cpu: the popover's buttons; $output: its section with KataGo's last lines.
help-analysis-status-failed = The engine could not start or has given up. { $retry } makes a new attempt. { $cpu } offers a build that uses only the processor, for when a graphics-card build refuses to start. When KataGo could not load its model file, { $model } takes its place and opens the Model tab. { $output } keeps KataGo's last lines, which often say what went wrong.
# In a build that downloads nothing. $retry, $choose, $model, $output: the popover's parts.
help-analysis-status-failed-own = The engine could not start or has given up. { $retry } makes a new attempt. { $choose } opens the Engine tab, where another KataGo can be chosen, for when this one refuses to start. When KataGo could not load its model file, { $model } takes its place and opens the Model tab. { $output } keeps KataGo's last lines, which often say what went wrong.
# Text of the Restarting engine row.
help-analysis-status-restarting = The engine stopped and is being started again, without your help. Wait a moment.
# Text of the No engine row. $setup: the button that opens the setup.
help-analysis-status-absent = No engine is set up. { $setup } opens the window where you choose one; everything except analysis keeps working meanwhile.
# The tip at the end of the page. $esc: the Esc key.
help-analysis-status-tip = Esc ({ $esc }) closes the popover. While the popover is open the key does nothing else; in particular it does not stop the analysis.
