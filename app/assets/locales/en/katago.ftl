### The engine: its state and its errors.

# The engine refused to analyse the position shown; the error is the engine's own words.
katago-query-failed = The engine could not analyze this position: { $error }

# KataGo refused queries for per-query options of the user's; the queries went again without them. $options: the options' keys, joined by commas; $count: how many.
katago-options-refused = { $count ->
    [one] KataGo refused the query option { $options }, so the analysis goes on without it.
   *[other] KataGo refused the query options { $options }, so the analysis goes on without them.
}

# Said in a game against the engine when the engine could not choose its move: it stopped or
# stopped answering during its search and could not search again, or it refused the position.
katago-reply-lost = The engine could not choose its move, so the turn is left to you: play its move yourself.
