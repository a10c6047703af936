# @source eb28ad8e6a80
# @by machine
board-toast-more-tip = 모든 경고와 오류는 도움말 › 로그에서 볼 수 있습니다
