# @source a408298b0cb9
# @by machine
board-pass-notice = { $player ->
    [black] 黑方停一手
   *[white] 白方停一手
}
# @source 631ead56ea30
# @by machine
board-score-hover-territory = { $owner ->
    [black] 黑方的地
   *[white] 白方的地
}
# @source c0a0fb92894f
# @by machine
board-score-hover-dead = { $owner ->
    [black] 黑方地中的死子
    [white] 白方地中的死子
   *[none] 死子
}{ $scoring ->
    [territory] ，计为提子
   *[area] ，该点计入对方
}
# @source 6c792b4683e6
# @by machine
board-score-hover-seki = 双活：不计入任何一方
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = 单官
# @source 1840663c0284
# @by machine
board-score-hover-click = { $kill ->
    [yes] 点击将这 { $stones } 颗棋子标为死子
   *[no] 点击将这 { $stones } 颗棋子恢复为活子
}
# @source 7851516c2738
# @by machine
board-score-hover-shift = 按住 Shift 点击：只处理这一串 { $chain } 颗棋子
# @source 90e3e177a79c
# @by machine
board-line-preview = 预览的变化
# @source ea432fc8b769
# @by machine
board-notice = 棋盘通知
