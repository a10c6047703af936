## Top menus (File and Navigate are in menu.ftl). Each access key is one letter of the title,
## distinct across the nine menus and never G.

# @source 058914b17b1e
# @by machine
menu-title-edit = 编辑
    .access-key = E
# @source f574c8df460e
# @by machine
menu-title-view = 视图
    .access-key = V
# @source 768dcee85ce9
# @by machine
menu-title-layout = 布局
    .access-key = L
# @source 8712855983b3
# @by machine
menu-title-game = 对局
    .access-key = M
# @source 7a2eefd5f551
# @by machine
menu-title-analysis = 分析
    .access-key = A
# @source 21e2485bb49f
# @by machine
menu-title-mode = 模式
    .access-key = O
# @source 54b7bc5ab3d8
# @by machine
menu-title-help = 帮助
    .access-key = H

## Nested submenus

# @source 51a57799bdc9
# @by machine
menu-group-area = 区域
# @source cd090f0952d3
# @by machine
menu-standard-layout-title = 标准布局

## Special submenus

# @source c5a274a38043
# @by machine
menu-open-recent-title = 最近打开
# @source 9299baf18a8e
# @by machine
menu-open-recent-clear = 清除菜单
# @source 77262821d049
# @by machine
menu-restore-layout-title = 恢复布局
# @source 618e41bef146
# @by machine
menu-findings-title = 发现
# @source c0aa502e1e78
# @by machine
menu-panels-title = 面板
# @source 114a26c48f31
# @by machine
menu-submenu-not-yet = 暂不可用

## The system application menu

# @source 53dcb578af20
# @by machine
menu-app-about = 关于 Moriv.AI
# @source 144dba25e2e9
# @by machine
menu-app-quit = 退出 Moriv.AI

## The Findings submenu

# @source 2ab4c8455d26
# @by machine
menu-findings-player-heading = 棋手
# @source de2f8d6001c0
# @by machine
menu-findings-player-either = 双方
# @source 2ef18c4cadf7
# @by machine
menu-findings-player-black = 黑方
# @source 364700b7fe54
# @by machine
menu-findings-player-white = 白方
# @source 7fdbfc435ade
# @by machine
menu-findings-kind-heading = 种类
# @source 3fb41083f959
# @by machine
menu-findings-kind-mistakes = 损失
# @source fefb1b24feb1
# @by machine
menu-findings-kind-highlights = 好手
# @source 7672cdf15532
# @by machine
menu-findings-kind-all = 全部
# @source a390bb80e84f
# @by machine
menu-findings-class-heading = 等级

## The icon strip in the middle of the bar

# @source 115d0542dc53
# @by machine
menu-bar-back-to-analysis = 返回分析
