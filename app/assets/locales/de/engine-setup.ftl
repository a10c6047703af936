# @source f3471090e42a
# @by machine
errors-download-http = die Verbindung ist fehlgeschlagen: { $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = der Download war beschädigt und wurde gelöscht; bitte erneut versuchen
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = der Download wurde abgebrochen
# @source a892d714c5aa
# @by machine
errors-download-too-long = der Download war länger als vorgesehen und wurde gelöscht; bitte erneut versuchen
# @source 16d7b1dac438
# @by machine
errors-download-stalled = der Server sendet nicht mehr; bitte erneut versuchen
# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = das Archiv konnte nicht entpackt werden: { $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = der Download enthält kein Programm namens { $name }
# @source f1b40b86abf8
# @by machine
errors-install-http = die Verbindung ist fehlgeschlagen: { $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = der Name { $name } ist für eine Installation nicht sicher
# @source 3b2f6c7aff03
# @by machine
errors-install-too-large = die Antwort ist zu groß
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = die Signatur des Katalogs ist ungültig: { $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = die Signatur des Katalogs passt nicht
# @source ba634e0d0502
# @by machine
errors-manifest-json = der Katalog konnte nicht gelesen werden: { $message }
# @source f2332f24f015
# @by machine
errors-manifest-version = diese Moriv.AI-Version versteht die Katalogversion { $version } nicht
# @source 9a789417720c
# @by machine
errors-manifest-url = der Katalog nennt einen Download, der keine Webadresse ist: { $url }
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = das Installationsprogramm konnte nicht starten: { $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = es gibt kein Paar aus Engine und Modell zum Testen
# @source 02ba96d7d845
# @by machine
wizard-command-failed = der Engine-Befehl konnte nicht vorbereitet werden: { $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = die Engine hat ihren Test bestanden, aber ihr Eintrag konnte nicht aktualisiert werden: { $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = die installierten Pfade gingen verloren; bitte neu beginnen
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = Eine Installation läuft bereits
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = Für diesen Rechner gibt es nichts zu installieren
# @source a60feb514910
# @by machine
wizard-refused-license = Für den Download müssen zuerst die Lizenzbedingungen des Herstellers akzeptiert werden
# @source c6a74e59820b
# @by machine
wizard-refused-metered = Die Verbindung ist getaktet und der Download wurde nicht bestätigt
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = Die Installation braucht eine Engine und ein Modell, und eines davon fehlt
# @source 1c0e18e152be
# @by machine
wizard-install-done = { $has ->
    [engine] Die Engine ist installiert und analysiert
    [model] Das Modell ist installiert und analysiert
   *[both] Engine und Modell sind installiert und analysieren
}
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } ist heruntergeladen; wähle es und „Gewähltes Modell verwenden“, um zu wechseln
# @source 2b987968e8ab
# @by machine
wizard-first-run-title = Analyse einrichten
# @source ff2947f14f04
# @by machine
wizard-first-run-intro = { $has ->
    [both] Moriv.AI bespricht Partien mit KataGo. Hiermit werden ein KataGo-Build und ein Modell für diesen Rechner heruntergeladen und vor der Verwendung getestet.
    [model] Moriv.AI bespricht Partien mit KataGo. Hiermit wird ein Modell für die vorhandene Engine heruntergeladen und das Paar vor der Verwendung getestet.
   *[engine] Moriv.AI bespricht Partien mit KataGo. Hiermit wird ein KataGo-Build für diesen Rechner heruntergeladen und vor der Verwendung mit dem vorhandenen Modell getestet.
}
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = Engine
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = Gewählt für
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = Modell
# @source a20d0a944b69
# @by machine
wizard-field-size = Größe
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version } ({ $backend })
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA-GPU, Compute { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = AMD-GPU, { $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = Direct3D-12-GPU
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = AVX2-CPU
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = keine unterstützte GPU
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 33bad657a489
# @by machine
wizard-checking-newer = Der Katalog wird auf Neueres geprüft …
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = Der Katalog konnte nicht aktualisiert werden: { $message }
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = Der Katalog konnte nicht abgerufen werden: { $message }
# @source e41c44401134
# @by machine
wizard-engine-catalog-unreadable = Der Engine-Katalog konnte nicht gelesen werden
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = Der Engine-Katalog wird abgerufen …
# @source 31d047368de2
# @by machine
wizard-no-plan = Der Katalog führt keinen Engine-Build oder kein Modell für diesen Rechner ({ $os } { $arch }).
# @source 928d3a7c112b
# @by machine
wizard-components-intro = Dieser Build braucht diese Bibliotheken, die Moriv.AI von ihrem Herausgeber herunterlädt:
# @source 2a0b8f7f5939
# @by machine
wizard-component-row = • { $name } ({ $cached ->
    [yes] bereits heruntergeladen
   *[no] { $size }
})
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = Sie werden unter den Bedingungen ihres Herausgebers verbreitet:
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = Ich akzeptiere diese Lizenzbedingungen
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = Diese Verbindung ist getaktet. Es werden { $size } heruntergeladen.
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = Eine Installation läuft; ihr Fortschritt steht in der Ecke des Fensters.
# @source 3f3683ac4f76
# @by machine
wizard-download = Herunterladen
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = { $size } herunterladen
# @source c2a78f238e96
# @by machine
wizard-checking-metered = Es wird geprüft, ob diese Verbindung getaktet ist …
# @source 539bdf10f921
# @by machine
wizard-choose = Auswählen …
# @source 84287036f058
# @by machine
wizard-no-server-how = Diese Version lädt keine Engine herunter. Hole KataGo aus seinen eigenen Veröffentlichungen (github.com/lightvector/KataGo/releases) und ein Netz von katagotraining.org/networks; wähle dann in Engine & Modell das Programm mit Mein eigenes KataGo › Durchsuchen … und das Netz mit Modell › Hinzufügen …
# @source 10c246ce46b8
# @by machine
wizard-no-server-model = Netze für KataGo gibt es auf katagotraining.org/networks; füge ein heruntergeladenes mit Hinzufügen … hinzu.
# @source 4223c2072412
# @by machine
wizard-not-now = Nicht jetzt
# @source cf23c09cc9fa
# @by machine
wizard-try-again = Erneut versuchen
# @source 5e734703c067
# @by machine
wizard-overlay-name = Engine-Installation
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = Die Engine wird eingerichtet …
# @source 1f0989a88d46
# @by machine
wizard-downloading = { $kind ->
    [model] { $named ->
        [yes] Das Modell wird heruntergeladen: { $name }
       *[no] Das Modell wird heruntergeladen
    }
   *[engine] { $named ->
        [yes] Die Engine wird heruntergeladen: { $name }
       *[no] Die Engine wird heruntergeladen
    }
}
# @source 97356998b184
# @by machine
wizard-installing = { $kind ->
    [model] { $named ->
        [yes] Das Modell wird installiert: { $name }
       *[no] Das Modell wird installiert
    }
   *[engine] { $named ->
        [yes] Die Engine wird installiert: { $name }
       *[no] Die Engine wird installiert
    }
}
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = Die Engine wird getestet …
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = Ein GPU-Build stimmt sich vielleicht zuerst ab, was einige Minuten dauern kann.
# @source 254208039a83
# @by machine
wizard-ready = { $has ->
    [engine] Engine bereit
    [model] Modell bereit
   *[both] Engine und Modell bereit
}
# @source 1f3033a0d012
# @by machine
wizard-step-failed = { $stage ->
    [download] Der Download ist fehlgeschlagen: { $message }
    [install] Die Installation ist fehlgeschlagen: { $message }
   *[smoke-test] Der Test ist fehlgeschlagen: { $message }
}
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = Die Installation wurde abgebrochen. Was heruntergeladen wurde, bleibt erhalten.
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = Die Analyse steht bereit, sobald die Engine bereit ist.
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } von { $total } — { $rate }/s
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/s
# @source dabe59b6eced
# @by machine
wizard-cancel = Abbrechen
# @source 5bc938a4c21b
# @by machine
wizard-metered-question = { $resumable ->
    [yes] Diese Verbindung ist getaktet. Den Download fortsetzen?
   *[no] Diese Verbindung ist getaktet. Erneut herunterladen?
}
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized = { $resumable ->
    [yes] Fortsetzen, bis zu { $size }
   *[no] Erneut herunterladen, bis zu { $size }
}
# @source 2146a3e92da3
# @by machine
wizard-resume = Fortsetzen
# @source b9a354b24f63
# @by machine
wizard-details = Details
# @source a18d01c6e3f6
# @by machine
wizard-bundle-failed = Die mit Moriv.AI gelieferte Engine konnte nicht eingerichtet werden: { $error }
