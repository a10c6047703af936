### The strip that offers a newer KataGo build, a new model or a newer Moriv.AI.

# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } Build { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = Modell { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = Ein Update ist verfügbar: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = Für Ihre { $device } gibt es eine schnellere Engine: { $backend }, { $size }.
# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = Installieren …
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = Diesen Build ignorieren

# @source 96b3c45904e6
# @by machine
wizard-app-update-available = Moriv.AI { $version } ist verfügbar (installiert ist { $running }).
# @source 5249130151fc
# @by machine
wizard-update-and-restart = Aktualisieren und neu starten
# @source 62ad1eed984b
# @by machine
wizard-app-update-downloading = { $known ->
    [yes] Moriv.AI { $version } wird heruntergeladen … { $percent } %
   *[no] Moriv.AI { $version } wird heruntergeladen …
}
# @source f7c4b3a3a388
# @by machine
wizard-app-update-staged = Moriv.AI { $version } ist bereit und wird installiert, wenn Moriv.AI beendet wird.
# @source 771a73777369
# @by machine
wizard-restart-now = Jetzt neu starten
# @source fdc395b97821
# @by machine
wizard-app-update-failed = Das Update auf Moriv.AI { $version } ist fehlgeschlagen: { $message }
# @source 41861b986ffe
# @by machine
wizard-download-button = Herunterladen
# @source 48901634fc5c
# @by machine
wizard-ignore-version = Diese Version ignorieren
# @source ab29db439f6f
# @by machine
wizard-dismiss = Schließen
# @source 09ccb007a3a2
# @by machine
updates-open-failed = { $address } ließ sich nicht im Browser öffnen: { $error }
