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
# @source 1c4bfae20717
# @by machine
settings-tab-later = 이 탭은 Moriv.AI의 다음 버전에서 추가됩니다.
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
