# @source 1b6f4a92b25a
# @by machine
areas-window-close = Fenster schließen
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = Linken Fensterrand ziehen
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = Rechten Fensterrand ziehen
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = Oberen Fensterrand ziehen
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = Unteren Fensterrand ziehen
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = Fensterecke oben links ziehen
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = Fensterecke oben rechts ziehen
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = Fensterecke unten links ziehen
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = Fensterecke unten rechts ziehen
# @source ffa9f6000c98
# @by machine
areas-panel-resize = Bereichsgröße ändern
# @source f455d2baf59b
# @by machine
training-log = Ausgabe von KataGo
