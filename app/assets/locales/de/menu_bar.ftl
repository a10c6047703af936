## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

menu-title-edit = Bearbeiten
    .access-key = B
menu-title-view = Ansicht
    .access-key = A
menu-title-layout = Layout
    .access-key = L
menu-title-game = Partie
    .access-key = P
menu-title-analysis = Analyse
    .access-key = Y
menu-title-mode = Modus
    .access-key = M
menu-title-help = Hilfe
    .access-key = H

## Nested submenus

menu-group-area = Bereich
menu-standard-layout-title = Standardlayout

## Special submenus

menu-open-recent-title = Zuletzt geöffnet
menu-open-recent-clear = Menü leeren
menu-restore-layout-title = Layout wiederherstellen
menu-findings-title = Befunde
menu-panels-title = Felder
menu-submenu-not-yet = Noch nicht verfügbar

## The system application menu

menu-app-about = Über Moriv.AI
menu-app-quit = Moriv.AI beenden

## The Findings submenu

menu-findings-player-heading = Spieler
menu-findings-player-either = Beide
menu-findings-player-black = Schwarz
menu-findings-player-white = Weiß
menu-findings-kind-heading = Art
menu-findings-kind-mistakes = Verluste
menu-findings-kind-highlights = Glanzzüge
menu-findings-kind-all = Alle
menu-findings-class-heading = Klasse
