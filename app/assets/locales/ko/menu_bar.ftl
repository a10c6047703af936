## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

# @source 058914b17b1e
# @by machine
menu-title-edit = 편집
    .access-key = E
# @source f574c8df460e
# @by machine
menu-title-view = 보기
    .access-key = V
# @source 768dcee85ce9
# @by machine
menu-title-layout = 레이아웃
    .access-key = L
# @source 8712855983b3
# @by machine
menu-title-game = 대국
    .access-key = M
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = 분석
    .access-key = A
# @source 21e2485bb49f
# @by machine
menu-title-mode = 모드
    .access-key = O
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = 도움말
    .access-key = H

## Nested submenus

# @source 51a57799bdc9
# @by machine
menu-group-area = 영역
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = 기본 레이아웃

## Special submenus

# @source c5a274a38043
# @by machine
menu-open-recent-title = 최근 파일 열기
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = 메뉴 비우기
# @source 77262821d049
# @by machine
menu-restore-layout-title = 레이아웃 되살리기
# @source 618e41bef146
# @by machine
menu-findings-title = 지적
# @source c0aa502e1e78
# @by machine
menu-panels-title = 패널
# @source 114a26c48f31
# @by machine
menu-submenu-not-yet = 아직 쓸 수 없음

## The system application menu

# @source 53dcb578af20
# @by machine
menu-app-about = Moriv.AI 정보
# @source 144dba25e2e9
# @by machine
menu-app-quit = Moriv.AI 종료

## The Findings submenu

# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = 대국자
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = 양쪽
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = 흑
# @source 364700b7fe54
# @by machine
menu-findings-player-white = 백
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = 종류
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = 손실
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = 호수
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = 전부
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = 등급

## The icon strip in the middle of the bar

# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = 분석으로 돌아가기
