## The editing rows at the top of a text box's right-click menu.

# @by machine
board-text-undo = Rückgängig
# @by machine
board-text-cut = Ausschneiden
# @by machine
board-text-copy = Kopieren
# @by machine
board-text-paste = Einfügen
# @by machine
board-text-delete = Löschen
# @by machine
board-text-select-all = Alles auswählen

# @by machine
board-text-box = Text auf dem Brett
