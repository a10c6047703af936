# @source 6bf1677f0d06
# @by machine
settings-title = Einstellungen
# @source 4197f48555c6
# @by machine
settings-tab-general = Allgemein
# @source 31799c07d035
# @by machine
settings-tab-analysis = Analyse
# @source 8e44412e6219
# @by machine
settings-tab-theme = Thema
# @source 32980acf865d
# @by machine
settings-tab-display = Anzeige
# @source a4d1efd066fb
# @by machine
settings-tab-keys = Tastenkürzel
# @source 1c4bfae20717
# @by machine
settings-tab-later = Dieser Reiter kommt in einer späteren Version von Moriv.AI.
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = Die Einstellungsdatei auf der Festplatte konnte nicht gelesen werden und bleibt unberührt. Änderungen gelten nur für diese Sitzung.
# @source 35c37d61644d
# @by machine
settings-keys-preset-label = Vorlage
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = Alle zurücksetzen
    .tooltip = Alle Änderungen verwerfen und die Vorlage so verwenden, wie sie ausgeliefert wird
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = Tippen, um Tastenkürzel zu suchen
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = Wörter aus dem Namen, dem Menü oder den Tasten eines Befehls; Tasten in Anführungszeichen ("Strg+S") für genau diese Tasten; tippe @source:user, um nur die Tastenkürzel zu zeigen, die du geändert hast
# @source 0591d2782dfc
# @by machine
settings-keys-hint = Doppelklicke auf eine Zeile, um ihre Tasten aufzunehmen; Rechtsklick für mehr.
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = Befehl
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = Tastenkürzel
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = Menü
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = Herkunft
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = Vorlage
# @source 6516b24fb189
# @by machine
settings-keys-source-user = Benutzer
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = Keine passenden Tastenkürzel
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc erledigt immer nur eine Sache, das Nächstliegende zuerst: Es schließt ein offenes Menü oder beantwortet eine Frage mit Abbrechen, verlässt ein Textfeld, bricht ein Ziehen auf dem Brett ab, schließt das oberste Fenster, hebt eine Teilung auf, schließt die neueste Fehlermeldung in der Ecke des Fensters, legt ein anderes Werkzeug als Spielen ab oder verlässt den Fokusmodus. Erst wenn nichts davon übrig ist, führt es { $command } aus.
# @source 30ab028b7254
# @by machine
settings-keys-change = Tastenkürzel ändern …
# @source 699248ff0c04
# @by machine
settings-keys-add = Tastenkürzel hinzufügen …
# @source 8b907dae347c
# @by machine
settings-keys-remove = Tastenkürzel entfernen
# @source b7ff1805de3b
# @by machine
settings-keys-reset = Tastenkürzel zurücksetzen
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = Befehls-ID kopieren
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = Gleiche Tastenkürzel zeigen
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = Drücke die gewünschte Tastenkombination, dann Eingabe.
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = Warte auf Tasten …
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = Bereits belegt durch { $names }; beim Übernehmen gehen die Tasten von dort auf diesen Befehl über.
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Eingabe übernimmt · Esc bricht ab
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = Übernehmen
# @source 8b02904efe27
# @by machine
settings-keys-cancel = Abbrechen
# @source b663d46268ae
# @by machine
menu-shortcuts-title = Tastenkürzel
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = Alle geltenden Tastenkürzel, nach Menü.
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = Anpassen …
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = Diese Tastenkürzel unter Einstellungen › Tastenkürzel ändern
# @source 2ef547c10ca8
# @by machine
menu-shortcuts-escape = Esc schließt zuerst das Nächstliegende: ein offenes Menü, eine Frage, ein Textfeld, ein Ziehen auf dem Brett, das oberste Fenster, eine Teilung, die neueste Fehlermeldung, ein anderes Werkzeug als Spielen, den Fokusmodus. Erst wenn nichts davon übrig ist, führt es { $command } aus.
