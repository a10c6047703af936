### What the answers of background work and outside services say.

# @source ce96062c9d6c
# @by machine
files-paste-failed = { $kind ->
    [no-games] No se pudo pegar: el texto no contiene ninguna partida
    [unterminated] No se pudo pegar: el valor que empieza en la línea { $line } nunca se cierra
    [unreadable] No se pudo pegar: no se pudo leer el portapapeles
   *[other] No se pudo pegar: el texto no es un registro de partida
}
# @source 96883f70288e
# @by machine
files-feedback-game-failed = No se envió el informe de error: no se pudo escribir la partida: { $error }
# @source e6245977ab2a
# @by machine
servers-open-failed = No se pudo abrir la partida
# @source 39e2b725caba
# @by machine
wizard-remove-failed = No se pudo quitar { $kind ->
    [engine] el motor
   *[model] el modelo
} { $id }: { $error }
# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = No se pudo buscar actualizaciones; Ayuda › Registro explica por qué
# @source 1915b88bd0cb
# @by machine
wizard-up-to-date = Moriv.AI está actualizado
# @source 706e0dfce464
# @by machine
servers-record-label = { $server }: { $black } contra { $white }
