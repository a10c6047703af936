### Scenes: help
### Help › Analysis: the captions and labels of the chapter's moving examples, shown under and
### inside each figure and searched with the pages.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the command's menu name where you have no key for it. $visits, $round are numbers.

## How analysis works

# Caption of the first step: the line searched quickly, the position on the board deeply.
help-analysis-spread-open = As soon as a game is open, every move of the line gets a quick search, and the position on the board goes on to the full search.
# Caption of the step in which the quick searches are done.
help-analysis-spread-line = Within moments every move of the line has had its quick search, and the chart covers the whole game.
# Caption of the step in which the reader goes to another move.
help-analysis-spread-move = Go to another move and that position gets the full search; the one you left keeps what was found.
# Caption of the last step.
help-analysis-spread-done = When every search has reached its budget the engine rests, and the progress strip is empty.
# Label over the visits bars of the line's moves.
help-analysis-fig-depth = Search depth
# Label of the visits of the position on the board. $visits: a number.
help-analysis-fig-visits = { $visits } visits

## The analysis modes

# Caption of the step that runs Analyze Deeper.
help-analysis-modes-fig-deeper = Analyze Deeper keeps searching the position on the board: the candidates' visits grow and grow.
# Caption of the step that runs Find Alternatives.
help-analysis-modes-fig-alternatives = Find Alternatives looks at the moves the engine passed over; new candidates join, each pass a little deeper.
# Caption of the step that runs Equalize Visits.
help-analysis-modes-fig-equalize = Equalize Visits shares the search among many moves, so that the unlikely ones get a score too.
# Caption of the step that runs Stop.
help-analysis-modes-fig-stop = Stop ends the search: no mode is lit, the progress strip empties and the candidates stay as they are.

## Verifying findings

# Caption of the step before the command: the marks hollow.
help-analysis-verify-fig-hollow = After the quick pass every finding's mark under the chart is hollow: it rests on a quick search only.
# Caption of the step that starts Verify Findings with its key.
help-analysis-verify-fig-start = { $key } searches each finding and the position before it again with the full search.
# Caption of the step in which the marks fill.
help-analysis-verify-fig-fill = Each mark fills in as soon as both of its searches are done, and the progress strip counts them.
# Caption of the last step.
help-analysis-verify-fig-done = Every mark is filled: the findings now rest on the full search.

## Analyzing the whole game

# Caption of the step before the command: the position on the board has the full search, the others the quick pass.
help-analysis-game-fig-before = The position on the board already has the full search; every other move of the line has only had the quick pass.
# Caption of the step that starts Analyze Whole Game with its key.
help-analysis-game-fig-start = { $key } starts the rounds.
# Caption of the step in which the rounds lift the line.
help-analysis-game-fig-rise = Each round lifts every move of the line by one quick pass, until all of them reach the full search.
# Caption of the last step.
help-analysis-game-fig-done = Every move now has the full search, and the progress strip empties again.
# Label over the bars while the rounds run.
help-analysis-game-fig-round = Round { $round }: every move up to { $visits } visits
# Label of a dashed level line beside the bars. $name: the setting's name.
help-analysis-fig-budget = { $name }: { $visits }

## Analysis regions

# Caption of the step that drags a region.
help-analysis-regions-fig-drag = With Region in hand, drag a rectangle over the part of the board you want read.
# Caption of the step that shows the region's result.
help-analysis-regions-fig-result = The search keeps inside the region; its best move there is marked, and the earlier candidates stay.
# Caption of the step that drags an exclusion.
help-analysis-regions-fig-exclude = Exclude Region takes a rectangle out of the search, and replaces the region.
# Caption of the step that clears the rectangles.
help-analysis-regions-fig-clear = A double-click on the board with the tool in hand clears it: the whole board is analyzed again.

## Turning and flipping stones

# Caption of the quarter-turn step. $key: the Move tool's letter for it.
help-analysis-regions-fig-rotate = { $key } turns the stones in the region a quarter turn clockwise.
# Caption of the left-to-right mirror step.
help-analysis-regions-fig-flip-h = { $key } mirrors them left to right.
# Caption of the top-to-bottom mirror step.
help-analysis-regions-fig-flip-v = { $key } mirrors them top to bottom.
# Caption of the diagonal mirror step.
help-analysis-regions-fig-flip-d = { $key } mirrors them across the diagonal from the region's top left corner: rows become columns.
# Caption of the colour swap step.
help-analysis-regions-fig-invert = { $key } swaps black and white; the stones stay on their points.

## The engine status icon

# The sample failure in the popover of a failed engine (it follows "The engine failed:").
help-analysis-status-example-failure = the engine exited while loading the model
# The sample engine's next-to-last line of output (KataGo's own words, kept in English).
help-analysis-status-example-output-1 = Loading model and initializing benchmark...
# The sample engine's last line of output.
help-analysis-status-example-output-2 = Error: out of memory on the graphics card

## Guess mode

# Caption of the step in which the engine's moves are hidden.
help-analysis-guess-fig-hidden = In guess mode the engine's moves are hidden until you have guessed.
# Caption of the step in which the guess is clicked and judged.
help-analysis-guess-fig-thinking = Click where you would play; the engine judges your move.
# Caption of the step that shows the answer.
help-analysis-guess-fig-reveal = Then the answer shows: your guess in violet, the game's move under its triangle and the engine's candidates.
# Caption of the step that shows the score.
help-analysis-guess-fig-score = The Candidates panel keeps your score: how many guesses found the best move, and the points given away in all.
