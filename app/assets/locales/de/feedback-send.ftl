### Ein Fehlerbericht oder Vorschlag auf dem Weg zu den Entwicklern.

# @source e2e2abe1b889
# @by machine
files-feedback-not-delivered = { $kind ->
        [suggestion] Der Vorschlag ist nicht angekommen, Ihr Text bleibt erhalten: { $error }
       *[bug] Der Fehlerbericht ist nicht angekommen, Ihr Text bleibt erhalten: { $error }
    }
