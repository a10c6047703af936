# @source 5ce15c38d6c7
# @by machine
wizard-banner-absent = Keine Analyse-Engine ({ $reason }). Bearbeiten geht auch ohne; für die Analyse braucht es KataGo und ein Modell.
# @source c3f759b71628
# @by machine
wizard-banner-restarting = Die Engine wurde beendet ({ $reason }) und wird neu gestartet.
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = Die Engine ist ausgefallen: { $message }
# @source b09dac49206b
# @by machine
wizard-banner-detail = Ausgabe der Engine
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = Erneut versuchen
# @source ae33c5cff5b6
# @by machine
wizard-banner-not-answered = Die Engine hat in { $seconds } s nicht geantwortet und wurde beendet.
# @source 0348404318f2
# @by machine
wizard-banner-stopped-answering = Die Engine antwortet nicht mehr und wurde deshalb beendet.
# @source d7b84303ec58
# @by machine
wizard-banner-stopped-answering-restarting = Die Engine antwortet nicht mehr; sie wurde beendet und wird neu gestartet.
# @source 9f610769e4ce
# @by machine
wizard-banner-restart = Neu starten
# @source bac71dfd8f23
# @by machine
wizard-banner-tuning-cancelled = Abstimmen abgebrochen. Neu starten startet die Engine, die sich von vorn abstimmt; die Analyse beginnt, wenn sie fertig ist.
# @source c6395b598ed0
# @by machine
wizard-banner-start-again = Neu starten
# @source aed25539a8a9
# @by machine
wizard-banner-choose-a-model = Modell wählen…
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = CPU-Backend verwenden
# @source 901012649dbc
# @by machine
wizard-banner-tuning = KataGo stimmt sich auf diese Grafikkarte ab (bisher { $time }). Das geschieht einmal, beim ersten Start, und kann einige Minuten dauern; die Analyse beginnt danach. Abbrechen beendet die Engine, und ein späterer Start beginnt das Abstimmen von vorn.
# @source 18752eb369e5
# @by machine
wizard-banner-cancel = Abbrechen
# @source 6f31094600eb
# @by machine
wizard-banner-choose-model = Anderes Modell wählen…
# @source 313692285815
# @by machine
wizard-banner-open-setup = Eine Engine einrichten …
# @source 7351ce883742
# @by machine
wizard-indicator-configure = Engine & Modell einrichten …
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = Analysierte Stellungen
# @source e337cca9d285
# @by machine
training-toggle = KataGo-Training
# @source 8864b4cab485
# @by machine
training-set-up = KataGo-Training einrichten …
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = Es ist keine Engine eingerichtet.
# @source 8a0889970e78
# @by machine
board-empty-failed = Die Engine wurde beendet.
# @source 5347edb5c298
# @by machine
board-empty-tuning-cancelled = Abstimmen abgebrochen.
# @source d3bbb94b073e
# @by machine
board-empty-no-model = { $has_path ->
    [yes] Die Netzdatei { $path } fehlt.
   *[no] Die Engine hat keine Netzdatei.
}
# @source 62c4ad662338
# @by machine
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] Die Analyse ist angehalten. Drücke { $key }, um die ganze Partie zu analysieren.
       *[position] Die Analyse ist angehalten. Drücke { $key }, um diese Stellung zu analysieren.
    }
   *[no] Die Analyse ist angehalten.
}
# @source 134d989c383c
# @by machine
board-progress-idle = Analyse ruht
# @source d1302b1d2efd
# @by machine
board-progress-continuous = Fortlaufende Analyse
# @source d5d2a54ef962
# @by machine
board-progress-tasks = { $total ->
    [one] Analyse: { $done } von { $total } Aufgabe erledigt
   *[other] Analyse: { $done } von { $total } Aufgaben erledigt
}
# @source fa52590c773f
# @by machine
board-stats-reports = Berichte
# @source 0674ba1bdb35
# @by machine
board-stats-interval = Intervall
# @source 6575212839fa
# @by machine
board-stats-asked-for = Angefordert
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = Berichte/s
# @source b41c4f80d86f
# @by machine
board-stats-total = Gesamt
# @source 713a36548f28
# @by machine
board-stats-partial = Teilweise
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = Durchsatz
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = Besuche/s
# @source 6d3f996d27d2
# @by machine
board-stats-visits = Besuche
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = Datenverkehr
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = Eingang/s
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = Ausgang/s
# @source 083db0a8fd85
# @by machine
board-stats-read = Gelesen
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = Gelesene Zeilen
# @source d03c509d6c93
# @by machine
board-stats-written = Geschrieben
# @source 4e13b542f332
# @by machine
board-stats-lines-written = Geschriebene Zeilen
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = Nicht auswertbare Zeilen
# @source ecaa15c76b78
# @by machine
board-stats-queue = Warteschlange
# @source 067a99387125
# @by machine
board-stats-in-flight = In Bearbeitung
# @source e21196360060
# @by machine
board-stats-queued = Eingereiht
# @source 6c503a6a498b
# @by machine
board-stats-positions = Stellungen
# @source 3186319d352a
# @by machine
board-stats-process = Prozess
# @source 2ffb095589af
# @by machine
board-stats-state = Zustand
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = Bereit
# @source b782965bb11d
# @by machine
board-stats-uptime = Laufzeit
# @source 522c23306a40
# @by machine
board-stats-memory = Speicher
# @source 626f2eae196a
# @by machine
board-stats-restarts = Neustarts
# @source d327760ed510
# @by machine
board-stats-version = Version
# @source d6ca92d0e749
# @by machine
board-stats-model = Modell
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } ms
