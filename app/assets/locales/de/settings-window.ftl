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
# @source 66726dd736d8
# @by machine
settings-field-place = { $tab } › { $row }
# @source 682968ba800a
# @by machine
settings-part-engine = Engine
# @source 3f5e0be033c9
# @by machine
settings-part-analysis = Analyse
# @source d993f28ecad2
# @by machine
settings-part-display = Anzeige
# @source 942890e32a97
# @by machine
settings-part-ui = Fenster und Layout
# @source 541c1af949b8
# @by machine
settings-part-saved-layouts = Gespeicherte Layouts
# @source de0bae0daafe
# @by machine
settings-part-update = Aktualisierungen
# @source 8ab63876eb85
# @by machine
settings-part-save = Speichern
# @source e94118c429b5
# @by machine
settings-part-keys = Tastenkürzel
# @source 23bede277a29
# @by machine
settings-part-translate = Übersetzung
# @source 3e1db9ea3911
# @by machine
settings-part-coach = Coach
# @source 8e85afa8b5cf
# @by machine
settings-part-contribute = Partien beitragen
# @source 491055d831f8
# @by machine
settings-part-privacy = Datenschutz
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

# @source c42bef4cfb73
# @by machine
settings-unit-pts = { " " }Pkt.
# @source 27d79db964ad
# @by machine
settings-unit-seconds = { " " }s
# @source a1864eeaa007
# @by machine
settings-unit-ms = { " " }ms
# @source 90851f2d8987
# @by machine
settings-unit-visits = { " " }Besuche
# @source 95522402dc3e
# @by machine
settings-restore-defaults = Standard wiederherstellen
    .tooltip = Setzt jede Einstellung dieses Reiters auf ihren Standard zurück. Die anderen Reiter bleiben, wie sie sind.
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults = { $tab ->
    [analysis] Analyse-Einstellungen auf den Standard zurückgesetzt
    [theme] Thema-Einstellungen auf den Standard zurückgesetzt
   *[display] Anzeige-Einstellungen auf den Standard zurückgesetzt
}
# @source 4fc2923e22e2
# @by machine
board-toast-undo = Rückgängig
# @source fe031ca271a9
# @by machine
settings-general-experience = Erfahrung
    .tooltip = Eine andere Stufe setzt ihre Bereiche an die Stelle der angezeigten; „Layout zurücksetzen“ bringt sie zurück. Rückgängig gibt Ihnen Ihre Bereiche wieder.
# @source 00d68db89f02
# @by machine
settings-general-reports = Berichte
# @source 513640c296d6
# @by machine
settings-general-crash-reports = Absturz- und Fehlerberichte senden
    .tooltip = Wenn Moriv.AI abstürzt oder eine Engine sich nicht einrichten lässt, erfahren die Entwickler, was schiefging, mit Betriebssystem, Prozessor, Grafikkarten sowie KataGo-Build und -Modell. Nie eine Partie, einen Namen oder einen Ordner.
# @source 7c8accdadd48
# @by machine
settings-general-statistics = Anonyme Statistiken senden
    .tooltip = Moriv.AI darf seinen Entwicklern anonym zählen, wie es genutzt wird. Nie eine Partie, einen Namen oder einen Ordner.
# @source eb33e36e39d7
# @by machine
settings-display-language = Sprache
# @source b24dab783d46
# @by machine
settings-display-language-system = System
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = Koordinaten
    .tooltip = Wie die Brettränder und die Bereiche einen Punkt benennen. Gespeicherte und kopierte Partien bleiben unberührt.
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = Standard der Sprache
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = Reihen von unten (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = Reihen von oben (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = Zahlen und Kanji (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = Beschriftungen
    .tooltip = Womit das Beschriftungswerkzeug beginnt. Jede gesetzte Beschriftung geht zur nächsten weiter.
# @source 1206dcb1e09b
# @by machine
settings-display-scale = Skalierung
# @source 85aa3d32155f
# @by machine
settings-display-shapes = Formen
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = Die Form jedes Zugs in den Zugtabellen nennen
    .tooltip = Die Tabellen „Kandidaten“ und „Züge“ nennen neben einem Zug die Form, die er bildet
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = Eine Form umranden, solange der Zeiger auf ihrem Namen ruht
    .tooltip = Ruht der Zeiger in einem Bereich auf dem Namen einer Form, werden ihre Steine auf dem Brett umrandet
# @source 9b3e65596a7a
# @by machine
settings-display-windows = Fenster
# @source a9e51835540e
# @by machine
settings-display-separate-windows = Dialoge in eigenen Fenstern öffnen
    .tooltip = Einstellungen, Partie-Info und die anderen Dialoge öffnen sich als eigene Fenster statt im Hauptfenster
# @source 45a1aa5939af
# @by machine
settings-display-renderer = Renderer
    .tooltip = Automatisch nimmt unter X11 OpenGL und sonst den modernen Renderer
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = Automatisch
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = Modern (Vulkan, Metal, DirectX)
# @source 76612e9f346e
# @by machine
settings-display-renderer-notice = Der Renderer gilt ab dem nächsten Start von Moriv.AI.
# @source 2228babba377
# @by machine
settings-analysis-heading = Fehlerskala
# @source bc0432014e2c
# @by machine
settings-analysis-description = Jeder Zug kommt in die schwerste Klasse, deren Schwelle sein Verlust in Punkten erreicht. Unveränderte Namen folgen der Sprache der Oberfläche.
# @source d11313432dd5
# @by machine
settings-analysis-column-name = Name
# @source 185936aa0747
# @by machine
settings-analysis-column-threshold = Verlorene Punkte
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = Farbe
# @source db00187fc81a
# @by machine
settings-budget-heading = Suchgrenzen
# @source 412c615ff4af
# @by machine
settings-budget-description = Wie gründlich die Engine jede Stellung betrachtet: ein schneller erster Durchgang, dann eine volle Suche bis zu diesen Grenzen.
# @source 7cd7778ccf17
# @by machine
settings-budget-fast-visits = Besuche im schnellen Durchgang
    .tooltip = Besuche des schnellen ersten Blicks auf jede Stellung, damit die ganze Partie bald ein Ergebnis hat
# @source f43d4f9a0daa
# @by machine
settings-budget-max-visits = Besuche der vollen Suche
# @source 9faa79b79c12
# @by machine
settings-budget-max-time = Längste Suche (s)
# @source 3d40fabf116a
# @by machine
settings-budget-wide-root-noise = Breites Wurzelrauschen
    .tooltip = Lässt die Engine an der Wurzel mehr Kandidaten betrachten; 0 ist die gewöhnliche Suche der Engine
# @source 6fb5b01b2cc3
# @by machine
settings-analysis-auto-load = Eine Partie beim Öffnen analysieren
    .tooltip = Die betrachtete Linie wird analysiert, sobald eine Partie geöffnet ist
# @source 507cbc5b5dcc
# @by machine
settings-analysis-guess-advance = Der Ratemodus geht von selbst weiter
    .tooltip = Nach einem Tipp wird der nächste Zug der Partie ohne Klick gezeigt
# @source 1d7f2283c31f
# @by machine
settings-analysis-candidates-shown = Gezeigte Kandidaten
    .tooltip = Wie viele Kandidatenzüge der Engine das Brett zeigt; 0 zeigt alle
# @source 0d57675ebdd6
# @by machine
settings-analysis-low-visits = Wenige Besuche unter
    .tooltip = Ein Kandidat mit weniger Besuchen wird klein und ohne Zahlen gezeichnet
# @source 73b9b2cd5d42
# @by machine
settings-analysis-play-visits = Besuche je Engine-Zug
    .tooltip = Wie viele Besuche die Engine in einer Partie gegen Sie für jeden ihrer Züge aufwendet
# @source c993b1e42800
# @by machine
settings-analysis-candidate-min-opacity = Deckkraft unbesuchter Kandidaten
    .tooltip = Wie kräftig ein Kandidat ohne Besuche gezeichnet wird
# @source fbc0b1230568
# @by machine
settings-analysis-territory-shown = Gebiet gezeigt ab
    .tooltip = Wie sicher die Engine sein muss, dass ein Punkt jemandem gehört, bevor er schattiert wird
# @source b4da8516ee96
# @by machine
settings-analysis-territory-strength = Stärke des Gebiets
    .tooltip = Wie dunkel ein sicher besessener Punkt erscheint
# @source b9455669b13b
# @by machine
settings-analysis-report-interval = Berichtsintervall
    .tooltip = Wie oft eine laufende Suche ihre neuesten Ergebnisse zeigt
# @source df33b4eebbaa
# @by machine
settings-analysis-autoplay-interval = Pause der automatischen Wiedergabe
    .tooltip = Wie lange die automatische Wiedergabe bei jedem Zug bleibt
# @source cee0b7048098
# @by machine
settings-analysis-stop-settled = Analyse beenden, wenn das Ergebnis stabil ist
    .tooltip = Die fortlaufende Analyse endet von selbst, sobald Gewinnrate und Punktestand eine Weile stillhalten
# @source 6e496a6f4fd4
# @by machine
settings-analysis-settle-winrate = Gewinnrate ändert sich weniger als
    .tooltip = Die größte Änderung der Gewinnrate, die noch als stabil gilt
# @source 22fff112c518
# @by machine
settings-analysis-settle-score = Punktestand ändert sich weniger als
    .tooltip = Die größte Änderung des Punktestands, die noch als stabil gilt
# @source 18d70227e356
# @by machine
settings-analysis-settle-seconds = Für mindestens
    .tooltip = Wie lange das Ergebnis stillhalten muss
# @source e3259f01acef
# @by machine
settings-analysis-settle-visits = Über mindestens
    .tooltip = Wie viele Besuche diese Strecke umfassen muss
# @source 84d5dd92c21f
# @by machine
settings-analysis-settle-max-seconds = Spätestens beenden nach
    .tooltip = Die längste fortlaufende Analyse einer Stellung; 0 heißt ohne Grenze
# @source 0eb9d2b639e8
# @by machine
settings-analysis-settle-max-visits = Spätestens beenden bei
    .tooltip = Die meisten Besuche einer Stellung; 0 heißt ohne Grenze
# @source 3f115574bf0f
# @by machine
settings-findings-heading = Befunde
# @source dbb51e7fa6ec
# @by machine
settings-findings-description = Die Züge, auf die die Auswertung hinweist: Fehler, die einen Blick lohnen, einzige Züge und überraschende beste Züge.
# @source 4c26732938a6
# @by machine
settings-findings-wanted = Gewünschte Befunde
    .tooltip = Auf wie viele Befunde die Auswertung in einer Partie hinweisen soll
# @source b61720474014
# @by machine
settings-findings-floor = Mildeste berücksichtigte Klasse
    .tooltip = Die mildeste Fehlerklasse, auf die noch hingewiesen werden darf
# @source e0328cb21280
# @by machine
settings-findings-margin = Abstand für einzigen Zug
    .tooltip = Wie weit der beste Zug vor dem zweiten liegen muss, damit er als einziger Zug gilt
# @source b4ea08548db3
# @by machine
settings-findings-prior-rank = Überraschung ab Policy-Rang
    .tooltip = Ein bester Zug gilt als überraschend, wenn der erste Instinkt der Engine mindestens so viele andere Züge vor ihn stellte
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = Speichern
# @source 96b9604ec300
# @by machine
settings-analysis-save-maps = Gebiets- und Policy-Karten in der Partiedatei speichern
    .tooltip = Eine gespeicherte Partie behält die Gebiets- und Instinktkarten der Engine und öffnet sich mit ihnen; die Datei wird größer
# @source 7d1901652dca
# @by machine
settings-interface-label = Oberfläche
# @source 99989583e6d0
# @by machine
settings-interface-theme-blender-dark = Blender dunkel
# @source cbbc86216979
# @by machine
settings-interface-theme-midnight = Mitternacht
# @source 08e1cb1e6f3c
# @by machine
settings-interface-theme-light = Hell
# @source c8854c6b33dd
# @by machine
settings-interface-theme-high-contrast = Hoher Kontrast
# @source 98d5a26a9b33
# @by machine
settings-interface-accent = Akzent
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = Eigene
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = Deckkraft der Bereiche
    .tooltip = Wie viel des Hintergrunds jeder Bereich verdeckt
# @source 0628d79d70da
# @by machine
settings-theme-board = Brett
# @source a17587af15b1
# @by machine
settings-tile = Kacheln
# @source 8ed84b97f081
# @by machine
settings-theme-stones = Steine
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = Letzter Zug
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = Linien des Zugbaums
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = Gebogen
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = Rechtwinklig
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = Gerade
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = Schräg
# @source 20bc6d724a8e
# @by machine
settings-theme-animations = Animationen
    .tooltip = Der Schleier „wird analysiert“ der Diagramme wandert mit der Zeit; aus hält ihn still
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = Ergebnis-Halos
    .tooltip = Ein Kandidat, auf den die Suche gerade Besuche verwendet hat, wird beim Eintreffen des Ergebnisses in den Farben des Fortschrittsbalkens umrandet
# @source 7231663bfb45
# @by machine
settings-image-not-utf8 = Das Bild { $path } wurde nicht verwendet: Sein Dateiname ist kein gültiges UTF-8, daher könnten die Einstellungen ihn nicht behalten. Benennen Sie die Datei um und wählen Sie sie erneut.
# @source 25323b9af588
# @by machine
settings-interface-background = Hintergrund
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = Bereiche
# @source dee3f294e22f
# @by machine
settings-background-custom-color = Eigene Farbe
# @source a1fbe81d29ef
# @by machine
settings-choose-file = Datei wählen…
# @source 88c404facac4
# @by machine
settings-background-pick-image = Ein Hintergrundbild wählen
