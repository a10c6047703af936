### The Report a Bug and Make a Suggestion windows.

files-feedback-bug-title = Report a Bug
files-feedback-bug-intro = Tell us what happened and what you expected instead.
files-feedback-bug-question = What went wrong?
files-feedback-suggestion-title = Make a Suggestion
files-feedback-suggestion-intro = Ideas for Moriv.AI are welcome, small or large.
files-feedback-suggestion-question = What would you like to see?
files-feedback-include-game = Attach the open game
files-feedback-include-game-note = The game goes as an SGF file, with its analysis.
files-feedback-system-note = Your computer's system, graphics card and engine are sent along; home folders are written as "~".
files-feedback-send = Send
# $kind: "bug" or "suggestion".
files-feedback-thanks = { $kind ->
        [suggestion] Thank you: your suggestion has arrived.
       *[bug] Thank you: your bug report has arrived.
    }
files-feedback-close = Close
