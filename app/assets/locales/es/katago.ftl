### The engine: its state and its errors.

# @source a2799b01796b
# @by machine
katago-query-failed = El motor no pudo analizar esta posición: { $error }

# @source 52365276b4ba
# @by machine
katago-options-refused = { $count ->
    [one] KataGo rechazó la opción de consulta { $options }, así que el análisis sigue sin ella.
   *[other] KataGo rechazó las opciones de consulta { $options }, así que el análisis sigue sin ellas.
}

# @source 47c8be155b4b
# @by machine
katago-reply-lost = El motor no pudo elegir su jugada, así que el turno queda en tus manos: juega tú su jugada.
