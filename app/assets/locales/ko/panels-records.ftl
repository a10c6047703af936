### The Candidates and Moves tables.

## Candidates

board-column-move = 수
board-column-loss = 변화
    .tooltip = 각 수로 둔 쪽의 집 차이가 얼마나 바뀌는지: −0.8은 0.8집 손해
board-column-winrate = { $player ->
    [white] 백 승률
   *[black] 흑 승률
}
    .tooltip = { $player ->
        [white] 이 수 뒤 백의 승률
       *[black] 이 수 뒤 흑의 승률
    }
board-column-score = { $player ->
    [white] 백 우세
   *[black] 흑 우세
}
    .tooltip = { $player ->
        [white] 이 수 뒤 백이 앞선 집 수
       *[black] 이 수 뒤 흑이 앞선 집 수
    }
board-column-visits = 탐색 %
    .tooltip = 각 후보수가 받은 엔진 탐색의 비율
board-column-visit-count = 탐색 수
    .tooltip = 엔진이 각 후보수에 쓴 탐색 수
board-column-prior = 정책
board-placing-handicap = 흑이 치석을 놓는 중: { $total }점 중 { $placed }점
board-to-play = { $player ->
    [white] 백 차례
   *[black] 흑 차례
}
board-candidates-hidden = 바둑판에서 후보수가 숨겨져 있습니다
board-candidates-none = 아직 후보수가 없습니다
board-candidates-table = 후보수
board-ranked-by-visits = 후보수는 승률이 아니라 탐색 수 순서입니다.
board-candidates-shape-help = 클릭하면 모양 도움말 보기
    .tooltip = 후보수의 모양 이름을 클릭하면 그 모양을 설명하는 쪽도 열립니다
board-candidates-hover-moves = 포인터 아래 수를 바둑판에 보기
    .tooltip = 바둑판이 포인터 아래 후보수만 후보로 보여 줍니다
## Moves

board-move-details-none = 아직 수가 없습니다
board-details-table = 수
board-position-move-name = 수
board-position-column-loss = 변화
    .tooltip = 그 수로 둔 쪽의 집 차이가 얼마나 바뀌었는지. 아직 모르면 줄표
board-position-column-visits = 탐색 %
    .tooltip = 둔 국면에서 그 수가 받은 엔진 탐색의 비율
board-position-column-best = 최선
    .tooltip = 다른 수였을 때 그 국면에서 엔진의 첫 선택. 클릭하면 거기에 둡니다
board-details-column-number = 수 번호
board-details-column-player = 대국자
board-details-player = { $player ->
    [white] 백
   *[black] 흑
}
board-position-branch = 변화도 안의 수로, 실전 수가 아닙니다
board-position-next-match = 지적 필터에 맞고 다음 수입니다. 바둑판에 그 후보를 보여 줍니다
board-position-match = 지적 필터에 맞습니다
board-move-details-shape-help = 클릭하면 모양 도움말 보기
    .tooltip = 모양 이름을 클릭하면 그 모양을 설명하는 쪽도 열립니다
board-move-details-hover-moves = 포인터 아래 수를 바둑판에 보기
    .tooltip = 바둑판이 포인터 아래 수를 번호와 함께 그립니다
board-move-details-hover-position = 포인터 아래 수의 국면 보기
    .tooltip = 바둑판이 포인터 아래 수를 둔 직후의 돌 배치를 보여 줍니다

## Hints

board-tooltip-shortcut = 단축키: { $keys }
