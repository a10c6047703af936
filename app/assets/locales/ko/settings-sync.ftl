# @source d290245497b2
# @by machine
menu-debug = 디버그
# @source 2782a50820b6
# @by machine
menu-reset-settings = 설정을 지우고 바로 다시 시작 (저장하지 않은 작업은 버려집니다)
