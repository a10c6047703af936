### Scenes: files
### The game dialogs: New Game, Game Info and Re-analyze Game, their shared fields, and the
### welcome window's opt-in row.

## Shared fields

files-new-rank-hint = Rank
files-date-pick = Pick a date
files-date-today = Today
files-new-main-time-unit = min

## New Game

files-new-title = New Game
files-new-black = Black
files-new-black-rank = Black rank
files-new-white = White
files-new-white-rank = White rank
files-new-game-name = Game name
files-new-event = Event
files-new-date = Date
files-new-rules = Rules
files-new-rules-other-hint = Name of the rules
files-new-rules-other-name = Other rules
files-new-rules-other-analyzed = Analyzed as { $rules } rules.
files-new-size = Board size
files-new-size-value = { $width }×{ $height }
files-new-size-width = Board width
files-new-size-height = Board height
files-new-other = Other…
files-new-handicap = Handicap
files-new-handicap-none = None
files-new-handicap-stones =
    { $stones ->
        [one] { $stones } stone
       *[other] { $stones } stones
    }
files-new-handicap-unavailable = Handicap stones have a standard placement on 9×9, 13×13 and 19×19 boards only
files-new-placement = Placement
files-new-placement-fixed = Fixed, on the star points
files-new-placement-free = Free, placed by Black
files-new-komi = Komi
files-new-main-time = Main time
files-new-overtime = Overtime
files-new-overtime-hint = e.g. 5×30 byo-yomi
files-new-create = Create
files-new-cancel = Cancel

## Game Info

files-game-info-title = Game Info
files-game-info-black = Black
files-game-info-black-rank = Black rank
files-game-info-white = White
files-game-info-white-rank = White rank
files-game-info-result = Result
files-game-info-date = Date
files-game-info-event = Event
files-game-info-place = Place
files-game-info-game-name = Game name
files-game-info-komi = Komi
files-game-info-rules = Rules
files-game-info-note = Changes apply to the whole game and undo like any other edit. The board size and handicap are not edited here.
files-game-info-apply = Apply
    .tooltip = Ctrl+Z undoes it
files-game-info-revert = Revert
    .tooltip = Go back to what the game says now
files-game-info-unchanged = No changes.
files-game-info-updated = Game information updated; a new komi or rules applies to analysis from now on

## Re-analyze Game

files-reanalyze-title = Re-analyze Game
files-reanalyze-visits = Visits per move
    .tooltip = How deep each re-analyzed move is searched
files-reanalyze-mistakes = Only losses
    .tooltip = Skip moves that did not lose enough points to be flagged
files-reanalyze-range = Move range
files-reanalyze-range-to = to
files-reanalyze-range-whole = the whole game
files-reanalyze-note = Every matching move is queued at background priority; the review stays usable while they land, and Esc stops everything.
files-reanalyze-start = Re-analyze
files-reanalyze-queued =
    { $count ->
        [one] Re-analyzing { $count } move at { $visits } visits
       *[other] Re-analyzing { $count } moves at { $visits } visits
    }
files-reanalyze-nothing = Nothing matched: no moves were queued
files-reanalyze-failed = Re-analyze did not start: { $error }

## Welcome opt-ins and the model notice's figure

welcome-crash-reports = Send crash and error reports
    .tooltip = When Moriv.AI crashes, or an engine fails to set up, it sends the developers what went wrong, with the operating system, processor, graphics cards, and KataGo build and model. Never a game, a name or a folder. You can change this later in Settings › General.
welcome-statistics = Send anonymous statistics
    .tooltip = Lets Moriv.AI send its developers anonymous counts of how it is used. Never a game, a name or a folder. You can change this later in Settings › General.
files-recompute = Recompute
files-network-differs = This file was analyzed with { $networks }, not { $active }

## The welcome screen of a first launch.

welcome-title = Welcome to Moriv.AI
welcome-intro = How would you like to start reviewing games?
    Don't worry, you can always change your mind later and customize your layout anytime.
welcome-start = Get started
