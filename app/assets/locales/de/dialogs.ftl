# @source 249748ed2d46
# @by machine
files-dialog-open-title = Öffnen
# @source d440e7833387
# @by machine
files-dialog-save-title = Speichern
# @source 77d732d0b3dc
# @by machine
files-dialog-save-as-title = Speichern unter
# @source 62c677a4b3c4
# @by machine
files-dialog-save-without-analysis-title = Ohne Analyse speichern
# @source 9bed089c79ad
# @by machine
files-dialog-up = Nach oben
# @source 976865586e82
# @by machine
files-dialog-folder = Ordner
# @source 020e2130cf64
# @by machine
files-dialog-entries = Dateien
# @source 9114ad16af7c
# @by machine
files-dialog-name = Name
# @source 8f0b999fd7e9
# @by machine
files-dialog-type = Typ
# @source 2024e0f231eb
# @by machine
files-dialog-open = Öffnen
# @source dae10b8bf018
# @by machine
files-dialog-save = Speichern
# @source 93624a66ab75
# @by machine
files-dialog-cancel = Abbrechen
# @source 638fbd0ad3a4
# @by machine
files-dialog-replace-title = Datei ersetzen?
# @source fbe7acc3e0c7
# @by machine
files-dialog-replace-text = { $name } ist bereits vorhanden. Ersetzen?
# @source 59fba5e239bb
# @by machine
files-dialog-replace = Ersetzen
# @source 2a726539f302
# @by machine
files-dialog-no-runtime = Die Datei kann nicht geschrieben werden: die Hintergrundaufgaben laufen nicht.
# @source 989c8beee6c2
# @by machine
files-find-bar = Suchleiste
# @source 4b45eae0fb12
# @by machine
files-find-hint = In Kommentaren, Namen und Zügen suchen
# @source 6b046eefbadd
# @by machine
files-find-position = { $at }/{ $total }
# @source 45f51093960c
# @by machine
files-find-none = Keine Treffer
# @source 1d309d046300
# @by machine
files-find-previous = Vorheriger Treffer (Umschalt+Eingabe)
# @source 778d4a9282b3
# @by machine
files-find-next = Nächster Treffer (Eingabe)
# @source eaf469ea5068
# @by machine
files-find-close = Schließen (Esc)
