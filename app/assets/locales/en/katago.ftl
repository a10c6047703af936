### The engine: its state and its errors.

# The engine refused to analyse the position shown; the error is the engine's own words.
katago-query-failed = The engine could not analyze this position: { $error }

# KataGo refused queries for per-query options of the user's; the queries went again without them. $options: the options' keys, joined by commas; $count: how many.
katago-options-refused = { $count ->
    [one] KataGo refused the query option { $options }, so the analysis goes on without it.
   *[other] KataGo refused the query options { $options }, so the analysis goes on without them.
}
