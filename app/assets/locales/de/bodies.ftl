# @source 98c7314906a2
# @by machine
board-comment-title-hint = Ein Name für diese Stellung
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = Kommentartitel
# @source 03bb9d789206
# @by machine
board-comment-note-hint = Deine Notiz zu diesem Zug
# @source 14e6e182ebc8
# @by machine
board-comment-cut = { $cut ->
        [one] Ein Kommentar fasst bis zu { $limit } Byte Text: 1 Zeichen passte nicht hinein und wurde weggelassen.
       *[other] Ein Kommentar fasst bis zu { $limit } Byte Text: { $cut } Zeichen passten nicht hinein und wurden weggelassen.
    }
# @source 7927fa3db036
# @by machine
board-comment-partial = { $hidden ->
        [one] Dieser Kommentar ist länger, als das Feld fasst: Es zeigt die ersten { $limit } Byte und kann sie nicht ändern. 1 weiteres Zeichen bleibt unverändert in der Partie.
       *[other] Dieser Kommentar ist länger, als das Feld fasst: Es zeigt die ersten { $limit } Byte und kann sie nicht ändern. { $hidden } weitere Zeichen bleiben unverändert in der Partie.
    }
# @source 27776c527b03
# @by machine
board-comment-note-name = Kommentar
# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts = { $mac ->
    [yes] Esc verlässt das Feld — solange es den Fokus hat, gehören Buchstaben und Pfeiltasten dem Feld; Tastenkürzel mit ⌘ und Buchstabe funktionieren weiter
   *[no] Esc verlässt das Feld — solange es den Fokus hat, gehören Buchstaben und Pfeiltasten dem Feld; Tastenkürzel mit Strg und Buchstabe funktionieren weiter
}
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = Aus der Besprechung:
# @source 1b4226fc1359
# @by machine
board-players-captures = { $count ->
    [one] 1 Gefangener
   *[other] { $count } Gefangene
}
# @source f543030a275d
# @by machine
board-players-captures-tooltip = Die Steine, die diese Seite bis zur Stellung auf dem Brett gefangen hat
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time } ({ $periods })
# @source 2e15727dcdd2
# @by machine
board-players-clock-tooltip = Die verbleibende Zeit auf der Uhr dieser Seite nach ihrem letzten Zug, wie die Partieaufzeichnung sie angibt. Eine Zahl in Klammern gibt die verbleibenden Byo-Yomi-Perioden an oder die verbleibenden Steine einer kanadischen Periode.
# @source e132de21e66f
# @by machine
board-players-to-play = Am Zug
# @source d3d00eb9b46c
# @by machine
files-layouts-title = Layouts
# @source 4e0fca992037
# @by machine
files-layouts-intro = Speichere Anordnungen der Felder mit ihren Anzeigeoptionen oder tausche Layouts als JSON-Dateien aus.
# @source c22ad65615fe
# @by machine
files-layouts-name = Name
# @source eac7c24619de
# @by machine
files-layouts-replace = Gespeichertes Layout ersetzen
# @source 464982f5d0d3
# @by machine
files-layouts-save = Aktuelles Layout speichern
# @source fab85fef3683
# @by machine
files-layouts-import = Layout importieren …
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = Aktuelles Layout exportieren …
# @source 3c24178f9b2a
# @by machine
files-layouts-none = Noch keine gespeicherten Layouts.
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = Layout verwenden
# @source 16e85d70be78
# @by machine
files-layouts-export = Exportieren …
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = Löschen
# @source d233f8719429
# @by machine
files-layouts-deleted = Layout „{ $name }“ gelöscht
# @source 71903c7cf272
# @by machine
files-layouts-undo = Rückgängig
