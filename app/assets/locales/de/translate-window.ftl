### Scenes: translate
### The Help Translate window: the language and filter pickers, the message list, the editor
### pane with its checks, and the foot with the folder, Reload, Reset and Submit.

# @source dd7e90416988
# @by machine
translate-title = Beim Übersetzen helfen
# @source dad0a5c7d405
# @by machine
translate-language = Sprache
# @source f1d63e93dec9
# @by machine
translate-new-language = Neue Sprache…
# @source b7ad8b68d54b
# @by machine
translate-show = Zeigen
# @source 2814f2e6319d
# @by machine
translate-search = Suchen
# @source 7548c9752218
# @by machine
translate-filter-all = Alle
# @source b8ad768b0f21
# @by machine
translate-filter-missing = Fehlend
# @source 546ee4cea62d
# @by machine
translate-filter-edited = Bearbeitet
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = Noch nicht eingereicht
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = Seit der Übersetzung geändert
# @source d9d658d09433
# @by machine
translate-new-language-tag = Sprachcode (etwa ko oder pt-BR)
# @source 70037f639b07
# @by machine
translate-new-language-start = Beginnen
# @source cc094fc7ab87
# @by machine
translate-error-tag = Das ist kein Sprachcode. Versuchen Sie einen wie ko, de oder pt-BR.
# @source 883317db9964
# @by machine
translate-counts = { $total ->
        [one] 1 Meldung
       *[other] { $total } Meldungen
    }, { $missing } fehlend, { $edited } bearbeitet, { $unsubmitted } noch nicht eingereicht
# @source 45c8314b854c
# @by machine
translate-unmatched = { $count ->
        [one] 1 Meldung in { $file } passt zu keiner Meldung des Programms und wird nicht verwendet: { $names }
       *[other] { $count } Meldungen in { $file } passen zu keiner Meldung des Programms und werden nicht verwendet: { $names }
    }
# @source 5291497a3912
# @by machine
translate-stale = Das Englische hat sich nach dieser Übersetzung geändert
# @source 581717161ea6
# @by machine
translate-edited = Hier bearbeitet
# @source 4c48a5810e96
# @by machine
translate-none-selected = Wählen Sie oben eine Meldung, um sie zu übersetzen.
# @source 474851592129
# @by machine
translate-location = { $file } · { $scenes }
# @source e001da38e1c5
# @by machine
translate-location-file = { $file }
# @source e22293d1760b
# @by machine
translate-english = Englisch
# @source 60834a9278d5
# @by machine
translate-save = Speichern
# @source df172e66f736
# @by machine
translate-revert = Auf Mitgeliefertes zurücksetzen
# @source e35a6136dd2f
# @by machine
translate-error-empty = Die Übersetzung ist leer.
# @source d8fd675ad6ef
# @by machine
translate-error-parse = Dieser Text lässt sich nicht lesen. Prüfen Sie, ob jede {"{"} ihre {"}"} hat.
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = In der Übersetzung fehlt { $names }. Verwenden Sie dieselben Platzhalter wie das Englische.
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = Das Englische hat kein { $names }. Verwenden Sie dieselben Platzhalter wie das Englische.
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = Füllen Sie auch { $names } aus.
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = Das Englische hat kein { $names }.
# @source 4395670b0bf8
# @by machine
translate-name = Ihr Name (freiwillig)
# @source c7d64138c52e
# @by machine
translate-contact = Kontakt (freiwillig)
# @source b7db194bab49
# @by machine
translate-open-folder = Ordner öffnen
# @source ec1c4343b53e
# @by machine
translate-reload = Neu laden
# @source 8e01af6160e5
# @by machine
translate-reset = Zurücksetzen…
# @source 6672793e55e2
# @by machine
translate-submit = Einreichen…
# @source 6f097f3056f4
# @by machine
translate-submit-english = Englisch ist die Quelle jeder Übersetzung, daher bleiben Änderungen daran auf diesem Computer.
# @source bfe38a8ab6c9
# @by machine
translate-reset-question = Alle Ihre Änderungen an { $language } löschen? Die mitgelieferte Übersetzung erscheint wieder.
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = Änderungen löschen
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = Abbrechen
# @source f6f00a42d174
# @by machine
translate-submit-question = { $count ->
        [one] 1 Übersetzung
       *[other] { $count } Übersetzungen
    } ins { $language } an { $url } senden?
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = Senden
# @source ce392079575a
# @by machine
translate-submit-cancel = Abbrechen
# @source fc06e697f070
# @by machine
translate-submit-too-large = Diese Einreichung ist zu groß zum Senden.
# @source 620de8885f06
# @by machine
translate-submit-unreachable = Senden nicht möglich: Der Server war nicht erreichbar.
# @source 78faa6e6207d
# @by machine
translate-submit-failed = Senden nicht möglich: { $status }
