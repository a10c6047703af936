# @source 67976debedb3
# @by machine
files-paste-link-unreadable = Einfügen nicht möglich: { $link } ist kein Link, den Moriv.AI öffnen kann; { $command } im Menü Datei öffnet Links zu Partien im Web
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = Dadurch kämen Steine in einen Ausschluss
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = Die Auswahl passt so nicht auf das Brett
# @source fa7f3028894f
# @by machine
board-notice-transform-square = Nur ein quadratisches Brett lässt sich so drehen
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = Die kopierten Steine passen nicht auf dieses Brett
# @source c25d1328990a
# @by machine
board-notice-stones-clipped = { $verb ->
    [cut] { $count } { $count ->
        [one] Stein
       *[other] Steine
    } ausgeschnitten
   *[copied] { $count } { $count ->
        [one] Stein
       *[other] Steine
    } kopiert
}
# @source 5203134ab3bd
# @by machine
files-paste-no-answer = Einfügen nicht möglich: Das Programm, dem die Zwischenablage gehört, hat nicht geantwortet
# @source 973a643c2d04
# @by machine
files-paste-unreadable-clipboard = Einfügen nicht möglich: Die Zwischenablage konnte nicht gelesen werden
# @source 10cb6c51f9fb
# @by machine
files-paste-still-waiting = Warte noch auf die Zwischenablage: Das zuvor verlangte Einfügen kommt zuerst
