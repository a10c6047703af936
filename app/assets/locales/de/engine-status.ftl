wizard-banner-absent = Keine Analyse-Engine ({ $reason }). Bearbeiten geht auch ohne; für die Analyse braucht es KataGo und ein Modell.
wizard-banner-restarting = Die Engine wurde beendet ({ $reason }) und wird neu gestartet.
wizard-banner-failed = Die Engine ist ausgefallen: { $message }
wizard-banner-detail = Ausgabe der Engine
wizard-banner-retry = Erneut versuchen
wizard-banner-use-cpu = CPU-Backend verwenden
wizard-banner-open-setup = Eine Engine einrichten …
wizard-indicator-configure = Engine & Modell einrichten …
wizard-indicator-analyzed = Analysierte Stellungen
training-toggle = KataGo-Training
training-set-up = KataGo-Training einrichten …
board-empty-no-engine = Es ist keine Engine eingerichtet.
board-empty-failed = Die Engine wurde beendet.
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] Die Analyse ist angehalten. Drücke { $key }, um die ganze Partie zu analysieren.
       *[position] Die Analyse ist angehalten. Drücke { $key }, um diese Stellung zu analysieren.
    }
   *[no] Die Analyse ist angehalten.
}
board-progress-idle = Analyse ruht
board-progress-continuous = Fortlaufende Analyse
board-progress-tasks = { $total ->
    [one] Analyse: { $done } von { $total } Aufgabe erledigt
   *[other] Analyse: { $done } von { $total } Aufgaben erledigt
}
board-stats-reports = Berichte
board-stats-interval = Intervall
board-stats-asked-for = Angefordert
board-stats-reports-per-second = Berichte/s
board-stats-total = Gesamt
board-stats-partial = Teilweise
board-stats-throughput = Durchsatz
board-stats-visits-per-second = Besuche/s
board-stats-visits = Besuche
board-stats-traffic = Datenverkehr
board-stats-in-per-second = Eingang/s
board-stats-out-per-second = Ausgang/s
board-stats-read = Gelesen
board-stats-lines-read = Gelesene Zeilen
board-stats-written = Geschrieben
board-stats-lines-written = Geschriebene Zeilen
board-stats-unparsed = Nicht auswertbare Zeilen
board-stats-queue = Warteschlange
board-stats-in-flight = In Bearbeitung
board-stats-queued = Eingereiht
board-stats-positions = Stellungen
board-stats-process = Prozess
board-stats-state = Zustand
board-stats-state-ready = Bereit
board-stats-uptime = Laufzeit
board-stats-memory = Speicher
board-stats-restarts = Neustarts
board-stats-version = Version
board-stats-model = Modell
board-stats-ms = { $ms } ms
