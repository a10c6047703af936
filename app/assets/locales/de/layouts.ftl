# @source 23dfa33ca488
# @by machine
areas-moves = Züge
# @source 7ce81e344b26
# @by machine
areas-candidates = Kandidaten
# @source c2d28b514023
# @by machine
areas-comment = Kommentar
# @source 866232573cea
# @by machine
areas-tree = Baum
# @source 8a1145601170
# @by machine
areas-chart = Diagramm
# @source 9de7af18b43e
# @by machine
areas-graph-force = Darodavuz-Knoten
# @source 83ec83f97504
# @by machine
areas-graph-layered = Darodavuz-Graph
# @source ac809e229ce3
# @by machine
areas-graph-radial = Darodavuz-Ring
# @source 66eac8a4a700
# @by machine
areas-graph-board = Darodavuz-Brett
# @source 91d89994d8fc
# @by machine
areas-coach = Coach
# @source f30d87cecb53
# @by machine
areas-tools = Werkzeuge
# @source 246fb799a1e5
# @by machine
areas-summary = Übersicht
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF-Eigenschaften
# @source 27edf58eb261
# @by machine
areas-game-info = Partie-Informationen
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = Engine-Statistik
# @source ace04fcd5a96
# @by machine
areas-move-controls = Zugsteuerung
# @source 692250722220
# @by machine
areas-players = Spieler
# @source 18897e33764c
# @by machine
areas-area-label = { $editor ->
    [board] Bereich Brett
    [moves] Bereich Züge
    [candidates] Bereich Kandidaten
    [comment] Bereich Kommentar
    [tree] Bereich Baum
    [chart] Bereich Diagramm
    [coach] Bereich Coach
    [graph_force] Bereich Darodavuz-Knoten
    [graph_layered] Bereich Darodavuz-Graph
    [graph_radial] Bereich Darodavuz-Ring
    [graph_board] Bereich Darodavuz-Brett
    [tools] Bereich Werkzeuge
    [summary] Bereich Übersicht
    [properties] Bereich SGF-Eigenschaften
    [game_info] Bereich Partie-Informationen
    [engine_stats] Bereich Engine-Statistik
    [move_controls] Bereich Zugsteuerung
    [players] Bereich Spieler
   *[blank] Leerer Bereich
}
# @source 6d8f5b8201f7
# @by machine
board-blank-hint = Rechtsklick, um die Art des Bereichs festzulegen
# @source a926ac8f8961
# @by machine
welcome-simple = Einfach
    .description = Das Brett, das Siegchance-Diagramm, der Partiebaum, eine Übersicht und deine Kommentare.
# @source e575cc7aaabd
# @by machine
welcome-advanced = Fortgeschritten
    .description = Jeder Bereich der Besprechung: die Fehler, die Züge, der Baum, die Kandidaten und ihre Graphen.
# @source 24157eb135b6
# @by machine
welcome-developer = Entwickler
    .description = Die Kandidaten der Engine, ihr Verkehr und ihre Warteschlange, die Partie-Informationen und die SGF-Eigenschaften.
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = Dein Layout ersetzen?
# @source e68c3005c46e
# @by machine
files-standard-layout-text = Der Wechsel zu { $name } ersetzt deine jetzigen Bereiche und ihre Optionen. Speichere sie zuerst, um sie unter { $restore } zu behalten.
# @source 685cd5f70f9a
# @by machine
files-standard-layout-name = Speichern als
# @source e5080f6113b1
# @by machine
files-standard-layout-save = Speichern und wechseln
# @source 206297123da1
# @by machine
files-standard-layout-switch = Ohne Speichern wechseln
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = Abbrechen
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = Mein Layout
# @source 6c83313ab31f
# @by machine
files-standard-layout-saved = Dein Layout wurde als „{ $name }“ gespeichert
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = Ungültige Layout-Datei: { $error }
# @source 6037250fdd76
# @by machine
files-layouts-lacks = { $file } enthält kein „{ $field }“: Eine Layout-Datei enthält „version“, „name“ und „layout“.
# @source c1a702f6a7cc
# @by machine
files-layouts-wrong-type = { $file } hat ein „{ $field }“, das { $field ->
    [version] keine Versionsnummer
   *[name] kein Text
} ist: Eine Layout-Datei enthält „version“, „name“ und „layout“.
# @source edff3772f945
# @by machine
files-layouts-this-file = Diese Datei
# @source 004d131f1365
# @by machine
files-layouts-stored-too-deep = das gespeicherte Layout verschachtelt { $depth } Teilungen, mehr als { $limit }; an seiner Stelle wird das Standardlayout gezeigt
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = Nicht unterstützte Layout-Version: { $version }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = Layout-Dateien müssen kleiner als 1 MB sein.
# @source f822185c32a1
# @by machine
files-layouts-write-failed = Das Layout konnte nicht geschrieben werden: { $error }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = Importiertes Layout
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = Layout „{ $name }“ importiert
# @source 992e993a9a0a
# @by machine
errors-layout-json = Ungültiges Layout: { $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = Ungültiges Layout: es gibt keine Teilung namens „{ $name }“
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = Ungültiges Layout: eine Teilung bei { $value } liegt nicht zwischen ihren beiden Seiten
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = Ungültiges Layout: es gibt keine Hälfte namens „{ $name }“
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = Ungültiges Layout: eine feste Seite von { $value } ist keine positive Länge
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = Ungültiges Layout: ein Teil davon ist weder ein Bereich noch eine Teilung
# @source 41b8f53af467
# @by machine
files-layouts-read-failed = Das Layout konnte nicht gelesen werden: { $error }
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = Layout (JSON)
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = Layout
# @source 7146880fb1dd
# @by machine
files-layouts-exported = Layout nach { $path } exportiert
