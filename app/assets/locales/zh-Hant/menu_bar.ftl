## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

menu-title-edit = 編輯
    .access-key = E
menu-title-view = 檢視
    .access-key = V
menu-title-layout = 版面
    .access-key = L
menu-title-game = 對局
    .access-key = M
menu-title-analysis = 分析
    .access-key = A
menu-title-mode = 模式
    .access-key = O
menu-title-help = 說明
    .access-key = H

## Nested submenus

menu-group-area = 區域
menu-standard-layout-title = 標準版面

## Special submenus

menu-open-recent-title = 開啟最近使用的檔案
menu-open-recent-clear = 清除選單
menu-restore-layout-title = 還原版面
menu-findings-title = 發現
menu-panels-title = 面板
menu-submenu-not-yet = 尚無法使用

## The system application menu

menu-app-about = 關於 Moriv.AI
menu-app-quit = 結束 Moriv.AI

## The Findings submenu

menu-findings-player-heading = 棋手
menu-findings-player-either = 雙方
menu-findings-player-black = 黑方
menu-findings-player-white = 白方
menu-findings-kind-heading = 種類
menu-findings-kind-mistakes = 損失
menu-findings-kind-highlights = 好手
menu-findings-kind-all = 全部
menu-findings-class-heading = 等級
