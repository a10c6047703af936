### The engine: its state and its errors.

# @source 6a845025886f
# @by machine
katago-query-failed = 引擎無法分析這個局面：{ $error }
