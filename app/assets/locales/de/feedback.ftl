files-feedback-sent = { $kind ->
        [suggestion] Vorschlag gesendet
       *[bug] Fehlerbericht gesendet
    }
files-feedback-not-sent = { $kind ->
        [suggestion] Der Vorschlag wurde nicht gesendet: { $reason }
       *[bug] Der Fehlerbericht wurde nicht gesendet: { $reason }
    }
