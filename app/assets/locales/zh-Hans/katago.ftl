### The engine: its state and its errors.

# @source 6a845025886f
# @by machine
katago-query-failed = 引擎无法分析此局面：{ $error }
