### The Candidates and Moves tables.

## Candidates

# @source bc563233addf
# @by machine
board-column-move = 수
# @source aebbac4866c8
# @by machine
board-column-loss = 변화
    .tooltip = 각 수로 둔 쪽의 집 차이가 얼마나 바뀌는지: −0.8은 0.8집 손해
# @source b2c4d3ce5b27
# @by machine
board-column-winrate = { $player ->
    [white] 백 승률
   *[black] 흑 승률
}
    .tooltip = { $player ->
        [white] 이 수 뒤 백의 승률
       *[black] 이 수 뒤 흑의 승률
    }
# @source de67190d5e73
# @by machine
board-column-score = { $player ->
    [white] 백 우세
   *[black] 흑 우세
}
    .tooltip = { $player ->
        [white] 이 수 뒤 백이 앞선 집 수
       *[black] 이 수 뒤 흑이 앞선 집 수
    }
# @source 4c09b2984930
# @by machine
board-column-visits = 탐색 %
    .tooltip = 각 후보수가 받은 엔진 탐색의 비율
# @source f906013ad080
# @by machine
board-column-visit-count = 탐색 수
    .tooltip = 엔진이 각 후보수에 쓴 탐색 수
# @source 72085473b6e4
# @by machine
board-column-prior = 정책
# @source a1e295217f4a
# @by machine
board-placing-handicap = 흑이 치석을 놓는 중: { $total }점 중 { $placed }점
# @source 530455ffb714
# @by machine
board-to-play = { $player ->
    [white] 백 차례
   *[black] 흑 차례
}
# @source 94093c49d349
# @by machine
board-candidates-hidden = 바둑판에서 후보수가 숨겨져 있습니다
# @source 4101022bfdb4
# @by machine
board-candidates-none = 아직 후보수가 없습니다
# @source fb996c22a7a9
# @by machine
board-candidates-table = 후보수
# @source 8b0f621a3f42
# @by machine
board-candidate-spoken = { $move }, { $winrate }, { $lead }, 탐색 수 { $visits }
# @source 5ed905fbe745
# @by machine
board-ranked-by-visits = 후보수는 승률이 아니라 탐색 수 순서입니다.
# @source 30109c054193
# @by machine
board-candidates-shape-help = 클릭하면 모양 도움말 보기
    .tooltip = 후보수의 모양 이름을 클릭하면 그 모양을 설명하는 쪽도 열립니다
# @source c47712c20fb9
# @by machine
board-candidates-hover-moves = 포인터 아래 수를 바둑판에 보기
    .tooltip = 바둑판이 포인터 아래 후보수만 후보로 보여 줍니다
## Moves

# @source 7e5a3f3273a6
# @by machine
board-move-details-none = 아직 수가 없습니다
# @source cb47f62ccfa0
# @by machine
board-details-table = 수
# @source 548fed2472a5
# @by machine
board-position-move-name = 수
# @source 9b813d790eee
# @by machine
board-position-column-loss = 변화
    .tooltip = 그 수로 둔 쪽의 집 차이가 얼마나 바뀌었는지. 아직 모르면 줄표
# @source 8651e2301123
# @by machine
board-position-column-visits = 탐색 %
    .tooltip = 둔 국면에서 그 수가 받은 엔진 탐색의 비율
# @source 0e3801275267
# @by machine
board-position-column-best = 최선
    .tooltip = 다른 수였을 때 그 국면에서 엔진의 첫 선택. 클릭하면 거기에 둡니다
# @source 9d7179109326
# @by machine
board-details-column-number = 수 번호
# @source fb0bb3eef352
# @by machine
board-details-column-player = 대국자
# @source 05d1f859d964
# @by machine
board-details-player = { $player ->
    [white] 백
   *[black] 흑
}
# @source a4002efaebbb
# @by machine
board-position-branch = 변화도 안의 수로, 실전 수가 아닙니다
# @source 3d2d9964cf92
# @by machine
board-position-next-match = 지적 필터에 맞고 다음 수입니다. 바둑판에 그 후보를 보여 줍니다
# @source 7cd6eec0de52
# @by machine
board-position-match = 지적 필터에 맞습니다
# @source 4bdd5243de9f
# @by machine
board-move-details-shape-help = 클릭하면 모양 도움말 보기
    .tooltip = 모양 이름을 클릭하면 그 모양을 설명하는 쪽도 열립니다
# @source d238f84c8ada
# @by machine
board-move-details-hover-moves = 포인터 아래 수를 바둑판에 보기
    .tooltip = 바둑판이 포인터 아래 수를 번호와 함께 그립니다
# @source 9c0cca5ffee6
# @by machine
board-move-details-hover-position = 포인터 아래 수의 국면 보기
    .tooltip = 바둑판이 포인터 아래 수를 둔 직후의 돌 배치를 보여 줍니다

## Hints

# @source fc62101b52c3
# @by machine
board-tooltip-shortcut = 단축키: { $keys }
