board-pass-notice = { $player ->
    [black] 흑이 패스했습니다
   *[white] 백이 패스했습니다
}
board-score-hover-territory = { $owner ->
    [black] 흑의 집
   *[white] 백의 집
}
board-score-hover-dead = { $owner ->
    [black] 흑의 집 안에 있는 사석
    [white] 백의 집 안에 있는 사석
   *[none] 사석
}{ $scoring ->
    [territory] , 따낸 돌로 셉니다
   *[area] , 이 점은 상대편 집으로 셉니다
}
board-score-hover-seki = 빅: 어느 쪽 집으로도 세지 않습니다
board-score-hover-neutral = 공배
board-score-hover-click = { $kill ->
    [yes] 클릭하면 돌 { $stones }개를 사석으로 표시합니다
   *[no] 클릭하면 돌 { $stones }개를 다시 살립니다
}
board-score-hover-shift = Shift+클릭하면 이 이어진 돌 { $chain }개에만 적용합니다
board-line-preview = 수읽기 미리보기
board-notice = 바둑판 알림
