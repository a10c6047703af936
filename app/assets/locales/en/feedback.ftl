### What became of a problem report or a suggestion that was sent.

# $kind: "bug" or "suggestion".
files-feedback-sent = { $kind ->
        [suggestion] Suggestion sent
       *[bug] Bug report sent
    }
# $kind: "bug" or "suggestion"; $reason: "no-client" (this build cannot send reports) or
# "dropped" (the report service did not take it).
files-feedback-not-sent = { $kind ->
        [suggestion] The suggestion was not sent: { $reason }
       *[bug] The bug report was not sent: { $reason }
    }
