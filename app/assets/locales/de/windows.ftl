# @source 441e99d98d4f
# @by machine
files-replace-save = Zuerst speichern
# @source da12c0ef52bd
# @by machine
files-replace-saving = Wird gespeichert …
# @source e12aa0cf6e5f
# @by machine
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
# @source 589bf92b41dd
# @by machine
files-replace-new-prompt = Die neue Partie ersetzt die offene.
# @source deb2a947ef27
# @by machine
files-replace-pasted-warnings = Die eingefügte Partie war beschädigt und musste repariert werden: { $warnings }
# @source c17327d16faf
# @by machine
files-replace-canceled = { $verb ->
        [paste] Einfügen
       *[open] Öffnen
    } abgebrochen; die Partie ist unverändert
# @source a955034cbc58
# @by machine
files-replace-new-canceled = Neue Partie abgebrochen; die Partie ist unverändert
# @source 96755b3058c7
# @by machine
files-discard-title = Alle Analysen verwerfen?
# @source b9a3485447f2
# @by machine
files-discard-text = Alle Analysen dieser Partie werden verworfen, und die Engine beginnt von der aktuellen Stellung aus neu.
# @source 22a3e57be555
# @by machine
files-discard-discard = Verwerfen
# @source cf44ecc7150d
# @by machine
files-discard-cancel = Abbrechen
# @source 8e3b327640f9
# @by machine
files-logs-title = Protokoll
# @source 254f0ba2cc4d
# @by machine
files-logs-intro = Was Moriv.AI seit dem Start protokolliert hat.
# @source 7951cc6fb08b
# @by machine
files-logs-clear = Leeren
# @source 55f1a498b1ab
# @by machine
files-logs-copy = Kopieren
# @source 674dea11f140
# @by machine
files-logs-empty = Noch nichts.
