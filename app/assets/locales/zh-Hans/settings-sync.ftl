menu-debug = 调试
menu-reset-settings = 删除设置并立即重启，放弃未保存的工作
