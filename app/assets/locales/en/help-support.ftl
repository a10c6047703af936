### Scenes: help
### Help › Help and feedback: keyboard shortcuts, screen readers, feedback, translation and
### the application's log.
###
### Placeables: a name of a command, control, window or setting arrives already styled as a
### label, and a key as a key cap, exactly as the window shows them.

## Keyboard shortcuts

# The lead, under the page title.
help-support-keys-lead = Many commands have a key. The keys come from a preset, and you can change any of them or give a key to a command that has none.
help-support-keys-presets-heading = Presets
# $first: the preset Moriv.AI starts on; $path: where the preset is chosen.
help-support-keys-presets = A preset is a whole set of keys modelled on another Go program, so that its players find the keys they know. Moriv.AI starts on { $first }; choose another in { $path }. A key you changed yourself stays changed whichever preset you choose.
help-support-keys-compare = The example shows the same commands in three presets at a time; choose a menu along its top. The first column, lit, is the preset in use; click another preset's name to bring it in beside it.
help-support-keys-window-heading = The Keyboard Shortcuts window
# $key: the key or menu row that opens the window; $customize: its button to the settings.
help-support-keys-window = Press { $key } to see every key in force, grouped by menu, in a window that can stay open beside your work. { $customize } leads to the settings where the keys are changed.
help-support-keys-typing-heading = Keys while you type
help-support-keys-typing = While a text box has the keyboard (a comment, a search, a player's name), a key goes to the box, and only some keys still reach the commands:
# $mac: yes on a Mac.
help-support-keys-typing-chords = { $mac ->
    [yes] Keys held with Cmd, Ctrl or Option, except the keys a text box moves and deletes with: the arrows, Home, End, Page Up, Page Down, Backspace, Delete and Space.
   *[no] Keys held with Ctrl or Alt, except the keys a text box moves and deletes with: the arrows, Home, End, Page Up, Page Down, Backspace, Delete and Space.
}
help-support-keys-typing-fkeys = The function keys F1 to F12. Esc leaves the box and does nothing else, so stopping the analysis takes a second Esc.
help-support-keys-typing-rest = Everything else types into the box: letters, digits, Space, the arrows and brackets, with or without Shift. Click the board or press Esc to give the keys back to the commands.
help-support-keys-typing-menus = While a menu is open, it takes the arrows, Enter and Esc itself; keys held with Ctrl still run their commands.
help-support-keys-typing-window = While a floating window such as Settings has the keyboard, or the pointer is over it, the same rules hold: the keys above reach the commands and the rest stay with the window.
help-support-keys-controls-heading = Moving through a window by keys
# $tab, $shift_tab: the two keys as key caps.
help-support-keys-controls = { $tab } takes the keyboard to the next button, box, list or tab of the window that has it, and { $shift_tab } to the one before; from the last one { $tab } goes round to the first, and it never leaves the window. The control with the keyboard has a frame in the accent color, and a screen reader reads it as it is reached.
help-support-keys-controls-use = Space or Enter presses the control with the keyboard, the arrows move within a list or from tab to tab, and Esc takes the keyboard off it. In the main window, { $tab } goes to the controls of the area you last clicked or reached with { $f6 }.
# $f6, $shift_f6, $tab: the keys as key caps.
help-support-keys-controls-areas = { $f6 } takes the keyboard to the next area of the main window (the Board, the Moves, the Candidates and the others, in the order the layout shows them from left to right) and { $shift_f6 } to the one before; from the last area { $f6 } goes round to the first. While notices are shown, they come between the last area and the first: the keyboard goes to the newest notice's first button, and { $tab } goes between the notices' buttons. A screen reader says the name of the area reached, such as "Moves area". No control of the area has the keyboard yet, so the keys still run their commands; { $tab } then goes to its controls.
# $tab: the Tab key as a key cap.
help-support-keys-controls-lists = A list in an area, such as the Moves table or the Candidates table, is one stop for { $tab }: it arrives on the current move (in the Candidates, on the engine's first choice), Up and Down move from row to row, Space or Enter goes to the move of the row, and the next { $tab } leaves the list. The headings are not a stop.
# $keys: the key or keys (F6, Shift+F6) that a command of your own keys takes.
help-support-keys-controls-areas-taken = Your keys give { $keys } a command, so that key runs the command rather than moving between areas.
# $back, $forward: the keys or menu rows that step through the game.
help-support-keys-controls-commands = While no control has the keyboard, every key runs its command as ever: { $back } and { $forward } step through the game. While one has it, the arrows, Space and Enter are that control's; Esc gives them back to the commands.
help-support-keys-menus-heading = The menus from the keyboard
# $mac: yes on a Mac.
help-support-keys-menus = { $mac ->
    [yes] The menus are in the window's own bar, and on a Mac they have no access letters: open one with the pointer. In an open menu Up and Down move from row to row, Left and Right go to the menu beside it (Right on a row that opens a submenu opens it, Left closes it again), Enter runs the row and Esc closes the menu. Focus Mode hides the menu bar.
   *[no] Hold Alt to underline one letter in each menu title; Alt with that letter opens the menu. Alt pressed and released alone, or F10, opens the first menu. In an open menu Up and Down move from row to row, Left and Right go to the menu beside it (Right on a row that opens a submenu opens it, Left closes it again), Enter runs the row and Esc closes the menu. A key held with Alt that is already bound to a command, such as Alt+G, stays that command. Focus Mode hides the menu bar, and these keys go with it.
}
help-support-keys-esc-heading = What Esc does
# $esc: the Esc key.
help-support-keys-esc = { $esc } does one thing at a time, the nearest first:
help-support-keys-esc-menu = It closes an open menu, list or popover, or answers a question such as "Replace this game?" with Cancel.
help-support-keys-esc-box = It leaves the text box you are typing in.
help-support-keys-esc-drag = It drops a drag on the board, such as a region being drawn.
help-support-keys-esc-window = It closes the window on top, such as Settings or Keyboard Shortcuts.
help-support-keys-esc-mode = It dismisses the newest error in the window's corner, puts down a tool other than Play, or gives back a maximized area or leaves Focus Mode, in that order.
# $command: the command bound to Esc alone.
help-support-keys-esc-command = Only when none of the above applies does Esc run its own command, { $command }.
help-support-keys-esc-enter = A question comes up with the keyboard on its filled button, such as Save: the one that loses nothing. Enter chooses it; Tab moves the keyboard to another button first, and Enter or Space then chooses that one.
help-support-keys-all-heading = Every command and its keys
# $path: where the keys are changed.
help-support-keys-all = Every command, grouped as the menus group them, with your own keys. A dash means the command has no key; give it one in { $path }.


## Reporting a bug

# $bug, $idea: the two Help menu commands.
help-support-feedback-lead = { $bug } and { $idea }, in the Help menu, send a note straight to the people who make Moriv.AI.
help-support-feedback-figure = The example is a copy of the window, to show what it asks. Nothing typed into the copy is sent.
help-support-feedback-bug-heading = Reporting a bug
# $bug: the Report a Bug command.
help-support-feedback-bug-open = Choose { $bug } in the Help menu.
help-support-feedback-bug-describe = Say what you did, what you expected and what happened instead. The steps that make it happen again are the most useful part.
# $include: the window's checkbox for the game.
help-support-feedback-bug-game = If the bug concerns the game on screen, tick { $include }: the game then goes with the report as an SGF file, with its analysis.
# $send: the window's button.
help-support-feedback-bug-send = Choose { $send }. The window thanks you once the report has gone.
# $idea: the Make a Suggestion command.
help-support-feedback-idea = { $idea } opens the same window for ideas, wishes and anything else you want to tell the developers, without the game checkbox.
help-support-feedback-sent-heading = What is sent
help-support-feedback-sent-words = Your words
help-support-feedback-sent-words-text = What you typed, with your home folder written as "~" wherever the text names it.
help-support-feedback-sent-game = The game
help-support-feedback-sent-game-text = Only with a bug report, and only when the box is ticked. It is used to find and fix the bug, and is not shared.
help-support-feedback-sent-computer = This computer
help-support-feedback-sent-computer-text = The operating system, the processor and graphics cards, and the KataGo build and network in use, the network by its file name alone. No folder is named.
help-support-feedback-tip = When a report cannot be sent, the window keeps what you wrote so that you can send it again. It keeps the unsent text while the window is closed, too, until Moriv.AI quits.
help-support-feedback-auto-heading = What is sent automatically
# $path: the Settings tab with the checkbox.
help-support-feedback-auto = When Moriv.AI crashes, or an engine fails to set up, it can send the developers a report by itself. The welcome screen at the first launch asks, with the box ticked unless you untick it, and nothing is sent before that choice is saved. { $path } turns it on or off at any time, at once. A report or suggestion you send yourself goes whatever this setting says.
help-support-feedback-auto-error = What went wrong
help-support-feedback-auto-error-text = For a crash: where in Moriv.AI's code it happened, and the names of the program files that were loaded, without their folders. For an engine that failed to set up: the error and KataGo's last lines of output, with your home folder written as "~" and every other path to a file or folder written as "<path>".
help-support-feedback-auto-computer = This computer
help-support-feedback-auto-computer-text = The operating system, the processor and graphics cards, and the KataGo build and network in use, the network by its file name alone.
help-support-feedback-auto-never = Never sent
help-support-feedback-auto-never-text = Your games, your name, the computer's name, its network address and your folders.
# $statistics: the checkbox beside it.
help-support-feedback-statistics = { $statistics }, beside that checkbox, is your answer about anonymous counts of how Moriv.AI is used. This version sends no such counts.
help-support-feedback-caution = A build of Moriv.AI made without a report address, such as one built from its source code, sends no reports at all: it says that the report was not sent, and keeps what you wrote.

## Helping translate

# $translate: the Help Translate command.
help-support-translate-lead = { $translate }, in the Help menu, lets you translate Moriv.AI into your language or improve a translation, and shows each change in the window at once.
help-support-translate-figure = The example is a copy of the window with its parts numbered; the messages in it are Moriv.AI's own.
help-support-translate-part-top = Language, Show and Search
help-support-translate-part-top-text = The language you translate into; which messages the list shows, such as only the missing ones; and a search through ids, English and translations.
help-support-translate-part-counts = Counts
help-support-translate-part-counts-text = How many messages there are, how many lack a translation, how many you edited, and how many of those are not sent yet.
help-support-translate-part-list = Messages
help-support-translate-part-list-text = Each message's id, its English and its translation. A dot marks your edit, an orange dot an edit whose English has changed since. Click a row to edit it.
help-support-translate-part-editor = Editor
help-support-translate-part-editor-text = The message's id, the file it belongs to and where the interface shows it, a note for the translator, the English, and the box for your translation.
help-support-translate-part-foot = Name, contact and the edit file
help-support-translate-part-foot-text = Who you are, if you want the credit, then the file that holds your edits, and Submit….
help-support-translate-steps-heading = Translating a message
help-support-translate-step-open = Open the window. It starts on the language the interface is in.
# $show: the label before the filter; $missing: the filter's choice.
help-support-translate-step-find = Choose { $missing } under { $show } for the messages without a translation, or search for words you see on screen.
help-support-translate-step-edit = Click a message, read the note on where the interface shows it, and type the translation.
# $save: the editor's button.
help-support-translate-step-save = Choose { $save }. Everything on screen in that language uses the translation at once.
help-support-translate-placeholders = A translation has to carry every placeholder the English has, the names in braces such as { "{ $count }" }, because Moriv.AI fills them in with a number, a key or a name. The editor reports a placeholder that is missing or that the English does not have, and Save waits until the placeholders are right.
help-support-translate-edits-heading = Your edits
help-support-translate-folder-text = Your edits are kept on this computer, one file per language, in a translations folder beside the settings. The button opens that folder.
help-support-translate-reload-text = Reads the folder again, for a file changed outside Moriv.AI.
help-support-translate-reset-text = Deletes every edit of the language, after asking. Moriv.AI's own translation comes back.
help-support-translate-submit-text = Sends the edits not sent yet to the developers, after asking. Only the translations, the version of Moriv.AI, and the name and contact you gave are sent.
help-support-translate-new-text = The last choice of the Language list: starts a language Moriv.AI does not have yet, by its code, such as "ko" or "pt-BR".
# $path: the Settings tab with the interface language.
help-support-translate-tip = To see your translation where it belongs, choose its language for the interface in { $path }.

## The log

# The lead, under the page title. $path: where the Logs window is.
help-support-logs-lead = { $path } shows what Moriv.AI has noted while it runs: the problems it met reading and saving files, updating, and so on.
help-support-logs-figure = Each line has its time in UTC, its level and its message. Rest the pointer on a message to see which part of Moriv.AI wrote it.
# Term: the level column.
help-support-logs-level = Level
help-support-logs-level-text = ERROR in red for what failed, WARN in orange for what went wrong but was worked around, INFO in green for what was done.
help-support-logs-copy-text = Copies the whole log as text, to paste into a bug report.
help-support-logs-clear-text = Empties the window.
# $count: the most lines the log keeps.
help-support-logs-keeps = The log holds the last { $count } lines of this run of Moriv.AI and is not saved. The same lines go to the standard error output, for anyone who starts Moriv.AI from a terminal.
# $variable: the environment variable the log level is read from.
help-support-logs-level-detail = Unless you ask for more, only errors are noted. Starting Moriv.AI with the environment variable { $variable } set to warn or info notes more, as the developers may ask you to do.
# $path: where the Engine & Model window is.
help-support-logs-engine = What KataGo itself prints is not in this log but on the Logs tab of { $path }.

## Using a screen reader

# The lead, under the page title.
help-support-access-lead = Moriv.AI can be used with a screen reader. On the Linux desktop it is read by Orca, or by any other screen reader that uses the desktop's accessibility bus: turn the screen reader on in the desktop's accessibility settings, and Moriv.AI shows itself to it.
# $board, $comment: the names of two areas as the screen reader says them.
help-support-access-names = Every button, box and list has a name, and each area of the window is a pane named after the panel it holds, such as { $board } or { $comment }. Moriv.AI has no key of its own for going from one area to the next: the screen reader's own keys for exploring a window move through it, and the pane's name tells you which area you are in.
help-support-access-board-heading = The board
# $grid: the board's own name.
help-support-access-board = The board is a table named { $grid } that states the board's size and whose turn it is. It has one row per line of the board and one cell per point, and a cell reads the point's coordinate, the stone on it and its mark, if any.
help-support-access-board-play = Pressing a point through the screen reader acts as a click on it with the tool in hand: with the Play tool it plays a move there.
help-support-access-steps-heading = Stepping through a game
# $back, $forward: the keys or menu rows that step.
help-support-access-steps = Whenever the board steps to another position, with { $back } and { $forward } or in any other way, the screen reader announces the move that reached it and who played it, the stones it took, the engine's judgement of the move once the engine has read it, and how many variations follow where the game branches. Guess mode and a game against the engine are announced as they start and end, and each guess once it is scored, as the guess line over the candidates shows it; while you guess or play, the engine's judgement is left out.
help-support-access-typing-heading = Typing into a box
help-support-access-typing = The screen reader can also write into the text boxes: setting a box's whole text, or inserting or deleting characters in it, goes in as if typed there. A box the keyboard was not in takes the keyboard for the edit and lets it go after, so a box that keeps its text when you leave it, such as the comment's title, keeps it. It can copy characters of a box to the clipboard, cut them out, or paste the clipboard's text in at a place, on the same clipboard as Moriv.AI's own Copy and Paste. A box that only shows a text to copy takes no typing, cutting or pasting: the screen reader reads its text out. A password box reads as one dot for each character typed, and its characters cannot be copied or cut through the screen reader.
help-support-access-tables-heading = Tables
help-support-access-tables = The moves of the Candidates panel and the list of the Moves panel are tables: read along a row to hear each figure under its column heading.
help-support-access-notices-heading = Warnings and errors
help-support-access-notices = A warning or an error that shows up as a notice can be read where it stands, and the engine status icon at the right end of the menu bar carries the engine's status as its caption.
