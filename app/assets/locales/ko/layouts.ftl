areas-moves = 수
areas-candidates = 후보수
areas-comment = 해설
areas-tree = 트리
areas-chart = 그래프
areas-graph-force = Darodavuz 노드
areas-graph-layered = Darodavuz 그래프
areas-graph-radial = Darodavuz 고리
areas-graph-board = Darodavuz 바둑판
areas-coach = 코치
areas-tools = 도구
areas-summary = 요약
areas-properties = SGF 속성
areas-game-info = 대국 정보
areas-engine-stats = 엔진 통계
areas-move-controls = 수 이동
areas-players = 대국자
areas-area-label = { $editor ->
    [board] 바둑판 영역
    [moves] 수 영역
    [candidates] 후보수 영역
    [comment] 해설 영역
    [tree] 트리 영역
    [chart] 그래프 영역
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
board-blank-hint = 오른쪽 클릭으로 패널 종류를 고르세요
welcome-simple = 간단
    .description = 바둑판, 승률 그래프, 기보 트리, 요약, 그리고 내 해설.
welcome-advanced = 고급
    .description = 모든 검토 패널: 실수, 수, 트리, 후보수와 그 그래프.
welcome-developer = 개발자
    .description = 엔진의 후보수, 통신과 대기열, 대국 정보, SGF 속성.
files-standard-layout-title = 레이아웃을 바꿀까요?
files-standard-layout-text = { $name }(으)로 바꾸면 지금의 패널과 옵션이 바뀝니다. 남겨 두려면 먼저 { $restore }(으)로 저장하세요.
files-standard-layout-name = 저장 이름
files-standard-layout-save = 저장하고 바꾸기
files-standard-layout-switch = 저장하지 않고 바꾸기
files-standard-layout-cancel = 취소
files-standard-layout-default-name = 내 레이아웃
files-standard-layout-saved = 레이아웃을 “{ $name }”(으)로 저장했습니다
files-layouts-invalid = 잘못된 레이아웃 파일: { $error }
files-layouts-unsupported-version = 지원하지 않는 레이아웃 버전: { $version }
files-layouts-too-large = 레이아웃 파일은 1 MB보다 작아야 합니다.
files-layouts-write-failed = 레이아웃을 쓰지 못했습니다: { $error }
files-layouts-imported-name = 가져온 레이아웃
files-layouts-numbered-name = { $name } ({ $number })
files-layouts-imported = 레이아웃 “{ $name }”을(를) 가져왔습니다
errors-layout-json = 잘못된 레이아웃: { $detail }
errors-layout-unknown-split = 잘못된 레이아웃: “{ $name }”(이)라는 분할이 없습니다
errors-layout-fraction = 잘못된 레이아웃: { $value }의 분할이 두 쪽 사이에 있지 않습니다
errors-layout-unknown-half = 잘못된 레이아웃: “{ $name }”(이)라는 절반이 없습니다
errors-layout-fixed-size = 잘못된 레이아웃: 고정된 쪽의 { $value }이(가) 양의 길이가 아닙니다
errors-layout-not-a-node = 잘못된 레이아웃: 영역도 분할도 아닌 부분이 있습니다
files-layouts-read-failed = 레이아웃을 읽지 못했습니다: { $error }
files-layouts-filter = 레이아웃 JSON
files-layouts-default-name = 레이아웃
files-layouts-exported = 레이아웃을 { $path }에 내보냈습니다
