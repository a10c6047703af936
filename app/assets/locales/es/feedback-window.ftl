### Las ventanas Informar de un error y Hacer una sugerencia.

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = Informar de un error
# @source 4ae9c0b69357
# @by machine
files-feedback-bug-intro = Cuéntenos qué pasó y qué esperaba que pasara.
# @source ea43c646f119
# @by machine
files-feedback-bug-question = ¿Qué salió mal?
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = Hacer una sugerencia
# @source 294520779561
# @by machine
files-feedback-suggestion-intro = Las ideas para Moriv.AI son bienvenidas, pequeñas o grandes.
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = ¿Qué le gustaría ver?
# @source 8fa4ca59f7f5
# @by machine
files-feedback-include-game = Adjuntar la partida abierta
# @source fb3a81bf860e
# @by machine
files-feedback-include-game-note = La partida se envía como archivo SGF, con su análisis.
# @source ad89a8e6e350
# @by machine
files-feedback-system-note = Se envían también el sistema, la tarjeta gráfica y el motor de su equipo; las carpetas personales aparecen como «~».
# @source 1ca6643bdad3
# @by machine
files-feedback-send = Enviar
# @source 7e4a1e041a13
# @by machine
files-feedback-thanks = { $kind ->
        [suggestion] Gracias: su sugerencia ha llegado.
       *[bug] Gracias: su informe de error ha llegado.
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = Cerrar
