# @source 67976debedb3
# @by machine
files-paste-link-unreadable = 붙여 넣지 못했습니다: { $link }은(는) Moriv.AI가 열 수 있는 링크가 아닙니다. 웹에 있는 대국의 링크는 파일 메뉴의 “{ $command }” 항목으로 엽니다
# @source 5fddb84a38d3
# @by machine
board-notice-transform-into-exclusion = 그렇게 하면 제외 영역 안에 돌이 놓입니다
# @source 9fedfa8df210
# @by machine
board-notice-transform-does-not-fit = 그 방향으로는 선택 영역이 바둑판에 들어가지 않습니다
# @source fa7f3028894f
# @by machine
board-notice-transform-square = 그 방향으로는 정사각형 바둑판만 돌릴 수 있습니다
# @source b316e8dd949a
# @by machine
board-notice-paste-does-not-fit = 복사한 돌이 이 바둑판에 들어가지 않습니다
# @source c25d1328990a
# @by machine
board-notice-stones-clipped = { $verb ->
    [cut] 돌 { $count }개를 잘라냈습니다
   *[copied] 돌 { $count }개를 복사했습니다
}
# @source 5203134ab3bd
# @by machine
files-paste-no-answer = 붙여넣지 못했습니다: 클립보드를 가진 프로그램이 응답하지 않았습니다
# @source 973a643c2d04
# @by machine
files-paste-unreadable-clipboard = 붙여넣지 못했습니다: 클립보드를 읽을 수 없습니다
# @source 10cb6c51f9fb
# @by machine
files-paste-still-waiting = 아직 클립보드를 기다리는 중입니다: 먼저 요청한 붙여넣기가 먼저 처리됩니다
