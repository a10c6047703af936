# The help book: chapter and page titles and the help window's own texts.
# English only: the other languages fall back to these texts.

help-window-title = Moriv.AI Help
help-back = Back
help-forward = Forward
help-search-hint = Search the help
help-search-count =
    { $count ->
        [0] No topic matches
        [one] One topic matches
       *[other] { $count } topics match
    }
help-previous = Previous
help-next = Next
help-see-also = See also
help-page-being-written = This page is being written.
help-figure-later = This figure comes in a later version.

# The sample game of the figures, and the strip under an animated figure.
help-demo-comment-slow = White's hane here is slow; the corner was the bigger point.
help-demo-title-turning-point = Turning point
help-demo-comment-turning-point = Black pushed into White's wall and lost the lead.
help-demo-comment-blunder = This lets Black kill the corner.
help-demo-title-better = Better
help-example-play = Play
help-example-pause = Pause
help-example-step = Step { $number }
help-board-fig-move = Move
help-board-legend-best = Engine's choice

help-chapter-start = Getting started
help-chapter-board = The board
help-chapter-navigate = Moving through a game
help-chapter-analysis = Analysis
help-chapter-review = Reading the review
help-chapter-panels = Panels
help-chapter-editing = Editing a game
help-chapter-layout = Customizing your layout
help-chapter-files = Files and servers
help-chapter-settings = Settings
help-chapter-engine = Engine and model
help-chapter-support = Help and feedback

help-title-welcome = Welcome to Moriv.AI
help-title-quick-tour = Review your first game
help-title-engine-setup = Setting up the engine
help-title-using-help = Using this help
help-title-areas = Areas and panels
help-title-split-move = Splitting and moving areas
help-title-resize = Resizing areas
help-title-maximize-focus = Maximize and focus mode
help-title-popouts = Areas in their own windows
help-title-saved-layouts = Saved layouts
help-title-themes = Themes and backgrounds
help-title-board-reading = Reading the board
help-title-candidates = Candidate moves
help-title-line-preview = Previewing a line
help-title-ownership = Ownership and dead stones
help-title-policy = Policy
help-title-eval-dots = Loss dots
help-title-variation-letters = Variation letters
help-title-board-menu = Board buttons and menu
help-title-board-themes = Board and stone themes
help-title-stepping = Stepping through moves
help-title-variations = Variations
help-title-findings-walk = Jumping to findings
help-title-autoplay = Autoplay
help-title-find = Finding a move or comment
help-title-how-analysis-works = How analysis works
help-title-analysis-modes = Analysis modes
help-title-analyze-game = Analyzing the whole game
help-title-verify-findings = Verifying findings
help-title-reanalyze = Re-analyzing and starting over
help-title-regions = Analysis regions
help-title-guess-mode = Guess and play modes
help-title-engine-status = The engine status icon
help-title-numbers = Scores, win rates and visits
help-title-mistake-classes = Mistake classes
help-title-findings = Findings
help-title-accuracy = Accuracy and the summary
help-title-panel-board = Board panel
help-title-panel-moves = Moves panel
help-title-panel-candidates = Candidates panel
help-title-panel-comment = Comment panel
help-title-panel-tree = Tree panel
help-title-panel-chart = Chart panel
help-title-panel-graph = Darodavuz panels
help-title-panel-tools = Tools panel
help-title-panel-summary = Summary panel
help-title-panel-properties = SGF Properties panel
help-title-panel-game-info = Game Info panel
help-title-panel-engine-stats = Engine Stats panel
help-title-panel-move-controls = Move Controls panel
help-title-panel-players = Players panel
help-title-playing = Playing moves
help-title-setup-stones = Setting up a position
help-title-marks = Marks and labels
help-title-drawings = Drawing on the board
help-title-move-tool = Moving stones
help-title-scoring = Counting a game
help-title-tree-edits = Editing the tree
help-title-comments = Comments and titles
help-title-game-info = Game info
help-title-undo-redo = Undo and redo
help-title-opening = Opening a game
help-title-file-browser = The file browser
help-title-servers = Games from a server
help-title-saving = Saving
help-title-clipboard = Copy and paste
help-title-other-formats = Other formats and programs
help-title-settings-analysis = Analysis settings
help-title-settings-theme = Theme settings
help-title-settings-display = Display settings
help-title-settings-keys = Shortcut settings
help-title-engine-window = Choosing an engine
help-title-models = Choosing a model
help-title-katago-options = KataGo options
help-title-engine-logs = The engine log
help-title-troubleshooting = Troubleshooting
help-title-updates = Updates
help-title-shortcuts = Keyboard shortcuts
help-title-screen-readers = Using a screen reader
help-title-feedback = Reporting a bug
help-title-translate = Helping translate
help-title-logs = The log
