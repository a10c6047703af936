# @source d290245497b2
# @by machine
menu-debug = 调试
# @source 2782a50820b6
# @by machine
menu-reset-settings = 删除设置并立即重启，放弃未保存的工作
