board-pass-notice = { $player ->
    [black] 黑方停一手
   *[white] 白方停一手
}
board-score-hover-territory = { $owner ->
    [black] 黑方的地
   *[white] 白方的地
}
board-score-hover-dead = { $owner ->
    [black] 黑方地中的死子
    [white] 白方地中的死子
   *[none] 死子
}{ $scoring ->
    [territory] ，计为提子
   *[area] ，该点计入对方
}
board-score-hover-seki = 双活：不计入任何一方
board-score-hover-neutral = 单官
board-score-hover-click = { $kill ->
    [yes] 点击将这 { $stones } 颗棋子标为死子
   *[no] 点击将这 { $stones } 颗棋子恢复为活子
}
board-score-hover-shift = 按住 Shift 点击：只处理这一串 { $chain } 颗棋子
board-line-preview = 预览的变化
board-notice = 棋盘通知
