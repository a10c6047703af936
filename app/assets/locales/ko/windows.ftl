# @source 441e99d98d4f
# @by machine
files-replace-save = 먼저 저장
# @source da12c0ef52bd
# @by machine
files-replace-saving = 저장하는 중…
# @source e12aa0cf6e5f
# @by machine
files-replace-prompt = { $source ->
        [clipboard] 클립보드의 대국을
        [server] { $server }의 { $black } – { $white } 대국을
       *[path] { $name }을(를)
    } { $verb ->
        [paste] 붙여 넣으면
       *[open] 열면
    } 지금 열린 대국이 { $moves }수({ $nodes }국면)짜리 대국으로 바뀝니다.
# @source 589bf92b41dd
# @by machine
files-replace-new-prompt = 새 대국이 지금 열린 대국을 대신합니다.
# @source deb2a947ef27
# @by machine
files-replace-pasted-warnings = 붙여 넣은 기보가 손상되어 고쳐야 했습니다: { $warnings }
# @source c17327d16faf
# @by machine
files-replace-canceled = { $verb ->
        [paste] 붙여넣기를
       *[open] 열기를
    } 취소했습니다. 대국은 그대로입니다
# @source a955034cbc58
# @by machine
files-replace-new-canceled = 새 대국을 취소했습니다. 대국은 그대로입니다
# @source 96755b3058c7
# @by machine
files-discard-title = 모든 분석을 버릴까요?
# @source b9a3485447f2
# @by machine
files-discard-text = 이 대국의 분석을 모두 버리고, 엔진이 지금 국면부터 다시 분석합니다.
# @source 22a3e57be555
# @by machine
files-discard-discard = 버리기
# @source cf44ecc7150d
# @by machine
files-discard-cancel = 취소
# @source 8e3b327640f9
# @by machine
files-logs-title = 로그
# @source 254f0ba2cc4d
# @by machine
files-logs-intro = Moriv.AI가 시작한 뒤로 기록한 내용입니다.
# @source 7951cc6fb08b
# @by machine
files-logs-clear = 지우기
# @source 55f1a498b1ab
# @by machine
files-logs-copy = 복사
# @source 674dea11f140
# @by machine
files-logs-empty = 아직 아무것도 없습니다.
