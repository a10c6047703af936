# @source 92c8b3f60d9e
# @by machine
board-props-node = Knoten
# @source a10abff1a654
# @by machine
board-props-add = Eigenschaft hinzufügen
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = Kennung
# @source d446d7cb980d
# @by machine
board-props-add-button = Hinzufügen
# @source cbdecfb2645c
# @by machine
board-props-unknown = unbekannt
# @source ea85f6cff73a
# @by machine
board-props-no-type = Für diese Eigenschaft ist kein Werttyp bekannt
# @source f4ea6a0f6402
# @by machine
board-props-type = Werttyp: { $kind }
# @source 1b20bc050b66
# @by machine
board-props-too-many = Diese Eigenschaft nimmt einen Wert auf, enthält aber mehrere
# @source 6242786cfe9e
# @by machine
board-props-not-a = Kein gültiger Wert vom Typ { $kind }
# @source 1be6d8b33331
# @by machine
board-props-delete = { $key } löschen
# @source 6eadfbeae614
# @by machine
board-props-add-value = Einen Wert zu { $key } hinzufügen
# @source 332262ea23bf
# @by machine
board-props-delete-value = Wert { $index } von { $key } löschen
# @source fdbd1fc13e6f
# @by machine
board-props-normal = Normal
# @source 5021526f8195
# @by machine
board-props-emphasized = Hervorgehoben
# @source a2f80045a9a9
# @by machine
board-props-black = Schwarz
# @source 1bfd6d1971e3
# @by machine
board-props-white = Weiß
# @source ef79bfabc118
# @by machine
fields-sgf-B = Zug von Schwarz
# @source 5f2a5088f793
# @by machine
fields-sgf-W = Zug von Weiß
# @source 265b261b888c
# @by machine
fields-sgf-KO = Ko erlaubt
# @source 081fe2027ec2
# @by machine
fields-sgf-MN = Zugnummer
# @source b971277ce5f6
# @by machine
fields-sgf-AB = Schwarz setzen
# @source 1f9eb9585754
# @by machine
fields-sgf-AW = Weiß setzen
# @source a7bb5e2abfdb
# @by machine
fields-sgf-AE = Leer setzen
# @source b7b1649668a2
# @by machine
fields-sgf-PL = Spieler am Zug
# @source afa4aecb3118
# @by machine
fields-sgf-C = Kommentar
# @source cbeb2ebef210
# @by machine
fields-sgf-N = Knotenname
# @source 976609a2294f
# @by machine
fields-sgf-V = Wert
# @source cc92aa435df5
# @by machine
fields-sgf-LB = Beschriftungen
# @source b77769ada270
# @by machine
fields-sgf-L = Buchstaben
# @source 9a2009c8dfa9
# @by machine
fields-sgf-AR = Pfeile
# @source 3161467c3d56
# @by machine
fields-sgf-LN = Linien
# @source d33a64d77238
# @by machine
fields-sgf-SZ = Brettgröße
# @source dc68c92492eb
# @by machine
fields-sgf-FG = Figur
# @source 80aeebf3ec9e
# @by machine
fields-sgf-AP = Anwendung
# @source a88ee93e2a57
# @by machine
fields-sgf-DT = Datum
# @source f1280b08d183
# @by machine
fields-sgf-RE = Ergebnis
# @source b595145fbdd5
# @by machine
fields-sgf-GC = Partiekommentar
# @source 4de6d64737ed
# @by machine
fields-sgf-DD = Abgeblendete Punkte
# @source 8feb9cdfb86d
# @by machine
fields-sgf-VW = Ausschnitt
# @source 012508105505
# @by machine
fields-sgf-MVD = Analysedaten
# @source 089ce95a6c98
# @by machine
fields-sgf-MVA = Gespeicherte Analyse
# @source c1852d078734
# @by machine
fields-sgf-MVN = Analysemodelle
# @source d5206cadf9f8
# @by machine
fields-sgf-SBKV = Siegchance (Sabaki)
# @source d59c5dbdbf3d
# @by machine
fields-sgf-SBKS = Punkte (Sabaki)
# @source a450cc5919cc
# @by machine
fields-sgf-KT = Analyse (KaTrain)
# @source a514a81410c9
# @by machine
fields-sgf-KTV = Analyseversion (KaTrain)
# @source 5d17f6439187
# @by machine
fields-sgf-LZ = Analyse (Leela Zero)
# @source bd46783410ba
# @by machine
fields-sgf-LZOP = Analyseoptionen (Leela Zero)
# @source 56db238c12ca
# @by machine
fields-sgf-CR = Kreise
# @source 36070ca2f877
# @by machine
fields-sgf-MA = Kreuze
# @source 66e15393ed4b
# @by machine
fields-sgf-SL = Ausgewählte Punkte
# @source fc54de059fe4
# @by machine
fields-sgf-SQ = Quadrate
# @source 3338a25b59ae
# @by machine
fields-sgf-TR = Dreiecke
# @source 77ef610a0b77
# @by machine
fields-sgf-DM = Ausgeglichene Stellung
# @source 8d9fec435ba6
# @by machine
fields-sgf-GB = Gut für Schwarz
# @source 24b42d4ef9ba
# @by machine
fields-sgf-GW = Gut für Weiß
# @source cf66e0f77afa
# @by machine
fields-sgf-HO = Brennpunkt
# @source cefe7fa0ab34
# @by machine
fields-sgf-UC = Unklare Stellung
# @source 25641ff4d438
# @by machine
fields-sgf-BM = Schlechter Zug
# @source de01497246cd
# @by machine
fields-sgf-TE = Tesuji
# @source 5c39dacaa77c
# @by machine
fields-sgf-DO = Zweifelhafter Zug
# @source 927e928b53c3
# @by machine
fields-sgf-IT = Interessanter Zug
# @source fae8e8e17649
# @by machine
fields-sgf-FF = Dateiformat
# @source 088c37d6e06b
# @by machine
fields-sgf-GM = Spiel
# @source 2c96fd05bcf3
# @by machine
fields-sgf-ST = Variantenstil
# @source 17e9224e5f57
# @by machine
fields-sgf-CA = Zeichensatz
# @source 6d33638181c2
# @by machine
fields-sgf-PM = Zugnummern drucken
# @source b7c1410510f1
# @by machine
fields-sgf-OB = Verbleibende Züge von Schwarz
# @source 27c60c5e12c2
# @by machine
fields-sgf-OW = Verbleibende Züge von Weiß
# @source 1cb61de82b8b
# @by machine
fields-sgf-BL = Verbleibende Zeit von Schwarz
# @source 2f15d6a19081
# @by machine
fields-sgf-WL = Verbleibende Zeit von Weiß
# @source 28b0e9e47f8c
# @by machine
fields-sgf-TM = Bedenkzeit
# @source 78cebd8a2a71
# @by machine
fields-sgf-KM = Komi
# @source 53878a5b5c51
# @by machine
fields-sgf-HA = Vorgabe
# @source 6cb66703880b
# @by machine
fields-sgf-TB = Gebiet von Schwarz
# @source a8e4171e4523
# @by machine
fields-sgf-TW = Gebiet von Weiß
# @source b6c1dd1a4be9
# @by machine
fields-sgf-AN = Kommentator
# @source 365acd1a7798
# @by machine
fields-sgf-BR = Rang Schwarz
# @source 76ea01a4bce3
# @by machine
fields-sgf-BT = Team von Schwarz
# @source 314233fbf9a8
# @by machine
fields-sgf-CP = Urheberrecht
# @source 9df43e0ddb2a
# @by machine
fields-sgf-EV = Veranstaltung
# @source becc499a4355
# @by machine
fields-sgf-GN = Name der Partie
# @source 5305da96ed8b
# @by machine
fields-sgf-ON = Eröffnung
# @source 6106fe323c9d
# @by machine
fields-sgf-OT = Nachspielzeit
# @source 1ca3e83e5176
# @by machine
fields-sgf-PB = Spieler Schwarz
# @source ac711212c570
# @by machine
fields-sgf-PC = Ort
# @source 57d6f2fd77da
# @by machine
fields-sgf-PW = Spieler Weiß
# @source 29a42aa86417
# @by machine
fields-sgf-RO = Runde
# @source 317c3ab8d8ee
# @by machine
fields-sgf-RU = Regeln
# @source 63051991c027
# @by machine
fields-sgf-SO = Quelle
# @source f3915dd9bda0
# @by machine
fields-sgf-US = Benutzer
# @source 13798e4137cd
# @by machine
fields-sgf-WR = Rang Weiß
# @source c643ba3b9708
# @by machine
fields-sgf-WT = Team von Weiß
