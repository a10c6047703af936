### The engine: its state and its errors.

katago-query-failed = Die Engine konnte diese Stellung nicht analysieren: { $error }
