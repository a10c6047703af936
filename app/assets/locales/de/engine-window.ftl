# @source b4367a47105e
# @by machine
wizard-window-title = Engine & Modell
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = Engine
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = Modell
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = Protokolle
# @source fd4d8c276cbe
# @by machine
wizard-tab-advanced = Erweitert
# @source e57c4e6b6a69
# @by machine
wizard-tab-training = Training
# @source 6f4737980b38
# @by machine
wizard-tab-not-yet = { $tab } ist noch nicht verfügbar
# @source e2224b0e663c
# @by machine
wizard-status-absent = Noch nicht eingerichtet: wähle unten eine Engine.
# @source 70e3a502148f
# @by machine
wizard-status-starting = Wird gestartet …
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = Start fehlgeschlagen: { $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = Protokoll ansehen
# @source 6ac3a11c394c
# @by machine
wizard-status-running = Läuft
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = dein eigenes KataGo
# @source 7dcdab6d3e11
# @by machine
wizard-status-threads = { $positions ->
    [one] Eine Stellung auf einmal
   *[other] { $positions } Stellungen auf einmal
}, { $threads ->
    [one] je ein Thread
   *[other] je { $threads } Threads
}
# @source 702bd1c0a949
# @by machine
wizard-status-threads-fitted = { $threads }: passend zu { $cores ->
    [one] dem einen Kern dieses Computers
   *[other] den { $cores } Kernen dieses Computers
}
# @source ac8b241f0dab
# @by machine
wizard-status-threads-chosen = { $threads }, wie im Tab „Erweitert“ eingestellt
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = Welche Engine verwendet wird
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = Mein eigenes KataGo
# @source 510d784b6f1e
# @by machine
wizard-in-use = In Verwendung
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = Automatisch finden
# @source aa7a4bf95391
# @by machine
wizard-browse = Durchsuchen …
# @source 1148c4ac2677
# @by machine
wizard-clear = Leeren
# @source 141f36b23029
# @by machine
wizard-path-note = Ein hier eingegebener Pfad gilt ab dem nächsten Start der Engine.
# @source 691895bbc597
# @by machine
wizard-remove = Entfernen
# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = Notiz
# @source 3104d7515c27
# @by machine
wizard-search = Suchen
# @source 46ddde6e755e
# @by machine
wizard-copy-all = Alles kopieren
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = Protokollordner öffnen
# @source 1bff99f891d1
# @by machine
wizard-times-utc = Zeiten in UTC.
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = Nichts anzuzeigen.
# @source 3a499573447c
# @by machine
wizard-model-missing = Die Datei fehlt.
# @source 1cfce6903cf0
# @by machine
wizard-model-not-gzip = Die Datei ist kein gzip-komprimiertes Modell.
# @source 01ac57c994ff
# @by machine
wizard-models-yours = Deine Modelle
# @source 49f5f539265b
# @by machine
wizard-model-in-use = In Verwendung: { $path }
# @source 81aa4c4ba268
# @by machine
wizard-no-added-models = Noch keine Modelle hinzugefügt.
# @source 1f9eb8a8385d
# @by machine
wizard-use-model = Dieses Modell verwenden
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = Hinzufügen …
# @source 7c9fb9279887
# @by machine
wizard-apply = Anwenden
    .tooltip = Diese Einstellungen jetzt verwenden und die Engine neu starten, wo eine Änderung es verlangt
# @source f43e2224075f
# @by machine
wizard-apply-note = Startoptionen gelten beim nächsten Start der Engine, Abfrageoptionen bei der nächsten Abfrage.
# @source cc1d7356267c
# @by machine
wizard-option-reset = Zurücksetzen
# @source dd1bbc28560a
# @by machine
katago-section-analysis = Analyse
# @source ff046e257257
# @by machine
katago-section-limits = Suchgrenzen
# @source 6bf691f95742
# @by machine
katago-section-threads = Such-Threads
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = Erkundung
# @source 577054f11a2c
# @by machine
katago-section-root = Wurzel und Rauschen
# @source 88e8ddab2663
# @by machine
katago-section-ranking = Zugreihenfolge
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = Punkte und Nutzen
# @source b03dd1247974
# @by machine
katago-section-passing = Passen
# @source 26e7094759a5
# @by machine
katago-section-symmetry = Symmetrie
# @source 127485284b14
# @by machine
katago-section-tree = Baumsuche
# @source c82f020ee299
# @by machine
katago-section-neural-net = Neuronales Netz und Cache
# @source 2e23fc91df05
# @by machine
katago-section-gpu = GPU
# @source cc51b699a5f0
# @by machine
katago-section-cuda = CUDA
# @source e8d4dbd35760
# @by machine
katago-section-tensor-rt = TensorRT
# @source 7b0719663c2a
# @by machine
katago-section-open-cl = OpenCL
# @source 7639ea25ea36
# @by machine
katago-section-metal = Metal
# @source b39af5616b15
# @by machine
katago-section-rocm = ROCm
# @source f0ffbbdaa05e
# @by machine
katago-section-onnx = ONNX Runtime
# @source 2c95aa80456b
# @by machine
katago-section-eigen = CPU
# @source b1b16b873b33
# @by machine
katago-section-human-sl = Menschliche Nachahmung
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = Protokollierung
# @source f532cb9908a0
# @by machine
katago-section-misc = Sonstiges
# @source 872527ddb98d
# @by machine
wizard-field-channel = Kanal
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = Stabil
# @source b3e534210302
# @by machine
wizard-channel-beta = Beta
# @source e4d2ed967961
# @by machine
wizard-channel-hover-app = Welchen Veröffentlichungen Moriv.AI folgt: Stabil, oder Beta für neue Versionen von Moriv.AI und KataGo, früher, aber weniger getestet.
# @source 7a0fd3d76106
# @by machine
wizard-check-updates = Automatisch nach Updates suchen
    .tooltip = Einmal am Tag nach einem neueren KataGo-Build, Modell und Moriv.AI suchen. Installiert wird erst, wenn Sie es auswählen.
# @source d93b08f63015
# @by machine
wizard-channel-empty = Der Kanal { $channel } hat noch keine Builds für diesen Computer.
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = Automatisch
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal (macOS-GPU)
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL (GPU)
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA (NVIDIA-GPU)
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm (AMD-GPU)
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML (Windows-GPU)
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen (CPU)
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)
# @source ff79376bde21
# @by machine
wizard-build-unknown = Unbekannter Build
# @source 7c44a077e92e
# @by machine
wizard-backend-desc-cuda = Die schnellste Wahl für NVIDIA-Grafikkarten.
# @source 0d8d78d69f14
# @by machine
wizard-backend-desc-tensorrt = NVIDIAs optimierte Laufzeit: am schnellsten auf neueren NVIDIA-Karten, startet beim ersten Mal langsam.
# @source 262ebb930748
# @by machine
wizard-backend-desc-rocm = Für AMD-Grafikkarten, die ROCm unterstützt.
# @source af50e686bd38
# @by machine
wizard-backend-desc-opencl = Läuft mit den meisten Grafikkarten; stimmt sich beim ersten Start selbst ab.
# @source d2179336fc43
# @by machine
wizard-backend-desc-directml = Für Grafikkarten unter Windows über DirectX 12.
# @source f48e3049176f
# @by machine
wizard-backend-desc-metal = Für die Grafik von Apple-Computern.
# @source 715fbb252f14
# @by machine
wizard-backend-desc-cpu = Läuft allein auf dem Prozessor: überall, aber langsam.
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } Build { $build }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = eine CPU mit AVX2
# @source d93263a6a362
# @by machine
wizard-requirement-nvidia = eine NVIDIA-GPU mit Compute Capability { $capability } und Treiber { $driver } oder neuer
# @source ab61cab1fe52
# @by machine
wizard-requirement-amd-gpu = { $count ->
    [one] eine AMD-GPU vom Typ { $targets }
   *[other] eine AMD-GPU eines der Typen { $targets }
}
# @source 6cf2778c1ef4
# @by machine
wizard-requirement-direct3d12 = eine Direct3D-12-GPU
# @source a01321f54219
# @by machine
wizard-requirement-os-version = Systemversion { $version } oder neuer
# @source 94273afad6cd
# @by machine
wizard-requirement-unknown = etwas, das diese Version nicht prüfen kann
# @source bb3328661b01
# @by machine
wizard-needs = Benötigt { $requirements }
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = { $count ->
    [one] { $count } Build, der hier nicht läuft
   *[other] { $count } Builds, die hier nicht laufen
}
# @source e0107028b0c0
# @by machine
wizard-recommended-for = Empfohlen für { $device }
# @source 6859130f1cac
# @by machine
wizard-for-device = Für { $device }
# @source 9de8b8a9f5fe
# @by machine
wizard-recommended-cpu = Empfohlen für diesen Prozessor
# @source e1b833f506a0
# @by machine
wizard-for-cpu = Für den Prozessor
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = Empfohlen für diesen Computer
# @source acabcd5193b6
# @by machine
wizard-downloaded = Heruntergeladen
# @source dcbbbe860b7b
# @by machine
wizard-plan-size = { $has_model ->
    [yes] { $engine } herunterzuladen, mit dem Modell { $model }
   *[no] { $engine } herunterzuladen
}
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = Speicher
# @source 195cf3061057
# @by machine
wizard-field-cache-memory = Höchstens genutzter Speicher
    .tooltip = Der Speicher, in dem KataGo gelesene Stellungen behält, damit eine erneut gelesene Stellung dort weitermacht, wo sie zuvor stand. Mit Anwenden wird ein neuer Wert übernommen.
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = Standard
# @source 52db6163854e
# @by machine
wizard-memory-replaced = Die auf dem Tab „Erweitert“ gesetzte Cache-Größe (nnCacheSizePowerOfTwo) ersetzt diesen Wert.
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = Dieser Computer
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = Arbeitsspeicher
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = integriert
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = Treiber { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = dieses Konto kann es nicht öffnen
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = kein AVX2
# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline = { $count ->
    [one] Ein schnellerer Build, KataGo { $engine_version } ({ $engine_backend }), kann auf Ihrer AMD-GPU ({ $gpus }) laufen, aber dieses Konto kann sie nicht nutzen.
   *[other] Ein schnellerer Build, KataGo { $engine_version } ({ $engine_backend }), kann auf Ihren AMD-GPUs ({ $gpus }) laufen, aber dieses Konto kann sie nicht nutzen.
}
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm muss { $refused } öffnen, daher wird stattdessen KataGo { $offered_version } ({ $offered_backend }) angeboten.
# @source edd596f34703
# @by machine
wizard-blocked-one-reason = { $paths } ({ $kind ->
    [permission-denied] Zugriff verweigert
    [permission-denied-group] Zugriff verweigert; Gruppe { $group }
    [error-group] { $error }; Gruppe { $group }
   *[error] { $error }
})
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason = { $path } ({ $kind ->
    [permission-denied] Zugriff verweigert
    [permission-denied-group] Zugriff verweigert; Gruppe { $group }
    [error-group] { $error }; Gruppe { $group }
   *[error] { $error }
})
# @source 124e0dff9be8
# @by machine
wizard-blocked-relogin = Ihr Konto ist bereits in { $groups }, aber diese Anmeldesitzung begann vor dem Beitritt. Melden Sie sich ab und wieder an und öffnen Sie Moriv.AI erneut.
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro = { $count ->
    [one] Um ihn zu nutzen, fügen Sie Ihr Konto der Gruppe { $groups } hinzu:
   *[other] Um ihn zu nutzen, fügen Sie Ihr Konto den Gruppen { $groups } hinzu:
}
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source bb433791d1ef
# @by machine
wizard-blocked-fix-after = Melden Sie sich danach ab und wieder an, da eine Gruppenänderung nur neue Anmeldesitzungen erreicht, und öffnen Sie Moriv.AI erneut. Der Build oben funktioniert in der Zwischenzeit.
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = Der Build oben funktioniert in der Zwischenzeit.
# @source 714c3c6c0087
# @by machine
wizard-check-again = Erneut prüfen
# @source aa15e37e0512
# @by machine
wizard-check-again-note = Erneutes Prüfen erkennt eine Lösung, die sofort wirkt, etwa geänderte Geräterechte; eine neue Gruppe braucht eine neue Anmeldung.
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = bei der nächsten Abfrage
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = beim nächsten Start
# @source 2e0c08066431
# @by machine
settings-katago-not-passed = kein Schlüssel, den Moriv.AI auf diesem Weg weitergibt
# @source d58fd1f46f06
# @by machine
settings-katago-not-in-command-line = KataGos Befehlszeile kann kein Komma, kein Gleichheitszeichen und keinen Zeilenumbruch aufnehmen, daher wird dieser Wert nicht weitergegeben
# @source 0895ff8b6db2
# @by machine
settings-katago-needs-human-model = braucht ein Modell zur Nachahmung von Menschen, das Moriv.AI nicht lädt, daher wird dieser Schlüssel nicht weitergegeben
# @source 91b71c08b14f
# @by machine
settings-katago-not-used = wird vom verwendeten KataGo nicht genutzt
# @source 0d291ab36c14
# @by machine
settings-katago-refused = vom verwendeten KataGo abgelehnt, daher gehen Anfragen ohne diese Option
# @source eb99a05b778d
# @by machine
settings-katago-set = Setzen
# @source 3611cb3280fa
# @by machine
settings-katago-on = An
# @source 8e2a92a1e021
# @by machine
settings-katago-off = Aus
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = { $set } gesetzt
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = Keine Optionen gefunden
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = Weitere Schlüssel
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = Schlüssel, die die Liste oben nicht hat, etwa ein Gerät für jede von mehreren GPUs (cudaDeviceToUseThread1).
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = Beim Start gelesen
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = Mit jeder Abfrage gesendet
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = Entfernen
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = Beliebiger KataGo-Schlüssel
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = Wert
# @source 17897d238bbe
# @by machine
settings-katago-add = Hinzufügen
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = Nur für einen GPU-Build; diese Engine ist der { $have }-Build.
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = Nur für den { $build }-Build; diese Engine ist der { $have }-Build.
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = Benötigt eine NVIDIA-GPU, und keine wurde gefunden.
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = Benötigt eine NVIDIA-GPU, die ein Mac nicht hat.
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = Nur unter macOS.
# @source d956a177c636
# @by machine
katago-unavailable-human-sl = Benötigt ein Modell zur Nachahmung von Menschen, das Moriv.AI nicht lädt.
# @source 8f253bc0741e
# @by machine
wizard-models-all = Alle Modelle
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = Nur empfohlene, heruntergeladene und hinzugefügte Modelle zeigen
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = Der Modellkatalog wird abgerufen…
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = Kein Modell anzuzeigen.
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source 60b2879a3742
# @by machine
wizard-column-name = Name
# @source 8438ced787b7
# @by machine
wizard-column-architecture = Architektur
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ Tempo
# @source b224a186158e
# @by machine
wizard-column-size = Größe
# @source 34385024da97
# @by machine
wizard-column-date = Datum
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = Min. KataGo
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = Benötigt KataGo { $min } oder neuer
# @source 4c1799f133d6
# @by machine
wizard-recommended = Empfohlen
# @source 6a59290b6c18
# @by machine
wizard-elo = { $elo }
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = Eine andere Installation läuft.
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = Richten Sie zuerst auf dem Tab „Engine“ eine Engine ein.
# @source 43672105d695
# @by machine
wizard-confirm-model-download = { $id } herunterladen?
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = Gewähltes Modell verwenden
# @source 7aa82100e813
# @by machine
wizard-status-on-device = auf { $device }
