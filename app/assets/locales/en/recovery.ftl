### Recovery copies: the question at start-up that brings back a game lost to a crash.

files-recovery-title = Restore unsaved game?
# $name: the game's name ("game.sgf", "Untitled"); $ago: how long ago the copy was made.
files-recovery-prompt = Moriv.AI closed without saving { $name }. A copy made { $ago } ago holds its unsaved edits and analysis.
files-recovery-restore = Restore
files-recovery-discard = Discard
# $error: why the copy could not be read.
files-recovery-failed = Could not restore the unsaved game: { $error }
# A copy of the open game could not be written (a full disk); said once until one is written
# again. $error: why, in the system's words.
files-recovery-not-written = Moriv.AI could not write the recovery copy of this game ({ $error }); if the program stopped now, your unsaved changes would be lost. Save the game to keep them.

## Replacing the open game with a restored one

files-replace-title = Replace this game?
files-replace-replace = Replace
files-replace-cancel = Cancel
files-replace-recovery-prompt = Restoring replaces it with the recovered game.
files-replace-recovery-canceled = Restore canceled; the game is unchanged
