## The popup a click on a shape's name opens.

# @source 75bce8b71066
# @by machine
shape-point = { $near }·{ $far }의 자리
    .help = 가까운 변에서 { $near }선, 다른 변에서 { $far }선에 놓인 돌.

# Each shape name of the board's shape catalogue, titled and explained. The identifier is the
# English name in lower case with its other characters turned into dashes.

# @source 78cbffb385f4
# @by machine
shape-pass = 패스
    .help = 돌을 놓지 않고 차례를 넘깁니다. 두 번 연달아 패스하면 대국이 끝납니다.
# @source 473ffba3d0b3
# @by machine
shape-take = 따냄
    .help = 상대 돌을 하나 이상 따내는 수.
# @source d111511d07c2
# @by machine
shape-atari = 단수
    .help = 상대 돌의 활로를 하나만 남기는 수: 달아나지 못하면 다음 수에 따낼 수 있습니다.
# @source 494a3dcd5062
# @by machine
shape-suicide = 자살수
    .help = 활로가 없고 아무것도 따내지 못하는 곳에 놓는 돌. 대부분의 규칙에서 금지됩니다.
# @source f02dc70955d0
# @by machine
shape-fill = 자충
    .help = 자기 돌의 활로를 메우기만 하고 더 강해지지 않는 수.
# @source 773fcde9919b
# @by machine
shape-connect = 이음
    .help = 자기 돌 두 무리를 하나로 잇는 수.
# @source 81ad6e91c5c3
# @by machine
shape-tengen = 천원
    .help = 바둑판의 한가운데 점.
# @source 530fcf5e6937
# @by machine
shape-hoshi = 화점
    .help = 바둑판에 표시된 점 가운데 하나. 귀에서는 4·4의 점입니다.
# @source 31d94c2ed41c
# @by machine
shape-3-3-point = 삼삼
    .help = 귀의 양쪽 변에서 3선인 점(삼삼): 귀의 집을 곧바로 확보하지만 바깥은 상대에게 내줍니다.
# @source c3f7e21c71d0
# @by machine
shape-3-4-point = 소목
    .help = 한쪽 변에서 3선, 다른 변에서 4선인 점(소목): 굳힘을 노리는 균형 잡힌 귀의 수.
# @source 233fa3066b65
# @by machine
shape-4-4-point = 화점(4·4)
    .help = 귀의 양쪽 변에서 4선인 점, 귀의 화점: 발이 빠르고 바깥을 향하지만 삼삼이 비어 있습니다.
# @source f9d6bdcb49d1
# @by machine
shape-3-5-point = 외목
    .help = 한쪽 변에서 3선, 다른 변에서 5선인 점(외목): 귀를 상대에게 내주는 대신 변을 얻습니다.
# @source bd47117d9ada
# @by machine
shape-4-5-point = 고목
    .help = 한쪽 변에서 4선, 다른 변에서 5선인 점(고목): 세력을 노리는 높은 귀의 수.
# @source ebb3688d2a7f
# @by machine
shape-5-5-point = 오오
    .help = 귀의 양쪽 변에서 5선인 점(오오): 매우 높아서 귀를 버리고 중앙을 얻습니다.
# @source 71e1704a93e2
# @by machine
shape-3-3-point-invasion = 삼삼 침입
    .help = 상대의 화점 돌 아래 삼삼에 놓아 귀에서 살려는 돌.
# @source 1275f304495f
# @by machine
shape-attachment = 붙임
    .help = 상대 돌에 선을 따라 바로 맞닿게 놓는 돌.
# @source 0304bb386654
# @by machine
shape-bamboo-joint = 쌍립
    .help = 두 쌍의 돌이 한 칸을 사이에 두고 나란히 놓인 모양: 두 쪽을 끊을 수 없습니다.
# @source 5aaa14ca94be
# @by machine
shape-big-bulge = 큰 불룩한 모양
    .help = 빈 점을 둘러싼 강하고 열린 돌의 모양으로, 눈을 만들 여지가 있습니다.
# @source 9b8274ef6924
# @by machine
shape-cut = 끊음
    .help = 상대의 두 돌이나 두 무리를 갈라놓는 수.
# @source 3a820b954666
# @by machine
shape-diagonal = 마늘모
    .help = 자기 돌의 대각선 옆에 놓는 돌(마늘모): 튼튼하고 끊기 어렵습니다.
# @source 737ab8ea8744
# @by machine
shape-diagonal-jump = 대각선 뛰기
    .help = 자기 돌에서 대각선으로 두 칸 떨어지고 사이에 빈 점이 있는 돌: 가볍고 넓습니다.
# @source e42e668558fa
# @by machine
shape-diamond = 빵따냄
    .help = 빈 점 하나를 둘러싼 네 돌(돌을 따낸 뒤의 빵따냄 모양): 매우 강하며 30집의 가치가 있다고 합니다.
# @source e40ef8f3a9e9
# @by machine
shape-dogs-head = 개머리
    .help = 한 칸 뛰기에 두 돌 모두에서 날일자 자리에 세 번째 돌을 더한 모양: 달아날 때의 가벼운 모양입니다.
# @source 007c9fd0e745
# @by machine
shape-empty-triangle = 빈삼각
    .help = ㄱ자로 놓인 세 돌과 정사각형의 네 번째 모서리가 빈 모양: 비효율적인 것으로 유명한 모양입니다.
# @source 926b6ad5aaf2
# @by machine
shape-enclosure-opening = 굳힘 포석
    .help = 일찍 두 번째 돌로 귀를 굳히는 포석.
# @source e8d256e9d20d
# @by machine
shape-hane = 젖힘
    .help = 자기 돌에서 대각선으로, 상대 돌의 머리나 옆을 돌아 감싸는 돌.
# @source 7a54207f75a4
# @by machine
shape-high-approach = 높은 걸침
    .help = 상대의 귀 돌에 4선으로 걸치는 수.
# @source b647c14f630c
# @by machine
shape-high-enclosure = 높은 굳힘
    .help = 두 번째 돌을 4선에 놓는 귀의 굳힘.
# @source 8c1dc1994ab4
# @by machine
shape-horses-head = 말머리
    .help = 한 칸 뛰기에 두 돌 모두에서 눈목자 자리에 세 번째 돌을 더한 모양: 개머리보다 넓고 엷습니다.
# @source 4f618a617a55
# @by machine
shape-kobayashi-opening = 고바야시류
    .help = 두 귀의 돌과 그 사이의 낮은 변의 돌로 이루어진 포석으로, 상대의 귀에 대해 둡니다.
# @source a25fab5070be
# @by machine
shape-large-knight = 눈목자
    .help = 자기 돌에서 선을 따라 세 칸, 옆으로 한 줄 떨어진 돌(눈목자).
# @source 2ea1a4ce8654
# @by machine
shape-low-approach = 낮은 걸침
    .help = 상대의 귀 돌에 3선으로 걸치는 수.
# @source dcecd2ff4339
# @by machine
shape-low-enclosure = 낮은 굳힘
    .help = 두 번째 돌을 3선에 놓는 귀의 굳힘.
# @source 90408701f1b7
# @by machine
shape-micro-chinese-opening = 미니 중국식
    .help = 변의 돌을 더 가깝게 놓는 중국식 포석의 현대적인 형태.
# @source af631bbd49bb
# @by machine
shape-mouth-shape = 입 모양
    .help = 빈 점을 벌린 입 모양으로 둘러싼 돌: 가운데 점을 상대가 쓰기 어렵습니다.
# @source 495a13b9b61a
# @by machine
shape-nirensei-opening = 이연성
    .help = 같은 쪽의 두 화점에 두는 포석.
# @source 7fa68f55e89e
# @by machine
shape-one-point-jump = 한 칸 뛰기
    .help = 자기 돌에서 선을 따라 두 칸, 사이에 빈 점 하나를 둔 돌: 끊기 어렵고 발이 빠릅니다.
# @source 6cfa39f4e78a
# @by machine
shape-orthodox-opening = 정통 포석
    .help = 소목과 귀의 굳힘을 바탕으로 한 고전적인 포석.
# @source aaeecacffd96
# @by machine
shape-parallelogram = 평행사변형
    .help = 평행사변형의 꼭짓점에 네 돌이 놓인 모양.
# @source 52e995a97c8f
# @by machine
shape-sanrensei-opening = 삼연성
    .help = 한 변을 따라 세 화점에 두어 큰 모양을 노리는 포석.
# @source e079df2d5298
# @by machine
shape-shusaku-opening = 슈사쿠류
    .help = 기사 슈사쿠의 이름을 딴 소목 포석.
# @source 3fe5d95134ed
# @by machine
shape-shoulder-hit = 어깨짚기
    .help = 상대 돌의 대각선 위에 놓아 낮게 누르는 돌.
# @source 63d3befb2a59
# @by machine
shape-high-chinese-opening = 높은 중국식
    .help = 변의 돌을 4선에 놓는 중국식 포석.
# @source 6b0aea74d3a0
# @by machine
shape-low-chinese-opening = 낮은 중국식
    .help = 변의 돌을 3선에 놓는 중국식 포석.
# @source d5354ac9ba3f
# @by machine
shape-small-chinese-opening = 소중국식
    .help = 변의 돌을 귀에 더 가깝게 놓는 중국식 포석의 형태.
# @source c6e05eca905f
# @by machine
shape-small-knight = 날일자
    .help = 자기 돌에서 선을 따라 두 칸, 옆으로 한 줄 떨어진 돌(날일자).
# @source 4cf89fa384dc
# @by machine
shape-square = 네모
    .help = 정사각형으로 놓인 네 돌: 튼튼하지만 느린 경우가 많습니다.
# @source b968284ebe6a
# @by machine
shape-stretch = 뻗음
    .help = 자기 돌에서 곧게 이어 맞닿게 놓는 돌.
# @source 6bbba31e2723
# @by machine
shape-table-shape = 탁자 모양
    .help = 탁자처럼 보이는 돌의 모양으로, 튼튼하고 눈 모양이 좋습니다.
# @source 0973de3eb886
# @by machine
shape-throwing-star = 표창 모양
    .help = 바람개비 날개처럼 빈 가운데를 둘러싼 네 돌: 가볍고 공격받기 어렵습니다.
# @source 68c911e7cc33
# @by machine
shape-tigers-mouth = 호구
    .help = 빈 점을 세 돌이 둘러싸고 한쪽이 열린 모양: 안에 놓인 돌은 곧바로 따낼 수 있습니다.
# @source efbe0f7570b4
# @by machine
shape-tippy-table = 기운 탁자
    .help = 탁자 모양에서 다리 하나를 바깥으로 옮긴 모양: 탁자보다 조금 엷습니다.
# @source 6029a3378034
# @by machine
shape-trapezium = 사다리꼴
    .help = 사다리꼴의 꼭짓점에 네 돌이 놓인 모양.
# @source b47fb47a672d
# @by machine
shape-turn = 꼬부림
    .help = 자기 돌의 대각선에 놓아 상대 돌을 돌아 꺾는 돌.
# @source 3fba33870802
# @by machine
shape-two-point-jump = 두 칸 뛰기
    .help = 자기 돌에서 선을 따라 세 칸, 사이에 빈 점 두 개를 둔 돌.
# @source 1cf86f824682
# @by machine
shape-wedge = 끼움
    .help = 상대의 두 돌 사이에 놓아 갈라놓으려는 돌.
