### The engine: its state and its errors.

# @source 6a845025886f
# @by machine
katago-query-failed = エンジンはこの局面を解析できませんでした: { $error }
