# @source 9bf069fbdbf3
# @by machine
files-feedback-sent = { $kind ->
        [suggestion] Sugerencia enviada
       *[bug] Informe de error enviado
    }
# @source b7c5ca08382e
# @by machine
files-feedback-not-sent = { $kind ->
        [suggestion] No se envió la sugerencia: { $reason }
       *[bug] No se envió el informe de error: { $reason }
    }
