## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

# @source 058914b17b1e
# @by machine
menu-title-edit = Bearbeiten
    .access-key = B
# @source f574c8df460e
# @by machine
menu-title-view = Ansicht
    .access-key = A
# @source 768dcee85ce9
# @by machine
menu-title-layout = Layout
    .access-key = L
# @source 8712855983b3
# @by machine
menu-title-game = Partie
    .access-key = P
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = Analyse
    .access-key = Y
# @source 21e2485bb49f
# @by machine
menu-title-mode = Modus
    .access-key = M
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = Hilfe
    .access-key = H

## Nested submenus

# @source 51a57799bdc9
# @by machine
menu-group-area = Bereich
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = Standardlayout

## Special submenus

# @source c5a274a38043
# @by machine
menu-open-recent-title = Zuletzt geöffnet
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = Menü leeren
# @source 77262821d049
# @by machine
menu-restore-layout-title = Layout wiederherstellen
# @source 618e41bef146
# @by machine
menu-findings-title = Befunde
# @source c0aa502e1e78
# @by machine
menu-panels-title = Felder
# @source 114a26c48f31
# @by machine
menu-submenu-not-yet = Noch nicht verfügbar

## The system application menu

# @source 53dcb578af20
# @by machine
menu-app-about = Über Moriv.AI
# @source 144dba25e2e9
# @by machine
menu-app-quit = Moriv.AI beenden

## The Findings submenu

# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = Spieler
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = Beide
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = Schwarz
# @source 364700b7fe54
# @by machine
menu-findings-player-white = Weiß
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = Art
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = Verluste
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = Glanzzüge
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = Alle
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = Klasse

## The icon strip in the middle of the bar

# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = Zurück zur Analyse
