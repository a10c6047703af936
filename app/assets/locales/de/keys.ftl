
## Key presets: what each one follows

settings-keys-preset-katrain = Tasten von KaTrain: einfache Buchstaben für Anzeigen und Analyse, Pfeile entlang der Zugfolge, Auf und Ab durch den Partiebaum.
settings-keys-preset-sabaki = Tasten von Sabaki: Auf und Ab ziehen, Links und Rechts wechseln die Variante, alles andere über die Befehlstaste oder eine Funktionstaste.
settings-keys-preset-cgoban = Tasten von CGoban 3, dem Editor des KGS-Clients.
settings-keys-preset-lizzie = Tasten von Lizzie: Auf und Ab ziehen, Links und Rechts wechseln die Variante, einfache Buchstaben für die Anzeigen.
settings-keys-preset-lizzieyzy = Tasten von LizzieYzy: die Pfeile von Lizzie, mit eigenen Buchstaben für die Anzeigen.
settings-keys-preset-lizgoban = Tasten von LizGoban: Pfeile ziehen, die Leertaste pausiert die Analyse, Umschalt und ein Buchstabe für die Anzeigen.
settings-keys-preset-q5go = Tasten von q5Go: Links und Rechts ziehen, Auf und Ab wechseln die Variante, Einfg führt zurück zur Hauptvariante.
settings-keys-preset-gogui = Tasten von GoGui: die Befehlstaste mit den Pfeilen bewegt durch die Partie, Funktionstasten für die Engine.
settings-keys-preset-zorv = Tasten von ZORV: Links und Rechts ziehen, Auf und Ab durch den Partiebaum, Umschalt und ein Buchstabe für die Anzeigen. Die Leertaste startet und stoppt die Analyse.
settings-keys-preset-ai-sensei = Tasten von AI Sensei: Links und Rechts ziehen, Umschalt mit einem Pfeil zu Fehlern und Varianten, Umschalt und ein Buchstabe für die Anzeigen.
