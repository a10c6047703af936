### Descriptions of errors, for notices. Most are lower-case clauses that follow a colon.

# @source d036e218abbf
# @by machine
errors-task-failed = in Moriv.AI ist etwas schiefgegangen; Einzelheiten stehen unter Hilfe › Protokoll
# @source 647fdd8d8591
# @by machine
errors-io = { $kind ->
    [not-found] diese Datei oder dieser Ordner existiert nicht
    [permission-denied] der Zugriff wurde verweigert
    [read-only] das Laufwerk ist schreibgeschützt
    [timed-out] die Antwort hat zu lange gedauert
   *[storage-full] das Laufwerk ist voll
}
# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = { $path } konnte nicht gelesen werden: { $error }; für diese Sitzung gelten die Standardeinstellungen, die Datei bleibt unberührt und wird nicht überschrieben
# @source 157af59d2dc0
# @by machine
errors-settings-damaged = { $path } { $problem ->
    [object] ist kein Einstellungsobjekt
    [parse] konnte nicht gelesen werden ({ $detail })
   *[settings] ist keine Einstellungsdatei ({ $detail })
}{ $aside ->
    [kept] ; sie wurde als { $kept } aufbewahrt, es gelten die Standardeinstellungen
    [full] und konnte nicht beiseitegelegt werden (es gibt schon { $max } frühere Kopien); es gelten die Standardeinstellungen
   *[failed] und konnte nicht beiseitegelegt werden ({ $error }); es gelten die Standardeinstellungen
}
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = { $path } konnte nicht gelöscht werden: { $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = auf diesem System gibt es keinen Konfigurationsordner; die Einstellungen werden nicht gespeichert
# @source 976a54c2e394
# @by machine
errors-settings-fields-reset = { $count ->
    [one] eine Einstellung in { $path } konnte nicht gelesen werden und steht wieder auf ihrem Standardwert: { $fields }
   *[other] { $count } Einstellungen in { $path } konnten nicht gelesen werden und stehen wieder auf ihren Standardwerten: { $fields }
}{ $aside ->
    [kept] ; Ihre übrigen Einstellungen gelten, und die Datei, wie sie war, wurde als { $kept } aufbewahrt
    [full] ; Ihre übrigen Einstellungen gelten, aber die Datei konnte nicht beiseitegelegt werden (es gibt schon { $max } frühere Kopien), daher wird in dieser Sitzung nichts darüber gespeichert
   *[failed] ; Ihre übrigen Einstellungen gelten, aber die Datei konnte nicht beiseitegelegt werden ({ $error }), daher wird in dieser Sitzung nichts darüber gespeichert
}
# @source 57dd38398378
# @by machine
errors-sgf-error = { $kind ->
    [no-games] der Text enthält keine Partie
    [unterminated] eine in Zeile { $line } geöffnete Klammer wird nie geschlossen
   *[unclosed] eine Klammer wird nie geschlossen
}
# @source 46df5addbf64
# @by machine
errors-game = { $kind ->
    [not-go] das ist die Aufzeichnung eines anderen Spiels, nicht Go
   *[too-large] das Brett ist größer als { $max }×{ $max }
}
# @source 9cfcc9d78867
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] Text außerhalb jeder Partie übersprungen (Zeile { $line })
    [missing-semicolon] eine Partie beginnt nicht mit dem nötigen „;“; trotzdem gelesen (Zeile { $line })
    [nesting-too-deep] Varianten sind mehr als { $limit } Ebenen tief verschachtelt; die tieferen wurden als eine Zugfolge behalten (Zeile { $line })
    [unexpected-end] die Aufzeichnung endet, bevor ihre Varianten geschlossen sind; sie wurden dort geschlossen (Zeile { $line })
    [unexpected-token] Text übersprungen, der weder Zug noch Variante ist (Zeile { $line })
    [empty-variation-node] eine Variante verzweigt vor ihrem ersten Zug; ein leerer Zug wurde eingefügt (Zeile { $line })
    [empty-variation] eine leere Variante übersprungen (Zeile { $line })
    [no-value] { $named ->
        [yes] das Feld { $field } ({ $key })
       *[no] das Feld { $key }
    } hat keinen Wert und wurde weggelassen (Zeile { $line })
    [value-without-key] ein Wert ohne Feld wurde weggelassen (Zeile { $line })
    [unclosed-value] der Datensatz endet mitten in einem Wert; der Wert wurde bis zum Ende übernommen (Zeile { $line })
    [stray-close] ein ']', das nichts schließt, wurde übersprungen (Zeile { $line })
    [extra-values] { $named ->
        [yes] das Feld { $field } ({ $key })
       *[no] das Feld { $key }
    } nimmt nur einen Wert, enthält aber { $count }; alle wurden behalten (Zeile { $line })
   *[not-of-type] { $named ->
        [yes] das Feld { $field } ({ $key })
       *[no] das Feld { $key }
    } enthält etwas anderes als { $type ->
        [flag] ein Kennzeichen
        [number] eine ganze Zahl
        [real] eine Zahl
        [emphasis] 1 oder 2
        [color] B oder W
        [text] eine Textzeile
        [text-block] Text
        [date] ein Datum
        [result] ein Ergebnis
        [point] einen Punkt
        [move] einen Zug
        [stone] einen Stein
        [point-text] einen Punkt mit Beschriftung
        [point-point] zwei Punkte
        [number-number] zwei Zahlen
        [number-text] eine Zahl und einen Text
        [text-text] zwei Texte
        [number-or-size] eine Zahl oder Breite und Höhe
        [flag-or-number-text] nichts oder eine Zahl und einen Text
       *[other] die Art von Wert, die es aufnimmt
    }; so behalten, wie es steht (Zeile { $line })
}
# @source bb71fc2e2a58
# @by machine
errors-import-warning = das Feld { $key } enthält etwas anderes als { $type ->
        [flag] ein Kennzeichen
        [number] eine ganze Zahl
        [real] eine Zahl
        [emphasis] 1 oder 2
        [color] B oder W
        [text] eine Textzeile
        [text-block] Text
        [date] ein Datum
        [result] ein Ergebnis
        [point] einen Punkt
        [move] einen Zug
        [stone] einen Stein
        [point-text] einen Punkt mit Beschriftung
        [point-point] zwei Punkte
        [number-number] zwei Zahlen
        [number-text] eine Zahl und einen Text
        [text-text] zwei Texte
        [number-or-size] eine Zahl oder Breite und Höhe
        [flag-or-number-text] nichts oder eine Zahl und einen Text
       *[other] die Art von Wert, die es aufnimmt
    } (Zeile { $line })

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }, { $count }-mal hintereinander

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = Das Brett konnte dort nicht geändert werden.

# @source 9a4d2021dba9
# @by machine
errors-engine = { $kind ->
    [no-binary] es wurde kein KataGo-Programm gefunden
    [no-model] es wurde keine KataGo-Netzdatei gefunden
    [files] die Dateien der Engine konnten nicht vorbereitet werden: { $detail }
    [start-failed] die Engine konnte nicht gestartet werden: { $detail }
    [restart-failed] die Engine konnte nicht erneut gestartet werden: { $detail }
    [exit-code] die Engine wurde mit dem Exit-Code { $code } beendet
    [signal] die Engine wurde durch das Signal { $signal } beendet
    [stopped] die Engine wurde beendet
    [timeout] die Engine war nicht rechtzeitig bereit ({ $phase ->
        [loading-model] sie lud noch ihr Netz
        [tuning] sie stimmte sich noch auf diesen Rechner ab
       *[launching] sie startete noch
    })
    [closed-input] die Engine liest nicht mehr, was ihr gesendet wird
    [not-answering] die Engine antwortet nicht mehr
    [closed-output] die Engine hat ihre Ausgabe geschlossen und sich nicht beendet
    [overlong-line] die Engine schrieb eine Zeile, die länger ist, als Moriv.AI liest (mehr als { $detail } Bytes)
    [events-dropped] die Engine antwortete schneller, als Moriv.AI lesen konnte, und einige Antworten gingen verloren; zum erneuten Fragen weg- und zurückgehen
    [shut-down] die Engine wurde heruntergefahren
   *[other] die Engine arbeitet nicht mehr; Einzelheiten stehen unter Hilfe › Protokoll
}
# @source 68d7ffc554bc
# @by machine
errors-engine-last-line = { $reason }; ihre letzte Meldung: { $line }
# @source 152bef4024b8
# @by machine
errors-engine-tuning-cancelled = das Abstimmen der Engine wurde abgebrochen
# @source 33c01c022686
# @by machine
errors-engine-no-model-at = unter { $path } wurde keine KataGo-Netzdatei gefunden
