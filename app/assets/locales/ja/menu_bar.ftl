## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

menu-title-edit = 編集
    .access-key = E
menu-title-view = 表示
    .access-key = V
menu-title-layout = レイアウト
    .access-key = L
menu-title-game = 対局
    .access-key = M
menu-title-analysis = 解析
    .access-key = A
menu-title-mode = モード
    .access-key = O
menu-title-help = ヘルプ
    .access-key = H

## Nested submenus

menu-group-area = エリア
menu-standard-layout-title = 標準レイアウト

## Special submenus

menu-open-recent-title = 最近使ったファイル
menu-open-recent-clear = メニューを消去
menu-restore-layout-title = レイアウトを復元
menu-findings-title = 指摘
menu-panels-title = パネル
menu-submenu-not-yet = まだ使えません

## The system application menu

menu-app-about = Moriv.AI について
menu-app-quit = Moriv.AI を終了

## The Findings submenu

menu-findings-player-heading = 対局者
menu-findings-player-either = 両方
menu-findings-player-black = 黒
menu-findings-player-white = 白
menu-findings-kind-heading = 種類
menu-findings-kind-mistakes = 損失
menu-findings-kind-highlights = 好手
menu-findings-kind-all = すべて
menu-findings-class-heading = 分類
