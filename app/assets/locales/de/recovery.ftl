# @source 6341d59f5e76
# @by machine
files-recovery-title = Ungespeicherte Partie wiederherstellen?
# @source b21cb9f9f1c1
# @by machine
files-recovery-prompt = Moriv.AI wurde beendet, ohne { $name } zu speichern. Eine Kopie von vor { $ago } enthält die ungespeicherten Änderungen und die Analyse.
# @source 4338b303e87c
# @by machine
files-recovery-restore = Wiederherstellen
# @source 93725e7fc84f
# @by machine
files-recovery-discard = Verwerfen
# @source caea87fc4a0b
# @by machine
files-recovery-failed = Die ungespeicherte Partie konnte nicht wiederhergestellt werden: { $error }
# @source 1011e94413c5
# @by machine
files-recovery-not-written = Moriv.AI konnte die Wiederherstellungskopie dieser Partie nicht schreiben ({ $error }); würde das Programm jetzt beendet, gingen Ihre ungespeicherten Änderungen verloren. Speichern Sie die Partie, um sie zu behalten.
# @source 12a39b623eda
# @by machine
files-replace-title = Diese Partie ersetzen?
# @source cc96944f9a6d
# @by machine
files-replace-replace = Ersetzen
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = Abbrechen
# @source 775844b2be8c
# @by machine
files-replace-recovery-prompt = Das Wiederherstellen ersetzt sie durch die wiederhergestellte Partie.
# @source bbf7eb9bf111
# @by machine
files-replace-recovery-canceled = Wiederherstellen abgebrochen; die Partie ist unverändert
