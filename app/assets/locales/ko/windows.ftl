files-replace-save = 먼저 저장
files-replace-saving = 저장하는 중…
files-replace-prompt = { $source ->
        [clipboard] 클립보드의 대국을
        [server] { $server }의 { $black } – { $white } 대국을
       *[path] { $name }을(를)
    } { $verb ->
        [paste] 붙여 넣으면
       *[open] 열면
    } 지금 열린 대국이 { $moves }수({ $nodes }국면)짜리 대국으로 바뀝니다.
files-replace-new-prompt = 새 대국이 지금 열린 대국을 대신합니다.
files-replace-pasted-warnings = 붙여 넣은 기보가 손상되어 고쳐야 했습니다: { $warnings }
files-replace-canceled = { $verb ->
        [paste] 붙여넣기를
       *[open] 열기를
    } 취소했습니다. 대국은 그대로입니다
files-replace-new-canceled = 새 대국을 취소했습니다. 대국은 그대로입니다
files-discard-title = 모든 분석을 버릴까요?
files-discard-text = 이 대국의 분석을 모두 버리고, 엔진이 지금 국면부터 다시 분석합니다.
files-discard-discard = 버리기
files-discard-cancel = 취소
files-logs-title = 로그
files-logs-intro = Moriv.AI가 시작한 뒤로 기록한 내용입니다.
files-logs-clear = 지우기
files-logs-copy = 복사
files-logs-empty = 아직 아무것도 없습니다.
