# @source b53300a35e93
# @by machine
files-date-previous = Vorheriger Monat
# @source 07bda942d95b
# @by machine
files-date-next = Nächster Monat
# @source 3fa268712877
# @by machine
board-props-source = Felder der { $format }-Datei
# @source 819fd971e9d7
# @by machine
board-props-line = Zeile { $line }
