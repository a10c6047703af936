files-replace-save = Zuerst speichern
files-replace-saving = Wird gespeichert …
files-replace-prompt = { $verb ->
        [paste] Das Einfügen
       *[open] Das Öffnen
    } { $source ->
        [clipboard] der Partie aus der Zwischenablage
        [server] der { $server }-Partie { $black } – { $white }
       *[path] von { $name }
    } ersetzt die offene Partie durch eine mit { $moves ->
        [one] 1 Zug
       *[other] { $moves } Zügen
    } ({ $nodes ->
        [one] 1 Stellung
       *[other] { $nodes } Stellungen
    }).
files-replace-new-prompt = Die neue Partie ersetzt die offene.
files-replace-pasted-warnings = Die eingefügte Partie war beschädigt und musste repariert werden: { $warnings }
files-replace-canceled = { $verb ->
        [paste] Einfügen
       *[open] Öffnen
    } abgebrochen; die Partie ist unverändert
files-replace-new-canceled = Neue Partie abgebrochen; die Partie ist unverändert
files-discard-title = Alle Analysen verwerfen?
files-discard-text = Alle Analysen dieser Partie werden verworfen, und die Engine beginnt von der aktuellen Stellung aus neu.
files-discard-discard = Verwerfen
files-discard-cancel = Abbrechen
files-logs-title = Protokoll
files-logs-intro = Was Moriv.AI seit dem Start protokolliert hat.
files-logs-clear = Leeren
files-logs-copy = Kopieren
files-logs-empty = Noch nichts.
