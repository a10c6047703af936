### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

# @source 8bacdb7c67c9
# @by machine
files-title = { $kind ->
    [untitled] Sin título
    [imported] { $name } · importada
    [server] { $server }: { $black } contra { $white } · importada
    [pasted] registro pegado · importada
   *[file] { $name }
}
# @source 5798bd7240e7
# @by machine
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
# @source 0610c80b36c9
# @by machine
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

# @source 17b29b15a57f
# @by machine
files-read-with-warnings = Leído con avisos: { $warnings }
# @source 10245857da8d
# @by machine
files-warnings-more = { $count ->
    [one] y { $count } aviso más
   *[other] y { $count } avisos más
}
# @source 82c1333720a4
# @by machine
files-read-failed = no se pudo leer { $path }: { $error }
# @source 052ceb963d3f
# @by machine
files-warning-more-games = { $count ->
    [one] el archivo contiene { $count } partida más; solo se cargó la primera
   *[other] el archivo contiene { $count } partidas más; solo se cargó la primera
}
# @source 2255be541a95
# @by machine
files-warning-analysis-one = no se pudo leer el análisis de la jugada { $move_number }: { $error }
# @source c749ff6fe72f
# @by machine
files-warning-analysis-many = no se pudo leer el análisis de { $count } jugadas (la primera, jugada { $move_number }: { $error })
# @source 270119597819
# @by machine
files-warning-off-board = { $count ->
    [one] { $count } jugada queda fuera del tablero que indica el tamaño del registro; se conserva pero no se muestra
   *[other] { $count } jugadas quedan fuera del tablero que indica el tamaño del registro; se conservan pero no se muestran
}
# @source 99448d7e5899
# @by machine
files-warning-impossible-size = { $source ->
    [import] el tamaño de tablero { $value } en la línea { $line } del registro { $format } no corresponde a ningún tablero; el registro se lee como 19×19 y se guarda así
   *[sgf] el tamaño de tablero SZ[{ $value }] no corresponde a ningún tablero; el registro se lee como 19×19 y se guarda así
}
# @source 1865fa1ec67f
# @by machine
files-warning-unknown-charset = el registro indica el juego de caracteres { $label }, que el programa no conoce; se leyó como { $used }
# @source 6f42b1edb887
# @by machine
files-warning-not-utf8 = { $which ->
    [players] los nombres de los jugadores contenían bytes que no son UTF-8; se muestran y se guardan como �
    [fields] { $fields } contenían bytes que no son UTF-8; se muestran y se guardan como �
   *[record] el registro contenía bytes que no son UTF-8; se muestran y se guardan como �
}
# @source 1c12c9628e5e
# @by machine
files-warning-nul-dropped = { $which ->
    [fields] { $fields } contenía { $count ->
        [one] un byte NUL, que se eliminó
       *[other] { $count } bytes NUL, que se eliminaron
    } (línea { $line })
   *[record] el registro contenía { $count ->
        [one] un byte NUL, que se eliminó
       *[other] { $count } bytes NUL, que se eliminaron
    } (línea { $line })
}
# @source 354376eac61e
# @by machine
files-warning-moves-left-out = { $count ->
    [one] { $count } jugada queda fuera del tablero y se omitió (línea { $line })
   *[other] { $count } jugadas quedan fuera del tablero y se omitieron (la primera en la línea { $line })
}
# @source 152e6c1f0154
# @by machine
files-warning-points-off-board = { $count ->
    [one] { $count } piedra colocada o marca queda fuera del tablero que indica el tamaño del registro; se conserva pero no se muestra
   *[other] { $count } piedras colocadas o marcas quedan fuera del tablero que indica el tamaño del registro; se conservan pero no se muestran
}
# @source e333d56ff400
# @by machine
files-save-not-utf8 = { $count ->
    [one] { $fields } contiene bytes que no son UTF-8; el archivo guardado tiene � en su lugar
   *[other] { $fields } contienen bytes que no son UTF-8; el archivo guardado tiene � en su lugar
}
# @source 0645c0d739f9
# @by machine
files-save-field-name = { $field } ({ $key })
# @source ec7e4bf16aaf
# @by machine
files-no-games = el archivo no contiene ninguna partida
# @source 70ad9e0c7143
# @by machine
files-load-failed = { $kind ->
    [no-games] No se pudo cargar { $path }: el archivo no contiene ninguna partida
    [unterminated] No se pudo cargar { $path }: un corchete abierto en la línea { $line } nunca se cierra
    [not-go] No se pudo cargar { $path }: es el registro de otro juego, no de go
    [too-large] No se pudo cargar { $path }: el tablero es mayor que { $max }×{ $max }
    [empty] No se pudo cargar { $path }: el registro { $format } no tiene jugadas ni nombra al jugador de negras
    [too-few-lines] No se pudo cargar { $path }: el registro { $format } tiene { $found } líneas de cabecera y necesita { $needed }
    [not-text] No se pudo cargar { $path }: no es un registro de partida
   *[unreadable] No se pudo cargar { $path }: { $error }
}
# @source 17cd868d4cb5
# @by machine
files-load-reason = { $kind ->
    [no-games] el archivo no contiene ninguna partida
    [unterminated] un corchete abierto en la línea { $line } nunca se cierra
    [not-go] es el registro de otro juego, no de go
    [too-large] el tablero es mayor que { $max }×{ $max }
    [empty] el registro { $format } no tiene jugadas ni nombra al jugador de negras
    [too-few-lines] el registro { $format } tiene { $found } líneas de cabecera y necesita { $needed }
    [not-text] no es un registro de partida
   *[unreadable] { $error }
}

## Saving

# @source 8f7092beea5b
# @by machine
files-saved = Guardado { $path }
# @source d30250d1103d
# @by machine
files-save-failed = No se pudo guardar { $path }: { $error }
# @source 4e722d0212fe
# @by machine
files-save-as = Guardar como…
# @source e82d4f404e12
# @by machine
files-saved-missed = { $missed ->
    [edits] Guardado { $path }, pero los cambios hechos mientras se escribía no están en el archivo
   *[analysis] Guardado { $path }, pero el análisis que llegó mientras se escribía no está en el archivo
}
# @source 3366842f5d57
# @by machine
files-save-again = Guardar de nuevo
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = No se pudieron guardar los ajustes: { $error }
# @source 864a1b8c2817
# @by machine
files-settings-too-large = los ajustes ocuparían más de 4 MiB, más de lo que lee el próximo inicio; el archivo conserva lo que tenía

## Unsaved work

# @source 2168dad88e64
# @by machine
files-quit-title = Cambios sin guardar
# @source d10097d30abd
# @by machine
files-quit-save = Guardar y salir
# @source 748d131c81a9
# @by machine
files-quit-discard = Descartar y salir
# @source 886b517426ca
# @by machine
files-quit-cancel = Cancelar
# @source 8c5e62e9902a
# @by machine
files-quit-saving = Guardando…
# @source a0b950d382ff
# @by machine
files-unsaved-edits = Esta partida tiene cambios sin guardar.
# @source 91dbd3c39940
# @by machine
files-unsaved-edits-and-analysis = Esta partida tiene cambios y análisis sin guardar.
# @source f3035820f056
# @by machine
files-unsaved-analysis = Esta partida tiene análisis sin guardar.
# @source 28a0f1be1309
# @by machine
files-unsaved-nothing = Todo en esta partida está guardado.
# @source 719cd18867c3
# @by machine
files-engine-failed = El motor no pudo arrancar: { $message }
# @source 3a3dd17790f8
# @by machine
files-saved-without-analysis = Guardado { $path } sin análisis
# @source d013d6ba271f
# @by machine
files-save-without-analysis-failed = No se pudo guardar { $path } sin análisis: { $error }
# @source bae9eeba7f5d
# @by machine
files-loading-record = Abriendo { $name }…

## Records taken in from another format or from the clipboard
# @source 96a7288ff949
# @by machine
files-pasted = SGF pegado desde el portapapeles
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = SGF pegado desde el portapapeles con avisos: { $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = Se importó una partida { $format } desde el portapapeles; Guardar pedirá una ruta .sgf
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = Se importó una partida { $format } desde el portapapeles con avisos: { $warnings }; Guardar pedirá una ruta .sgf
# @source 827d2981af0c
# @by machine
files-imported = Se importó { $name }; Guardar pedirá una ruta .sgf
