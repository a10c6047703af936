### A problem report or suggestion on its way to the makers.

# $kind: "bug" or "suggestion"; $error: why the service did not take it.
files-feedback-not-delivered = { $kind ->
        [suggestion] The suggestion did not arrive, and your text is kept: { $error }
       *[bug] The bug report did not arrive, and your text is kept: { $error }
    }
