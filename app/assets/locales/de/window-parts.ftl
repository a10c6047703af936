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
# @source 38f45879fda9
# @by machine
areas-panel-resize-between = Größe zwischen { $first } und { $second } ändern
# @source e54ec4a088a7
# @by machine
access-analysis-progress = Analysefortschritt
# @source 65870d0db0b4
# @by machine
access-training-status = Trainingsstatus
# @source 3fd5da9f1731
# @by machine
access-engine-notice = Engine-Hinweis
# @source 2fb576b56955
# @by machine
access-chart-bars = Bewertungsbalken
# @source 7880a6f66078
# @by machine
access-chart-legend = Diagrammlegende
# @source 31e75e14036f
# @by machine
access-chart-eval = Bewertung { $eval }
# @source 9928f72ba6ac
# @by machine
access-settings-pages = Einstellungsseiten
# @source a17448ee65ba
# @by machine
access-engine-pages = Seiten des Engine-Fensters
# @source 01779b330b9d
# @by machine
access-progress-preview = Vorschau der Fortschrittsanimation
# @source c082613ed138
# @by machine
access-help-figure = Abbildung { $number }
# @source 5d89c75bc11d
# @by machine
access-file-list = Dateien in diesem Ordner
# @source 2620aa02c9f4
# @by machine
access-file-folder = Ordner
