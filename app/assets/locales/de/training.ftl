# @source 72922083e939
# @by machine
training-status-stopped = Kein Beitrag
# @source e86b1c7549b1
# @by machine
training-status-connecting = Verbindung zu katagotraining.org…
# @source d697df24a62a
# @by machine
training-status-checking = Die GPU wird geprüft…
# @source ecb592308d6e
# @by machine
training-status-testing = Das Modell wird getestet…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = { $network } wird geladen: { $percent } %
# @source a44c54e74b6b
# @by machine
training-status-playing = Spielt { $games ->
    [one] { $games } Partie
   *[other] { $games } Partien
}
# @source a776794d85bc
# @by machine
training-rate = { $rate } Bewertungen pro Sekunde
# @source 5c45c52c1b9f
# @by machine
training-uploaded = { $count } hochgeladen
# @source b372a67c9096
# @by machine
training-status-stopping = Wird beendet…
# @source d34da54025cf
# @by machine
training-status-waiting-idle = Wartet, bis der Computer unbenutzt ist
# @source df95263c8825
# @by machine
training-status-paused = Pausiert, solange der Computer benutzt wird
# @source 40a2cf1da356
# @by machine
training-no-login = Bitte zuerst anmelden.
# @source 9eee1795744d
# @by machine
training-no-engine = Es gibt kein KataGo zum Starten. Richten Sie eines unter Analyse › Engine & Modell ein.
# @source dccb7ac92b3a
# @by machine
training-io = KataGo konnte nicht gestartet werden: { $message }
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = Dieses KataGo wurde ohne Beitragsfunktion gebaut. Aktualisieren Sie es unter Analyse › Engine & Modell.
# @source c0cc23925184
# @by machine
training-failed-email = katagotraining.org hat die E-Mail-Adresse dieses Kontos noch nicht bestätigt. Folgen Sie dem Link aus der Registrierungs-E-Mail und starten Sie dann erneut.
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org hat diesen Namen und dieses Passwort nicht angenommen. Melden Sie sich ab und wieder an.
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org antwortete { $status }: { $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo wurde beendet: { $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo wurde unerwartet beendet (Exit-Status { $code }).
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo wurde unerwartet beendet.
# @source 9753764eb0fa
# @by machine
training-retrying = Neuer Start in einer Minute.
# @source e59671c9a849
# @by machine
training-intro = Leihen Sie diesen Computer dem Training von KataGo: Er spielt Partien gegen sich selbst und schickt sie an katagotraining.org, wo sie das nächste Modell trainieren.
# @source d019cf32e3d9
# @by machine
training-create-account = Ein Konto auf katagotraining.org anlegen
# @source 20e093906973
# @by machine
training-name = Name
# @source 99ecf3563459
# @by machine
training-password = Passwort
# @source 7f01235cd19c
# @by machine
training-sign-in = Anmelden
# @source fadf171824a4
# @by machine
training-signed-in = Angemeldet als { $name }
# @source ae5ade4bb0b1
# @by machine
training-sign-out = Abmelden
# @source 891ddd456907
# @by machine
training-games = Partien gleichzeitig
    .tooltip = Mehr hält eine schnelle GPU beschäftigt; weniger lässt mehr vom Computer frei. Gilt ab dem nächsten Start.
# @source c724661d561f
# @by machine
training-when = Beitragen
# @source 1c254a29fd41
# @by machine
training-when-always = Immer
# @source 8fb15e25790f
# @by machine
training-when-idle = Wenn unbenutzt
    .tooltip = Erst wenn niemand den Computer eine Weile benutzt hat, und pausiert, sobald ihn jemand benutzt
# @source 609711d36288
# @by machine
training-idle-after = nach
# @source a1146530505f
# @by machine
training-idle-minutes = { $minutes ->
    [one] Minute
   *[other] Minuten
}
# @source fff499aee263
# @by machine
training-move = Zug { $number }
# @source e7f244354b8b
# @by machine
training-waiting = Die Partien erscheinen hier, sobald sie beginnen.
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = Schalten Sie KataGo Training im Engine-Menü ein, um seine Partien hier zu sehen.
# @source 3b251bde7a47
# @by machine
training-live-games = Partien
# @source 6ff04db74d15
# @by machine
training-watch = Ansehen
    .tooltip = Diese Partie auf dem Brett zeigen und ihren Zügen folgen
# @source 464b8784afff
# @by machine
training-game-row = { $black } gegen { $white }, Zug { $number }
# @source e6c9768d4991
# @by machine
training-game-over = beendet
