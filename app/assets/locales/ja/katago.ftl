### The engine: its state and its errors.

katago-query-failed = エンジンはこの局面を解析できませんでした: { $error }
