### The engine: its state and its errors.

# @source a2799b01796b
# @by machine
katago-query-failed = 엔진이 이 국면을 분석하지 못했습니다: { $error }

# @source 52365276b4ba
# @by machine
katago-options-refused = { $count ->
   *[other] KataGo가 질의 옵션 { $options }을(를) 거부했으므로, 분석은 그 옵션 없이 계속됩니다.
}

# @source 47c8be155b4b
# @by machine
katago-reply-lost = 엔진이 수를 고르지 못해 차례가 당신에게 넘어왔습니다. 엔진의 수를 직접 두세요.
