## The editing rows at the top of a text box's right-click menu.

# @source 042919bc367a
# @by machine
board-text-undo = Rückgängig
# @source b63546bba2a1
# @by machine
board-text-cut = Ausschneiden
# @source df5fa04b2754
# @by machine
board-text-copy = Kopieren
# @source 8ceda6bd978f
# @by machine
board-text-paste = Einfügen
# @source 93fc1440504f
# @by machine
board-text-delete = Löschen
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = Alles auswählen

# @source 5968b3f764d3
# @by machine
board-text-box = Text auf dem Brett
