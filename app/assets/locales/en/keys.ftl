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
