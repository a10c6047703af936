### The engine: its state and its errors.

# @source 6a845025886f
# @by machine
katago-query-failed = Die Engine konnte diese Stellung nicht analysieren: { $error }
