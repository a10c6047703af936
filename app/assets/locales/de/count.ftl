board-count-window = { $leader ->
    [black] Zählung: S+{ $margin }
    [white] Zählung: W+{ $margin }
   *[jigo] Zählung: Jigo
}
board-count-rules = { $rules }-Regeln
board-count-col-black = Schwarz
board-count-col-white = Weiß
board-count-row-territory = Gebiet
board-count-row-captures = Gefangene
board-count-row-stones = Steine
board-count-row-komi = Komi
board-count-row-handicap = Vorgabe
board-count-row-total = Gesamt
board-count-as = Zählen als
    .tooltip = Die Stellung so zählen, wie Gebiets- oder Flächenzählung es täte; bis du wählst, entscheiden die Regeln der Partie
board-count-territory = Gebiet
board-count-area = Fläche
board-count-autoscore = Tote Steine schätzen
board-count-clear = Leeren
board-count-set-result = Ergebnis eintragen
board-count-hint = Eine Gruppe anklicken, um sie als tot oder lebendig zu markieren; Umschalt-Klick für eine einzelne Kette
board-count-reading = Die Stellung wird nach toten Steinen durchsucht …
board-count-guessed = { $groups ->
    [one] Die Engine hat eine Gruppe als tot markiert
   *[other] Die Engine hat { $groups } Gruppen als tot markiert
}
