files-replace-save = Guardar primero
files-replace-saving = Guardando…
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
files-replace-new-prompt = La partida nueva reemplaza a la abierta.
files-replace-pasted-warnings = El registro pegado estaba dañado y hubo que repararlo: { $warnings }
files-replace-canceled = { $verb ->
        [paste] Pegado cancelado
       *[open] Apertura cancelada
    }; la partida no ha cambiado
files-replace-new-canceled = Partida nueva cancelada; la partida no ha cambiado
files-discard-title = ¿Descartar todo el análisis?
files-discard-text = Se descarta todo el análisis de esta partida y el motor vuelve a empezar desde la posición actual.
files-discard-discard = Descartar
files-discard-cancel = Cancelar
files-logs-title = Registro
files-logs-intro = Lo que Moriv.AI ha registrado desde que se inició.
files-logs-clear = Vaciar
files-logs-copy = Copiar
files-logs-empty = Nada todavía.
