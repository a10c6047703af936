### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = Kaya
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = Helles Holz
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = Nussbaum
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = Schiefer
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = Papier
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = Nacht

## Stone themes

# @source 48643738c995
# @by machine
settings-theme-stone-flat = Flach
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = Abgegriffen
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = Glänzend
# @source b732eacce824
# @by machine
settings-theme-stone-night = Nacht

## Last-move marks

# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = Ring
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = Eckfähnchen
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = Zugnummer
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = Keine

## What a candidate marker writes in one slot

# @source 9f0e69a2d457
# @by machine
settings-board-field-none = Nichts
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = Punkteänderung
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = Änderung der Siegchance
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = Punkte
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = Siegchance
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = Besuche
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = Besuche %
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = Punkte zum besten Zug
# @source bc4557d43857
# @by machine
settings-board-field-prior = Policy-Wert
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = Rang der Engine (R1, R2, …)
# @source 9497526c3e6b
# @by machine
settings-board-field-order = Rang der Engine (0, 1, …)

## The slots of a candidate marker

# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = Zeile 1
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = Zeile 2
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = Zeile 3
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = Oben links
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = Oben rechts
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = Unten links
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = Unten rechts

## Background presets

# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = Weiß
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = Hellgrau
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = Schiefer
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = Anthrazit
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = Schwarz
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = Farbton des Themas
