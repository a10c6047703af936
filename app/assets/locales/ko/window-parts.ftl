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
# @source 38f45879fda9
# @by machine
areas-panel-resize-between = { $first }와 { $second } 사이 크기 조절
# @source e54ec4a088a7
# @by machine
access-analysis-progress = 분석 진행 상황
# @source 65870d0db0b4
# @by machine
access-training-status = 학습 상태
# @source 3fd5da9f1731
# @by machine
access-engine-notice = 엔진 알림
# @source 2fb576b56955
# @by machine
access-chart-bars = 평가 막대
# @source 7880a6f66078
# @by machine
access-chart-legend = 차트 범례
# @source 31e75e14036f
# @by machine
access-chart-eval = 평가 { $eval }
# @source 9928f72ba6ac
# @by machine
access-settings-pages = 설정 페이지
# @source a17448ee65ba
# @by machine
access-engine-pages = 엔진 창 페이지
# @source 01779b330b9d
# @by machine
access-progress-preview = 진행 애니메이션 미리 보기
# @source c082613ed138
# @by machine
access-help-figure = 그림 { $number }
# @source 5d89c75bc11d
# @by machine
access-file-list = 이 폴더의 파일
# @source 2620aa02c9f4
# @by machine
access-file-folder = 폴더
