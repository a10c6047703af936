# @source 441e99d98d4f
# @by machine
files-replace-save = Guardar primero
# @source da12c0ef52bd
# @by machine
files-replace-saving = Guardando…
# @source e12aa0cf6e5f
# @by machine
files-replace-prompt = { $verb ->
        [paste] Pegar
       *[open] Abrir
    } { $source ->
        [clipboard] la partida del portapapeles
        [server] la partida de { $server } { $black } – { $white }
       *[path] { $name }
    } reemplaza la partida abierta por una de { $moves ->
        [one] 1 jugada
       *[other] { $moves } jugadas
    } ({ $nodes ->
        [one] 1 posición
       *[other] { $nodes } posiciones
    }).
# @source 589bf92b41dd
# @by machine
files-replace-new-prompt = La partida nueva reemplaza a la abierta.
# @source deb2a947ef27
# @by machine
files-replace-pasted-warnings = El registro pegado estaba dañado y hubo que repararlo: { $warnings }
# @source c17327d16faf
# @by machine
files-replace-canceled = { $verb ->
        [paste] Pegado cancelado
       *[open] Apertura cancelada
    }; la partida no ha cambiado
# @source a955034cbc58
# @by machine
files-replace-new-canceled = Partida nueva cancelada; la partida no ha cambiado
# @source 96755b3058c7
# @by machine
files-discard-title = ¿Descartar todo el análisis?
# @source b9a3485447f2
# @by machine
files-discard-text = Se descarta todo el análisis de esta partida y el motor vuelve a empezar desde la posición actual.
# @source 22a3e57be555
# @by machine
files-discard-discard = Descartar
# @source cf44ecc7150d
# @by machine
files-discard-cancel = Cancelar
# @source 8e3b327640f9
# @by machine
files-logs-title = Registro
# @source 254f0ba2cc4d
# @by machine
files-logs-intro = Lo que Moriv.AI ha registrado desde que se inició.
# @source 7951cc6fb08b
# @by machine
files-logs-clear = Vaciar
# @source 55f1a498b1ab
# @by machine
files-logs-copy = Copiar
# @source 674dea11f140
# @by machine
files-logs-empty = Nada todavía.
