### Das Fenster „Mitwirkende“.

# @source b5cfced0aed3
# @by machine
credits-title = Mitwirkende
# @source 0ecc17e8e422
# @by machine
credits-version = Moriv.AI { $version }
# @source 9a43c078345d
# @by machine
credits-intro = Moriv.AI baut auf der Arbeit vieler Menschen auf. Ihnen allen sei gedankt.
# @source fb8a50976fd6
# @by machine
credits-heading-engine = Engine und Netze
# @source 180d78bd2d23
# @by machine
credits-heading-reference = Verfahren, denen wir folgen
# @source ed6bf2d2cde6
# @by machine
credits-katago = Die Go-Engine, die Ihre Partien analysiert und Züge vorschlägt.
# @source 9f917a2d1c45
# @by machine
credits-katago-networks = Die neuronalen Netze, mit denen KataGo spielt, von Freiwilligen in aller Welt trainiert.
# @source 4ee9dc8b031e
# @by machine
credits-goscorer = Die Zählung beendeter Partien, bei der tote Steine erkannt werden.
# @source d8b83ca9568f
# @by machine
credits-sabaki = Die Formnamen der Zugliste folgen seiner Formerkennung.
# @source 03816e5d53e7
# @by machine
credits-by = von { $who }
# @source 80e4691be25f
# @by machine
credits-by-and-others = von { $who } und Mitwirkenden
# @source d748af56c9c0
# @by machine
credits-heading-libraries = Bibliotheken
# @source 5bfe8ed80651
# @by machine
credits-libraries-intro = Moriv.AI ist mit diesen Bibliotheken gebaut, jede unter ihrer eigenen Lizenz. Ein Name öffnet den Quelltext der Bibliothek, eine Lizenz ihren Text.
# @source 23df735d73db
# @by machine
credits-libraries-count = { $count ->
        [one] { $count } Bibliothek
       *[other] { $count } Bibliotheken
    }
# @source f1fcd0601cd8
# @by machine
credits-column-library = Bibliothek
# @source 88940cec59b3
# @by machine
credits-column-version = Version
# @source ab8cfb1e3f93
# @by machine
credits-column-license = Lizenz
