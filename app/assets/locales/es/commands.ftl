# @source ff3baa822394
# @by machine
errors-command = { $kind ->
    [illegal-move] Jugada ilegal: { $reason ->
        [occupied] el punto está ocupado
        [suicide] el suicidio no está permitido
        [ko] ko: no se puede recapturar de inmediato
        [superko] la posición se repite (superko)
       *[off-board] el punto está fuera del tablero
    }
    [no-such-node] Esa jugada ya no está en la partida
    [cannot-delete-root] El comienzo de la partida no se puede borrar
    [invalid-shift] No se puede mover la variante a esa posición
    [has-moves] El tamaño del tablero no puede cambiar una vez que hay jugadas
    [too-large] El tablero es mayor que 25×25
   *[invalid-identifier] Ese nombre de propiedad no se puede escribir en una partida
}
# @source d85ff7c17b11
# @by machine
files-variation-failed = No se pudo añadir el resto de esta variante: { $reason }
# @source 8f5fdcaba04c
# @by machine
files-result-set = Resultado fijado: { $result }
# @source c6c80f2757f9
# @by machine
files-mode-stopped = { $mode ->
    [deeper] Análisis más profundo
    [equalize] Igualación de visitas
    [sweep] Análisis de toda la partida
   *[alternatives] Búsqueda de alternativas
} detenido: { $reason ->
    [refused] el motor rechazó la petición
    [done] no queda nada por buscar
   *[unanswered] el motor no pudo responder
}
# @source c65e8c90fb0f
# @by machine
files-visit-limit-raised = Límite de visitas elevado a { $visits } para esta sesión
# @source 209dca50c299
# @by machine
files-verifying = Verificando { $count } { $count ->
    [one] posición
   *[other] posiciones
} a { $visits } visitas{ $raised ->
    [yes] , elevadas para esta sesión
   *[no] {""}
}
# @source 260bfc10254e
# @by machine
board-notice-branch-copied = Rama copiada al portapapeles
# @source b11f5f966dc5
# @by machine
board-notice-branch-paste-failed = { $kind ->
    [unterminated] No se pudo pegar la rama: un corchete abierto en la línea { $line } nunca se cierra
   *[no-games] No se pudo pegar la rama: el portapapeles no contiene jugadas
}
# @source c156eb597f5e
# @by machine
board-notice-record-copied = Partida copiada al portapapeles
# @source f8bb5e3763cf
# @by machine
board-notice-copy-failed = No se pudo copiar la partida: { $error }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = No hay análisis suficiente para marcar las piedras muertas
# @source dec8bfb6efe1
# @by machine
board-menu-orientation = Orientación
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = Herramientas
# @source e9251ff02e92
# @by machine
files-mode-settled = { $mode ->
    [equalize] Igualación de visitas
   *[deeper] Análisis más profundo
} detenido: { $why ->
    [settled] el resultado se ha estabilizado
   *[limit] la búsqueda llegó a su límite
}
