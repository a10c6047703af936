# @source 23dfa33ca488
# @by machine
areas-moves = Jugadas
# @source 7ce81e344b26
# @by machine
areas-candidates = Candidatas
# @source c2d28b514023
# @by machine
areas-comment = Comentario
# @source 866232573cea
# @by machine
areas-tree = Árbol
# @source 8a1145601170
# @by machine
areas-chart = Gráfica
# @source 9de7af18b43e
# @by machine
areas-graph-force = Nodos Darodavuz
# @source 83ec83f97504
# @by machine
areas-graph-layered = Grafo Darodavuz
# @source ac809e229ce3
# @by machine
areas-graph-radial = Anillo Darodavuz
# @source 66eac8a4a700
# @by machine
areas-graph-board = Tablero Darodavuz
# @source 91d89994d8fc
# @by machine
areas-coach = Entrenador
# @source f30d87cecb53
# @by machine
areas-tools = Herramientas
# @source 246fb799a1e5
# @by machine
areas-summary = Resumen
# @source 4ff3d73aebaa
# @by machine
areas-properties = Propiedades SGF
# @source 27edf58eb261
# @by machine
areas-game-info = Información de la partida
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = Estadísticas del motor
# @source ace04fcd5a96
# @by machine
areas-move-controls = Controles de jugadas
# @source 692250722220
# @by machine
areas-players = Jugadores
# @source 18897e33764c
# @by machine
areas-area-label = { $editor ->
    [board] Área del tablero
    [moves] Área de jugadas
    [candidates] Área de candidatas
    [comment] Área de comentario
    [tree] Área del árbol
    [chart] Área de la gráfica
    [coach] Área del entrenador
    [graph_force] Área de nodos Darodavuz
    [graph_layered] Área del grafo Darodavuz
    [graph_radial] Área del anillo Darodavuz
    [graph_board] Área del tablero Darodavuz
    [tools] Área de herramientas
    [summary] Área de resumen
    [properties] Área de propiedades SGF
    [game_info] Área de información de la partida
    [engine_stats] Área de estadísticas del motor
    [move_controls] Área de controles de jugadas
    [players] Área de jugadores
   *[blank] Área vacía
}
# @source 6d8f5b8201f7
# @by machine
board-blank-hint = Haz clic derecho para elegir el tipo de panel
# @source a926ac8f8961
# @by machine
welcome-simple = Sencillo
    .description = El tablero, la gráfica de probabilidad de ganar, el árbol de la partida, un resumen y tus comentarios.
# @source e575cc7aaabd
# @by machine
welcome-advanced = Avanzado
    .description = Todos los paneles de revisión: los errores, las jugadas, el árbol, las candidatas y sus grafos.
# @source 24157eb135b6
# @by machine
welcome-developer = Desarrollador
    .description = Las candidatas del motor, su tráfico y su cola, la información de la partida y las propiedades SGF.
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = ¿Reemplazar tu diseño?
# @source e68c3005c46e
# @by machine
files-standard-layout-text = Cambiar a { $name } reemplaza tus paneles actuales y sus opciones. Guárdalos antes para conservarlos como { $restore }.
# @source 685cd5f70f9a
# @by machine
files-standard-layout-name = Guardar como
# @source e5080f6113b1
# @by machine
files-standard-layout-save = Guardar y cambiar
# @source 206297123da1
# @by machine
files-standard-layout-switch = Cambiar sin guardar
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = Cancelar
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = Mi diseño
# @source 6c83313ab31f
# @by machine
files-standard-layout-saved = Tu diseño se guardó como «{ $name }»
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = Archivo de diseño no válido: { $error }
# @source 6037250fdd76
# @by machine
files-layouts-lacks = { $file } no tiene «{ $field }»: un archivo de diseño contiene «version», «name» y «layout».
# @source c1a702f6a7cc
# @by machine
files-layouts-wrong-type = { $file } tiene un «{ $field }» que no es { $field ->
    [version] un número de versión
   *[name] un texto
}: un archivo de diseño contiene «version», «name» y «layout».
# @source edff3772f945
# @by machine
files-layouts-this-file = Este archivo
# @source 004d131f1365
# @by machine
files-layouts-stored-too-deep = el diseño guardado anida { $depth } divisiones, más de { $limit }; en su lugar se muestra el diseño predeterminado
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = Versión de diseño no admitida: { $version }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = Los archivos de diseño deben ocupar menos de 1 MB.
# @source f822185c32a1
# @by machine
files-layouts-write-failed = No se pudo escribir el diseño: { $error }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = Diseño importado
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = Diseño «{ $name }» importado
# @source 992e993a9a0a
# @by machine
errors-layout-json = Diseño no válido: { $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = Diseño no válido: no hay ninguna división llamada «{ $name }»
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = Diseño no válido: una división en { $value } no está entre sus dos lados
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = Diseño no válido: no hay ninguna mitad llamada «{ $name }»
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = Diseño no válido: un lado fijo de { $value } no es una longitud positiva
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = Diseño no válido: una parte no es ni un área ni una división
# @source 41b8f53af467
# @by machine
files-layouts-read-failed = No se pudo leer el diseño: { $error }
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = Diseño JSON
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = Diseño
# @source 7146880fb1dd
# @by machine
files-layouts-exported = Diseño exportado a { $path }
