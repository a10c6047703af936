### Un informe de error o una sugerencia de camino a los desarrolladores.

# @source e2e2abe1b889
# @by machine
files-feedback-not-delivered = { $kind ->
        [suggestion] La sugerencia no llegó; su texto se conserva: { $error }
       *[bug] El informe de error no llegó; su texto se conserva: { $error }
    }
