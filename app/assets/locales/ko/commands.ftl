# @source ff3baa822394
# @by machine
errors-command = { $kind ->
    [illegal-move] 둘 수 없는 수: { $reason ->
        [occupied] 이미 돌이 있는 자리입니다
        [suicide] 자충수는 허용되지 않습니다
        [ko] 패: 바로 되따낼 수 없습니다
        [superko] 같은 국면이 반복됩니다 (슈퍼코)
       *[off-board] 바둑판 밖의 자리입니다
    }
    [no-such-node] 그 수는 이제 기보에 없습니다
    [cannot-delete-root] 대국의 시작은 지울 수 없습니다
    [invalid-shift] 변화도를 그 위치로 옮길 수 없습니다
    [has-moves] 수가 있는 기보는 바둑판 크기를 바꿀 수 없습니다
    [too-large] 바둑판이 25×25보다 큽니다
   *[invalid-identifier] 그 속성 이름은 기보에 쓸 수 없습니다
}
# @source d85ff7c17b11
# @by machine
files-variation-failed = 이 변화도의 나머지를 추가하지 못했습니다: { $reason }
# @source 8f5fdcaba04c
# @by machine
files-result-set = 결과를 { $result }(으)로 정했습니다
# @source c6c80f2757f9
# @by machine
files-mode-stopped = { $mode ->
    [deeper] 깊은 분석
    [equalize] 탐색 수 균등화
    [sweep] 전체 대국 분석
   *[alternatives] 대안 찾기
} 중지: { $reason ->
    [refused] 엔진이 요청을 거부했습니다
    [done] 더 찾을 것이 없습니다
   *[unanswered] 엔진이 응답하지 못했습니다
}
# @source c65e8c90fb0f
# @by machine
files-visit-limit-raised = 이번 세션의 탐색 수 한도를 { $visits }(으)로 올렸습니다
# @source 209dca50c299
# @by machine
files-verifying = 국면 { $count }개를 탐색 수 { $visits }(으)로 검증하는 중{ $raised ->
    [yes] (이번 세션에 한도를 올림)
   *[no] {""}
}
# @source 260bfc10254e
# @by machine
board-notice-branch-copied = 가지를 클립보드에 복사했습니다
# @source b11f5f966dc5
# @by machine
board-notice-branch-paste-failed = { $kind ->
    [unterminated] 가지를 붙여 넣을 수 없습니다: { $line }번째 줄에서 연 괄호가 닫히지 않았습니다
   *[no-games] 가지를 붙여 넣을 수 없습니다: 클립보드에 수가 없습니다
}
# @source c156eb597f5e
# @by machine
board-notice-record-copied = 기보를 클립보드에 복사했습니다
# @source f8bb5e3763cf
# @by machine
board-notice-copy-failed = 기보를 복사하지 못했습니다: { $error }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = 죽은 돌을 표시하기에는 분석이 부족합니다
# @source dec8bfb6efe1
# @by machine
board-menu-orientation = 방향
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = 도구
# @source e9251ff02e92
# @by machine
files-mode-settled = { $mode ->
    [equalize] 탐색 수 균등화
   *[deeper] 깊은 분석
} 중지: { $why ->
    [settled] 결과가 안정되었습니다
   *[limit] 탐색이 한도에 이르렀습니다
}
