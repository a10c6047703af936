## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

# @source 058914b17b1e
# @by machine
menu-title-edit = Editar
    .access-key = E
# @source f574c8df460e
# @by machine
menu-title-view = Ver
    .access-key = V
# @source 768dcee85ce9
# @by machine
menu-title-layout = Diseño
    .access-key = D
# @source 8712855983b3
# @by machine
menu-title-game = Partida
    .access-key = P
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = Análisis
    .access-key = L
# @source 21e2485bb49f
# @by machine
menu-title-mode = Modo
    .access-key = M
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = Ayuda
    .access-key = Y

## Nested submenus

# @source 51a57799bdc9
# @by machine
menu-group-area = Área
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = Diseño estándar

## Special submenus

# @source c5a274a38043
# @by machine
menu-open-recent-title = Abrir reciente
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = Vaciar menú
# @source 77262821d049
# @by machine
menu-restore-layout-title = Recuperar diseño
# @source 618e41bef146
# @by machine
menu-findings-title = Hallazgos
# @source c0aa502e1e78
# @by machine
menu-panels-title = Paneles
# @source 114a26c48f31
# @by machine
menu-submenu-not-yet = Aún no disponible

## The system application menu

# @source 53dcb578af20
# @by machine
menu-app-about = Acerca de Moriv.AI
# @source 144dba25e2e9
# @by machine
menu-app-quit = Salir de Moriv.AI

## The Findings submenu

# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = Jugador
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = Ambos
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = Negro
# @source 364700b7fe54
# @by machine
menu-findings-player-white = Blanco
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = Tipo
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = Pérdidas
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = Jugadas destacadas
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = Todos
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = Clase

## The icon strip in the middle of the bar

# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = Volver al análisis
