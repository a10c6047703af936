files-paste-link-unreadable = Einfügen nicht möglich: { $link } ist kein Link, den Moriv.AI öffnen kann; { $command } im Menü Datei öffnet Links zu Partien im Web
board-notice-transform-into-exclusion = Dadurch kämen Steine in einen Ausschluss
board-notice-transform-does-not-fit = Die Auswahl passt so nicht auf das Brett
board-notice-transform-square = Nur ein quadratisches Brett lässt sich so drehen
board-notice-paste-does-not-fit = Die kopierten Steine passen nicht auf dieses Brett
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
