### Scenes: help
### Help › Getting started: what Moriv.AI does and how its window is laid out, a first review
### step by step, setting up and watching the engine, and how to use this help.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, control, menu or panel is that name as the screen shows it; one named for a setting
### is the setting's place in the Settings window. $mac is "yes" or "no" and picks the sentence
### for the macOS menu bar or the one for the window's own. All of these arrive already styled.

## Welcome to Moriv.AI

# The lead, under the page title.
help-start-welcome-lead = Moriv.AI reviews your Go games with KataGo. It judges every move, picks out the moves that mattered and offers other moves for you to explore.
# Paragraph: what happens when a game is open.
help-start-welcome-what = Analysis begins as soon as you open a game, and every panel follows the move on the board: what each move cost, the candidates for the next move, the score over the whole game and the tree of variations.
# Heading of the part about the window.
help-start-welcome-window-heading = The window
# Paragraph about the areas. $advanced: the name of the Advanced experience.
help-start-welcome-window = Below the menu bar the window is made of areas, each holding one panel. The layout in the picture is the { $advanced } experience, which the welcome screen picks for you and which this book calls the default layout. You can change the panel of any area, split an area, move it or give it a window of its own.
# Term: the menu bar.
help-start-welcome-menu-bar = Menu bar
# Text of the Menu bar row. $mac: "yes" on macOS, "no" elsewhere.
help-start-welcome-menu-bar-text = { $mac ->
    [yes] The menus are in the window's own bar, not in the system's menu bar at the top of the screen: the bar at the top of the window carries the menus on the left, the analysis buttons in the middle and, at the right end, the game's name (followed by a dot while there are unsaved changes) and the engine's status icon.
   *[no] The bar at the top of the window carries the menus on the left, the analysis buttons in the middle and, at the right end, the game's name (followed by a dot while there are unsaved changes) and the engine's status icon.
}
# Term: the progress strip.
help-start-welcome-progress = Progress strip
# Text of the Progress strip row.
help-start-welcome-progress-text = A thin bar under the menu bar fills up as the engine works through the analysis you asked for. It stays full for as long as a mode that keeps running, such as Analyze Deeper, is on.
# Term: the areas.
help-start-welcome-areas = Areas
# Text of the Areas row.
help-start-welcome-areas-text = Each area holds one panel: the board, the tree, the chart and so on. Right-click an area to change its panel, split it or open the help page of its panel.
# Term: the notices.
help-start-welcome-toasts = Notices
# Text of the Notices row.
help-start-welcome-toasts-text = Notices bring warnings, errors and the answers of commands that have no other place to show them. They stand beside the board where its area has room for them, else over a graph, the chart or an empty area, and in the window's bottom right corner only where neither holds them. A notice without a button goes away after 8 seconds, but not while the pointer rests on it. Errors and notices with a button (Undo, Recompute, Save again) stay until you use or dismiss them. Only the three newest show at once; the others wait and come up in turn, and a button above them counts the waiting ones and opens Help › Logs, which lists every error.
# Heading of the part about the first launch.
help-start-welcome-first-heading = The first launch
# Paragraph about the welcome screen. $advanced: the name of the Advanced experience; $start: the screen's closing button.
help-start-welcome-first = The very first time Moriv.AI starts, before any panel, a welcome screen shows one card per experience: a set of panels to start with. { $advanced } is picked for you; click another card to choose it. { $start } keeps your choices and opens the main window. Until you have pressed that button, every launch shows the welcome screen again.
# Paragraph about the two checkboxes. $crash, $statistics: the names of the two checkboxes.
help-start-welcome-first-privacy = Under the cards, two checkboxes, { $crash } and { $statistics }, say what Moriv.AI may send to its developers. Both start ticked, and you can untick either.
# Paragraph: the choice can be changed. $experience: the setting's place; $layout: the Layout menu; $standard: its Standard Layout submenu.
help-start-welcome-first-later = Your choice is never final: { $experience }, or { $layout } › { $standard }, brings in the panels of another experience.
# Heading of the list of what the program does.
help-start-welcome-can-heading = What you can do
# Bullet: the review.
help-start-welcome-can-review = Review a game move by move: every move gets a class from Best to Blunder, and the engine's better line is shown beside it.
# Bullet: exploring.
help-start-welcome-can-explore = Play your own moves and the engine's as variations, which the tree keeps, and see at once how each one does.
# Bullet: annotating.
help-start-welcome-can-annotate = Mark up a game with comments, marks, labels, arrows and shading; all of it is kept in the SGF file.
# Bullet: counting.
help-start-welcome-can-count = Count the final position, by hand or with the engine's help, and record the result in the game.
# Bullet: servers.
help-start-welcome-can-servers = Open your games straight from Go servers: Kelvara, the server of Moriv.AI's makers, FoxWQ, Tencent, KGS and Yike.
# Bullet: the layout.
help-start-welcome-can-layout = Arrange the window freely: any panel can go into any area, several boards can be open at once, and panels can live in windows of their own.
# The tip at the end of the page. $key: the key of Moriv.AI Help.
help-start-welcome-tip = This help is always one key away: press { $key }.

## Review your first game

# The lead, under the page title.
help-start-tour-lead = This page takes you through a first review in six steps: open a game, let the engine analyze it, and go through the moves that mattered.
# Step: opening a game. $open: the Open command; $key: its key; $server: the Open from Server command.
help-start-tour-step-open = Open a game in one of three ways: { $open } ({ $key }), drop an SGF file onto the window, or { $server }, which fetches one of your games from a Go server.
# Step: what the engine does on its own.
help-start-tour-step-reads = The analysis starts by itself. The engine searches the position on the board deeply and every move of the current line briefly, so the chart fills within moments.
# Step: the whole-game analysis. $sweep: the Analyze Whole Game command; $key: its key.
help-start-tour-step-sweep = For a thorough review, { $sweep } ({ $key }) deepens every move of the current line, round by round and keeping them level, until each has had the full search.
# Step: jumping to a finding. $key: the key of Next Finding.
help-start-tour-step-jump = Press { $key } to go to the next finding, a move worth a second look. The board then shows the position just before it, with the engine's candidates showing what should have been played; one step forward shows the move that was played.
# Step: exploring a candidate.
help-start-tour-step-explore = Click a candidate to play it. Middle-click it to add its whole line to the game as a variation.
# Step: saving. $key: the key of Save.
help-start-tour-step-save = Press { $key } to save the game with its analysis, so the review is there again when you open the file next time.
# Heading of the command table.
help-start-tour-keys-heading = The keys a review uses most
# The tip at the end of the page.
help-start-tour-tip = Hover over any button for a moment to see its name, what it does and its key.

## Setting up the engine

# The lead, under the page title, in a build whose installer brings an engine and that can download others.
help-start-engine-lead = Analysis needs KataGo and a neural-network model for it. The Moriv.AI installers include both, and you can download others that suit your computer.
# The lead in a build whose installer brings an engine and that downloads none.
help-start-engine-lead-bundled = Analysis needs KataGo and a neural-network model for it. This copy of Moriv.AI came with both.
# The lead in a build that brings no engine and can download one.
help-start-engine-lead-download = Analysis needs KataGo and a neural-network model for it. Moriv.AI downloads both for you, the ones that suit your computer.
# The lead in a build that neither brings nor downloads an engine (a build from source).
help-start-engine-lead-own = Analysis needs KataGo and a neural-network model for it. This build of Moriv.AI comes with neither and downloads neither: you get them yourself and tell Moriv.AI where they are.
# Paragraph: what KataGo is.
help-start-engine-what = KataGo is a free Go engine, stronger than any human player, that runs on your own computer: on the graphics card when it can, on the processor otherwise. No game leaves your computer to be analyzed.
# Heading of the part about the first start.
help-start-engine-first-heading = The first start
# Step: the bundled engine.
help-start-engine-first-bundle = At the first launch Moriv.AI sets up the model and the KataGo build that came with its installer, choosing the build that fits your machine and downloading nothing. A box at the top left of the window shows the progress, and you can use the program meanwhile.
# Step: the setup window opens, in a build that brings no engine and can download one.
help-start-engine-first-offer = When no engine is found at the first launch, Set Up Analysis opens. It shows the KataGo build chosen for your machine, the device it runs on and the model, with the size of the download.
# Paragraph: the first start of a build that neither brings nor downloads an engine. $absent: what the board says; $setup: the button it offers; $window: the command of the window that button opens.
help-start-engine-first-none = This build comes without KataGo. At the first launch the board says { $absent } Its button { $setup } opens { $window } at its Engine tab, which says what to do:
# Step: the test run.
help-start-engine-first-test = No engine is used before a test run. A graphics-card build may first tune itself to your card, which can take minutes but happens only the first time. When a build fails its test, Moriv.AI moves on to the next build its installer provides.
# Paragraph: a faster build.
help-start-engine-first-faster = When a build for your graphics card that is faster than the installer's can be downloaded, the update check says so, with its size, in a strip below the menu bar.
# Heading of the part about the setup window.
help-start-engine-prompt-heading = If the installer's engine cannot be used
# Paragraph: what happens when the installer's engine fails, in a build that downloads none.
help-start-engine-prompt-none = When none of the builds that came with the installer runs on your computer, or the setup fails, Set Up Analysis opens and says where to get KataGo and a network yourself:
# Step: the setup window opens.
help-start-engine-first-prompt = When no engine is found and the installer has none your computer can run, or the setup fails, Set Up Analysis opens. It shows the KataGo build chosen for your machine, the device it runs on and the model, with the size of the download.
# Step: downloading.
help-start-engine-first-download = Press Download. The progress shows in the same box at the top left, and the engine is tested before it is used.
# Paragraph: the other buttons. $choose, $not_now: the names of the window's two other buttons.
help-start-engine-first-other = { $choose } opens the Engine & Model window, where you choose the build and the model yourself. { $not_now } closes Set Up Analysis and leaves analysis idle until an engine is set up. On a metered connection the window shows a warning, and the download button shows the size.
# Warning: licence terms.
help-start-engine-licence = Some builds depend on libraries of their publisher, NVIDIA's for instance. Set Up Analysis lists them, and Download stays disabled until you accept their licence terms.
# Heading of the part about the status icon.
help-start-engine-status-heading = Watching the engine
# Paragraph: the status icon.
help-start-engine-status = The status icon at the right end of the menu bar turns orange while the engine is starting, downloading or installing (a ring spins or fills, and a line below it says what is going on), and red after a failure or when there is no engine. Click it to see the details; they also open by themselves when the engine fails.
# In a build that downloads nothing and brought no engine.
help-start-engine-status-own = The status icon at the right end of the menu bar turns orange while the engine is starting (a ring spins, and a line below it says what is going on), and red after a failure or when there is no engine. Click it to see the details; they also open by themselves when the engine fails.
# In a build whose installer brought an engine but that downloads nothing.
help-start-engine-status-bundled = The status icon at the right end of the menu bar turns orange while the engine is starting or being installed (a ring spins or fills, and a line below it says what is going on), and red after a failure or when there is no engine. Click it to see the details; they also open by themselves when the engine fails.
# Heading of the part about changing the engine later.
help-start-engine-later-heading = Setting up later, or changing it
# Paragraph: the Engine & Model window. $window: the command that opens it.
help-start-engine-later = Everything about the engine is in { $window }, in the Analysis menu: the build, the model, how much memory KataGo may use, its log and its own options.
# Text of the Engine & Model row.
help-start-engine-window-text = Choose or download builds and models, read KataGo's log and change its options.
# Text of the Engine & Model row in a build that downloads nothing.
help-start-engine-window-text-own = Choose builds and models, read KataGo's log and change its options.
# Term: your own KataGo.
help-start-engine-own = Your own KataGo
# Text of the Your own KataGo row.
help-start-engine-own-text = To use a KataGo you have already installed, pick My own KataGo on the Engine tab and point it at the program. Add a model file on the Model tab.
# The tip at the end of the page.
help-start-engine-without = Only analysis needs the engine. Opening, reading, editing, annotating and saving games all work while the engine is still being set up.

## Using this help

# The lead, under the page title. $key: the key of Moriv.AI Help.
help-start-help-lead = { $key } opens and closes this help at any time. You can search it, browse its contents, or open it from a panel at that panel's page.
# Heading of the part about searching.
help-start-help-search-heading = Searching
# Step: typing.
help-start-help-search-type = Type in the search box at the top. It finds the pages that contain every word you typed, and lists first the pages with a word in their title.
# Step: opening a result.
help-start-help-search-pick = Click a result to open it, or press Enter to open the top one. Esc clears the box and brings back the contents.
# Step: the words lit on the page.
help-start-help-search-lit = The words you searched for are lit on the page you open.
# Heading of the part about moving around.
help-start-help-browse-heading = Moving around
# Paragraph: the contents and the arrows.
help-start-help-browse = The contents on the left fold chapter by chapter. The back and forward arrows beside the search box go back to pages you read before. At its foot every page links to related pages and to its neighbours in the book.
# Paragraph: the live examples.
help-start-help-live = The examples are drawn live, with your own keys and theme. Some can be paused or stepped, and a button on a page runs the command it names.
# Heading of the part about a panel's help.
help-start-help-context-heading = Help on a panel
# Paragraph: help from an area's menu. $item: the area menu's item.
help-start-help-context = Choose { $item } in an area's right-click menu to open the help page of the panel shown there.
# Paragraph: the hover hints.
help-start-help-tooltips = Hold the pointer on a button, menu item or setting for a moment to see its name, what it does and its key, if it has one.
# Heading of the part about the keys.
help-start-help-keys-heading = Every key at once
# Paragraph: the shortcuts window. $key: the key of Keyboard Shortcuts.
help-start-help-keys = The Keyboard Shortcuts window ({ $key }) lists every key in force, menu by menu. The keys this help names are your own: they follow any change you make in Settings.
