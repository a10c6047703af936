### The engine's state as the menu bar and the notices tell it.

wizard-no-engine-available = Keine Engine verfügbar ({ $reason }); Besprechung ohne Analyse
wizard-indicator-name = Zustand der Engine
wizard-indicator-absent = Keine Engine
wizard-indicator-starting = Engine startet
wizard-indicator-loading-model = Modell wird geladen
wizard-indicator-tuning = GPU wird abgestimmt (erster Start)
wizard-indicator-ready = Engine bereit
wizard-indicator-restarting = Engine startet neu
wizard-indicator-failed = Engine ausgefallen
