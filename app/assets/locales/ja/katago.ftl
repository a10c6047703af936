### The engine: its state and its errors.

# @source a2799b01796b
# @by machine
katago-query-failed = エンジンはこの局面を解析できませんでした: { $error }

# @source 52365276b4ba
# @by machine
katago-options-refused = { $count ->
   *[other] KataGo が問い合わせの設定 { $options } を拒否したため、解析はその設定なしで続きます。
}
