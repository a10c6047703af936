menu-debug = Depuración
menu-reset-settings = Borrar los ajustes y reiniciar de inmediato, descartando el trabajo sin guardar
