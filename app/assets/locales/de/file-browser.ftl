# @source 0ee6a662b9f7
# @by machine
files-browser-open = Öffnen
# @source 7227cad1d529
# @by machine
files-browser-choose = Auswählen
# @source aabc4e862137
# @by machine
files-browser-cancel = Abbrechen
# @source 60e804974658
# @by machine
files-browser-reading = Wird gelesen …
# @source 99de7dad97fc
# @by machine
files-browser-not-a-model = Kein KataGo-Modell
# @source 51d5ba7cab9f
# @by machine
files-listing-failed = Dieser Ordner konnte nicht gelesen werden: { $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = Zuletzt
# @source 7fe1f4b5554e
# @by machine
files-places-system = System
# @source c99f99eeb74a
# @by machine
files-places-drives = Laufwerke
# @source 7bb421ea0988
# @by machine
files-place-computer = Computer
# @source c4f03b09d095
# @by machine
files-place-home = Persönlicher Ordner
# @source da4ee97b110d
# @by machine
files-place-desktop = Schreibtisch
# @source 59b715633d55
# @by machine
files-place-documents = Dokumente
# @source fc53ad9c2a54
# @by machine
files-place-downloads = Downloads
# @source b560b97a18f0
# @by machine
files-place-music = Musik
# @source f0756689dd77
# @by machine
files-place-pictures = Bilder
# @source 1d0be85a3282
# @by machine
files-place-videos = Videos
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = kein Modell
# @source 5a5c615948dc
# @by machine
files-browser-cell-not-a-record = keine Partie
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = nicht lesbar
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = zu groß
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = Konnte nicht gelesen werden
# @source 653489abf7fe
# @by machine
files-preview-io = Konnte nicht gelesen werden: { $error }
# @source 060bf1dbb0f4
# @by machine
files-browser-title-executable = KataGo-Programm auswählen
# @source e50c867fc020
# @by machine
files-browser-title-model = KataGo-Modell auswählen
# @source d580a2368d5a
# @by machine
files-browser-title-record = Partie öffnen
# @source a454d2c70120
# @by machine
files-browser-path = Ordnerpfad
# @source f222a8a3c077
# @by machine
files-browser-katago-only = Nur Namen mit „katago“
# @source d7b686576372
# @by machine
files-browser-settings = Einstellungen der Dateiauswahl
# @source 13a5e4174a2e
# @by machine
files-browser-show-hidden = Versteckte Dateien zeigen
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = Größe der Vorschaubilder
# @source 55b9ab010c8f
# @by machine
files-browser-loading = Ordner wird gelesen …
# @source 87976b1b7659
# @by machine
files-path-missing = Diese Datei oder dieser Ordner existiert nicht
# @source b209ad5313a5
# @by machine
files-path-unusable = Keine Datei, die diese Auswahl verwenden kann
# @source 995824c5b895
# @by machine
files-column-name = Name
# @source 78566831e55d
# @by machine
files-column-size = Größe
# @source cfa5ebaab0fc
# @by machine
files-column-black = Schwarz
# @source cfac49103d61
# @by machine
files-column-white = Weiß
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = Ergebnis
# @source 75190e4f73a8
# @by machine
files-column-date = Datum
# @source d66797dfefe9
# @by machine
files-column-network = Netzaufbau
# @source 4eb97d6349d2
# @by machine
files-column-modified = Geändert
# @source 6067c46b36df
# @by machine
files-browser-player = { $name } { $rank }
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
# @source a4f8963a3c09
# @by machine
files-browser-back = Zurück
    .tooltip = Zurück (Alt+←)
# @source 27a61c4afd11
# @by machine
files-browser-forward = Vor
    .tooltip = Vor (Alt+→)
# @source 3e933b16b86a
# @by machine
files-browser-up = Nach oben
    .tooltip = Nach oben (Rücktaste)
# @source 7034e9513bfa
# @by machine
files-browser-refresh = Aktualisieren
# @source 1407e56fe09e
# @by machine
files-browser-view-list = Liste
# @source 97319f05f4fb
# @by machine
files-browser-view-thumbnails = Vorschaubilder
# @source f7b63752a126
# @by machine
files-browser-filter-format = Nach Format filtern
# @source 094c944a571a
# @by machine
files-browser-format = Format
# @source 7d55d54c623c
# @by machine
files-browser-format-any = Alle Dateien
# @source 8682f6ff1ff5
# @by machine
files-browser-search = Suchen
# @source 1264ed1d5411
# @by machine
files-details-komi = Komi { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = Vorgabe { $stones }
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source 771e8bcab63e
# @by machine
files-details-model-format = Format v{ $version }
# @source c2168ef54824
# @by machine
files-details-too-large = { $size }, zu groß für eine Vorschau
# @source 34d256c04c04
# @by machine
files-details-final-position = Endstellung von { $name }
