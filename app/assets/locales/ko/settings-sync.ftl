menu-debug = 디버그
menu-reset-settings = 설정을 지우고 바로 다시 시작 (저장하지 않은 작업은 버려집니다)
