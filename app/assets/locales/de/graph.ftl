# @source 100f1d1820ad
# @by machine
board-graph-first-level = Erste Ebene
    .tooltip = Höchstens so viele Kandidaten für die Stellung auf dem Brett
# @source 8ad09783adbd
# @by machine
board-graph-second-level = Zweite Ebene
    .tooltip = Höchstens so viele Antworten auf jeden dieser Kandidaten
# @source 5c2894f8dd02
# @by machine
board-graph-third-level = Dritte Ebene
    .tooltip = Höchstens so viele Kandidaten nach jeder dieser Antworten
# @source dd31685f17ca
# @by machine
board-graph-threshold = Schwelle
    .tooltip = Nur Kandidaten, deren Punkteänderung mindestens so groß ist; der beste jeder Ebene wird immer gezeigt
# @source 9a27d08799f2
# @by machine
board-graph-line-length = Länge der Varianten
    .tooltip = So viele Züge ab der Stellung auf dem Brett reicht jede Variante
# @source c41011b92385
# @by machine
board-graph-board-pull = Zur Brettposition ziehen
    .tooltip = Jeden Zug dorthin ziehen, wo er auf dem Brett liegt, sodass sich die Zweige nach Quadranten ordnen
# @source ddf60efa2ffd
# @by machine
board-graph-board-stones = Steine der Stellung zeigen
    .tooltip = Die Steine, die jetzt auf dem Brett stehen, blass unter die Karte zeichnen
# @source 5d2dcc937d57
# @by machine
board-graph-zoom-to-fit = Einpassen
    .tooltip = Die Ansicht an die Züge der Karte anpassen; aus: das ganze Brett zeigen
# @source ab57494cf21e
# @by machine
board-graph-reset-view = Ansicht zurücksetzen
    .tooltip = Die Karte wieder in den Bereich einpassen; ein Doppelklick auf den Hintergrund tut das auch
# @source 9e468489768e
# @by machine
board-graph-note-hidden = Verborgen, während du rätst
# @source c66294e5f2aa
# @by machine
board-graph-note-hidden-play = Verborgen, während du spielst
# @source d7485d73c4c7
# @by machine
board-graph-start = Start
# @source 3fdb625fb9f8
# @by machine
board-graph-access-node = Zug der Karte
# @source 5600f0f3d8a9
# @by machine
board-graph-access-area = Karte der Varianten der Engine
