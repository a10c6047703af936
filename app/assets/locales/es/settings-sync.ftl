# @source d290245497b2
# @by machine
menu-debug = Depuración
# @source 2782a50820b6
# @by machine
menu-reset-settings = Borrar los ajustes y reiniciar de inmediato, descartando el trabajo sin guardar
