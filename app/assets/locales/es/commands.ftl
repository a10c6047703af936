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
files-variation-failed = No se pudo añadir el resto de esta variante: { $reason }
files-result-set = Resultado fijado: { $result }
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
files-visit-limit-raised = Límite de visitas elevado a { $visits } para esta sesión
files-verifying = Verificando { $count } { $count ->
    [one] posición
   *[other] posiciones
} a { $visits } visitas{ $raised ->
    [yes] , elevadas para esta sesión
   *[no] {""}
}
board-notice-branch-copied = Rama copiada al portapapeles
board-notice-record-copied = Partida copiada al portapapeles
board-notice-copy-failed = No se pudo copiar la partida: { $error }
board-notice-record-paste-failed = No se pudo pegar la partida: { $error }
board-notice-too-little-for-dead = No hay análisis suficiente para marcar las piedras muertas
board-menu-orientation = Orientación
menu-group-tools = Herramientas
files-mode-settled = { $mode ->
    [equalize] Igualación de visitas
   *[deeper] Análisis más profundo
} detenido: { $why ->
    [settled] el resultado se ha estabilizado
   *[limit] la búsqueda llegó a su límite
}
