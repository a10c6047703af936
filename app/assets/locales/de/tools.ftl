# @source cefc4f413b97
# @by machine
board-shelf-play = Spielen
    .tooltip = Einen Punkt anklicken, um dort einen Zug zu spielen
# @source 32776284e49d
# @by machine
board-shelf-move = Verschieben
    .tooltip = Einen Stein oder die Steine eines Bereichs an eine andere Stelle ziehen
# @source 03eb4f73525d
# @by machine
board-shelf-add-black = Schwarz setzen
    .tooltip = Klicken, um einen schwarzen Stein aufzustellen oder zu entfernen
# @source a3775a66dd7a
# @by machine
board-shelf-add-white = Weiß setzen
    .tooltip = Klicken, um einen weißen Stein aufzustellen oder zu entfernen
# @source 3b8bc0bc222d
# @by machine
board-shelf-erase = Radieren
    .tooltip = Einen Stein anklicken, um ihn vom Brett zu nehmen
# @source 51fa5426ce7e
# @by machine
board-shelf-score = Zählwerkzeug
    .tooltip = Gruppen anklicken, um sie als tot oder lebendig zu markieren und die Partie zu zählen
# @source 534c10d47d3f
# @by machine
board-shelf-triangle = Dreieck
# @source 98758aa61634
# @by machine
board-shelf-square = Quadrat
# @source cb31ea560dc6
# @by machine
board-shelf-circle = Kreis
# @source 01adea1be183
# @by machine
board-shelf-cross = Kreuz
# @source 8c6c8dabf89e
# @by machine
board-shelf-mark-tooltip = Einen Punkt anklicken, um ihn zu markieren; erneut klicken, um die Markierung zu entfernen
# @source cbebdb1310a8
# @by machine
board-shelf-label = Beschriftung
    .tooltip = Einen Punkt anklicken, um die Beschriftung zu setzen; Rechtsklick, um die Folge zu wählen
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = Der Text, den das Beschriftungswerkzeug setzt
# @source 940cff4f34a2
# @by machine
board-shelf-pen = Stift
    .tooltip = Ziehen, um frei zu zeichnen
# @source f87bd27be816
# @by machine
board-shelf-line = Linie
    .tooltip = Ziehen, um eine Linie zu zeichnen; Umschalt gedrückt halten, um an Punkten einzurasten
# @source 0e90d53b2ebd
# @by machine
board-shelf-arrow = Pfeil
    .tooltip = Ziehen, um einen Pfeil zu zeichnen; Umschalt gedrückt halten, um an Punkten einzurasten
# @source b740861c48e1
# @by machine
board-shelf-rectangle = Rechteck
    .tooltip = Ziehen, um ein Rechteck zu zeichnen, oder an einer Kante eines Rechtecks ziehen, um seine Form zu ändern
# @source 1db5dce7011d
# @by machine
board-shelf-shade = Schattieren
    .tooltip = Ziehen, um eine Fläche zu schattieren, oder eine Schattierung ziehen, um sie zu verschieben
# @source 5ba20b2b4a06
# @by machine
board-shelf-text = Text
    .tooltip = Klicken, um einen Text auf das Brett zu schreiben, oder einen Text anklicken, um ihn zu bearbeiten
# @source e11320734ae3
# @by machine
board-shelf-flip-horizontal = Waagerecht spiegeln
    .tooltip = Die Steine von links nach rechts spiegeln
# @source 063b7dc87ca7
# @by machine
board-shelf-flip-vertical = Senkrecht spiegeln
    .tooltip = Die Steine von oben nach unten spiegeln
# @source 20c34e77eaec
# @by machine
board-shelf-flip-diagonal = Diagonal spiegeln
    .tooltip = Die Steine an der Diagonale von der oberen linken Ecke aus spiegeln
# @source cf8d84bc416b
# @by machine
board-shelf-rotate = Drehen
    .tooltip = Die Steine eine Vierteldrehung im Uhrzeigersinn drehen
# @source cfe3dbba8c95
# @by machine
board-shelf-invert-colors = Farben tauschen
    .tooltip = Schwarze und weiße Steine vertauschen
# @source 9332ff4e1eb1
# @by machine
board-shelf-swatch-tooltip = Klicken, um in dieser Farbe zu zeichnen; Doppelklick, um sie zu bearbeiten
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = Farben zurücksetzen …
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = Farbe bearbeiten
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = Farbe kopieren
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = { $hex } kopieren
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = Farbe löschen
# @source d47026f0afaa
# @by machine
board-shelf-pick-color = Farbe wählen
    .tooltip = Eine beliebige Farbe zum Zeichnen wählen
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = Zeichenfarben zurücksetzen?
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = Die Standardpalette wiederherstellen und alle eigenen und zuletzt verwendeten Farben entfernen.
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = Farben zurücksetzen
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = Abbrechen
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = Großbuchstaben (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = Kleinbuchstaben (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = Iroha (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = Hangul (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = Zahlen (1, 2, 3)
# @source d41792e93d3f
# @by machine
board-picker-name = Farbwähler
# @source 40b986f62cdc
# @by machine
board-picker-square = Sättigung und Helligkeit
# @source 9a5597e602eb
# @by machine
board-picker-square-value = { $saturation } % Sättigung, { $brightness } % Helligkeit
# @source 09e2e8237882
# @by machine
board-picker-hue = Farbton
# @source 2acfa5ccd0bf
# @by machine
board-picker-red = R{ " " }
# @source 34284e06dcb1
# @by machine
board-picker-green = G{ " " }
# @source e620c0742b14
# @by machine
board-picker-blue = B{ " " }
# @source 035bba38d37e
# @by machine
board-picker-red-name = Rot
# @source ccc2f52412ad
# @by machine
board-picker-green-name = Grün
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = Blau
# @source 5443b296588b
# @by machine
board-picker-hex = Hex
# @source 77dee87d2c77
# @by machine
board-picker-copy = Kopieren
    .tooltip = Den Code der Farbe kopieren
# @source f03c4bd8bac0
# @by machine
color-word-black = Schwarz
# @source 4d51f6a484f6
# @by machine
color-word-dark-gray = Dunkelgrau
# @source dc5f394a988c
# @by machine
color-word-gray = Grau
# @source fbf6c45021c6
# @by machine
color-word-light-gray = Hellgrau
# @source 9c291fa314a2
# @by machine
color-word-white = Weiß
# @source 3160b5bc7c81
# @by machine
color-word-dark-red = Dunkelrot
# @source aaac64781e71
# @by machine
color-word-red = Rot
# @source 5dfba693fc31
# @by machine
color-word-light-red = Hellrot
# @source f4be84c249b6
# @by machine
color-word-brown = Braun
# @source 434d8bbec5c4
# @by machine
color-word-orange = Orange
# @source de600e010a3e
# @by machine
color-word-light-orange = Hellorange
# @source a7a088df2b27
# @by machine
color-word-dark-yellow = Dunkelgelb
# @source d43c76ef561a
# @by machine
color-word-yellow = Gelb
# @source 1f086844fbbd
# @by machine
color-word-light-yellow = Hellgelb
# @source 8e4c297cd99a
# @by machine
color-word-dark-green = Dunkelgrün
# @source 9dc94a2c032f
# @by machine
color-word-green = Grün
# @source 6aaf3830db13
# @by machine
color-word-light-green = Hellgrün
# @source 02c247ab6a35
# @by machine
color-word-dark-cyan = Dunkelcyan
# @source 442b884c7dbd
# @by machine
color-word-cyan = Cyan
# @source 733e663e6f70
# @by machine
color-word-light-cyan = Hellcyan
# @source fc16e0f2b1c2
# @by machine
color-word-dark-blue = Dunkelblau
# @source 21c1b2e987b9
# @by machine
color-word-blue = Blau
# @source 32f1fa954ecb
# @by machine
color-word-light-blue = Hellblau
# @source 60429d7b1e18
# @by machine
color-word-dark-purple = Dunkelviolett
# @source 9144f8eaa89f
# @by machine
color-word-purple = Violett
# @source d0637be5ac44
# @by machine
color-word-light-purple = Hellviolett
# @source 9ef06982f3be
# @by machine
color-word-dark-pink = Dunkelrosa
# @source 69f6e3553ceb
# @by machine
color-word-pink = Rosa
# @source 638368edf907
# @by machine
color-word-light-pink = Hellrosa
