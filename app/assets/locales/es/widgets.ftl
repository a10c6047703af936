# @source b53300a35e93
# @by machine
files-date-previous = Mes anterior
# @source 07bda942d95b
# @by machine
files-date-next = Mes siguiente
# @source 3fa268712877
# @by machine
board-props-source = Campos del archivo { $format }
# @source 819fd971e9d7
# @by machine
board-props-line = línea { $line }
