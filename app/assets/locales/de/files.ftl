### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

files-title = { $kind ->
    [untitled] Unbenannt
    [imported] { $name } · importiert
    [server] { $server }: { $black } gegen { $white } · importiert
    [pasted] eingefügte Partie · importiert
   *[file] { $name }
}
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

files-read-with-warnings = Mit Warnungen gelesen: { $warnings }
files-warnings-more = { $count ->
    [one] und { $count } weitere Warnung
   *[other] und { $count } weitere Warnungen
}
files-read-failed = { $path } konnte nicht gelesen werden: { $error }
files-warning-more-games = { $count ->
    [one] die Datei enthält { $count } weitere Partie; nur die erste wurde geladen
   *[other] die Datei enthält { $count } weitere Partien; nur die erste wurde geladen
}
files-warning-analysis-one = die Analyse von Zug { $move_number } konnte nicht gelesen werden: { $error }
files-warning-analysis-many = die Analyse von { $count } Zügen konnte nicht gelesen werden (zuerst bei Zug { $move_number }: { $error })
files-no-games = die Datei enthält keine Partie
files-load-failed = { $kind ->
    [no-games] { $path } konnte nicht geladen werden: die Datei enthält keine Partie
    [unterminated] { $path } konnte nicht geladen werden: eine in Zeile { $line } geöffnete Klammer wird nie geschlossen
    [not-go] { $path } konnte nicht geladen werden: das ist die Aufzeichnung eines anderen Spiels, nicht Go
    [too-large] { $path } konnte nicht geladen werden: das Brett ist größer als { $max }×{ $max }
    [empty] { $path } konnte nicht geladen werden: die { $format }-Partie hat weder Kopf noch Züge
    [too-few-lines] { $path } konnte nicht geladen werden: die { $format }-Partie hat { $found } Kopfzeilen, braucht aber { $needed }
   *[unreadable] { $path } konnte nicht geladen werden: { $error }
}

## Saving

files-saved = { $path } gespeichert
files-save-failed = { $path } konnte nicht gespeichert werden: { $error }
files-save-as = Speichern unter …
files-saved-missed = { $missed ->
    [edits] { $path } gespeichert, aber Änderungen während des Schreibens sind nicht in der Datei
   *[analysis] { $path } gespeichert, aber Analysen, die während des Schreibens kamen, sind nicht in der Datei
}
files-save-again = Erneut speichern
files-settings-save-failed = Die Einstellungen konnten nicht gespeichert werden: { $error }

## Unsaved work

files-quit-title = Ungespeicherte Änderungen
files-quit-save = Speichern und beenden
files-quit-discard = Verwerfen und beenden
files-quit-cancel = Abbrechen
files-quit-saving = Wird gespeichert …
files-unsaved-edits = Diese Partie hat ungespeicherte Änderungen.
files-unsaved-edits-and-analysis = Diese Partie hat ungespeicherte Änderungen und Analysen.
files-unsaved-analysis = Diese Partie hat ungespeicherte Analysen.
files-unsaved-nothing = Alles an dieser Partie ist gespeichert.
files-engine-failed = Die Engine konnte nicht starten: { $message }
files-saved-without-analysis = { $path } ohne Analyse gespeichert
files-save-without-analysis-failed = { $path } konnte nicht ohne Analyse gespeichert werden: { $error }
files-loading-record = { $name } wird geöffnet …
