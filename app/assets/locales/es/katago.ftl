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
