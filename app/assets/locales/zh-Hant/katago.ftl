### The engine: its state and its errors.

# @source a2799b01796b
# @by machine
katago-query-failed = 引擎無法分析這個局面：{ $error }

# @source 52365276b4ba
# @by machine
katago-options-refused = { $count ->
   *[other] KataGo 拒絕了查詢選項 { $options }，分析將不帶這些選項繼續進行。
}

# @source 47c8be155b4b
# @by machine
katago-reply-lost = 引擎未能選出它的著法，這一手交給你：請替它落子。
