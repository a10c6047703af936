## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

menu-title-edit = 편집
    .access-key = E
menu-title-view = 보기
    .access-key = V
menu-title-layout = 레이아웃
    .access-key = L
menu-title-game = 대국
    .access-key = M
menu-title-analysis = 분석
    .access-key = A
menu-title-mode = 모드
    .access-key = O
menu-title-help = 도움말
    .access-key = H

## Nested submenus

menu-group-area = 영역
menu-standard-layout-title = 기본 레이아웃

## Special submenus

menu-open-recent-title = 최근 파일 열기
menu-open-recent-clear = 메뉴 비우기
menu-restore-layout-title = 레이아웃 되살리기
menu-findings-title = 지적
menu-panels-title = 패널
menu-submenu-not-yet = 아직 쓸 수 없음

## The system application menu

menu-app-about = Moriv.AI 정보
menu-app-quit = Moriv.AI 종료

## The Findings submenu

menu-findings-player-heading = 대국자
menu-findings-player-either = 양쪽
menu-findings-player-black = 흑
menu-findings-player-white = 백
menu-findings-kind-heading = 종류
menu-findings-kind-mistakes = 손실
menu-findings-kind-highlights = 호수
menu-findings-kind-all = 전부
menu-findings-class-heading = 등급
