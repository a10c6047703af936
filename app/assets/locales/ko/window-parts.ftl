# @source 1b6f4a92b25a
# @by machine
areas-window-close = 창 닫기
# @source 0707e9cd96d6
# @by machine
areas-window-resize-left = 창 왼쪽 가장자리 크기 조절
# @source 3fbec92f4c2d
# @by machine
areas-window-resize-right = 창 오른쪽 가장자리 크기 조절
# @source 1fbde34fb5bb
# @by machine
areas-window-resize-top = 창 위쪽 가장자리 크기 조절
# @source f241762ecd4d
# @by machine
areas-window-resize-bottom = 창 아래쪽 가장자리 크기 조절
# @source 6c92ca14fbd4
# @by machine
areas-window-resize-top-left = 창 왼쪽 위 모서리 크기 조절
# @source d352ee6dd65e
# @by machine
areas-window-resize-top-right = 창 오른쪽 위 모서리 크기 조절
# @source e3fb06273bc9
# @by machine
areas-window-resize-bottom-left = 창 왼쪽 아래 모서리 크기 조절
# @source c0134bf5197e
# @by machine
areas-window-resize-bottom-right = 창 오른쪽 아래 모서리 크기 조절
# @source ffa9f6000c98
# @by machine
areas-panel-resize = 패널 크기 조절
# @source f455d2baf59b
# @by machine
training-log = KataGo 출력
