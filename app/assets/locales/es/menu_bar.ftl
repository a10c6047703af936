## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

menu-title-edit = Editar
    .access-key = E
menu-title-view = Ver
    .access-key = V
menu-title-layout = Diseño
    .access-key = D
menu-title-game = Partida
    .access-key = P
menu-title-analysis = Análisis
    .access-key = L
menu-title-mode = Modo
    .access-key = M
menu-title-help = Ayuda
    .access-key = Y

## Nested submenus

menu-group-area = Área
menu-standard-layout-title = Diseño estándar

## Special submenus

menu-open-recent-title = Abrir reciente
menu-open-recent-clear = Vaciar menú
menu-restore-layout-title = Recuperar diseño
menu-findings-title = Hallazgos
menu-panels-title = Paneles
menu-submenu-not-yet = Aún no disponible

## The system application menu

menu-app-about = Acerca de Moriv.AI
menu-app-quit = Salir de Moriv.AI

## The Findings submenu

menu-findings-player-heading = Jugador
menu-findings-player-either = Ambos
menu-findings-player-black = Negro
menu-findings-player-white = Blanco
menu-findings-kind-heading = Tipo
menu-findings-kind-mistakes = Pérdidas
menu-findings-kind-highlights = Jugadas destacadas
menu-findings-kind-all = Todos
menu-findings-class-heading = Clase
