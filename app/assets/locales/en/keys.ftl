## Key presets: what each one follows

settings-keys-preset-katrain = KaTrain's keys: bare letters for overlays and analysis, arrows along the line, Up and Down across the game tree.
settings-keys-preset-sabaki = Sabaki's keys: Up and Down step, Left and Right switch variations, everything else on the command key or a function key.
settings-keys-preset-cgoban = CGoban 3's keys, the KGS client's editor.
settings-keys-preset-lizzie = Lizzie's keys: Up and Down step, Left and Right switch variations, bare letters for the displays.
settings-keys-preset-lizzieyzy = LizzieYzy's keys: Lizzie's arrows, with letters of its own for the displays.
settings-keys-preset-lizgoban = LizGoban's keys: arrows step, Space pauses the analysis, Shift and a letter for the displays.
settings-keys-preset-q5go = q5Go's keys: Left and Right step, Up and Down switch variations, Insert goes back to the main branch.
settings-keys-preset-gogui = GoGui's keys: the command key with the arrows to move through the game, function keys for the engine.
settings-keys-preset-zorv = ZORV's keys: Left and Right step, Up and Down cross the game tree, Shift and a letter for the displays. Space starts and stops the analysis.
settings-keys-preset-ai-sensei = AI Sensei's keys: Left and Right step, Shift with an arrow to the mistakes and variations, Shift and a letter for the displays.

## Key names: how shortcuts name their keys and modifiers (Ctrl+Right)

key-name-left = Left
key-name-right = Right
key-name-up = Up
key-name-down = Down
key-name-escape = Esc
key-name-tab = Tab
key-name-backspace = Backspace
key-name-enter = Enter
key-name-space = Space
key-name-insert = Insert
key-name-delete = Delete
key-name-home = Home
key-name-end = End
key-name-page-up = PgUp
key-name-page-down = PgDn
key-name-ctrl = Ctrl
key-name-alt = Alt
key-name-shift = Shift
key-name-option = Option
key-name-cmd = Cmd
key-name-plus = Plus
