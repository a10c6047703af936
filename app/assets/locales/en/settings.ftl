### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

settings-theme-board-kaya = Kaya
settings-theme-board-light-wood = Light wood
settings-theme-board-walnut = Walnut
settings-theme-board-slate = Slate
settings-theme-board-paper = Paper
settings-theme-board-night = Night

## Stone themes

settings-theme-stone-flat = Flat
settings-theme-stone-worn = Worn
settings-theme-stone-glossy = Glossy
settings-theme-stone-night = Night

## Last-move marks

settings-theme-last-move-ring = Ring
settings-theme-last-move-corner-flag = Corner flag
settings-theme-last-move-number = Move number
settings-theme-last-move-none = None

## What a candidate marker writes in one slot

settings-board-field-none = None
settings-board-field-score-delta = Score delta
settings-board-field-winrate-delta = Win rate delta
settings-board-field-score = Score
settings-board-field-winrate = Win rate
settings-board-field-visits = Visits
settings-board-field-visit-share = Visit %
settings-board-field-behind-best = Score vs best
settings-board-field-prior = Policy prior
settings-board-field-rank = Engine rank (R1, R2, …)
settings-board-field-order = Engine rank (0, 1, …)

## The slots of a candidate marker

settings-board-slot-line-1 = Line 1
settings-board-slot-line-2 = Line 2
settings-board-slot-line-3 = Line 3
settings-board-slot-top-left = Top Left
settings-board-slot-top-right = Top Right
settings-board-slot-bottom-left = Bottom Left
settings-board-slot-bottom-right = Bottom Right

## Background presets

settings-background-preset-white = White
settings-background-preset-light-gray = Light gray
settings-background-preset-slate = Slate
settings-background-preset-charcoal = Charcoal
settings-background-preset-black = Black
settings-background-preset-theme-shade = Theme shade
