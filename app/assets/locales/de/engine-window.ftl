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
# @source 238472b161bc
# @by machine
wizard-models-catalog = Modelle zum Herunterladen
# @source be627a8230a6
# @by machine
wizard-models-offered = { $count } Modelle im Katalog. Sie von hier herunterzuladen ist noch nicht verfügbar.
# @source fadbcf553874
# @by machine
wizard-apply = Anwenden
# @source f43e2224075f
# @by machine
wizard-apply-note = Startoptionen gelten beim nächsten Start der Engine, Abfrageoptionen bei der nächsten Abfrage.
# @source c8d60faccdca
# @by machine
wizard-options-search = Optionen suchen
# @source cc1d7356267c
# @by machine
wizard-option-reset = Zurücksetzen
# @source dd1bbc28560a
# @by machine
katago-section-analysis = Analyse
# @source ff046e257257
# @by machine
katago-section-limits = Suchgrenzen
# @source ba6646f980fd
# @by machine
katago-section-threads = Threads
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = Erkundung
# @source 85d79f907301
# @by machine
katago-section-root = Suchwurzel
# @source 88e8ddab2663
# @by machine
katago-section-ranking = Zugreihenfolge
# @source 1be58fb6aa8a
# @by machine
katago-section-utility = Nutzen
# @source b03dd1247974
# @by machine
katago-section-passing = Passen
# @source 26e7094759a5
# @by machine
katago-section-symmetry = Symmetrie
# @source 8b25b60acf1f
# @by machine
katago-section-tree = Suchbaum
# @source 0d7d14fa6d3b
# @by machine
katago-section-neural-net = Neuronales Netz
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
# @source ff2d763a7baa
# @by machine
katago-section-onnx = ONNX
# @source 7bc876880dca
# @by machine
katago-section-eigen = Eigen (CPU)
# @source 3aa606177ef6
# @by machine
katago-section-human-sl = Human SL
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = Protokollierung
# @source f532cb9908a0
# @by machine
katago-section-misc = Sonstiges
# @source e50b3a473eb1
# @by machine
wizard-builds-not-yet = Einen KataGo-Build zum Herunterladen auszuwählen ist hier noch nicht verfügbar; „Analyse einrichten“ bietet einen an.
