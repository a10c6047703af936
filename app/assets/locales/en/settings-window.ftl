## The Settings window's frame and tab strip, its Shortcuts tab and the Keyboard Shortcuts window.

settings-title = Settings
settings-tab-general = General
settings-tab-analysis = Analysis
settings-tab-theme = Theme
settings-tab-display = Display
settings-tab-keys = Shortcuts
# A setting named by where the window shows it: $tab the tab's name, $row the row's label.
settings-field-place = { $tab } › { $row }
# A part of the settings file that was read as a whole: a section, or the list of saved layouts.
settings-part-engine = Engine
settings-part-analysis = Analysis
settings-part-display = Display
settings-part-ui = Window and layout
settings-part-saved-layouts = Saved layouts
settings-part-update = Updates
settings-part-save = Saving
settings-part-keys = Shortcuts
settings-part-translate = Translation
settings-part-coach = Coach
settings-part-contribute = Contributing games
settings-part-privacy = Privacy
settings-persist-withheld = The settings file on disk could not be read and is being left untouched. Changes apply for this session only.

settings-keys-preset-label = Preset
settings-keys-reset-all = Reset all
    .tooltip = Drop every change and use the preset as shipped
settings-keys-search-hint = Type to search shortcuts
settings-keys-search-tooltip = Words from a command's name, menu or keys; keys in quotes ("Ctrl+S") for exactly those keys; type @source:user to list only the shortcuts you changed
settings-keys-hint = Double-click a row to record its keys; right-click for more.
settings-keys-column-command = Command
settings-keys-column-keybinding = Shortcut
settings-keys-column-menu = Menu
settings-keys-column-source = Source
settings-keys-source-preset = Preset
settings-keys-source-user = User
settings-keys-no-match = No shortcuts match
settings-keys-escape = Esc does one thing at a time, the nearest first: it closes an open menu or answers a question with Cancel, leaves a text box, drops a drag on the board, closes the window on top, calls off a split, dismisses the newest error in the window's corner, puts down a tool other than Play, or leaves Focus Mode. Only when none of these is left does it run { $command }.
settings-keys-change = Change Shortcut…
settings-keys-add = Add Shortcut…
settings-keys-remove = Remove Shortcut
settings-keys-reset = Reset Shortcut
settings-keys-copy-id = Copy Command ID
settings-keys-show-same = Show Same Shortcuts
settings-keys-record-instructions = Press the desired key combination, then Enter.
settings-keys-waiting = Waiting for keys…
settings-keys-conflict = Already bound to { $names }; accepting takes the keys from it.
settings-keys-record-hint = Enter accepts · Esc cancels
settings-keys-accept = Accept
settings-keys-cancel = Cancel

menu-shortcuts-title = Keyboard Shortcuts
menu-shortcuts-subtitle = Every shortcut in force, by menu.
menu-shortcuts-customize = Customize…
menu-shortcuts-customize-hint = Change these shortcuts in Settings › Shortcuts
menu-shortcuts-escape = Esc first closes what is nearest: an open menu, a question, a text box, a drag on the board, the window on top, a split, the newest error, a tool other than Play, Focus Mode. Only when none of these is left does it run { $command }.

## The rows of the tabs

settings-unit-pts = { " " }pts
settings-unit-seconds = { " " }s
settings-unit-ms = { " " }ms
settings-unit-visits = { " " }visits

settings-restore-defaults = Restore defaults
    .tooltip = Put every setting on this tab back to its default. The other tabs stay as they are.
# $tab: analysis, theme or display
settings-restored-defaults = { $tab ->
    [analysis] Analysis settings restored to their defaults
    [theme] Theme settings restored to their defaults
   *[display] Display settings restored to their defaults
}
board-toast-undo = Undo

## General

settings-general-experience = Experience
    .tooltip = Choosing another puts its panels in place of the ones on screen, and Reset Layout brings them back. Undo returns the panels you had.
settings-general-reports = Reports
settings-general-crash-reports = Send crash and error reports
    .tooltip = When Moriv.AI crashes, or an engine fails to set up, it sends the developers what went wrong, with the operating system, processor, graphics cards, and KataGo build and model. Never a game, a name or a folder.
settings-general-statistics = Send anonymous statistics
    .tooltip = Lets Moriv.AI send its developers anonymous counts of how it is used. Never a game, a name or a folder.

## Display

settings-display-language = Language
settings-display-language-system = System
settings-display-coordinates = Coordinates
    .tooltip = How the board's edges and the panels name a point. Saved and copied games are unaffected.
settings-display-coordinates-default = Language default
settings-display-coordinates-gtp = Rows from the bottom (Q16)
settings-display-coordinates-from-top = Rows from the top (P4)
settings-display-coordinates-kanji = Numbers and kanji (16-四)
settings-display-labels = Labels
    .tooltip = What the Label tool starts on. Each label placed moves on to the next one.
settings-display-scale = Scale
settings-display-shapes = Shapes
settings-display-shape-names = Name each move's shape in the move tables
    .tooltip = The Candidates and Moves tables give the name of the shape a move makes beside it
settings-display-shape-outlines = Outline a shape while the pointer rests on its name
    .tooltip = Resting the pointer on a shape's name, in any panel, outlines its stones on the board
settings-display-windows = Windows
settings-display-separate-windows = Open dialogs in separate windows
    .tooltip = Settings, Game Info and the other dialogs open as windows of their own rather than inside the main window
settings-display-renderer = Renderer
    .tooltip = Automatic uses OpenGL under X11 and the modern renderer elsewhere
settings-display-renderer-auto = Automatic
settings-display-renderer-opengl = OpenGL
settings-display-renderer-gpu = Modern (Vulkan, Metal, DirectX)
settings-display-renderer-notice = The renderer takes effect the next time Moriv.AI starts.

## Analysis

settings-analysis-heading = Mistake scale
settings-analysis-description = Each move is put in the worst class whose threshold its loss in points reaches. Names left as they are follow the interface language.
settings-analysis-column-name = Name
settings-analysis-column-threshold = Points lost
settings-analysis-column-color = Color
settings-budget-heading = Search limits
settings-budget-description = How hard the engine looks at each position: a quick first pass, then a full search up to these limits.
settings-budget-fast-visits = Quick pass visits
    .tooltip = Visits of the quick first look at every position, so the whole game has a result soon
settings-budget-max-visits = Full search visits
settings-budget-max-time = Longest search (s)
settings-budget-wide-root-noise = Wide root noise
    .tooltip = Makes the engine look at more candidate moves at the root; 0 is the engine's ordinary search
settings-analysis-auto-load = Analyze a game when it opens
    .tooltip = The line you look at is analyzed as soon as a game is opened
settings-analysis-guess-advance = Guess mode moves on by itself
    .tooltip = After a guess, the next move of the game is shown without a click
settings-analysis-candidates-shown = Candidates shown
    .tooltip = How many of the engine's candidate moves the board draws; 0 draws every one
settings-analysis-low-visits = Few visits below
    .tooltip = A candidate with fewer visits than this is drawn small and without figures
settings-analysis-play-visits = Visits per engine move
    .tooltip = How many visits the engine spends on each of its moves in a game against you
settings-analysis-candidate-min-opacity = Opacity of unvisited candidates
    .tooltip = How strongly a candidate with no visits yet is drawn
settings-analysis-territory-shown = Territory shown from
    .tooltip = How sure the engine must be that a point is owned before it is shaded
settings-analysis-territory-strength = Territory strength
    .tooltip = How dark a point shows that is owned for certain
settings-analysis-report-interval = Report interval
    .tooltip = How often a running search shows its latest results
settings-analysis-autoplay-interval = Autoplay pause
    .tooltip = How long autoplay stays on each move
settings-analysis-stop-settled = Stop analyzing when the result is stable
    .tooltip = Continuous analysis stops by itself once the win rate and the score hold still for a while
settings-analysis-settle-winrate = Win rate moves less than
    .tooltip = The largest change of the win rate that still counts as stable
settings-analysis-settle-score = Score moves less than
    .tooltip = The largest change of the score that still counts as stable
settings-analysis-settle-seconds = For at least
    .tooltip = How long the result must hold still
settings-analysis-settle-visits = Over at least
    .tooltip = How many visits that stretch must cover
settings-analysis-settle-max-seconds = Stop anyway after
    .tooltip = The longest continuous analysis of one position; 0 means no limit
settings-analysis-settle-max-visits = Stop anyway at
    .tooltip = The most visits of one position; 0 means no limit
settings-findings-heading = Findings
settings-findings-description = The moves the review points out: mistakes worth a look, only moves and surprising best moves.
settings-findings-wanted = Findings wanted
    .tooltip = How many findings the review aims to point out in a game
settings-findings-floor = Lowest class considered
    .tooltip = The mildest mistake class that may still be pointed out
settings-findings-margin = Only-move margin
    .tooltip = How far the best move must lead the second before it counts as the only move
settings-findings-prior-rank = Surprise from policy rank
    .tooltip = A best move counts as surprising when the engine's first instinct put at least this many other moves ahead of it
settings-analysis-saving-heading = Saving
settings-analysis-save-maps = Save ownership and policy maps in the game file
    .tooltip = A saved game keeps the engine's territory and instinct maps, so it opens with them; the file grows

## Theme

settings-interface-label = Interface
settings-interface-theme-blender-dark = Blender dark
settings-interface-theme-midnight = Midnight
settings-interface-theme-light = Light
settings-interface-theme-high-contrast = High contrast
settings-interface-accent = Accent
settings-interface-accent-custom = Custom
settings-interface-panel-opacity = Panel opacity
    .tooltip = How much of the background each panel covers
settings-theme-board = Board
settings-tile = Tile
settings-theme-stones = Stones
settings-theme-last-move = Last move
settings-theme-tree-lines = Move tree lines
settings-theme-tree-line-curved = Curved
settings-theme-tree-line-manhattan = Right-angled
settings-theme-tree-line-straight = Straight
settings-theme-tree-line-angled = Angled
settings-theme-animations = Animations
    .tooltip = The being-analyzed wash of the charts drifts over time; off holds it still
settings-theme-result-halos = Result halos
    .tooltip = A candidate the search has just spent visits on is ringed in the progress bar's colors as the result lands

# $path: the picture's file name as far as it can be shown
settings-image-not-utf8 = The picture { $path } was not used: its file name is not valid UTF-8, so the settings could not keep it. Rename the file and choose it again.
settings-interface-background = Background
settings-interface-panels = Panels
settings-background-custom-color = Custom color
settings-choose-file = Choose file…
settings-background-pick-image = Choose a background image
