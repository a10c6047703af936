areas-moves = Züge
areas-candidates = Kandidaten
areas-comment = Kommentar
areas-tree = Baum
areas-chart = Diagramm
areas-graph-force = Darodavuz-Knoten
areas-graph-layered = Darodavuz-Graph
areas-graph-radial = Darodavuz-Ring
areas-graph-board = Darodavuz-Brett
areas-coach = Coach
areas-tools = Werkzeuge
areas-summary = Übersicht
areas-properties = SGF-Eigenschaften
areas-game-info = Partie-Informationen
areas-engine-stats = Engine-Statistik
areas-move-controls = Zugsteuerung
areas-players = Spieler
areas-area-label = { $editor ->
    [board] Bereich Brett
    [moves] Bereich Züge
    [candidates] Bereich Kandidaten
    [comment] Bereich Kommentar
    [tree] Bereich Baum
    [chart] Bereich Diagramm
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
board-blank-hint = Rechtsklick, um die Art des Bereichs festzulegen
welcome-simple = Einfach
    .description = Das Brett, das Siegchance-Diagramm, der Partiebaum, eine Übersicht und deine Kommentare.
welcome-advanced = Fortgeschritten
    .description = Jeder Bereich der Besprechung: die Fehler, die Züge, der Baum, die Kandidaten und ihre Graphen.
welcome-developer = Entwickler
    .description = Die Kandidaten der Engine, ihr Verkehr und ihre Warteschlange, die Partie-Informationen und die SGF-Eigenschaften.
files-standard-layout-title = Dein Layout ersetzen?
files-standard-layout-text = Der Wechsel zu { $name } ersetzt deine jetzigen Bereiche und ihre Optionen. Speichere sie zuerst, um sie unter { $restore } zu behalten.
files-standard-layout-name = Speichern als
files-standard-layout-save = Speichern und wechseln
files-standard-layout-switch = Ohne Speichern wechseln
files-standard-layout-cancel = Abbrechen
files-standard-layout-default-name = Mein Layout
files-standard-layout-saved = Dein Layout wurde als „{ $name }“ gespeichert
files-layouts-invalid = Ungültige Layout-Datei: { $error }
files-layouts-unsupported-version = Nicht unterstützte Layout-Version: { $version }
files-layouts-too-large = Layout-Dateien müssen kleiner als 1 MB sein.
files-layouts-write-failed = Das Layout konnte nicht geschrieben werden: { $error }
files-layouts-imported-name = Importiertes Layout
files-layouts-numbered-name = { $name } ({ $number })
files-layouts-imported = Layout „{ $name }“ importiert
errors-layout-json = Ungültiges Layout: { $detail }
errors-layout-unknown-split = Ungültiges Layout: es gibt keine Teilung namens „{ $name }“
errors-layout-fraction = Ungültiges Layout: eine Teilung bei { $value } liegt nicht zwischen ihren beiden Seiten
errors-layout-unknown-half = Ungültiges Layout: es gibt keine Hälfte namens „{ $name }“
errors-layout-fixed-size = Ungültiges Layout: eine feste Seite von { $value } ist keine positive Länge
errors-layout-not-a-node = Ungültiges Layout: ein Teil davon ist weder ein Bereich noch eine Teilung
files-layouts-read-failed = Das Layout konnte nicht gelesen werden: { $error }
files-layouts-filter = Layout (JSON)
files-layouts-default-name = Layout
files-layouts-exported = Layout nach { $path } exportiert
