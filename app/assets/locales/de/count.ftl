# @source d4286e45961a
# @by machine
board-count-window = { $leader ->
    [black] Zählung: S+{ $margin }
    [white] Zählung: W+{ $margin }
   *[jigo] Zählung: Jigo
}
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = { $rules }-Regeln
# @source e647e64175d1
# @by machine
board-count-col-black = Schwarz
# @source 964bab0fc94c
# @by machine
board-count-col-white = Weiß
# @source 1da528543843
# @by machine
board-count-row-territory = Gebiet
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = Gefangene
# @source d0663e1bb644
# @by machine
board-count-row-stones = Steine
# @source 963b2daecbc5
# @by machine
board-count-row-komi = Komi
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = Vorgabe
# @source 0c59a9988ba8
# @by machine
board-count-row-total = Gesamt
# @source 3c42792a4722
# @by machine
board-count-as = Zählen als
    .tooltip = Die Stellung so zählen, wie Gebiets- oder Flächenzählung es täte; bis du wählst, entscheiden die Regeln der Partie
# @source 3942d791d428
# @by machine
board-count-territory = Gebiet
# @source 95663d9c487c
# @by machine
board-count-area = Fläche
# @source 3e8e59a83173
# @by machine
board-count-autoscore = Tote Steine schätzen
# @source e09234da38a0
# @by machine
board-count-clear = Leeren
# @source 95c348918698
# @by machine
board-count-set-result = Ergebnis eintragen
# @source 93ccdad5038a
# @by machine
board-count-hint = Eine Gruppe anklicken, um sie als tot oder lebendig zu markieren; Umschalt-Klick für eine einzelne Kette
# @source f579d8173f2d
# @by machine
board-count-reading = Die Stellung wird nach toten Steinen durchsucht …
# @source 71c3c0980331
# @by machine
board-count-guessed = { $groups ->
    [one] Die Engine hat eine Gruppe als tot markiert
   *[other] Die Engine hat { $groups } Gruppen als tot markiert
}
# @source e5cdc059829a
# @by machine
board-influence-better = Besser mit { $vertex }
