### Scenes: help
### Help › Settings: the Settings window, one page per tab.
###
### Placeables: $key is the reader's own key for a command, or its place in the menus where
### they have no key; a name of a tab, setting, button or page arrives styled as a label,
### exactly as the window shows it. Every number a page states arrives already written, with
### its unit: the defaults are the program's own, never the reader's current settings.

## Shared by every option's description

# Ends a number option's description. $default, $min, $max: numbers with their units.
help-settings-range = Default { $default }; from { $min } to { $max }.
# Ends a choice's description where the page lists no choices. $default: the starting choice.
help-settings-default = Default: { $default }.
# Ends a choice's description. $choices: every choice, joined; $default: the starting choice.
help-settings-choices = Choices: { $choices }. Default: { $default }.
# Ends the description of a checkbox that starts ticked.
help-settings-on = On by default.
# Ends the description of a checkbox that starts clear.
help-settings-off = Off by default.

## Analysis settings

# The lead, under the page title.
help-settings-analysis-lead = The Analysis tab decides how moves are classed and colored, how hard the engine searches, what the board shows, when continuous analysis stops, what counts as a finding and what a save writes.
# Heading of the Settings window as a whole.
help-settings-window-heading = The Settings window
# Paragraph. $key: the key of Settings…; $tabs: the five tab names, joined.
help-settings-window = { $key } opens Settings. Every change applies at once and is saved by itself: there is no OK button. The window has five tabs: { $tabs }.
# Paragraph. $general: the General tab; $experience, $reports, $statistics: its rows; $page: the title of the page on reporting a bug.
help-settings-general = The { $general } tab holds { $experience }, the level you chose on the welcome screen. Choosing another level puts that level's panels in place of the ones on screen; Undo brings yours back. Its two checkboxes, { $reports } and { $statistics }, let Moriv.AI send reports of crashes and failed engine set-ups, and anonymous counts of how it is used. Neither ever holds a game, a name or a folder. The welcome screen asks about both when Moriv.AI first starts, and { $page } lists what a report holds.
# Paragraph. $button: the restore button.
help-settings-window-restore = { $button } at the foot of the Analysis, Theme and Display tabs puts that tab alone back as it started; the notice it shows has an Undo button. The Shortcuts tab has resets of its own.
# Warning.
help-settings-window-withheld = If the settings file could not be read when Moriv.AI started, an orange line at the top of the window says so. Your changes then last until you quit, and the file on disk is left as it was.
# Paragraph under the mistake scale's heading.
help-settings-scale = The mistake scale sorts moves by the points they lost. A move's class sets its color on the board, in the tree and in the chart, and its name in the summary.
# Text of the Name column.
help-settings-scale-name-text = The class's name. A name you leave as it is follows the interface language.
# Text of the threshold column. $min, $max: the lowest and highest threshold with their unit; $defaults: the built-in thresholds, best class first.
help-settings-scale-threshold-text = A move goes in the worst class whose threshold its loss in points reaches. A threshold lies between { $min } and { $max }; they start at { $defaults }.
# Text of the Colour column.
help-settings-scale-color-text = The class's color wherever a move of that class is drawn.
# Tip under the scale.
help-settings-scale-tip = Higher thresholds report fewer, bigger losses. Lower ones suit small boards such as 9×9, where every point counts.
# Paragraph under the search limits' heading.
help-settings-budget = How much the engine searches each position: a quick first pass, then a full search up to these limits. A change applies to the next position analyzed.
# Text of the quick pass row.
help-settings-fast-visits-text = The visits of the quick first look at every position, so that the whole game has a result soon.
# Text of the full search row.
help-settings-max-visits-text = The most visits a full search of one position spends.
# Text of the longest search row.
help-settings-max-time-text = The longest a full search of one position runs, in seconds.
# Text of the wide root noise row.
help-settings-wide-root-noise-text = Makes the engine look at more candidate moves at the root; 0 is the engine's ordinary search.
# Heading of what is analyzed and shown.
help-settings-board-heading = What is analyzed and shown
# Text of the analyze-on-open row.
help-settings-auto-text = The line you look at is analyzed as soon as a game is opened.
# Text of the guess mode row.
help-settings-guess-text = After a guess, the game's next move is shown without a click.
# Text of the candidates shown row.
help-settings-candidates-text = How many of the engine's candidate moves the board draws; 0 draws every one.
# Text of the few visits row.
help-settings-low-visits-text = A candidate with fewer visits than this is drawn small and without figures.
# Text of the visits per engine move row.
help-settings-play-visits-text = The visits the engine spends on each of its moves in a game against you.
# Text of the unvisited candidates row.
help-settings-candidate-min-opacity-text = How strongly a candidate the engine has not visited yet is drawn.
# Text of the territory shown row.
help-settings-territory-shown-text = How sure the engine must be that a point is owned before the board shades it.
# Text of the territory strength row.
help-settings-territory-strength-text = How dark a point shows that is owned for certain.
# Text of the update interval row.
help-settings-report-text = How often a running search shows its latest results.
# Text of the autoplay pause row.
help-settings-autoplay-text = How long autoplay stays on each move.
# Heading of when continuous analysis stops. $deeper, $equalize: the two commands' names.
help-settings-settle-heading = When { $deeper } and { $equalize } stop
# Text of the stop-when-stable row.
help-settings-settle-text = Continuous analysis stops by itself once the win rate and the score hold still for a while.
# Text of the win rate row.
help-settings-settle-winrate-text = The largest change of the win rate that still counts as stable.
# Text of the score row.
help-settings-settle-score-text = The largest change of the score that still counts as stable.
# Text of the for-at-least row.
help-settings-settle-seconds-text = How long the result must hold still.
# Text of the over-at-least row.
help-settings-settle-visits-text = How many visits that stretch must cover.
# Text of the stop-anyway-after row.
help-settings-settle-max-seconds-text = The longest continuous analysis of one position; 0 means no limit.
# Text of the stop-anyway-at row.
help-settings-settle-max-visits-text = The most visits of one position; 0 means no limit.
# Paragraph under the findings' heading.
help-settings-findings = The review starts with the worst class and takes in milder ones until it has enough findings.
# Text of the findings wanted row.
help-settings-findings-wanted-text = How many findings the review aims to point out in a game.
# Text of the lowest class row.
help-settings-findings-floor-text = The mildest mistake class that may still be pointed out.
# Text of the only-move margin row.
help-settings-findings-margin-text = How far the best move must lead the second before it counts as the only move.
# Text of the policy rank row. $rank: the setting's default; $place: one more than it.
help-settings-findings-prior-text = A best move counts as surprising when the engine's first instinct put at least this many other moves ahead of it: at { $rank }, the move was at best the instinct's choice number { $place }.
# Text of the maps row.
help-settings-save-maps-text = A saved game keeps the engine's territory and instinct maps, so it opens with them; the file grows.

## Shortcut settings

# The lead, under the page title.
help-settings-keys-lead = The Shortcuts tab lets you start from the keys of a program you know and then change any key you like.
# Paragraph before the example table.
help-settings-keys-presets = The table below compares some common keys in four presets; yours is marked.
# Heading of the presets.
help-settings-keys-preset-heading = Presets
# Paragraph. $reset: the tab's button that restores the preset.
help-settings-keys-preset-keep = Choosing another preset keeps the keys you changed yourself. { $reset } brings back the preset's keys as they came. Moriv.AI starts with the KaTrain preset.
# Heading of the table.
help-settings-keys-table-heading = The table
# Paragraph.
help-settings-keys-table = The tab lists every command, grouped by menu, with one row per key. A command without a key has one row with a dash.
# Text of the Command column.
help-settings-keys-col-command-text = The command's name, as the menus show it.
# Text of the Shortcut column.
help-settings-keys-col-key-text = The key, written for your system.
# Text of the Menu column.
help-settings-keys-col-menu-text = The menu that holds the command, or the group of commands that are in no menu.
# Text of the Source column. $preset, $user: the column's two values.
help-settings-keys-col-source-text = { $preset } for a key that came with the preset, { $user } for one you set yourself.
# Heading of the search.
help-settings-keys-search-heading = Finding a key
# Bullet: word search.
help-settings-keys-search-words = Type words from a command's name, description or menu, or from its key: only the rows that match every word stay.
# Bullet: quoted keys.
help-settings-keys-search-quoted = Put a key in double quotes, such as "Ctrl+S", to find exactly the rows with that key.
# Bullet: source filters.
help-settings-keys-search-source = Type @source:user to see only the keys you set yourself, or @source:preset for the preset's.
# Heading of changing a key.
help-settings-keys-change-heading = Changing a key
# Step. $change: the row menu's command.
help-settings-keys-step-record = Double-click a row, or right-click it and choose { $change }
# Step.
help-settings-keys-step-press = Press the keys you want. A modifier such as Shift or Ctrl on its own records nothing.
# Step. $accept: the recording window's button.
help-settings-keys-step-accept = Press Enter or click { $accept } to keep the key; Esc leaves the key as it was.
# Tip.
help-settings-keys-enter-esc = To give a command Esc or Enter, hold a modifier with it, such as Shift+Esc: Esc alone cancels the recording, and Enter alone accepts it once a key is recorded.
# Warning.
help-settings-keys-conflict = A key does one thing. If another command already has the key, the recording window says which, and accepting takes the key from it.
# Heading of the row menu.
help-settings-keys-menu-heading = The right-click menu
# Text of Change Shortcut….
help-settings-keys-menu-change-text = Records a new key in place of this row's key.
# Text of Add Shortcut….
help-settings-keys-menu-add-text = Records one more key for the command, beside the ones it has.
# Text of Remove Shortcut.
help-settings-keys-menu-remove-text = Takes this row's key away from the command.
# Text of Reset Shortcut.
help-settings-keys-menu-reset-text = Gives the command back the preset's keys.
# Text of Copy Command ID.
help-settings-keys-menu-copy-text = Copies the command's name as the settings file stores it, such as save_as.
# Text of Show Same Shortcuts.
help-settings-keys-menu-same-text = Puts this row's key, in quotes, into the search, so the table shows every command with that key.
# Paragraph on keys while typing.
help-settings-keys-typing = While a text box has the keyboard, or a question is open, keys go to it and no shortcut runs. Esc leaves the text box.
# Paragraph. $window: the Keyboard Shortcuts command; $key: its key; $customize: that window's button.
help-settings-keys-shortcuts = { $window } ({ $key }) lists every command with its keys in one window. Its { $customize } button opens this tab.

## Theme settings

# The lead, under the page title.
help-settings-theme-lead = The Theme tab sets Moriv.AI's colors and backgrounds, the board and the stones, the lines of the move tree and the progress bar.
# Paragraph. $tree, $bar: the two lists without a preview.
help-settings-theme-preview = Rest the pointer on a choice of an open list to see it in the whole window at once; nothing changes until you click. { $tree } and { $bar } have no preview: the figures below show their choices.
# Heading.
help-settings-theme-interface-heading = Interface and backgrounds
# Text of the Interface row.
help-settings-theme-interface-text = The colors of the windows, panels, menus and buttons.
# Text of the Accent row.
help-settings-theme-accent-text = A color of your own for the highlights; without one, the theme's own accent is used.
# Text of the Background row.
help-settings-theme-background-text = What shows behind the panels: the theme's shade, one of five plain shades, a color of your own or a picture from a file, tiled if you like.
# Text of the Panels row.
help-settings-theme-panels-text = The panels' own background, with the same choices as the Background row.
# Text of the Panel opacity row.
help-settings-theme-opacity-text = How much of the background each panel covers.
# Heading.
help-settings-theme-board-heading = Board, stones and tree
# Text of the Board row.
help-settings-theme-board-text = The look of the board's wood and lines.
# Text of the Stones row.
help-settings-theme-stones-text = The look of the stones.
# Text of the Last move row.
help-settings-theme-last-move-text = How the last move played is marked on the board.
# Text of the Move tree lines row.
help-settings-theme-tree-text = How the Tree panel draws the lines between moves.
# Heading.
help-settings-theme-progress-heading = The progress bar and its animations
# Text of the Progress bar row.
help-settings-theme-progress-text = The colors of the bar that shows the engine at work, and of the wash over the chart while a game is analyzed.
# Text of the Animations row.
help-settings-theme-animations-text = The wash of the charts drifts while the engine works; off holds it still.
# Text of the Result halos row.
help-settings-theme-halos-text = A candidate the search has just spent visits on is ringed in the progress bar's colors as the result lands.

## Display settings

# The lead, under the page title.
help-settings-display-lead = The Display tab sets the language, how points are named, which labels the Label tool places, the size of everything, how shapes are named, where dialogs open and what draws the window.
# Text of the Language row.
help-settings-display-language-text = System follows your computer's language. Every other entry is a language Moriv.AI comes in, listed in its own name, or one you have begun translating.
# Text of the Coordinates row.
help-settings-display-coordinates-text = How the board's edges and the panels name a point. Saved and copied games keep their record format's own point names.
# Paragraph before the example.
help-settings-display-coordinates-example = The example shows the same position in each style, with the lower left star point named.
# Text of the Labels row.
help-settings-display-labels-text = What the Label tool starts on; each label placed moves on to the next one.
# Text of the Scale row. $step: the slider's step; $zoom_in: the Zoom In command's menu place; $zoom_out, $actual_size: the other two commands; $actual: the scale Actual Size puts back; $has_keys: "yes" when the three commands have keys; $keys: those keys, in the same order.
help-settings-display-scale-text = The size of the whole interface, in steps of { $step }. { $zoom_in } and { $zoom_out } change it too, and { $actual_size } puts it back at { $actual }.{ $has_keys ->
        [yes] { " " }Their keys, in that order: { $keys }.
       *[no] {""}
    }
# Text of the Shapes row. $names, $outlines: its two checkboxes.
help-settings-display-shapes-text = { $names } gives the name of the shape a move makes beside it in the Candidates and Moves tables; { $outlines } outlines a shape's stones on the board while the pointer rests on its name.
# Text of the Windows row. $checkbox: its checkbox.
help-settings-display-windows-text = With { $checkbox }, Settings, Game Info and the other dialogs open as windows of their own where your system allows, rather than inside the main window.
# Text of the Renderer row.
help-settings-display-renderer-text = What draws the window. Automatic uses OpenGL under X11 and the modern renderer elsewhere. A change takes effect the next time Moriv.AI starts.
