### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

settings-theme-board-kaya = Kaya
settings-theme-board-light-wood = Madera clara
settings-theme-board-walnut = Nogal
settings-theme-board-slate = Pizarra
settings-theme-board-paper = Papel
settings-theme-board-night = Noche

## Stone themes

settings-theme-stone-flat = Planas
settings-theme-stone-worn = Gastadas
settings-theme-stone-glossy = Brillantes
settings-theme-stone-night = Noche

## Last-move marks

settings-theme-last-move-ring = Anillo
settings-theme-last-move-corner-flag = Banderín de esquina
settings-theme-last-move-number = Número de jugada
settings-theme-last-move-none = Ninguna

## What a candidate marker writes in one slot

settings-board-field-none = Nada
settings-board-field-score-delta = Cambio de puntuación
settings-board-field-winrate-delta = Cambio de probabilidad de ganar
settings-board-field-score = Puntuación
settings-board-field-winrate = Probabilidad de ganar
settings-board-field-visits = Visitas
settings-board-field-visit-share = % de visitas
settings-board-field-behind-best = Puntos frente a la mejor
settings-board-field-prior = Política
settings-board-field-rank = Orden del motor (R1, R2, …)
settings-board-field-order = Orden del motor (0, 1, …)

## The slots of a candidate marker

settings-board-slot-line-1 = Línea 1
settings-board-slot-line-2 = Línea 2
settings-board-slot-line-3 = Línea 3
settings-board-slot-top-left = Arriba a la izquierda
settings-board-slot-top-right = Arriba a la derecha
settings-board-slot-bottom-left = Abajo a la izquierda
settings-board-slot-bottom-right = Abajo a la derecha

## Background presets

settings-background-preset-white = Blanco
settings-background-preset-light-gray = Gris claro
settings-background-preset-slate = Pizarra
settings-background-preset-charcoal = Carbón
settings-background-preset-black = Negro
settings-background-preset-theme-shade = Tono del tema
