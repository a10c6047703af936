### The engine: its state and its errors.

# @source a2799b01796b
# @by machine
katago-query-failed = エンジンはこの局面を解析できませんでした: { $error }

# @source 52365276b4ba
# @by machine
katago-options-refused = { $count ->
   *[other] KataGo が問い合わせの設定 { $options } を拒否したため、解析はその設定なしで続きます。
}

# @source 47c8be155b4b
# @by machine
katago-reply-lost = エンジンが着手を選べなかったため、手番はあなたに任されます。エンジンの手を自分で打ってください。
