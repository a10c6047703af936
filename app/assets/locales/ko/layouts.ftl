# @source 23dfa33ca488
# @by machine
areas-moves = 수
# @source 7ce81e344b26
# @by machine
areas-candidates = 후보수
# @source c2d28b514023
# @by machine
areas-comment = 해설
# @source 866232573cea
# @by machine
areas-tree = 트리
# @source 8a1145601170
# @by machine
areas-chart = 그래프
# @source 9de7af18b43e
# @by machine
areas-graph-force = Darodavuz 노드
# @source 83ec83f97504
# @by machine
areas-graph-layered = Darodavuz 그래프
# @source ac809e229ce3
# @by machine
areas-graph-radial = Darodavuz 고리
# @source 66eac8a4a700
# @by machine
areas-graph-board = Darodavuz 바둑판
# @source 91d89994d8fc
# @by machine
areas-coach = 코치
# @source f30d87cecb53
# @by machine
areas-tools = 도구
# @source 246fb799a1e5
# @by machine
areas-summary = 요약
# @source 4ff3d73aebaa
# @by machine
areas-properties = SGF 속성
# @source 27edf58eb261
# @by machine
areas-game-info = 대국 정보
# @source 9d19b2a2311f
# @by machine
areas-engine-stats = 엔진 통계
# @source ace04fcd5a96
# @by machine
areas-move-controls = 수 이동
# @source 692250722220
# @by machine
areas-players = 대국자
# @source 18897e33764c
# @by machine
areas-area-label = { $editor ->
    [board] 바둑판 영역
    [moves] 수 영역
    [candidates] 후보수 영역
    [comment] 해설 영역
    [tree] 트리 영역
    [chart] 그래프 영역
    [coach] 코치 영역
    [graph_force] Darodavuz 노드 영역
    [graph_layered] Darodavuz 그래프 영역
    [graph_radial] Darodavuz 고리 영역
    [graph_board] Darodavuz 바둑판 영역
    [tools] 도구 영역
    [summary] 요약 영역
    [properties] SGF 속성 영역
    [game_info] 대국 정보 영역
    [engine_stats] 엔진 통계 영역
    [move_controls] 수 이동 영역
    [players] 대국자 영역
   *[blank] 빈 영역
}
# @source 6d8f5b8201f7
# @by machine
board-blank-hint = 오른쪽 클릭으로 패널 종류를 고르세요
# @source a926ac8f8961
# @by machine
welcome-simple = 간단
    .description = 바둑판, 승률 그래프, 기보 트리, 요약, 그리고 내 해설.
# @source e575cc7aaabd
# @by machine
welcome-advanced = 고급
    .description = 모든 검토 패널: 실수, 수, 트리, 후보수와 그 그래프.
# @source 24157eb135b6
# @by machine
welcome-developer = 개발자
    .description = 엔진의 후보수, 통신과 대기열, 대국 정보, SGF 속성.
# @source 60db62b2c36a
# @by machine
files-standard-layout-title = 레이아웃을 바꿀까요?
# @source e68c3005c46e
# @by machine
files-standard-layout-text = { $name }(으)로 바꾸면 지금의 패널과 옵션이 바뀝니다. 남겨 두려면 먼저 { $restore }(으)로 저장하세요.
# @source 685cd5f70f9a
# @by machine
files-standard-layout-name = 저장 이름
# @source e5080f6113b1
# @by machine
files-standard-layout-save = 저장하고 바꾸기
# @source 206297123da1
# @by machine
files-standard-layout-switch = 저장하지 않고 바꾸기
# @source c1462d219f89
# @by machine
files-standard-layout-cancel = 취소
# @source 93ba5deaa147
# @by machine
files-standard-layout-default-name = 내 레이아웃
# @source 6c83313ab31f
# @by machine
files-standard-layout-saved = 레이아웃을 “{ $name }”(으)로 저장했습니다
# @source 9f54d4de8b28
# @by machine
files-layouts-invalid = 잘못된 레이아웃 파일: { $error }
# @source 6037250fdd76
# @by machine
files-layouts-lacks = { $file }에 “{ $field }” 항목이 없습니다. 레이아웃 파일에는 “version”, “name”, “layout”이 들어 있습니다.
# @source c1a702f6a7cc
# @by machine
files-layouts-wrong-type = { $file }의 “{ $field }”은(는) { $field ->
    [version] 버전 번호가
   *[name] 텍스트가
} 아닙니다. 레이아웃 파일에는 “version”, “name”, “layout”이 들어 있습니다.
# @source edff3772f945
# @by machine
files-layouts-this-file = 이 파일
# @source 004d131f1365
# @by machine
files-layouts-stored-too-deep = 저장된 레이아웃이 분할을 { $depth }단계 중첩해 한도 { $limit }을 넘습니다. 대신 기본 레이아웃을 표시합니다
# @source 49bdcc2152da
# @by machine
files-layouts-unsupported-version = 지원하지 않는 레이아웃 버전: { $version }
# @source f15b591c5de8
# @by machine
files-layouts-too-large = 레이아웃 파일은 1 MB보다 작아야 합니다.
# @source f822185c32a1
# @by machine
files-layouts-write-failed = 레이아웃을 쓰지 못했습니다: { $error }
# @source 4271ceebc3e8
# @by machine
files-layouts-imported-name = 가져온 레이아웃
# @source b1dc51f50509
# @by machine
files-layouts-numbered-name = { $name } ({ $number })
# @source e4afcf84d7b5
# @by machine
files-layouts-imported = 레이아웃 “{ $name }”을(를) 가져왔습니다
# @source 992e993a9a0a
# @by machine
errors-layout-json = 잘못된 레이아웃: { $detail }
# @source c4cbd9d957e3
# @by machine
errors-layout-unknown-split = 잘못된 레이아웃: “{ $name }”(이)라는 분할이 없습니다
# @source 2e5fa6e64272
# @by machine
errors-layout-fraction = 잘못된 레이아웃: { $value }의 분할이 두 쪽 사이에 있지 않습니다
# @source 0875a2e6f90c
# @by machine
errors-layout-unknown-half = 잘못된 레이아웃: “{ $name }”(이)라는 절반이 없습니다
# @source 502adf63cc82
# @by machine
errors-layout-fixed-size = 잘못된 레이아웃: 고정된 쪽의 { $value }이(가) 양의 길이가 아닙니다
# @source ea22767865d3
# @by machine
errors-layout-not-a-node = 잘못된 레이아웃: 영역도 분할도 아닌 부분이 있습니다
# @source 41b8f53af467
# @by machine
files-layouts-read-failed = 레이아웃을 읽지 못했습니다: { $error }
# @source dd1fcf603dd1
# @by machine
files-layouts-filter = 레이아웃 JSON
# @source 69b5a5fa6a12
# @by machine
files-layouts-default-name = 레이아웃
# @source 7146880fb1dd
# @by machine
files-layouts-exported = 레이아웃을 { $path }에 내보냈습니다
