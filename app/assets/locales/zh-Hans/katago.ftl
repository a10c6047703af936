### The engine: its state and its errors.

katago-query-failed = 引擎无法分析此局面：{ $error }
