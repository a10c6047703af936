### Descriptions of errors, for notices. Most are lower-case clauses that follow a colon.

# @source d036e218abbf
# @by machine
errors-task-failed = algo falló dentro de Moriv.AI; Ayuda › Registro tiene los detalles
# @source 647fdd8d8591
# @by machine
errors-io = { $kind ->
    [not-found] no existe ese archivo o carpeta
    [permission-denied] se denegó el permiso
    [read-only] el disco es de solo lectura
    [timed-out] tardó demasiado en responder
   *[storage-full] el disco está lleno
}
# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = no se pudo leer { $path }: { $error }; en esta sesión se usan los ajustes predeterminados y el archivo queda intacto, así que no se guarda nada encima
# @source 157af59d2dc0
# @by machine
errors-settings-damaged = { $path } { $problem ->
    [object] no es un objeto de ajustes
    [parse] no se pudo analizar ({ $detail })
   *[settings] no es un documento de ajustes ({ $detail })
}{ $aside ->
    [kept] ; se ha guardado como { $kept } y se usan los ajustes predeterminados
    [full] , y no se pudo apartar (ya hay { $max } copias anteriores); se usan los ajustes predeterminados
   *[failed] , y no se pudo apartar ({ $error }); se usan los ajustes predeterminados
}
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = no se pudo borrar { $path }: { $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = esta plataforma no tiene carpeta de configuración; los ajustes no se guardarán
# @source 976a54c2e394
# @by machine
errors-settings-fields-reset = { $count ->
    [one] no se pudo leer un ajuste de { $path } y ha vuelto a su valor predeterminado: { $fields }
   *[other] no se pudieron leer { $count } ajustes de { $path } y han vuelto a sus valores predeterminados: { $fields }
}{ $aside ->
    [kept] ; el resto de sus ajustes sigue en uso, y el archivo tal como estaba se guarda como { $kept }
    [full] ; el resto de sus ajustes sigue en uso, pero el archivo no se pudo apartar (ya hay { $max } copias anteriores), así que en esta sesión no se guarda nada encima
   *[failed] ; el resto de sus ajustes sigue en uso, pero el archivo no se pudo apartar ({ $error }), así que en esta sesión no se guarda nada encima
}
# @source 57dd38398378
# @by machine
errors-sgf-error = { $kind ->
    [no-games] el texto no contiene ninguna partida
    [unterminated] un corchete abierto en la línea { $line } nunca se cierra
   *[unclosed] un corchete nunca se cierra
}
# @source 46df5addbf64
# @by machine
errors-game = { $kind ->
    [not-go] es el registro de otro juego, no de go
   *[too-large] el tablero es mayor que { $max }×{ $max }
}
# @source 9cfcc9d78867
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] se omitió texto fuera de cualquier partida (línea { $line })
    [missing-semicolon] una partida no empieza con el «;» que necesita; se leyó igualmente (línea { $line })
    [nesting-too-deep] las variantes se anidan a más de { $limit } niveles; las más profundas se conservaron como una sola secuencia (línea { $line })
    [unexpected-end] el registro termina antes de cerrar sus variantes; se cerraron allí (línea { $line })
    [unexpected-token] se omitió texto que no forma parte de una jugada ni de una variante (línea { $line })
    [empty-variation-node] una variante se ramifica antes de su primera jugada; se añadió una jugada vacía (línea { $line })
    [empty-variation] se omitió una variante vacía (línea { $line })
    [no-value] { $named ->
        [yes] el campo { $field } ({ $key })
       *[no] el campo { $key }
    } no tiene valor y se dejó fuera (línea { $line })
    [value-without-key] un valor que no pertenece a ningún campo se dejó fuera (línea { $line })
    [unclosed-value] el registro termina dentro de un valor; el valor se conservó hasta el final (línea { $line })
    [stray-close] se omitió un ']' que no cierra nada (línea { $line })
    [extra-values] { $named ->
        [yes] el campo { $field } ({ $key })
       *[no] el campo { $key }
    } admite un solo valor, pero tiene { $count }; se conservaron todos (línea { $line })
   *[not-of-type] { $named ->
        [yes] el campo { $field } ({ $key })
       *[no] el campo { $key }
    } contiene algo distinto de { $type ->
        [flag] una marca
        [number] un número entero
        [real] un número
        [emphasis] 1 o 2
        [color] B o W
        [text] una línea de texto
        [text-block] texto
        [date] una fecha
        [result] un resultado
        [point] un punto
        [move] una jugada
        [stone] una piedra
        [point-text] un punto y una etiqueta
        [point-point] dos puntos
        [number-number] dos números
        [number-text] un número y un texto
        [text-text] dos textos
        [number-or-size] un número o un ancho y un alto
        [flag-or-number-text] nada, o un número y un texto
       *[other] el tipo de valor que admite
    }; se conservó tal cual (línea { $line })
}
# @source bb71fc2e2a58
# @by machine
errors-import-warning = el campo { $key } contiene algo distinto de { $type ->
        [flag] una marca
        [number] un número entero
        [real] un número
        [emphasis] 1 o 2
        [color] B o W
        [text] una línea de texto
        [text-block] texto
        [date] una fecha
        [result] un resultado
        [point] un punto
        [move] una jugada
        [stone] una piedra
        [point-text] un punto y una etiqueta
        [point-point] dos puntos
        [number-number] dos números
        [number-text] un número y un texto
        [text-text] dos textos
        [number-or-size] un número o un ancho y un alto
        [flag-or-number-text] nada, o un número y un texto
       *[other] el tipo de valor que admite
    } (línea { $line })

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }, { $count } veces seguidas

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = No se pudo cambiar el tablero ahí.

# @source 9a4d2021dba9
# @by machine
errors-engine = { $kind ->
    [no-binary] no se encontró ningún programa KataGo
    [no-model] no se encontró ningún archivo de red de KataGo
    [files] no se pudieron preparar los archivos del motor: { $detail }
    [start-failed] no se pudo iniciar el motor: { $detail }
    [restart-failed] no se pudo volver a iniciar el motor: { $detail }
    [exit-code] el motor terminó con el código de salida { $code }
    [signal] el motor fue detenido por la señal { $signal }
    [stopped] el motor se detuvo
    [timeout] el motor no estuvo listo a tiempo ({ $phase ->
        [loading-model] aún estaba cargando su red
        [tuning] aún se estaba ajustando a este equipo
       *[launching] aún se estaba iniciando
    })
    [closed-input] el motor dejó de leer lo que se le envía
    [not-answering] el motor ha dejado de responder
    [closed-output] el motor cerró su salida y no terminó
    [overlong-line] el motor escribió una línea más larga de lo que Moriv.AI lee (más de { $detail } bytes)
    [events-dropped] el motor respondió más rápido de lo que Moriv.AI podía leer y se perdieron algunas respuestas; sal de la posición y vuelve para preguntar de nuevo
    [shut-down] el motor se apagó
   *[other] el motor dejó de funcionar; Ayuda › Registro tiene los detalles
}
# @source 68d7ffc554bc
# @by machine
errors-engine-last-line = { $reason }; su último mensaje: { $line }
# @source 152bef4024b8
# @by machine
errors-engine-tuning-cancelled = se canceló el ajuste del motor
# @source 33c01c022686
# @by machine
errors-engine-no-model-at = no se encontró ningún archivo de red de KataGo en { $path }
