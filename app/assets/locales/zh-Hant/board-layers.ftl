board-pass-notice = { $player ->
    [black] 黑方虛手
   *[white] 白方虛手
}
board-score-hover-territory = { $owner ->
    [black] 黑方的地
   *[white] 白方的地
}
board-score-hover-dead = { $owner ->
    [black] 黑方地內的死子
    [white] 白方地內的死子
   *[none] 死子
}{ $scoring ->
    [territory] ，算作提子
   *[area] ，該點歸對方計算
}
board-score-hover-seki = 雙活：不歸任何一方
board-score-hover-neutral = 單官
board-score-hover-click = { $kill ->
    [yes] 點選即可將這 { $stones } 顆棋子標為死子
   *[no] 點選即可將這 { $stones } 顆棋子恢復為活子
}
board-score-hover-shift = 按住 Shift 點選：只處理這一串 { $chain } 顆棋子
board-line-preview = 預覽的變化
board-notice = 棋盤通知
