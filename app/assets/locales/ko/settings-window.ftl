# @source 6bf1677f0d06
# @by machine
settings-title = 설정
# @source 4197f48555c6
# @by machine
settings-tab-general = 일반
# @source 31799c07d035
# @by machine
settings-tab-analysis = 분석
# @source 8e44412e6219
# @by machine
settings-tab-theme = 테마
# @source 32980acf865d
# @by machine
settings-tab-display = 화면
# @source a4d1efd066fb
# @by machine
settings-tab-keys = 단축키
# @source 66726dd736d8
# @by machine
settings-field-place = { $tab } › { $row }
# @source 682968ba800a
# @by machine
settings-part-engine = 엔진
# @source 3f5e0be033c9
# @by machine
settings-part-analysis = 분석
# @source d993f28ecad2
# @by machine
settings-part-display = 화면
# @source 942890e32a97
# @by machine
settings-part-ui = 창과 레이아웃
# @source 541c1af949b8
# @by machine
settings-part-saved-layouts = 저장한 레이아웃
# @source de0bae0daafe
# @by machine
settings-part-update = 업데이트
# @source 8ab63876eb85
# @by machine
settings-part-save = 저장
# @source e94118c429b5
# @by machine
settings-part-keys = 단축키
# @source 23bede277a29
# @by machine
settings-part-translate = 번역
# @source 3e1db9ea3911
# @by machine
settings-part-coach = 코치
# @source 8e85afa8b5cf
# @by machine
settings-part-contribute = 대국 제공
# @source 491055d831f8
# @by machine
settings-part-privacy = 개인 정보
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = 디스크의 설정 파일을 읽을 수 없어 그대로 두었습니다. 변경은 이번 세션에만 적용됩니다.
# @source 35c37d61644d
# @by machine
settings-keys-preset-label = 프리셋
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = 모두 초기화
    .tooltip = 모든 변경을 버리고 프리셋을 처음 그대로 씁니다
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = 입력해서 단축키 찾기
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = 명령 이름, 메뉴, 키에 든 낱말로 찾습니다. 키를 따옴표로 감싸면("Ctrl+S") 정확히 그 키만 찾습니다. @source:user를 입력하면 바꾼 단축키만 보여 줍니다
# @source 0591d2782dfc
# @by machine
settings-keys-hint = 줄을 더블 클릭하면 키를 기록합니다. 오른쪽 클릭으로 더 많은 작업을 할 수 있습니다.
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = 명령
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = 단축키
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = 메뉴
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = 출처
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = 프리셋
# @source 6516b24fb189
# @by machine
settings-keys-source-user = 사용자
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = 맞는 단축키가 없습니다
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc는 한 번에 한 가지 일만, 가장 가까운 것부터 합니다. 열린 메뉴를 닫거나 질문에 “취소”로 답하고, 입력란을 벗어나고, 바둑판 위의 끌기를 그만두고, 맨 위의 창을 닫고, 분할을 취소하고, 창 구석의 가장 새 오류를 닫고, 착수 외의 도구를 내려놓고, 집중 모드를 끝냅니다. 이 중 남은 것이 하나도 없을 때에만 { $command }을(를) 실행합니다.
# @source 30ab028b7254
# @by machine
settings-keys-change = 단축키 바꾸기…
# @source 699248ff0c04
# @by machine
settings-keys-add = 단축키 추가…
# @source 8b907dae347c
# @by machine
settings-keys-remove = 단축키 삭제
# @source b7ff1805de3b
# @by machine
settings-keys-reset = 단축키 초기화
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = 명령 ID 복사
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = 같은 단축키 보기
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = 원하는 키 조합을 누른 뒤 Enter를 누르세요.
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = 키를 기다리는 중…
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = 이미 { $names }에 지정되어 있습니다. 수락하면 그쪽에서 키를 가져옵니다.
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Enter 수락 · Esc 취소
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = 수락
# @source 8b02904efe27
# @by machine
settings-keys-cancel = 취소
# @source b663d46268ae
# @by machine
menu-shortcuts-title = 단축키
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = 지금 쓰이는 모든 단축키, 메뉴별.
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = 사용자 지정…
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = 이 단축키는 설정 › 단축키에서 바꿀 수 있습니다
# @source 2ef547c10ca8
# @by machine
menu-shortcuts-escape = Esc는 먼저 가장 가까운 것을 닫습니다. 열린 메뉴, 질문, 입력란, 바둑판 위의 끌기, 맨 위의 창, 분할, 가장 새 오류, 착수 외의 도구, 집중 모드 순입니다. 이 중 남은 것이 하나도 없을 때에만 { $command }을(를) 실행합니다.

# @source c42bef4cfb73
# @by machine
settings-unit-pts = { " " }집
# @source 27d79db964ad
# @by machine
settings-unit-seconds = { " " }초
# @source a1864eeaa007
# @by machine
settings-unit-ms = { " " }ms
# @source 90851f2d8987
# @by machine
settings-unit-visits = { " " }방문
# @source 95522402dc3e
# @by machine
settings-restore-defaults = 기본값 복원
    .tooltip = 이 탭의 모든 설정을 기본값으로 되돌립니다. 다른 탭은 그대로입니다.
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults = { $tab ->
    [analysis] 분석 설정을 기본값으로 복원했습니다
    [theme] 테마 설정을 기본값으로 복원했습니다
   *[display] 표시 설정을 기본값으로 복원했습니다
}
# @source 4fc2923e22e2
# @by machine
board-toast-undo = 실행 취소
# @source fe031ca271a9
# @by machine
settings-general-experience = 경험
    .tooltip = 다른 것을 고르면 그 패널이 화면의 패널을 대신하며, 레이아웃 초기화로 되돌릴 수 있습니다. 실행 취소하면 이전 패널이 돌아옵니다.
# @source 00d68db89f02
# @by machine
settings-general-reports = 보고서
# @source 513640c296d6
# @by machine
settings-general-crash-reports = 충돌 및 오류 보고서 보내기
    .tooltip = Moriv.AI가 충돌하거나 엔진 설정에 실패하면 무엇이 잘못되었는지를 운영체제, 프로세서, 그래픽 카드, KataGo 빌드와 모델과 함께 개발자에게 보냅니다. 기보, 이름, 폴더는 보내지 않습니다.
# @source 7c8accdadd48
# @by machine
settings-general-statistics = 익명 통계 보내기
    .tooltip = Moriv.AI가 사용 방식에 대한 익명 집계를 개발자에게 보냅니다. 기보, 이름, 폴더는 보내지 않습니다.
# @source eb33e36e39d7
# @by machine
settings-display-language = 언어
# @source b24dab783d46
# @by machine
settings-display-language-system = 시스템
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = 좌표
    .tooltip = 바둑판 가장자리와 패널에서 점을 부르는 방식입니다. 저장하거나 복사한 기보에는 영향이 없습니다.
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = 언어 기본값
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = 아래부터 세는 줄 (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = 위부터 세는 줄 (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = 숫자와 한자 (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = 레이블
    .tooltip = 레이블 도구가 시작하는 레이블입니다. 놓을 때마다 다음으로 넘어갑니다.
# @source 1206dcb1e09b
# @by machine
settings-display-scale = 배율
# @source 85aa3d32155f
# @by machine
settings-display-shapes = 모양
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = 수순 표에 각 수의 모양 이름 표시
    .tooltip = 후보수 표와 수순 표에서 수 옆에 그 수가 만드는 모양의 이름을 보여 줍니다
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = 포인터가 모양 이름 위에 있는 동안 모양 테두리 표시
    .tooltip = 어느 패널에서든 모양 이름에 포인터를 두면 바둑판의 그 돌들에 테두리를 칩니다
# @source 9b3e65596a7a
# @by machine
settings-display-windows = 창
# @source a9e51835540e
# @by machine
settings-display-separate-windows = 대화 상자를 별도 창으로 열기
    .tooltip = 설정, 대국 정보 등의 대화 상자를 주 창 안이 아니라 별도의 창으로 엽니다
# @source 45a1aa5939af
# @by machine
settings-display-renderer = 렌더러
    .tooltip = 자동은 X11에서 OpenGL을, 그 밖에서는 최신 렌더러를 씁니다
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = 자동
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = 최신 (Vulkan, Metal, DirectX)
# @source 76612e9f346e
# @by machine
settings-display-renderer-notice = 렌더러는 다음에 Moriv.AI를 시작할 때 적용됩니다.
# @source 2228babba377
# @by machine
settings-analysis-heading = 실수 척도
# @source bc0432014e2c
# @by machine
settings-analysis-description = 각 수는 잃은 집 수가 문턱값에 이르는 가장 무거운 등급에 들어갑니다. 바꾸지 않은 이름은 인터페이스 언어를 따릅니다.
# @source d11313432dd5
# @by machine
settings-analysis-column-name = 이름
# @source 185936aa0747
# @by machine
settings-analysis-column-threshold = 잃은 집
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = 색
# @source db00187fc81a
# @by machine
settings-budget-heading = 탐색 한도
# @source 412c615ff4af
# @by machine
settings-budget-description = 엔진이 각 국면을 얼마나 살피는지: 빠른 첫 훑기 뒤 이 한도까지 전체 탐색을 합니다.
# @source 7cd7778ccf17
# @by machine
settings-budget-fast-visits = 빠른 훑기 방문 수
    .tooltip = 각 국면을 처음 빠르게 보는 방문 수로, 대국 전체에 곧 결과가 나옵니다
# @source f43d4f9a0daa
# @by machine
settings-budget-max-visits = 전체 탐색 방문 수
# @source 9faa79b79c12
# @by machine
settings-budget-max-time = 최장 탐색 (초)
# @source 3d40fabf116a
# @by machine
settings-budget-wide-root-noise = 루트 노이즈
    .tooltip = 루트에서 더 많은 후보수를 살피게 합니다. 0이면 엔진의 보통 탐색입니다
# @source 6fb5b01b2cc3
# @by machine
settings-analysis-auto-load = 기보를 열면 분석
    .tooltip = 기보를 열자마자 보고 있는 수순을 분석합니다
# @source 507cbc5b5dcc
# @by machine
settings-analysis-guess-advance = 추측 모드에서 저절로 진행
    .tooltip = 추측한 뒤 클릭 없이 기보의 다음 수를 보여 줍니다
# @source 1d7f2283c31f
# @by machine
settings-analysis-candidates-shown = 표시할 후보수
    .tooltip = 바둑판에 그릴 엔진 후보수의 개수. 0이면 모두 그립니다
# @source 0d57675ebdd6
# @by machine
settings-analysis-low-visits = 적은 방문 수 기준
    .tooltip = 이보다 방문이 적은 후보수는 작게, 숫자 없이 그립니다
# @source 73b9b2cd5d42
# @by machine
settings-analysis-play-visits = 엔진 한 수당 방문 수
    .tooltip = 당신과의 대국에서 엔진이 자기 한 수에 쓰는 방문 수
# @source c993b1e42800
# @by machine
settings-analysis-candidate-min-opacity = 방문 없는 후보수의 불투명도
    .tooltip = 아직 방문이 없는 후보수를 그리는 진하기
# @source fbc0b1230568
# @by machine
settings-analysis-territory-shown = 집 표시 기준
    .tooltip = 점에 음영을 넣기 전에 엔진이 그 점의 주인을 얼마나 확신해야 하는지
# @source b4da8516ee96
# @by machine
settings-analysis-territory-strength = 집 진하기
    .tooltip = 확실히 주인이 있는 점의 어두운 정도
# @source b9455669b13b
# @by machine
settings-analysis-report-interval = 보고 간격
    .tooltip = 진행 중인 탐색이 최신 결과를 보여 주는 빈도
# @source df33b4eebbaa
# @by machine
settings-analysis-autoplay-interval = 자동 재생 간격
    .tooltip = 자동 재생이 각 수에 머무는 시간
# @source cee0b7048098
# @by machine
settings-analysis-stop-settled = 결과가 안정되면 분석 멈추기
    .tooltip = 승률과 집 차이가 한동안 움직이지 않으면 연속 분석이 저절로 멈춥니다
# @source 6e496a6f4fd4
# @by machine
settings-analysis-settle-winrate = 승률 변화가 이보다 작음
    .tooltip = 아직 안정으로 보는 승률의 가장 큰 변화
# @source 22fff112c518
# @by machine
settings-analysis-settle-score = 집 차이 변화가 이보다 작음
    .tooltip = 아직 안정으로 보는 집 차이의 가장 큰 변화
# @source 18d70227e356
# @by machine
settings-analysis-settle-seconds = 최소 시간
    .tooltip = 결과가 움직이지 않아야 하는 시간
# @source e3259f01acef
# @by machine
settings-analysis-settle-visits = 최소 방문 수
    .tooltip = 그 구간이 포함해야 하는 방문 수
# @source 84d5dd92c21f
# @by machine
settings-analysis-settle-max-seconds = 무조건 멈추는 시간
    .tooltip = 한 국면의 가장 긴 연속 분석. 0은 제한 없음
# @source 0eb9d2b639e8
# @by machine
settings-analysis-settle-max-visits = 무조건 멈추는 방문 수
    .tooltip = 한 국면의 최대 방문 수. 0은 제한 없음
# @source 3f115574bf0f
# @by machine
settings-findings-heading = 발견
# @source dbb51e7fa6ec
# @by machine
settings-findings-description = 검토가 짚어 주는 수: 볼 만한 실수, 유일한 수, 뜻밖의 최선수.
# @source 4c26732938a6
# @by machine
settings-findings-wanted = 원하는 발견 수
    .tooltip = 검토가 한 대국에서 짚어 주려는 발견의 수
# @source b61720474014
# @by machine
settings-findings-floor = 고려할 가장 가벼운 등급
    .tooltip = 아직 짚을 수 있는 가장 가벼운 실수 등급
# @source e0328cb21280
# @by machine
settings-findings-margin = 유일한 수의 차이
    .tooltip = 최선수가 두 번째 수를 얼마나 앞서야 유일한 수로 보는지
# @source b4ea08548db3
# @by machine
settings-findings-prior-rank = 뜻밖으로 보는 정책 순위
    .tooltip = 엔진의 첫 직감이 적어도 이 수만큼의 다른 수를 앞에 둔 최선수를 뜻밖으로 봅니다
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = 저장
# @source 96b9604ec300
# @by machine
settings-analysis-save-maps = 집과 정책 지도를 기보 파일에 저장
    .tooltip = 저장한 기보가 엔진의 집과 직감 지도를 간직해 열 때 함께 보입니다. 파일이 커집니다
# @source 7d1901652dca
# @by machine
settings-interface-label = 인터페이스
# @source 99989583e6d0
# @by machine
settings-interface-theme-blender-dark = Blender 다크
# @source cbbc86216979
# @by machine
settings-interface-theme-midnight = 미드나이트
# @source 08e1cb1e6f3c
# @by machine
settings-interface-theme-light = 라이트
# @source c8854c6b33dd
# @by machine
settings-interface-theme-high-contrast = 고대비
# @source 98d5a26a9b33
# @by machine
settings-interface-accent = 강조색
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = 사용자 지정
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = 패널 불투명도
    .tooltip = 각 패널이 배경을 얼마나 덮는지
# @source 0628d79d70da
# @by machine
settings-theme-board = 바둑판
# @source a17587af15b1
# @by machine
settings-tile = 바둑판식 배열
# @source 8ed84b97f081
# @by machine
settings-theme-stones = 바둑돌
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = 마지막 수
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = 수순 트리 선
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = 곡선
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = 직각
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = 직선
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = 사선
# @source 20bc6d724a8e
# @by machine
settings-theme-animations = 애니메이션
    .tooltip = 차트의 '분석 중' 물결이 시간에 따라 흐릅니다. 끄면 멈춥니다
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = 결과 후광
    .tooltip = 탐색이 방금 방문을 쓴 후보수를 결과가 도착할 때 진행 막대의 색으로 두릅니다
# @source 7231663bfb45
# @by machine
settings-image-not-utf8 = 그림 { $path }을(를) 쓰지 않았습니다. 파일 이름이 올바른 UTF-8이 아니어서 설정에 저장할 수 없습니다. 파일 이름을 바꾸고 다시 고르세요.
# @source 25323b9af588
# @by machine
settings-interface-background = 배경
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = 패널
# @source dee3f294e22f
# @by machine
settings-background-custom-color = 사용자 지정 색
# @source a1fbe81d29ef
# @by machine
settings-choose-file = 파일 선택…
# @source 88c404facac4
# @by machine
settings-background-pick-image = 배경 그림 선택
