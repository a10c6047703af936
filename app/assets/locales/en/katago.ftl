### The engine: its state and its errors.

# The engine refused to analyse the position shown; the error is the engine's own words.
katago-query-failed = The engine could not analyse this position: { $error }

