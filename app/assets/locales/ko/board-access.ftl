## What screen readers hear of the board: its summary, each point, and the step announced.

# @source 664ae550c6e6
# @by machine
board-access-summary = { $width }×{ $height } 바둑판, { $player ->
    [black] 흑
   *[white] 백
} 차례
# @source 64c536bda006
# @by machine
board-access-no-move = { $number }수, 놓인 돌 없음.
# @source 01bed5c1f764
# @by machine
board-access-move = { $is_pass ->
    [yes] { $number }수: { $player ->
        [black] 흑
       *[white] 백
    } 패스.
   *[no] { $number }수: { $player ->
        [black] 흑
       *[white] 백
    } { $vertex }.
}
# @source aa249b3b707c
# @by machine
board-access-verdict = { $class ->
    [blunder] 대악수
    [mistake] 악수
    [inaccuracy] 의문수
    [slight] 완착
    [good] 호수
    [best] 최선수
   *[other] { $name }, 등급 { $n }
}, { NUMBER($loss, minimumFractionDigits: 1, maximumFractionDigits: 1) }집 손해.
# @source e677deda82da
# @by machine
board-access-branches = 변화도 { $count }개가 이어집니다.
# @source 7bdf8b1a2feb
# @by machine
board-access-captures = { $count ->
    [one] 돌 1개를 땄습니다.
   *[other] 돌 { $count }개를 땄습니다.
}
# @source 6365ade698c1
# @by machine
board-access-guess-on = 다음 수 예측 켜짐.
# @source 2a694ce7f6e7
# @by machine
board-access-guess-off = 다음 수 예측 꺼짐.
# @source 1c3a99d55648
# @by machine
board-access-play-on = { $player ->
    [black] 흑으로 엔진과 대국 중입니다.
   *[white] 백으로 엔진과 대국 중입니다.
}
# @source c71c0dc8be9f
# @by machine
board-access-play-off = 엔진과의 대국이 끝났습니다.
# @source 43ddcb09b246
# @by machine
board-access-guess-result = { $outcome }. { $tally }.
# @source ecfa5b80b867
# @by machine
board-access-point = { $point }, { $stone ->
    [black] 흑돌
    [white] 백돌
   *[empty] 빈 점
}{ $last ->
    [yes] , 마지막 수
   *[no] {""}
}
# @source e3c51f4229a9
# @by machine
board-access-mark = { $kind ->
    [triangle] 세모
    [square] 네모
    [circle] 동그라미
    [cross] 가위표
   *[label] 글자 { $text }
}
# @source 16a003b3f1e9
# @by machine
board-access-join-sentences = { $first } { $second }
# @source a340afaa3c7a
# @by machine
board-access-join-clauses = { $first }, { $second }
