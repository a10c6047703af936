menu-debug = Debug
menu-reset-settings = Einstellungen löschen und sofort neu starten; ungespeicherte Arbeit geht verloren
