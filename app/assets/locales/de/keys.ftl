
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

# @source 4321d46835f9
# @by machine
key-name-left = Links
# @source f021f44f2455
# @by machine
key-name-right = Rechts
# @source 3c29a38b8a41
# @by machine
key-name-up = Auf
# @source 8f1b944b400b
# @by machine
key-name-down = Ab
# @source 079b69f65535
# @by machine
key-name-escape = Esc
# @source b7cd1492a11e
# @by machine
key-name-tab = Tab
# @source bb57226f2658
# @by machine
key-name-backspace = Rücktaste
# @source ca78c828b795
# @by machine
key-name-enter = Eingabe
# @source 5358bf2eef0c
# @by machine
key-name-space = Leertaste
# @source a76d77e66f2b
# @by machine
key-name-insert = Einfg
# @source fdc47e69a185
# @by machine
key-name-delete = Entf
# @source 6aba5f5ecbb4
# @by machine
key-name-home = Pos1
# @source cb3b68b88902
# @by machine
key-name-end = Ende
# @source 46b82251e2d7
# @by machine
key-name-page-up = Bild↑
# @source 61b0d4401ac3
# @by machine
key-name-page-down = Bild↓
# @source b514f9d44680
# @by machine
key-name-ctrl = Strg
# @source b8e217228154
# @by machine
key-name-alt = Alt
# @source 994ed2e01467
# @by machine
key-name-shift = Umschalt
# @source 817d1d8cf6c8
# @by machine
key-name-option = Wahl
# @source cefc931efd38
# @by machine
key-name-cmd = Befehl
# @source 7e613204e780
# @by machine
key-name-plus = Plus
