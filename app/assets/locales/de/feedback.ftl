# @source 9bf069fbdbf3
# @by machine
files-feedback-sent = { $kind ->
        [suggestion] Vorschlag gesendet
       *[bug] Fehlerbericht gesendet
    }
# @source b7c5ca08382e
# @by machine
files-feedback-not-sent = { $kind ->
        [suggestion] Der Vorschlag wurde nicht gesendet: { $reason }
       *[bug] Der Fehlerbericht wurde nicht gesendet: { $reason }
    }
