# @source a408298b0cb9
# @by machine
board-pass-notice = { $player ->
    [black] 黑方虛手
   *[white] 白方虛手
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
    [black] 黑方地內的死子
    [white] 白方地內的死子
   *[none] 死子
}{ $scoring ->
    [territory] ，算作提子
   *[area] ，該點歸對方計算
}
# @source 6c792b4683e6
# @by machine
board-score-hover-seki = 雙活：不歸任何一方
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = 單官
# @source 1840663c0284
# @by machine
board-score-hover-click = { $kill ->
    [yes] 點選即可將這 { $stones } 顆棋子標為死子
   *[no] 點選即可將這 { $stones } 顆棋子恢復為活子
}
# @source 7851516c2738
# @by machine
board-score-hover-shift = 按住 Shift 點選：只處理這一串 { $chain } 顆棋子
# @source 90e3e177a79c
# @by machine
board-line-preview = 預覽的變化
# @source ea432fc8b769
# @by machine
board-notice = 棋盤通知
