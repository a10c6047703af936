### The engine: its state and its errors.

# @source a2799b01796b
# @by machine
katago-query-failed = 引擎无法分析此局面：{ $error }

# @source 52365276b4ba
# @by machine
katago-options-refused = { $count ->
   *[other] KataGo 拒绝了查询选项 { $options }，分析将不带这些选项继续进行。
}

# @source 47c8be155b4b
# @by machine
katago-reply-lost = 引擎未能选出它的着法，这一手交给你：请替它落子。
