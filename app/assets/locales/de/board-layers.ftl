# @source a408298b0cb9
# @by machine
board-pass-notice = { $player ->
    [black] Schwarz passt
   *[white] Weiß passt
}
# @source 631ead56ea30
# @by machine
board-score-hover-territory = { $owner ->
    [black] Gebiet von Schwarz
   *[white] Gebiet von Weiß
}
# @source c0a0fb92894f
# @by machine
board-score-hover-dead = { $owner ->
    [black] Toter Stein im Gebiet von Schwarz
    [white] Toter Stein im Gebiet von Weiß
   *[none] Toter Stein
}{ $scoring ->
    [territory] , wird als Gefangener gezählt
   *[area] , sein Punkt zählt für die andere Seite
}
# @source 6c792b4683e6
# @by machine
board-score-hover-seki = Seki: zählt für keine Seite
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = Neutraler Punkt
# @source 1840663c0284
# @by machine
board-score-hover-click = { $kill ->
    [yes] Ein Klick markiert { $stones ->
        [one] diesen Stein
       *[other] diese { $stones } Steine
    } als tot
   *[no] Ein Klick erweckt { $stones ->
        [one] diesen Stein
       *[other] diese { $stones } Steine
    } wieder zum Leben
}
# @source 7851516c2738
# @by machine
board-score-hover-shift = Umschalt+Klick nur für diese Kette aus { $chain } { $chain ->
    [one] Stein
   *[other] Steinen
}
# @source 90e3e177a79c
# @by machine
board-line-preview = Vorschau der Zugfolge
# @source ea432fc8b769
# @by machine
board-notice = Meldung auf dem Brett
