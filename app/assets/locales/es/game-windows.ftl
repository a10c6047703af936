files-new-rank-hint = Rango
files-date-pick = Elegir una fecha
files-date-today = Hoy
files-new-main-time-unit = min
files-new-title = Partida nueva
files-new-black = Negro
files-new-black-rank = Rango de Negro
files-new-white = Blanco
files-new-white-rank = Rango de Blanco
files-new-game-name = Nombre de la partida
files-new-event = Evento
files-new-date = Fecha
files-new-rules = Reglas
files-new-rules-other-hint = Nombre de las reglas
files-new-rules-other-name = Otras reglas
files-new-rules-other-analyzed = Analizada con reglas { $rules }.
files-new-size = Tamaño del tablero
files-new-size-value = { $width }×{ $height }
files-new-size-width = Ancho del tablero
files-new-size-height = Alto del tablero
files-new-other = Otro…
files-new-handicap = Hándicap
files-new-handicap-none = Ninguno
files-new-handicap-stones =
    { $stones ->
        [one] { $stones } piedra
       *[other] { $stones } piedras
    }
files-new-handicap-unavailable = Las piedras de hándicap solo tienen una colocación estándar en tableros de 9×9, 13×13 y 19×19
files-new-placement = Colocación
files-new-placement-fixed = Fija, en los puntos estrella
files-new-placement-free = Libre, las coloca Negro
files-new-komi = Komi
files-new-main-time = Tiempo principal
files-new-overtime = Tiempo extra
files-new-overtime-hint = p. ej. 5×30 byo-yomi
files-new-create = Crear
files-new-cancel = Cancelar
files-game-info-title = Información de la partida
files-game-info-black = Negro
files-game-info-black-rank = Rango de Negro
files-game-info-white = Blanco
files-game-info-white-rank = Rango de Blanco
files-game-info-result = Resultado
files-game-info-date = Fecha
files-game-info-event = Evento
files-game-info-place = Lugar
files-game-info-game-name = Nombre de la partida
files-game-info-komi = Komi
files-game-info-rules = Reglas
files-game-info-note = Los cambios se aplican a toda la partida y se deshacen como cualquier otra edición. El tamaño del tablero y el hándicap no se editan aquí.
files-game-info-apply = Aplicar
    .tooltip = Ctrl+Z lo deshace
files-game-info-revert = Revertir
    .tooltip = Volver a lo que dice ahora la partida
files-game-info-unchanged = Sin cambios.
files-game-info-updated = Información de la partida actualizada; un komi o unas reglas nuevas se aplican al análisis a partir de ahora
files-reanalyze-title = Volver a analizar la partida
files-reanalyze-visits = Visitas por jugada
    .tooltip = Con qué profundidad se busca cada jugada que se vuelve a analizar
files-reanalyze-mistakes = Solo pérdidas
    .tooltip = Saltar las jugadas que no perdieron puntos suficientes para señalarse
files-reanalyze-range = Rango de jugadas
files-reanalyze-range-to = a
files-reanalyze-range-whole = toda la partida
files-reanalyze-note = Cada jugada que coincide se pone en cola con prioridad de fondo; la revisión sigue usable mientras llegan los resultados, y Esc lo detiene todo.
files-reanalyze-start = Volver a analizar
files-reanalyze-queued =
    { $count ->
        [one] Volviendo a analizar { $count } jugada a { $visits } visitas
       *[other] Volviendo a analizar { $count } jugadas a { $visits } visitas
    }
files-reanalyze-nothing = Nada coincidió: no se puso ninguna jugada en cola
files-reanalyze-failed = El nuevo análisis no empezó: { $error }
welcome-crash-reports = Enviar informes de fallos
    .tooltip = Cuando Moriv.AI falla, o un motor no se puede configurar, envía a los desarrolladores qué salió mal, con el sistema operativo, el procesador, las tarjetas gráficas y la compilación y el modelo de KataGo. Nunca una partida, un nombre ni una carpeta. Puedes cambiarlo más tarde en Ajustes › General.
welcome-statistics = Enviar estadísticas anónimas
    .tooltip = Permite a Moriv.AI enviar a sus desarrolladores recuentos anónimos de cómo se usa. Nunca una partida, un nombre ni una carpeta. Puedes cambiarlo más tarde en Ajustes › General.
files-recompute = Recalcular
