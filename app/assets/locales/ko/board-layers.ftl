# @source a408298b0cb9
# @by machine
board-pass-notice = { $player ->
    [black] 흑이 패스했습니다
   *[white] 백이 패스했습니다
}
# @source 631ead56ea30
# @by machine
board-score-hover-territory = { $owner ->
    [black] 흑의 집
   *[white] 백의 집
}
# @source c0a0fb92894f
# @by machine
board-score-hover-dead = { $owner ->
    [black] 흑의 집 안에 있는 사석
    [white] 백의 집 안에 있는 사석
   *[none] 사석
}{ $scoring ->
    [territory] , 따낸 돌로 셉니다
   *[area] , 이 점은 상대편 집으로 셉니다
}
# @source 6c792b4683e6
# @by machine
board-score-hover-seki = 빅: 어느 쪽 집으로도 세지 않습니다
# @source 02803a1fd52f
# @by machine
board-score-hover-neutral = 공배
# @source 1840663c0284
# @by machine
board-score-hover-click = { $kill ->
    [yes] 클릭하면 돌 { $stones }개를 사석으로 표시합니다
   *[no] 클릭하면 돌 { $stones }개를 다시 살립니다
}
# @source 7851516c2738
# @by machine
board-score-hover-shift = Shift+클릭하면 이 이어진 돌 { $chain }개에만 적용합니다
# @source 90e3e177a79c
# @by machine
board-line-preview = 수읽기 미리보기
# @source ea432fc8b769
# @by machine
board-notice = 바둑판 알림
