# @source 100f1d1820ad
# @by machine
board-graph-first-level = Primer nivel
    .tooltip = Candidatas mostradas para la posición del tablero, como máximo
# @source 8ad09783adbd
# @by machine
board-graph-second-level = Segundo nivel
    .tooltip = Respuestas mostradas a cada una de esas candidatas, como máximo
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = Tercer nivel
    .tooltip = Candidatas mostradas tras cada una de esas respuestas, como máximo
# @source dd31685f17ca
# @by machine
board-graph-threshold = Umbral
    .tooltip = Solo las candidatas cuyo cambio de puntuación llega a este valor; la mejor de cada nivel siempre se muestra
# @source 9a27d08799f2
# @by machine
board-graph-line-length = Longitud de las líneas
    .tooltip = Jugadas desde la posición del tablero hasta las que llega cada línea
# @source c41011b92385
# @by machine
board-graph-board-pull = Atraer hacia la posición en el tablero
    .tooltip = Llevar cada jugada hacia donde está en el tablero, agrupando las ramas por cuadrante
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = Mostrar las piedras de la posición
    .tooltip = Dibujar tenues bajo el mapa las piedras que hay ahora en el tablero
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = Ajustar a la vista
    .tooltip = Ajustar la vista a las jugadas del mapa; desactivado, mostrar todo el tablero
# @source ab57494cf21e
# @by machine
board-graph-reset-view = Restablecer vista
    .tooltip = Volver a ajustar el mapa al panel; un doble clic en el fondo también lo hace
# @source 9e468489768e
# @by machine
board-graph-note-hidden = Oculto mientras adivinas
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = Oculto mientras juegas
# @source d7485d73c4c7
# @by machine
board-graph-start = Inicio
# @source 3fdb625fb9f8
# @by machine
board-graph-access-node = Jugada del mapa
# @source 5600f0f3d8a9
# @by machine
board-graph-access-area = Mapa de las líneas del motor
