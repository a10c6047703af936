## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

menu-title-edit = 编辑
    .access-key = E
menu-title-view = 视图
    .access-key = V
menu-title-layout = 布局
    .access-key = L
menu-title-game = 对局
    .access-key = M
menu-title-analysis = 分析
    .access-key = A
menu-title-mode = 模式
    .access-key = O
menu-title-help = 帮助
    .access-key = H

## Nested submenus

menu-group-area = 区域
menu-standard-layout-title = 标准布局

## Special submenus

menu-open-recent-title = 最近打开
menu-open-recent-clear = 清除菜单
menu-restore-layout-title = 恢复布局
menu-findings-title = 发现
menu-panels-title = 面板
menu-submenu-not-yet = 暂不可用

## The system application menu

menu-app-about = 关于 Moriv.AI
menu-app-quit = 退出 Moriv.AI

## The Findings submenu

menu-findings-player-heading = 棋手
menu-findings-player-either = 双方
menu-findings-player-black = 黑方
menu-findings-player-white = 白方
menu-findings-kind-heading = 种类
menu-findings-kind-mistakes = 损失
menu-findings-kind-highlights = 好手
menu-findings-kind-all = 全部
menu-findings-class-heading = 等级
