board-toast-more-tip = Öffne Hilfe › Protokoll, dort stehen alle Warnungen und Fehler
