## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

menu-title-edit = Edit
    .access-key = E
menu-title-view = View
    .access-key = V
menu-title-layout = Layout
    .access-key = L
menu-title-game = Game
    .access-key = M
menu-title-analysis = Analysis
    .access-key = A
menu-title-mode = Mode
    .access-key = O
menu-title-help = Help
    .access-key = H

## Nested submenus

menu-group-area = Area
menu-standard-layout-title = Standard Layout

## Special submenus

menu-open-recent-title = Open Recent
menu-open-recent-clear = Clear Menu
menu-restore-layout-title = Restore Layout
menu-findings-title = Findings
menu-panels-title = Panels
menu-submenu-not-yet = Not available yet

## The system application menu

menu-app-about = About Moriv.AI
menu-app-quit = Quit Moriv.AI

## The Findings submenu

menu-findings-player-heading = Player
menu-findings-player-either = Both
menu-findings-player-black = Black
menu-findings-player-white = White
menu-findings-kind-heading = Kind
menu-findings-kind-mistakes = Losses
menu-findings-kind-highlights = Highlights
menu-findings-kind-all = All
menu-findings-class-heading = Class

## The icon strip in the middle of the bar

menu-bar-back-to-analysis = Back to analysis
