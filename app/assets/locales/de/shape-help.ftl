## The popup a click on a shape's name opens.

# @source 75bce8b71066
# @by machine
shape-point = { $near }-{ $far }-Punkt
    .help = Ein Stein auf Linie { $near } vom näheren Rand und Linie { $far } vom anderen.

# Each shape name of the board's shape catalogue, titled and explained. The identifier is the
# English name in lower case with its other characters turned into dashes.

# @source 78cbffb385f4
# @by machine
shape-pass = Passen
    .help = Der Spieler gibt den Zug ab, ohne einen Stein zu setzen. Zweimal Passen hintereinander beendet die Partie.
# @source 473ffba3d0b3
# @by machine
shape-take = Schlagen
    .help = Der Zug schlägt einen oder mehrere Steine des Gegners.
# @source d111511d07c2
# @by machine
shape-atari = Atari
    .help = Der Zug lässt einer gegnerischen Gruppe nur eine Freiheit: Entkommt sie nicht, kann sie im nächsten Zug geschlagen werden.
# @source 494a3dcd5062
# @by machine
shape-suicide = Selbstmord
    .help = Der Stein wird ohne Freiheit gesetzt und schlägt nichts; die meisten Regeln verbieten das.
# @source f02dc70955d0
# @by machine
shape-fill = Füllen
    .help = Der Zug füllt eine Freiheit einer eigenen Gruppe, ohne sie stärker zu machen.
# @source 773fcde9919b
# @by machine
shape-connect = Verbinden
    .help = Der Zug vereint zwei eigene Gruppen zu einer.
# @source 81ad6e91c5c3
# @by machine
shape-tengen = Tengen
    .help = Der Mittelpunkt des Bretts.
# @source 530fcf5e6937
# @by machine
shape-hoshi = Sternpunkt
    .help = Einer der markierten Punkte des Bretts; in einer Ecke der 4-4-Punkt.
# @source 31d94c2ed41c
# @by machine
shape-3-3-point = 3-3-Punkt
    .help = Der Punkt auf der dritten Linie von beiden Rändern einer Ecke (San-San): Er sichert sofort das Eckgebiet, überlässt aber die Außenseite dem Gegner.
# @source c3f7e21c71d0
# @by machine
shape-3-4-point = 3-4-Punkt
    .help = Der Punkt auf der dritten Linie vom einen Rand und der vierten vom anderen (Komoku): ein ausgewogener Eckzug, der auf eine Ecksicherung zielt.
# @source 233fa3066b65
# @by machine
shape-4-4-point = 4-4-Punkt
    .help = Der Punkt auf der vierten Linie von beiden Rändern einer Ecke, der Sternpunkt der Ecke: schnell und nach außen gerichtet, doch der 3-3-Punkt bleibt offen.
# @source f9d6bdcb49d1
# @by machine
shape-3-5-point = 3-5-Punkt
    .help = Der Punkt auf der dritten Linie vom einen Rand und der fünften vom anderen (Mokuhazushi): Er lässt den Gegner in die Ecke und bekommt dafür die Seite.
# @source bd47117d9ada
# @by machine
shape-4-5-point = 4-5-Punkt
    .help = Der Punkt auf der vierten Linie vom einen Rand und der fünften vom anderen (Takamoku): ein hoher Eckzug, der auf Einfluss zielt.
# @source ebb3688d2a7f
# @by machine
shape-5-5-point = 5-5-Punkt
    .help = Der Punkt auf der fünften Linie von beiden Rändern einer Ecke (Gonogo): sehr hoch, er gibt die Ecke für die Mitte auf.
# @source 71e1704a93e2
# @by machine
shape-3-3-point-invasion = Invasion am 3-3-Punkt
    .help = Ein Stein auf dem 3-3-Punkt unter dem gegnerischen 4-4-Stein, um in der Ecke zu leben.
# @source 1275f304495f
# @by machine
shape-attachment = Anlegen
    .help = Ein Stein direkt an einen gegnerischen Stein gesetzt, der ihn entlang einer Linie berührt.
# @source 0304bb386654
# @by machine
shape-bamboo-joint = Bambusverbindung
    .help = Zwei Steinpaare nebeneinander, einen Punkt voneinander entfernt: Die beiden Hälften lassen sich nicht trennen.
# @source 5aaa14ca94be
# @by machine
shape-big-bulge = Große Ausbuchtung
    .help = Eine starke, offene Form von Steinen um einen leeren Punkt, mit Raum für Augen.
# @source 9b8274ef6924
# @by machine
shape-cut = Schnitt
    .help = Der Zug trennt zwei Steine oder Gruppen des Gegners.
# @source 3a820b954666
# @by machine
shape-diagonal = Diagonale
    .help = Ein Stein diagonal neben einem eigenen (Kosumi): solide und schwer zu schneiden.
# @source 737ab8ea8744
# @by machine
shape-diagonal-jump = Diagonaler Sprung
    .help = Ein Stein zwei Punkte diagonal von einem eigenen entfernt, mit leeren Punkten dazwischen: leicht und weit.
# @source e42e668558fa
# @by machine
shape-diamond = Diamant
    .help = Vier Steine um einen leeren Punkt (die Ponnuki-Form nach einem Schlagen): sehr stark, und angeblich dreißig Punkte wert.
# @source e40ef8f3a9e9
# @by machine
shape-dogs-head = Hundekopf
    .help = Ein Einer-Sprung mit einem dritten Stein, der von beiden seiner Steine einen Springerzug entfernt ist: eine leichte Form zum Herauslaufen.
# @source 007c9fd0e745
# @by machine
shape-empty-triangle = Leeres Dreieck
    .help = Drei Steine in L-Form, deren vierte Ecke des Quadrats leer ist: eine berüchtigt ineffiziente Form.
# @source 926b6ad5aaf2
# @by machine
shape-enclosure-opening = Eröffnung mit Ecksicherung
    .help = Eine Eröffnung, in der der Spieler früh eine Ecke mit einem zweiten Stein sichert.
# @source e8d256e9d20d
# @by machine
shape-hane = Hane
    .help = Ein Stein, der sich um den Kopf oder die Seite eines gegnerischen Steins biegt, diagonal zu einem eigenen Stein.
# @source 7a54207f75a4
# @by machine
shape-high-approach = Hoher Ansatz
    .help = Ein Ansatz an einen gegnerischen Eckstein auf der vierten Linie.
# @source b647c14f630c
# @by machine
shape-high-enclosure = Hohe Ecksicherung
    .help = Eine Ecksicherung mit dem zweiten Stein auf der vierten Linie.
# @source 8c1dc1994ab4
# @by machine
shape-horses-head = Pferdekopf
    .help = Ein Einer-Sprung mit einem dritten Stein, der von beiden seiner Steine einen großen Springerzug entfernt ist: weiter und dünner als der Hundekopf.
# @source 4f618a617a55
# @by machine
shape-kobayashi-opening = Kobayashi-Eröffnung
    .help = Eine Eröffnung aus Steinen in zwei Ecken und einem niedrigen Seitenstein dazwischen, gegen die Ecke des Gegners gespielt.
# @source a25fab5070be
# @by machine
shape-large-knight = Großer Springer
    .help = Ein Stein drei Punkte entlang und eine Linie versetzt vom eigenen Stein, der große Springerzug (Ogeima).
# @source 2ea1a4ce8654
# @by machine
shape-low-approach = Niedriger Ansatz
    .help = Ein Ansatz an einen gegnerischen Eckstein auf der dritten Linie.
# @source dcecd2ff4339
# @by machine
shape-low-enclosure = Niedrige Ecksicherung
    .help = Eine Ecksicherung mit dem zweiten Stein auf der dritten Linie.
# @source 90408701f1b7
# @by machine
shape-micro-chinese-opening = Mikro-Chinesische Eröffnung
    .help = Eine moderne Form der Chinesischen Eröffnung mit einem näheren Seitenstein.
# @source af631bbd49bb
# @by machine
shape-mouth-shape = Mundform
    .help = Steine um einen leeren Punkt in der Form eines offenen Mundes: Den Punkt in der Mitte kann der Gegner kaum nutzen.
# @source 495a13b9b61a
# @by machine
shape-nirensei-opening = Nirensei-Eröffnung
    .help = Eine Eröffnung aus zwei Sternpunkten auf derselben Seite.
# @source 7fa68f55e89e
# @by machine
shape-one-point-jump = Einer-Sprung
    .help = Ein Stein zwei Punkte vom eigenen entlang einer Linie, mit einem leeren Punkt dazwischen: schwer zu schneiden und schnell.
# @source 6cfa39f4e78a
# @by machine
shape-orthodox-opening = Orthodoxe Eröffnung
    .help = Eine klassische Eröffnung, aufgebaut auf 3-4-Punkten und Ecksicherungen.
# @source aaeecacffd96
# @by machine
shape-parallelogram = Parallelogramm
    .help = Eine Form aus vier Steinen an den Ecken eines Parallelogramms.
# @source 52e995a97c8f
# @by machine
shape-sanrensei-opening = Sanrensei-Eröffnung
    .help = Eine Eröffnung aus drei Sternpunkten entlang einer Seite, die auf ein großes Gerüst zielt.
# @source e079df2d5298
# @by machine
shape-shusaku-opening = Shūsaku-Eröffnung
    .help = Die Eröffnung aus 3-4-Punkten, benannt nach dem Spieler Shūsaku.
# @source 3fe5d95134ed
# @by machine
shape-shoulder-hit = Schulterschlag
    .help = Ein Stein diagonal über einem gegnerischen Stein, der ihn niedrig drückt.
# @source 63d3befb2a59
# @by machine
shape-high-chinese-opening = Hohe Chinesische Eröffnung
    .help = Die Chinesische Eröffnung mit ihrem Seitenstein auf der vierten Linie.
# @source 6b0aea74d3a0
# @by machine
shape-low-chinese-opening = Niedrige Chinesische Eröffnung
    .help = Die Chinesische Eröffnung mit ihrem Seitenstein auf der dritten Linie.
# @source d5354ac9ba3f
# @by machine
shape-small-chinese-opening = Kleine Chinesische Eröffnung
    .help = Eine Form der Chinesischen Eröffnung mit dem Seitenstein näher an der Ecke.
# @source c6e05eca905f
# @by machine
shape-small-knight = Kleiner Springer
    .help = Ein Stein zwei Punkte entlang und eine Linie versetzt vom eigenen Stein, der Springerzug (Keima).
# @source 4cf89fa384dc
# @by machine
shape-square = Quadrat
    .help = Vier Steine im Quadrat: solide, aber oft langsam.
# @source b968284ebe6a
# @by machine
shape-stretch = Strecken
    .help = Ein Stein in gerader Linie an einen eigenen Stein gesetzt, der ihn berührt.
# @source 6bbba31e2723
# @by machine
shape-table-shape = Tischform
    .help = Eine Form von Steinen, die wie ein Tisch aussieht, solide und mit gutem Augenraum.
# @source 0973de3eb886
# @by machine
shape-throwing-star = Wurfstern
    .help = Vier Steine um eine leere Mitte wie die Flügel eines Windrads: leicht und schwer anzugreifen.
# @source 68c911e7cc33
# @by machine
shape-tigers-mouth = Tigermaul
    .help = Drei Steine um einen leeren Punkt, zu einer Seite offen: Ein Stein darin könnte sofort geschlagen werden.
# @source efbe0f7570b4
# @by machine
shape-tippy-table = Wackeltisch
    .help = Eine Tischform mit einem nach außen versetzten Bein: etwas dünner als der Tisch.
# @source 6029a3378034
# @by machine
shape-trapezium = Trapez
    .help = Eine Form aus vier Steinen an den Ecken eines Trapezes.
# @source b47fb47a672d
# @by machine
shape-turn = Biegen
    .help = Ein Stein diagonal zu einem eigenen, der sich um einen gegnerischen Stein herum biegt.
# @source 3fba33870802
# @by machine
shape-two-point-jump = Zweier-Sprung
    .help = Ein Stein drei Punkte vom eigenen entlang einer Linie, mit zwei leeren Punkten dazwischen.
# @source 1cf86f824682
# @by machine
shape-wedge = Keil
    .help = Ein Stein zwischen zwei gegnerischen Steinen gesetzt, um sie zu trennen.
