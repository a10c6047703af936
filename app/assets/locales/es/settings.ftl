### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = Kaya
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = Madera clara
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = Nogal
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = Pizarra
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = Papel
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = Noche

## Stone themes

# @source 48643738c995
# @by machine
settings-theme-stone-flat = Planas
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = Gastadas
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = Brillantes
# @source b732eacce824
# @by machine
settings-theme-stone-night = Noche

## Last-move marks

# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = Anillo
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = Banderín de esquina
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = Número de jugada
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = Ninguna

## What a candidate marker writes in one slot

# @source 9f0e69a2d457
# @by machine
settings-board-field-none = Nada
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = Cambio de puntuación
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = Cambio de probabilidad de ganar
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = Puntuación
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = Probabilidad de ganar
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = Visitas
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = % de visitas
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = Puntos frente a la mejor
# @source bc4557d43857
# @by machine
settings-board-field-prior = Política
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = Orden del motor (R1, R2, …)
# @source 9497526c3e6b
# @by machine
settings-board-field-order = Orden del motor (0, 1, …)

## The slots of a candidate marker

# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = Línea 1
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = Línea 2
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = Línea 3
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = Arriba a la izquierda
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = Arriba a la derecha
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = Abajo a la izquierda
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = Abajo a la derecha

## Background presets

# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = Blanco
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = Gris claro
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = Pizarra
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = Carbón
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = Negro
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = Tono del tema
