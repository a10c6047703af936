board-pass-notice = { $player ->
    [black] Schwarz passt
   *[white] Weiß passt
}
board-score-hover-territory = { $owner ->
    [black] Gebiet von Schwarz
   *[white] Gebiet von Weiß
}
board-score-hover-dead = { $owner ->
    [black] Toter Stein im Gebiet von Schwarz
    [white] Toter Stein im Gebiet von Weiß
   *[none] Toter Stein
}{ $scoring ->
    [territory] , wird als Gefangener gezählt
   *[area] , sein Punkt zählt für die andere Seite
}
board-score-hover-seki = Seki: zählt für keine Seite
board-score-hover-neutral = Neutraler Punkt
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
board-score-hover-shift = Umschalt+Klick nur für diese Kette aus { $chain } { $chain ->
    [one] Stein
   *[other] Steinen
}
board-line-preview = Vorschau der Zugfolge
board-notice = Meldung auf dem Brett
