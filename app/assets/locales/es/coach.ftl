# @source bdb15aab08dc
# @by machine
coach-ask = Preguntar al entrenador
    .tooltip = Enviar al entrenador el análisis del motor de esta posición y preguntarle qué se aprende de la última jugada
# @source eefe2c202ba9
# @by machine
coach-auto = Automáticamente
    .tooltip = Preguntar por cada posición en cuanto el motor termine de analizarla
# @source c745045df995
# @by machine
coach-asking = Preguntando…
# @source 7063141a4140
# @by machine
coach-empty = Pide al entrenador un comentario sobre la última jugada.
# @source c02a0109c00b
# @by machine
coach-no-move = Todavía no hay ninguna jugada que comentar.
# @source 055d35f12c74
# @by machine
coach-hidden = Oculto mientras adivinas.
# @source 34976652537e
# @by machine
coach-hidden-play = Oculto mientras juegas.
# @source 58a0df526058
# @by machine
coach-model = Escrito por { $model }
# @source c5fe1eb67afa
# @by machine
coach-stale = preguntado con un análisis anterior
# @source 4bd25b1f9059
# @by machine
coach-failed = El entrenador no pudo responder: { $error }
# @source 2a9e40ecf4df
# @by machine
coach-reading = Leyendo la posición: { $analyzed } de { $positions } posiciones analizadas
# @source 6e1a6db32f89
# @by machine
coach-sheet = Ficha de datos
# @source ad40d1cb6f3b
# @by machine
coach-copy = Copiar
