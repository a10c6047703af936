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
# @source 3f74fef0de90
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] Text außerhalb jeder Partie übersprungen (Zeile { $line })
    [missing-semicolon] eine Partie beginnt nicht mit dem nötigen „;“; trotzdem gelesen (Zeile { $line })
    [nesting-too-deep] Varianten sind zu tief verschachtelt; die tieferen wurden als eine Zugfolge behalten (Zeile { $line })
    [unexpected-end] die Aufzeichnung endet, bevor ihre Varianten geschlossen sind; sie wurden dort geschlossen (Zeile { $line })
    [unexpected-token] Text übersprungen, der weder Zug noch Variante ist (Zeile { $line })
    [empty-variation-node] eine Variante verzweigt vor ihrem ersten Zug; ein leerer Zug wurde eingefügt (Zeile { $line })
    [empty-variation] eine leere Variante übersprungen (Zeile { $line })
    [no-value] ein Feld ohne Wert wurde weggelassen (Zeile { $line })
    [value-without-key] ein Wert ohne Feld wurde weggelassen (Zeile { $line })
    [extra-values] ein Feld nimmt nur einen Wert; alle wurden behalten (Zeile { $line })
   *[not-of-type] ein Feld enthält etwas anderes als erwartet; so behalten, wie es steht (Zeile { $line })
}

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }, { $count }-mal hintereinander

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = Das Brett konnte dort nicht geändert werden.
