### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

files-title = { $kind ->
    [untitled] Sin título
    [imported] { $name } · importada
    [server] { $server }: { $black } contra { $white } · importada
    [pasted] registro pegado · importada
   *[file] { $name }
}
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

files-read-with-warnings = Leído con avisos: { $warnings }
files-warnings-more = { $count ->
    [one] y { $count } aviso más
   *[other] y { $count } avisos más
}
files-read-failed = no se pudo leer { $path }: { $error }
files-warning-more-games = { $count ->
    [one] el archivo contiene { $count } partida más; solo se cargó la primera
   *[other] el archivo contiene { $count } partidas más; solo se cargó la primera
}
files-warning-analysis-one = no se pudo leer el análisis de la jugada { $move_number }: { $error }
files-warning-analysis-many = no se pudo leer el análisis de { $count } jugadas (la primera, jugada { $move_number }: { $error })
files-no-games = el archivo no contiene ninguna partida
files-load-failed = { $kind ->
    [no-games] No se pudo cargar { $path }: el archivo no contiene ninguna partida
    [unterminated] No se pudo cargar { $path }: un corchete abierto en la línea { $line } nunca se cierra
    [not-go] No se pudo cargar { $path }: es el registro de otro juego, no de go
    [too-large] No se pudo cargar { $path }: el tablero es mayor que { $max }×{ $max }
    [empty] No se pudo cargar { $path }: el registro { $format } no tiene cabecera ni jugadas
    [too-few-lines] No se pudo cargar { $path }: el registro { $format } tiene { $found } líneas de cabecera y necesita { $needed }
   *[unreadable] No se pudo cargar { $path }: { $error }
}

## Saving

files-saved = Guardado { $path }
files-save-failed = No se pudo guardar { $path }: { $error }
files-save-as = Guardar como…
files-saved-missed = { $missed ->
    [edits] Guardado { $path }, pero los cambios hechos mientras se escribía no están en el archivo
   *[analysis] Guardado { $path }, pero el análisis que llegó mientras se escribía no está en el archivo
}
files-save-again = Guardar de nuevo
files-settings-save-failed = No se pudieron guardar los ajustes: { $error }

## Unsaved work

files-quit-title = Cambios sin guardar
files-quit-save = Guardar y salir
files-quit-discard = Descartar y salir
files-quit-cancel = Cancelar
files-quit-saving = Guardando…
files-unsaved-edits = Esta partida tiene cambios sin guardar.
files-unsaved-edits-and-analysis = Esta partida tiene cambios y análisis sin guardar.
files-unsaved-analysis = Esta partida tiene análisis sin guardar.
files-unsaved-nothing = Todo en esta partida está guardado.
files-engine-failed = El motor no pudo arrancar: { $message }
files-saved-without-analysis = Guardado { $path } sin análisis
files-save-without-analysis-failed = No se pudo guardar { $path } sin análisis: { $error }
files-loading-record = Abriendo { $name }…
