files-date-previous = Mes anterior
files-date-next = Mes siguiente
board-props-source = Campos del archivo { $format }
board-props-line = línea { $line }
