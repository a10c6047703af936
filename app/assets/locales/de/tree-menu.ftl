### The game tree's right-click menu.

## A node's edits.

# @source 3b5abefd92bb
# @by machine
board-tree-expand = Aufklappen
# @source ce2c70bf097e
# @by machine
board-tree-collapse = Zuklappen
# @source 954623904f8a
# @by machine
board-tree-promote = Zur Hauptvariante machen
# @source 83ff10a7ed0a
# @by machine
board-tree-prune-siblings = Andere Varianten löschen
# @source e456e734f496
# @by machine
board-tree-cut-branch = Zweig ausschneiden
# @source b655171c632a
# @by machine
board-tree-copy-branch = Zweig kopieren
# @source dc01a15919f5
# @by machine
board-tree-paste-branch = Zweig hier einfügen
# @source 117a0a691355
# @by machine
board-tree-delete-branch = Zweig löschen
# @source 0bea20c50011
# @by machine
board-tree-no-node = (Hier kein Zug)

## The panel's own options.

# @source 64dc99af2593
# @by machine
board-tree-color-good = Gute Züge einfärben
# @source 1fd3b343993b
# @by machine
board-tree-color-mistakes = Verluste einfärben
# @source a84cf3ba4f38
# @by machine
board-tree-orientation = Ausrichtung
# @source 5a5777688b03
# @by machine
board-tree-horizontal = Waagerecht
# @source 0a52b5352dc7
# @by machine
board-tree-vertical = Senkrecht
# @source 0921b14204a4
# @by machine
board-tree-auto = Automatisch
