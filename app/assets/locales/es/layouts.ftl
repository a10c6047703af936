areas-moves = Jugadas
areas-candidates = Candidatas
areas-comment = Comentario
areas-tree = Árbol
areas-chart = Gráfica
areas-graph-force = Nodos Darodavuz
areas-graph-layered = Grafo Darodavuz
areas-graph-radial = Anillo Darodavuz
areas-graph-board = Tablero Darodavuz
areas-coach = Entrenador
areas-tools = Herramientas
areas-summary = Resumen
areas-properties = Propiedades SGF
areas-game-info = Información de la partida
areas-engine-stats = Estadísticas del motor
areas-move-controls = Controles de jugadas
areas-players = Jugadores
areas-area-label = { $editor ->
    [board] Área del tablero
    [moves] Área de jugadas
    [candidates] Área de candidatas
    [comment] Área de comentario
    [tree] Área del árbol
    [chart] Área de la gráfica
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
board-blank-hint = Haz clic derecho para elegir el tipo de panel
welcome-simple = Sencillo
    .description = El tablero, la gráfica de probabilidad de ganar, el árbol de la partida, un resumen y tus comentarios.
welcome-advanced = Avanzado
    .description = Todos los paneles de revisión: los errores, las jugadas, el árbol, las candidatas y sus grafos.
welcome-developer = Desarrollador
    .description = Las candidatas del motor, su tráfico y su cola, la información de la partida y las propiedades SGF.
files-standard-layout-title = ¿Reemplazar tu diseño?
files-standard-layout-text = Cambiar a { $name } reemplaza tus paneles actuales y sus opciones. Guárdalos antes para conservarlos como { $restore }.
files-standard-layout-name = Guardar como
files-standard-layout-save = Guardar y cambiar
files-standard-layout-switch = Cambiar sin guardar
files-standard-layout-cancel = Cancelar
files-standard-layout-default-name = Mi diseño
files-standard-layout-saved = Tu diseño se guardó como «{ $name }»
files-layouts-invalid = Archivo de diseño no válido: { $error }
files-layouts-unsupported-version = Versión de diseño no admitida: { $version }
files-layouts-too-large = Los archivos de diseño deben ocupar menos de 1 MB.
files-layouts-write-failed = No se pudo escribir el diseño: { $error }
files-layouts-imported-name = Diseño importado
files-layouts-numbered-name = { $name } ({ $number })
files-layouts-imported = Diseño «{ $name }» importado
errors-layout-json = Diseño no válido: { $detail }
errors-layout-unknown-split = Diseño no válido: no hay ninguna división llamada «{ $name }»
errors-layout-fraction = Diseño no válido: una división en { $value } no está entre sus dos lados
errors-layout-unknown-half = Diseño no válido: no hay ninguna mitad llamada «{ $name }»
errors-layout-fixed-size = Diseño no válido: un lado fijo de { $value } no es una longitud positiva
errors-layout-not-a-node = Diseño no válido: una parte no es ni un área ni una división
files-layouts-read-failed = No se pudo leer el diseño: { $error }
files-layouts-filter = Diseño JSON
files-layouts-default-name = Diseño
files-layouts-exported = Diseño exportado a { $path }
