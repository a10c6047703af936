files-feedback-sent = { $kind ->
        [suggestion] Sugerencia enviada
       *[bug] Informe de error enviado
    }
files-feedback-not-sent = { $kind ->
        [suggestion] No se envió la sugerencia: { $reason }
       *[bug] No se envió el informe de error: { $reason }
    }
