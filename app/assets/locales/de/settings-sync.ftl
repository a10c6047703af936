# @source d290245497b2
# @by machine
menu-debug = Debug
# @source 2782a50820b6
# @by machine
menu-reset-settings = Einstellungen löschen und sofort neu starten; ungespeicherte Arbeit geht verloren
