### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

settings-theme-board-kaya = Kaya
settings-theme-board-light-wood = Helles Holz
settings-theme-board-walnut = Nussbaum
settings-theme-board-slate = Schiefer
settings-theme-board-paper = Papier
settings-theme-board-night = Nacht

## Stone themes

settings-theme-stone-flat = Flach
settings-theme-stone-worn = Abgegriffen
settings-theme-stone-glossy = Glänzend
settings-theme-stone-night = Nacht

## Last-move marks

settings-theme-last-move-ring = Ring
settings-theme-last-move-corner-flag = Eckfähnchen
settings-theme-last-move-number = Zugnummer
settings-theme-last-move-none = Keine

## What a candidate marker writes in one slot

settings-board-field-none = Nichts
settings-board-field-score-delta = Punkteänderung
settings-board-field-winrate-delta = Änderung der Siegchance
settings-board-field-score = Punkte
settings-board-field-winrate = Siegchance
settings-board-field-visits = Besuche
settings-board-field-visit-share = Besuche %
settings-board-field-behind-best = Punkte zum besten Zug
settings-board-field-prior = Policy-Wert
settings-board-field-rank = Rang der Engine (R1, R2, …)
settings-board-field-order = Rang der Engine (0, 1, …)

## The slots of a candidate marker

settings-board-slot-line-1 = Zeile 1
settings-board-slot-line-2 = Zeile 2
settings-board-slot-line-3 = Zeile 3
settings-board-slot-top-left = Oben links
settings-board-slot-top-right = Oben rechts
settings-board-slot-bottom-left = Unten links
settings-board-slot-bottom-right = Unten rechts

## Background presets

settings-background-preset-white = Weiß
settings-background-preset-light-gray = Hellgrau
settings-background-preset-slate = Schiefer
settings-background-preset-charcoal = Anthrazit
settings-background-preset-black = Schwarz
settings-background-preset-theme-shade = Farbton des Themas
