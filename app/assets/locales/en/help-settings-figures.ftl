### Scenes: help
### Help › Settings: the labels and notes of the chapter's figures, shown inside and under each
### figure and searched with the pages.

# Badge on the choice the reader has made, in a figure that shows every choice of a setting.
help-settings-yours = yours
# Label over the mistake scale's cells, which run from the mildest class at the left.
help-settings-scale-axis = Points lost →
# Line over the two sliders of the territory figure.
help-settings-territory-hint = Try the two settings on these sliders: they change only this figure, never your settings.
# Title over the board shaded as the reader's own settings shade it.
help-settings-territory-yours = Your settings
# Title over the board shaded with the sliders' values.
help-settings-territory-sliders = With the sliders
# Note under the key preset table.
help-settings-keys-table-note = Each column shows a preset's keys as it comes, without keys you changed yourself; a dash means the preset has no key for the command.
# What a screen reader calls the key preset table.
help-settings-keys-presets-table = Keys in four presets
