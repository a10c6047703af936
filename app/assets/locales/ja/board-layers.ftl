board-pass-notice = { $player ->
    [black] 黒がパスしました
   *[white] 白がパスしました
}
board-score-hover-territory = { $owner ->
    [black] 黒の地
   *[white] 白の地
}
board-score-hover-dead = { $owner ->
    [black] 黒の地にある死に石
    [white] 白の地にある死に石
   *[none] 死に石
}{ $scoring ->
    [territory] 、アゲハマとして数えます
   *[area] 、この点は相手の地として数えます
}
board-score-hover-seki = セキ: どちらの地にもなりません
board-score-hover-neutral = ダメ
board-score-hover-click = { $kill ->
    [yes] クリックで石 { $stones } 個を死に石にします
   *[no] クリックで石 { $stones } 個を生き返らせます
}
board-score-hover-shift = Shift+クリックで、このつながった石 { $chain } 個だけを対象にします
board-line-preview = 読み筋のプレビュー
board-notice = 碁盤のお知らせ
