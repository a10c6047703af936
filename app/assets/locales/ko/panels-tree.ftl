### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

panels-tree-name = 기보 트리
board-tree-node-start = 대국 시작
board-tree-node-setup = { $move }수 뒤에 놓은 돌
board-tree-node-hidden = { $move }수 · —
board-tree-node-move = { $move }수 · { $player ->
        [black] 흑
       *[white] 백
    } { $is_pass ->
        [yes] 패스
       *[no] { $vertex }
    }

## Review summary.

panels-summary-name = 검토 요약
report-player = { $who ->
        [named] { $player }
        [black] 흑
       *[white] 백
    }{ $has_rank ->
        [yes] { " " }({ $rank })
       *[no] {""}
    }
report-no-analysis = 이 대국은 아직 분석되지 않았습니다
review-summary-accuracy = 일치도
    .tooltip = 대국자의 수가 엔진의 수와 얼마나 가까웠는지 (0부터 100)
review-summary-mean-loss = 평균 손실
    .tooltip = 엔진 판단으로 한 수마다 잃은 평균 집 수
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
review-summary-no-figure = —
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
review-summary-walk-at = { $total } 중 { $at }
review-summary-walk-none = { $total } 중 –
review-summary-walk-previous = 이 수들 중 이전
review-summary-walk-next = 이 수들 중 다음
review-summary-count = { $who ->
        [named] { $player }
        [black] 흑
       *[white] 백
    }: { $name } { $count }수

## Move controls.

panels-move-controls-name = 수 조작
board-controls-goto-move = 대국의 이 수 번호로 가기
board-controls-divider = 수 조작 구분선
board-controls-prev-finding = 이전
board-controls-next-finding = 다음
board-controls-finding-none = –/{ $total }
board-controls-finding-at = { $at }/{ $total }
board-controls-finding-box = 끌거나 번호를 입력해 그 지적으로 가기
board-controls-no-findings = 필터에 맞는 지적이 이 수순에 없습니다
board-controls-finding-pending = –
    .tooltip = 대국을 분석하면 지적이 나타납니다
board-controls-filter = 지적 필터
    .tooltip = 단추와 입력 칸으로 차례로 따라갈 지적
board-controls-shortcut = { $command } ({ $key })

## The findings filter's menu.
