
## Key presets: what each one follows

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = Tasten von KaTrain: einfache Buchstaben für Anzeigen und Analyse, Pfeile entlang der Zugfolge, Auf und Ab durch den Partiebaum.
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Tasten von Sabaki: Auf und Ab ziehen, Links und Rechts wechseln die Variante, alles andere über die Befehlstaste oder eine Funktionstaste.
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = Tasten von CGoban 3, dem Editor des KGS-Clients.
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Tasten von Lizzie: Auf und Ab ziehen, Links und Rechts wechseln die Variante, einfache Buchstaben für die Anzeigen.
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = Tasten von LizzieYzy: die Pfeile von Lizzie, mit eigenen Buchstaben für die Anzeigen.
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = Tasten von LizGoban: Pfeile ziehen, die Leertaste pausiert die Analyse, Umschalt und ein Buchstabe für die Anzeigen.
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = Tasten von q5Go: Links und Rechts ziehen, Auf und Ab wechseln die Variante, Einfg führt zurück zur Hauptvariante.
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = Tasten von GoGui: die Befehlstaste mit den Pfeilen bewegt durch die Partie, Funktionstasten für die Engine.
# @source d01632c32a6b
# @by machine
settings-keys-preset-zorv = Tasten von ZORV: Links und Rechts ziehen, Auf und Ab durch den Partiebaum, Umschalt und ein Buchstabe für die Anzeigen. Die Leertaste startet und stoppt die Analyse.
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = Tasten von AI Sensei: Links und Rechts ziehen, Umschalt mit einem Pfeil zu Fehlern und Varianten, Umschalt und ein Buchstabe für die Anzeigen.
