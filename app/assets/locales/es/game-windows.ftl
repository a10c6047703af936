# @source cd4f04cd6d5e
# @by machine
files-new-rank-hint = Rango
# @source b14166efa220
# @by machine
files-date-pick = Elegir una fecha
# @source c072fc43bdee
# @by machine
files-date-today = Hoy
# @source 8f2562b87f16
# @by machine
files-new-main-time-unit = min
# @source 449ad9ba664a
# @by machine
files-new-title = Partida nueva
# @source 0a036be9d214
# @by machine
files-new-black = Negro
# @source 28d4fdbc0203
# @by machine
files-new-black-rank = Rango de Negro
# @source fcd42050bfdf
# @by machine
files-new-white = Blanco
# @source 349bbbce5829
# @by machine
files-new-white-rank = Rango de Blanco
# @source 7facd2af9395
# @by machine
files-new-game-name = Nombre de la partida
# @source 810b2068cac7
# @by machine
files-new-event = Evento
# @source 18f522cbd7de
# @by machine
files-new-date = Fecha
# @source ce7e9f624112
# @by machine
files-new-rules = Reglas
# @source 6d3fd09c6003
# @by machine
files-new-rules-other-hint = Nombre de las reglas
# @source 820dea61510b
# @by machine
files-new-rules-other-name = Otras reglas
# @source 9b2d1043266b
# @by machine
files-new-rules-other-analyzed = Analizada con reglas { $rules }.
# @source a6c71c9a11d6
# @by machine
files-new-size = Tamaño del tablero
# @source 73f856cd4418
# @by machine
files-new-size-value = { $width }×{ $height }
# @source b0a25fa8fd50
# @by machine
files-new-size-width = Ancho del tablero
# @source ec3995d0f30e
# @by machine
files-new-size-height = Alto del tablero
# @source 3fe63bbf5ca0
# @by machine
files-new-other = Otro…
# @source 0116c5243e64
# @by machine
files-new-handicap = Hándicap
# @source 22cff07714b0
# @by machine
files-new-handicap-none = Ninguno
# @source 7344462cb8e5
# @by machine
files-new-handicap-stones =
    { $stones ->
        [one] { $stones } piedra
       *[other] { $stones } piedras
    }
# @source d0976852ab27
# @by machine
files-new-handicap-unavailable = Las piedras de hándicap solo tienen una colocación estándar en tableros de 9×9, 13×13 y 19×19
# @source 75a19ba43653
# @by machine
files-new-placement = Colocación
# @source 7b204815ad3e
# @by machine
files-new-placement-fixed = Fija, en los puntos estrella
# @source 649e92fd38da
# @by machine
files-new-placement-free = Libre, las coloca Negro
# @source 94e5b634a123
# @by machine
files-new-komi = Komi
# @source a811926c3417
# @by machine
files-new-main-time = Tiempo principal
# @source 86c8af22dab2
# @by machine
files-new-overtime = Tiempo extra
# @source c2fb1af35bcd
# @by machine
files-new-overtime-hint = p. ej. 5×30 byo-yomi
# @source 471733fd6551
# @by machine
files-new-create = Crear
# @source c6fb00cd8bd4
# @by machine
files-new-cancel = Cancelar
# @source f78c69012f8d
# @by machine
files-game-info-title = Información de la partida
# @source f1103ba01caa
# @by machine
files-game-info-black = Negro
# @source c72b554c67da
# @by machine
files-game-info-black-rank = Rango de Negro
# @source 22b2c83ab654
# @by machine
files-game-info-white = Blanco
# @source 77a197e92b11
# @by machine
files-game-info-white-rank = Rango de Blanco
# @source bf644d437279
# @by machine
files-game-info-result = Resultado
# @source 6a460c0a9941
# @by machine
files-game-info-date = Fecha
# @source 321d3a22799a
# @by machine
files-game-info-event = Evento
# @source c6f616e963e1
# @by machine
files-game-info-place = Lugar
# @source d2afe607554c
# @by machine
files-game-info-game-name = Nombre de la partida
# @source 2056c5b9899e
# @by machine
files-game-info-komi = Komi
# @source 691915b16bff
# @by machine
files-game-info-rules = Reglas
# @source 068718d3e5fd
# @by machine
files-game-info-note = Los cambios se aplican a toda la partida y se deshacen como cualquier otra edición. El tamaño del tablero y el hándicap no se editan aquí.
# @source 3d1c96cf36bc
# @by machine
files-game-info-apply = Aplicar
    .tooltip = Ctrl+Z lo deshace
# @source 74b3e4ff916b
# @by machine
files-game-info-revert = Revertir
    .tooltip = Volver a lo que dice ahora la partida
# @source edd652325b28
# @by machine
files-game-info-unchanged = Sin cambios.
# @source 1f12a672b512
# @by machine
files-game-info-updated = Información de la partida actualizada; un komi o unas reglas nuevas se aplican al análisis a partir de ahora
# @source 339955b259d0
# @by machine
files-reanalyze-title = Volver a analizar la partida
# @source 86dc5d79c716
# @by machine
files-reanalyze-visits = Visitas por jugada
    .tooltip = Con qué profundidad se busca cada jugada que se vuelve a analizar
# @source 36f600255f15
# @by machine
files-reanalyze-mistakes = Solo pérdidas
    .tooltip = Saltar las jugadas que no perdieron puntos suficientes para señalarse
# @source b89ddf286bbe
# @by machine
files-reanalyze-range = Rango de jugadas
# @source d7618c96e06f
# @by machine
files-reanalyze-range-to = a
# @source 55f2296047aa
# @by machine
files-reanalyze-range-whole = toda la partida
# @source bb4ceb57a44a
# @by machine
files-reanalyze-note = Cada jugada que coincide se pone en cola con prioridad de fondo; la revisión sigue usable mientras llegan los resultados, y Esc lo detiene todo.
# @source e1e9b8776258
# @by machine
files-reanalyze-start = Volver a analizar
# @source 3a24c5915b99
# @by machine
files-reanalyze-queued =
    { $count ->
        [one] Volviendo a analizar { $count } jugada a { $visits } visitas
       *[other] Volviendo a analizar { $count } jugadas a { $visits } visitas
    }
# @source aba2b4b04528
# @by machine
files-reanalyze-nothing = Nada coincidió: no se puso ninguna jugada en cola
# @source c83e5154ffcc
# @by machine
files-reanalyze-failed = El nuevo análisis no empezó: { $error }
# @source 65818338e47b
# @by machine
welcome-crash-reports = Enviar informes de fallos y errores
    .tooltip = Cuando Moriv.AI falla, o un motor no se puede configurar, envía a los desarrolladores qué salió mal, con el sistema operativo, el procesador, las tarjetas gráficas y la compilación y el modelo de KataGo. Nunca una partida, un nombre ni una carpeta. Puedes cambiarlo más tarde en Ajustes › General.
# @source 7c478264fc37
# @by machine
welcome-statistics = Enviar estadísticas anónimas
    .tooltip = Permite a Moriv.AI enviar a sus desarrolladores recuentos anónimos de cómo se usa. Nunca una partida, un nombre ni una carpeta. Puedes cambiarlo más tarde en Ajustes › General.
# @source 6577774e15ec
# @by machine
files-recompute = Recalcular
# @source ddb1c13ad1a2
# @by machine
files-network-differs = Este archivo se analizó con { $networks }, no con { $active }

## The welcome screen of a first launch.

# @source 691a9d35473f
# @by machine
welcome-title = Te damos la bienvenida a Moriv.AI
# @source 9128999eeaa2
# @by machine
welcome-intro = ¿Cómo te gustaría empezar a revisar partidas?
    No te preocupes: siempre puedes cambiar de idea más tarde y personalizar tu diseño cuando quieras.
# @source 6e829c0d0fb7
# @by machine
welcome-start = Empezar
