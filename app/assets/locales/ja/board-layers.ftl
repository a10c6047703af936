# @source a408298b0cb9
# @by machine
board-pass-notice = { $player ->
    [black] 黒がパスしました
   *[white] 白がパスしました
}
# @source 631ead56ea30
# @by machine
board-score-hover-territory = { $owner ->
    [black] 黒の地
   *[white] 白の地
}
# @source c0a0fb92894f
# @by machine
board-score-hover-dead = { $owner ->
    [black] 黒の地にある死に石
    [white] 白の地にある死に石
   *[none] 死に石
}{ $scoring ->
    [territory] 、アゲハマとして数えます
   *[area] 、この点は相手の地として数えます
}
# @source 6c792b4683e6
# @by machine
board-score-hover-seki = セキ: どちらの地にもなりません
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = ダメ
# @source 1840663c0284
# @by machine
board-score-hover-click = { $kill ->
    [yes] クリックで石 { $stones } 個を死に石にします
   *[no] クリックで石 { $stones } 個を生き返らせます
}
# @source 7851516c2738
# @by machine
board-score-hover-shift = Shift+クリックで、このつながった石 { $chain } 個だけを対象にします
# @source 90e3e177a79c
# @by machine
board-line-preview = 読み筋のプレビュー
# @source ea432fc8b769
# @by machine
board-notice = 碁盤のお知らせ
