### The engine: its state and its errors.

# @source 6a845025886f
# @by machine
katago-query-failed = 엔진이 이 국면을 분석하지 못했습니다: { $error }
