### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

# @source 8bacdb7c67c9
# @by machine
files-title = { $kind ->
    [untitled] Unbenannt
    [imported] { $name } · importiert
    [server] { $server }: { $black } gegen { $white } · importiert
    [pasted] eingefügte Partie · importiert
   *[file] { $name }
}
# @source 5798bd7240e7
# @by machine
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
# @source 0610c80b36c9
# @by machine
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

# @source 17b29b15a57f
# @by machine
files-read-with-warnings = Mit Warnungen gelesen: { $warnings }
# @source 10245857da8d
# @by machine
files-warnings-more = { $count ->
    [one] und { $count } weitere Warnung
   *[other] und { $count } weitere Warnungen
}
# @source 82c1333720a4
# @by machine
files-read-failed = { $path } konnte nicht gelesen werden: { $error }
# @source 052ceb963d3f
# @by machine
files-warning-more-games = { $count ->
    [one] die Datei enthält { $count } weitere Partie; nur die erste wurde geladen
   *[other] die Datei enthält { $count } weitere Partien; nur die erste wurde geladen
}
# @source 2255be541a95
# @by machine
files-warning-analysis-one = die Analyse von Zug { $move_number } konnte nicht gelesen werden: { $error }
# @source c749ff6fe72f
# @by machine
files-warning-analysis-many = die Analyse von { $count } Zügen konnte nicht gelesen werden (zuerst bei Zug { $move_number }: { $error })
# @source 270119597819
# @by machine
files-warning-off-board = { $count ->
    [one] { $count } Zug liegt außerhalb des Bretts, das die Größe des Datensatzes angibt; er bleibt erhalten, wird aber nicht gezeigt
   *[other] { $count } Züge liegen außerhalb des Bretts, das die Größe des Datensatzes angibt; sie bleiben erhalten, werden aber nicht gezeigt
}
# @source 99448d7e5899
# @by machine
files-warning-impossible-size = { $source ->
    [import] die Brettgröße { $value } in Zeile { $line } der { $format }-Partie ergibt kein Brett; der Datensatz wird als 19×19 gelesen und so gespeichert
   *[sgf] die Brettgröße SZ[{ $value }] ergibt kein Brett; der Datensatz wird als 19×19 gelesen und so gespeichert
}
# @source 1865fa1ec67f
# @by machine
files-warning-unknown-charset = der Datensatz nennt als Zeichensatz { $label }, den das Programm nicht kennt; er wurde als { $used } gelesen
# @source 6f42b1edb887
# @by machine
files-warning-not-utf8 = { $which ->
    [players] die Spielernamen enthielten Bytes, die kein UTF-8 sind; sie werden als � gezeigt und gespeichert
    [fields] { $fields } enthielten Bytes, die kein UTF-8 sind; sie werden als � gezeigt und gespeichert
   *[record] der Datensatz enthielt Bytes, die kein UTF-8 sind; sie werden als � gezeigt und gespeichert
}
# @source 1c12c9628e5e
# @by machine
files-warning-nul-dropped = { $which ->
    [fields] { $fields } enthielt { $count ->
        [one] ein NUL-Byte, das entfernt wurde
       *[other] { $count } NUL-Bytes, die entfernt wurden
    } (Zeile { $line })
   *[record] der Datensatz enthielt { $count ->
        [one] ein NUL-Byte, das entfernt wurde
       *[other] { $count } NUL-Bytes, die entfernt wurden
    } (Zeile { $line })
}
# @source 354376eac61e
# @by machine
files-warning-moves-left-out = { $count ->
    [one] { $count } Zug liegt außerhalb des Bretts und wurde weggelassen (Zeile { $line })
   *[other] { $count } Züge liegen außerhalb des Bretts und wurden weggelassen (der erste in Zeile { $line })
}
# @source 152e6c1f0154
# @by machine
files-warning-points-off-board = { $count ->
    [one] { $count } vorab gesetzter Stein oder Markierung liegt außerhalb des Bretts, das die Größe des Datensatzes angibt; er bleibt erhalten, wird aber nicht gezeigt
   *[other] { $count } vorab gesetzte Steine oder Markierungen liegen außerhalb des Bretts, das die Größe des Datensatzes angibt; sie bleiben erhalten, werden aber nicht gezeigt
}
# @source e333d56ff400
# @by machine
files-save-not-utf8 = { $count ->
    [one] { $fields } enthält Bytes, die kein UTF-8 sind; die gespeicherte Datei hat an ihrer Stelle �
   *[other] { $fields } enthalten Bytes, die kein UTF-8 sind; die gespeicherte Datei hat an ihrer Stelle �
}
# @source 0645c0d739f9
# @by machine
files-save-field-name = { $field } ({ $key })
# @source ec7e4bf16aaf
# @by machine
files-no-games = die Datei enthält keine Partie
# @source 70ad9e0c7143
# @by machine
files-load-failed = { $kind ->
    [no-games] { $path } konnte nicht geladen werden: die Datei enthält keine Partie
    [unterminated] { $path } konnte nicht geladen werden: eine in Zeile { $line } geöffnete Klammer wird nie geschlossen
    [not-go] { $path } konnte nicht geladen werden: das ist die Aufzeichnung eines anderen Spiels, nicht Go
    [too-large] { $path } konnte nicht geladen werden: das Brett ist größer als { $max }×{ $max }
    [empty] { $path } konnte nicht geladen werden: die { $format }-Partie enthält keine Züge und nennt keinen schwarzen Spieler
    [too-few-lines] { $path } konnte nicht geladen werden: die { $format }-Partie hat { $found } Kopfzeilen, braucht aber { $needed }
    [not-text] { $path } konnte nicht geladen werden: die Datei ist keine Partie
   *[unreadable] { $path } konnte nicht geladen werden: { $error }
}
# @source 17cd868d4cb5
# @by machine
files-load-reason = { $kind ->
    [no-games] die Datei enthält keine Partie
    [unterminated] eine in Zeile { $line } geöffnete Klammer wird nie geschlossen
    [not-go] das ist die Aufzeichnung eines anderen Spiels, nicht Go
    [too-large] das Brett ist größer als { $max }×{ $max }
    [empty] die { $format }-Partie enthält keine Züge und nennt keinen schwarzen Spieler
    [too-few-lines] die { $format }-Partie hat { $found } Kopfzeilen, braucht aber { $needed }
    [not-text] die Datei ist keine Partie
   *[unreadable] { $error }
}

## Saving

# @source 8f7092beea5b
# @by machine
files-saved = { $path } gespeichert
# @source d30250d1103d
# @by machine
files-save-failed = { $path } konnte nicht gespeichert werden: { $error }
# @source 4e722d0212fe
# @by machine
files-save-as = Speichern unter …
# @source e82d4f404e12
# @by machine
files-saved-missed = { $missed ->
    [edits] { $path } gespeichert, aber Änderungen während des Schreibens sind nicht in der Datei
   *[analysis] { $path } gespeichert, aber Analysen, die während des Schreibens kamen, sind nicht in der Datei
}
# @source 3366842f5d57
# @by machine
files-save-again = Erneut speichern
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = Die Einstellungen konnten nicht gespeichert werden: { $error }
# @source 864a1b8c2817
# @by machine
files-settings-too-large = die Einstellungen wären größer als 4 MiB, mehr als der nächste Start liest; die Datei behält ihren bisherigen Inhalt

## Unsaved work

# @source 2168dad88e64
# @by machine
files-quit-title = Ungespeicherte Änderungen
# @source d10097d30abd
# @by machine
files-quit-save = Speichern und beenden
# @source 748d131c81a9
# @by machine
files-quit-discard = Verwerfen und beenden
# @source 886b517426ca
# @by machine
files-quit-cancel = Abbrechen
# @source 8c5e62e9902a
# @by machine
files-quit-saving = Wird gespeichert …
# @source a0b950d382ff
# @by machine
files-unsaved-edits = Diese Partie hat ungespeicherte Änderungen.
# @source 91dbd3c39940
# @by machine
files-unsaved-edits-and-analysis = Diese Partie hat ungespeicherte Änderungen und Analysen.
# @source f3035820f056
# @by machine
files-unsaved-analysis = Diese Partie hat ungespeicherte Analysen.
# @source 28a0f1be1309
# @by machine
files-unsaved-nothing = Alles an dieser Partie ist gespeichert.
# @source 719cd18867c3
# @by machine
files-engine-failed = Die Engine konnte nicht starten: { $message }
# @source 3a3dd17790f8
# @by machine
files-saved-without-analysis = { $path } ohne Analyse gespeichert
# @source d013d6ba271f
# @by machine
files-save-without-analysis-failed = { $path } konnte nicht ohne Analyse gespeichert werden: { $error }
# @source bae9eeba7f5d
# @by machine
files-loading-record = { $name } wird geöffnet …

## Records taken in from another format or from the clipboard
# @source 96a7288ff949
# @by machine
files-pasted = SGF aus der Zwischenablage eingefügt
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = SGF aus der Zwischenablage mit Warnungen eingefügt: { $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = Eine { $format }-Partie aus der Zwischenablage importiert; Speichern fragt nach einem .sgf-Pfad
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = Eine { $format }-Partie aus der Zwischenablage mit Warnungen importiert: { $warnings }; Speichern fragt nach einem .sgf-Pfad
# @source 827d2981af0c
# @by machine
files-imported = { $name } importiert; Speichern fragt nach einem .sgf-Pfad
