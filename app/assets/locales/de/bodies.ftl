board-comment-title-hint = Ein Name für diese Stellung
board-comment-title-name = Kommentartitel
board-comment-note-hint = Deine Notiz zu diesem Zug
board-comment-note-name = Kommentar
board-comment-shortcuts = { $mac ->
    [yes] Esc verlässt das Feld — solange es den Fokus hat, gehören Buchstaben und Pfeiltasten dem Feld; Tastenkürzel mit ⌘ und Buchstabe funktionieren weiter
   *[no] Esc verlässt das Feld — solange es den Fokus hat, gehören Buchstaben und Pfeiltasten dem Feld; Tastenkürzel mit Strg und Buchstabe funktionieren weiter
}
board-comment-from-review = Aus der Besprechung:
board-players-captures = { $count ->
    [one] 1 Gefangener
   *[other] { $count } Gefangene
}
board-players-captures-tooltip = Die Steine, die diese Seite bis zur Stellung auf dem Brett gefangen hat
board-players-clock-periods = { $time } ({ $periods })
board-players-clock-tooltip = Die verbleibende Zeit auf der Uhr dieser Seite nach ihrem letzten Zug, wie die Partieaufzeichnung sie angibt. Eine Zahl in Klammern gibt die verbleibenden Byo-Yomi-Perioden an oder die verbleibenden Steine einer kanadischen Periode.
board-players-to-play = Am Zug
files-layouts-title = Layouts
files-layouts-intro = Speichere Anordnungen der Felder mit ihren Anzeigeoptionen oder tausche Layouts als JSON-Dateien aus.
files-layouts-name = Name
files-layouts-replace = Gespeichertes Layout ersetzen
files-layouts-save = Aktuelles Layout speichern
files-layouts-import = Layout importieren …
files-layouts-export-current = Aktuelles Layout exportieren …
files-layouts-none = Noch keine gespeicherten Layouts.
files-layouts-use = Layout verwenden
files-layouts-export = Exportieren …
files-layouts-delete = Löschen
files-layouts-deleted = Layout „{ $name }“ gelöscht
files-layouts-undo = Rückgängig
