### Scenes: help
### Help › Help and feedback: the captions and labels of the chapter's examples, shown under
### and inside each figure and searched with the pages.
###
### Placeables: $key is a key already written for your platform and your own key bindings;
### $command is the command's name as the menus show it.

## Keys while you type

# The sentence typed into the Comment box of the example.
help-support-fig-typing-text = Black should have played the keima.
# Heading of the list of commands that ran while the box had the keyboard.
help-support-fig-typing-ran = Commands run
# Caption of the step in which a plain letter key goes into the box.
help-support-fig-typing-letter = In a text box, { $key } goes to the box instead of running { $command }.
# Caption of the step in which a key held with Ctrl, Alt or Cmd runs its command.
help-support-fig-typing-chord = A key held with a modifier still works: { $key } runs { $command }.
# Caption of the step in which a function key runs its command.
help-support-fig-typing-fkey = So do the function keys: { $key } runs { $command }.
# Caption of the step in which Esc gives the keys back to the commands.
help-support-fig-typing-esc = Esc leaves the box. Now { $key } runs { $command } again.

## Key presets side by side

# Under the name of the preset in use, over its column.
help-support-fig-in-use = in use

## The Logs window

# Caption under the copy of the Logs window.
help-support-fig-logs = A copy of the Logs window with a few lines of a morning's session; Clear empties the copy only.
# Button of the copy, after Clear, that brings its sample lines back.
help-support-fig-logs-again = Show the sample lines again

## The translation window

# Caption under the copy of the translation window.
help-support-fig-translate = A working copy of the translation window over six of Moriv.AI's own messages: what you save or revert here stays in the copy.
