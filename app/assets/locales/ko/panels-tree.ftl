### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

# @source 42165385c763
# @by machine
panels-tree-name = 기보 트리
# @source 059e232cfaf0
# @by machine
board-tree-node-start = 대국 시작
# @source 137598b63e88
# @by machine
board-tree-node-setup = { $move }수 뒤에 놓은 돌
# @source 592f2b2650b3
# @by machine
board-tree-node-hidden = { $move }수 · —
# @source 3a709a4cf0c0
# @by machine
board-tree-node-move = { $move }수 · { $player ->
        [black] 흑
       *[white] 백
    } { $is_pass ->
        [yes] 패스
       *[no] { $vertex }
    }
# @source dab48db3f27a
# @by machine
board-tree-node-spoken = { $move }수, { $player ->
        [black] 흑
       *[white] 백
    } { $is_pass ->
        [yes] 패스
       *[no] { $vertex }
    }
# @source a19f0c5e4025
# @by machine
board-tree-node-variation = { $node }, 변화 { $count }개 중 { $at }번째

## Review summary.

# @source 05ef5c1ea3c7
# @by machine
panels-summary-name = 검토 요약
# @source daac4ec6884c
# @by machine
report-player = { $who ->
        [named] { $player }
        [black] 흑
       *[white] 백
    }{ $has_rank ->
        [yes] { " " }({ $rank })
       *[no] {""}
    }
# @source e427e8d6bcb3
# @by machine
report-no-analysis = 이 대국은 아직 분석되지 않았습니다
# @source 4f0a8b32bde8
# @by machine
report-hidden = 예측하는 동안 숨김
# @source 0d815eaa92d4
# @by machine
report-hidden-play = 대국하는 동안 숨김
# @source 2fce7a3420a0
# @by machine
review-summary-accuracy = 일치도
    .tooltip = 대국자의 수가 엔진의 수와 얼마나 가까웠는지 (0부터 100)
# @source 66cfa71fbacb
# @by machine
review-summary-mean-loss = 평균 손실
    .tooltip = 엔진 판단으로 한 수마다 잃은 평균 집 수
# @source ac83f82e6104
# @by machine
review-summary-column-measure = 지표
# @source 2bbc9fba5410
# @by machine
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
# @source 1e1611d8a3be
# @by machine
review-summary-no-figure = —
# @source e4d7bc93c5f0
# @by machine
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
# @source 83156bdc0fec
# @by machine
review-summary-walk-at = { $total } 중 { $at }
# @source 960da28a1b69
# @by machine
review-summary-walk-none = { $total } 중 –
# @source 425b74cbc31c
# @by machine
review-summary-walk-previous = 이 수들 중 이전
# @source 2faa50539ed7
# @by machine
review-summary-walk-next = 이 수들 중 다음
# @source dbe4355b6797
# @by machine
review-summary-count = { $who ->
        [named] { $player }
        [black] 흑
       *[white] 백
    }: { $name } { $count }수

## Move controls.

# @source 76c1d571e404
# @by machine
panels-move-controls-name = 수 조작
# @source 3239b7cbf1e3
# @by machine
board-controls-goto-move = 대국의 이 수 번호로 가기
# @source 117da0049091
# @by machine
board-controls-divider = 수 조작 구분선
# @source 34e95d198b56
# @by machine
board-controls-prev-finding = 이전
# @source c0296b70be7e
# @by machine
board-controls-next-finding = 다음
# @source 61a7f70e7069
# @by machine
board-controls-finding-none = –/{ $total }
# @source 26f62972a15f
# @by machine
board-controls-finding-at = { $at }/{ $total }
# @source e496132cc7a1
# @by machine
board-controls-finding-box = 끌거나 번호를 입력해 그 지적으로 가기
# @source a9c477afb5f8
# @by machine
board-controls-no-findings = 필터에 맞는 지적이 이 수순에 없습니다
# @source 6440977ca2a0
# @by machine
board-controls-finding-pending = –
    .tooltip = 대국을 분석하면 지적이 나타납니다
# @source 7749101bb522
# @by machine
board-controls-filter = 지적 필터
    .tooltip = 단추와 입력 칸으로 차례로 따라갈 지적
# @source 54e6027053ad
# @by machine
board-controls-shortcut = { $command } ({ $key })

## The findings filter's menu.
