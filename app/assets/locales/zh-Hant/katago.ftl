### The engine: its state and its errors.

katago-query-failed = 引擎無法分析這個局面：{ $error }
