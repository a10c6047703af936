files-date-previous = Vorheriger Monat
files-date-next = Nächster Monat
board-props-source = Felder der { $format }-Datei
board-props-line = Zeile { $line }
