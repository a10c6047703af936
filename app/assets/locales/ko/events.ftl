### What the answers of background work and outside services say.

# @source ce96062c9d6c
# @by machine
files-paste-failed = { $kind ->
    [no-games] 붙여 넣지 못했습니다: 텍스트에 대국이 없습니다
    [unterminated] 붙여 넣지 못했습니다: { $line }번째 줄에서 시작하는 값이 닫히지 않습니다
    [unreadable] 붙여 넣지 못했습니다: 클립보드를 읽지 못했습니다
   *[other] 붙여 넣지 못했습니다: 텍스트가 기보가 아닙니다
}
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 버그 신고를 보내지 못했습니다: 대국을 기록하지 못했습니다: { $error }
# @source e6245977ab2a
# @by machine
servers-open-failed = 기보를 열지 못했습니다
# @source 39e2b725caba
# @by machine
wizard-remove-failed = { $kind ->
    [engine] 엔진
   *[model] 모델
} { $id }을(를) 제거하지 못했습니다: { $error }
# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = 업데이트를 확인하지 못했습니다. 이유는 도움말 › 로그에 있습니다
# @source 1915b88bd0cb
# @by machine
wizard-up-to-date = Moriv.AI가 최신 버전입니다
# @source 706e0dfce464
# @by machine
servers-record-label = { $server }: { $black } 대 { $white }
