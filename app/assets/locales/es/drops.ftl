### Files dropped on the window.

# @source 04aedfb74226
# @by machine
files-drop-open = Soltar para abrir { $name }
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } no es un registro de partida
# @source 3d198522332b
# @by machine
files-drop-folder = { $name } es una carpeta; suelte un archivo de partida para abrirlo
# @source fd12e7a2314d
# @by machine
files-drop-others = { $count ->
    [one] Se abrió { $name }; el otro archivo soltado no se abrió
   *[other] Se abrió { $name }; los otros { $count } archivos soltados no se abrieron
}
# @source b3277a27dc6a
# @by machine
files-drop-others-unopened = { $count ->
    [one] El otro archivo soltado tampoco se abrió
   *[other] Los otros { $count } archivos soltados tampoco se abrieron
}
