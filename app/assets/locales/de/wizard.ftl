### The engine's state as the menu bar and the notices tell it.

# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = Keine Engine verfügbar ({ $reason }); Besprechung ohne Analyse
# @source 76a3df94612b
# @by machine
wizard-indicator-name = Zustand der Engine
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = Keine Engine
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = Engine startet
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = Modell wird geladen
# @source db078f37e070
# @by machine
wizard-indicator-tuning = GPU wird abgestimmt (erster Start)
# @source 5c31ccb57606
# @by machine
wizard-indicator-tuning-for = { $status }, bisher { $time }
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = Engine bereit
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = Engine startet neu
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = Engine ausgefallen
# @source ad4a4488069c
# @by machine
wizard-indicator-tuning-cancelled = Abstimmen abgebrochen
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = Engine wird heruntergeladen { $percent }
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = Modell wird heruntergeladen { $percent }
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = Engine wird heruntergeladen
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = Modell wird heruntergeladen
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = Engine wird installiert
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = Modell wird installiert
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = Engine wird getestet
