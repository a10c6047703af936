# The program's own file dialog, used where the desktop offers none.
files-dialog-open-title = Open
files-dialog-save-title = Save
files-dialog-save-as-title = Save As
files-dialog-save-without-analysis-title = Save Without Analysis
files-dialog-up = Up
files-dialog-folder = Folder
files-dialog-entries = Files
files-dialog-name = Name
files-dialog-type = Type
files-dialog-open = Open
files-dialog-save = Save
files-dialog-cancel = Cancel
files-dialog-replace-title = Replace file?
files-dialog-replace-text = { $name } already exists. Replace it?
files-dialog-replace = Replace
files-dialog-no-runtime = The file cannot be written: the background tasks are not running.

# The find bar.
files-find-bar = Find bar
files-find-hint = Find in comments, names, moves
files-find-position = { $at }/{ $total }
files-find-none = No matches
files-find-previous = Previous match (Shift+Enter)
files-find-next = Next match (Enter)
files-find-close = Close (Esc)
