# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = Öffne Hilfe › Protokoll, dort stehen alle Warnungen und Fehler
