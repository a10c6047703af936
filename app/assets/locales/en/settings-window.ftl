## The Settings window's frame and tab strip, its Shortcuts tab and the Keyboard Shortcuts window.

settings-title = Settings
settings-tab-general = General
settings-tab-analysis = Analysis
settings-tab-theme = Theme
settings-tab-display = Display
settings-tab-keys = Shortcuts
settings-tab-later = This tab comes in a later version of Moriv.AI.
settings-persist-withheld = The settings file on disk could not be read and is being left untouched. Changes apply for this session only.

settings-keys-preset-label = Preset
settings-keys-reset-all = Reset all
    .tooltip = Drop every change and use the preset as shipped
settings-keys-search-hint = Type to search shortcuts
settings-keys-search-tooltip = Words from a command's name, menu or keys; keys in quotes ("Ctrl+S") for exactly those keys; type @source:user to list only the shortcuts you changed
settings-keys-hint = Double-click a row to record its keys; right-click for more.
settings-keys-column-command = Command
settings-keys-column-keybinding = Shortcut
settings-keys-column-menu = Menu
settings-keys-column-source = Source
settings-keys-source-preset = Preset
settings-keys-source-user = User
settings-keys-no-match = No shortcuts match
settings-keys-escape = Esc does one thing at a time, the nearest first: it closes an open menu or answers a question with Cancel, leaves a text box, drops a drag on the board, closes the window on top, calls off a split, dismisses the newest error in the window's corner, puts down a tool other than Play, or leaves Focus Mode. Only when none of these is left does it run { $command }.
settings-keys-change = Change Shortcut…
settings-keys-add = Add Shortcut…
settings-keys-remove = Remove Shortcut
settings-keys-reset = Reset Shortcut
settings-keys-copy-id = Copy Command ID
settings-keys-show-same = Show Same Shortcuts
settings-keys-record-instructions = Press the desired key combination, then Enter.
settings-keys-waiting = Waiting for keys…
settings-keys-conflict = Already bound to { $names }; accepting takes the keys from it.
settings-keys-record-hint = Enter accepts · Esc cancels
settings-keys-accept = Accept
settings-keys-cancel = Cancel

menu-shortcuts-title = Keyboard Shortcuts
menu-shortcuts-subtitle = Every shortcut in force, by menu.
menu-shortcuts-customize = Customize…
menu-shortcuts-customize-hint = Change these shortcuts in Settings › Shortcuts
menu-shortcuts-escape = Esc first closes what is nearest: an open menu, a question, a text box, a drag on the board, the window on top, a split, the newest error, a tool other than Play, Focus Mode. Only when none of these is left does it run { $command }.
