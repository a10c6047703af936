### Die Fenster „Fehler melden“ und „Vorschlag machen“.

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = Fehler melden
# @source 4ae9c0b69357
# @by machine
files-feedback-bug-intro = Beschreiben Sie, was passiert ist und was Sie stattdessen erwartet hätten.
# @source ea43c646f119
# @by machine
files-feedback-bug-question = Was ist schiefgegangen?
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = Vorschlag machen
# @source 294520779561
# @by machine
files-feedback-suggestion-intro = Ideen für Moriv.AI sind willkommen, ob klein oder groß.
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = Was würden Sie gern sehen?
# @source 8fa4ca59f7f5
# @by machine
files-feedback-include-game = Die offene Partie anhängen
# @source fb3a81bf860e
# @by machine
files-feedback-include-game-note = Die Partie wird als SGF-Datei mit ihrer Analyse gesendet.
# @source ad89a8e6e350
# @by machine
files-feedback-system-note = System, Grafikkarte und Engine Ihres Computers werden mitgesendet; Benutzerordner erscheinen als „~“.
# @source 1ca6643bdad3
# @by machine
files-feedback-send = Senden
# @source 7e4a1e041a13
# @by machine
files-feedback-thanks = { $kind ->
        [suggestion] Vielen Dank: Ihr Vorschlag ist angekommen.
       *[bug] Vielen Dank: Ihr Fehlerbericht ist angekommen.
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = Schließen
