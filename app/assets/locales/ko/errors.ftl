### Descriptions of errors, for notices. Most are lower-case clauses that follow a colon.

# @source d036e218abbf
# @by machine
errors-task-failed = Moriv.AI 내부에서 문제가 생겼습니다. 자세한 내용은 도움말 › 로그에 있습니다
# @source 647fdd8d8591
# @by machine
errors-io = { $kind ->
    [not-found] 그런 파일이나 폴더가 없습니다
    [permission-denied] 권한이 거부되었습니다
    [read-only] 디스크가 읽기 전용입니다
    [timed-out] 응답이 너무 오래 걸렸습니다
   *[storage-full] 디스크가 가득 찼습니다
}
# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = { $path }을(를) 읽을 수 없습니다: { $error }. 이번에는 기본 설정을 쓰고 파일은 건드리지 않으므로, 그 위에 저장되지 않습니다
# @source 157af59d2dc0
# @by machine
errors-settings-damaged = { $path }{ $problem ->
    [object] 은(는) 설정 객체가 아닙니다
    [parse] 을(를) 해석할 수 없습니다 ({ $detail })
   *[settings] 은(는) 설정 문서가 아닙니다 ({ $detail })
}{ $aside ->
    [kept] . { $kept }(으)로 보관했고 기본 설정을 쓰고 있습니다
    [full] . 옮겨 둘 수 없었습니다 (이전 사본이 이미 { $max }개 있습니다). 기본 설정을 쓰고 있습니다
   *[failed] . 옮겨 둘 수 없었습니다 ({ $error }). 기본 설정을 쓰고 있습니다
}
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = { $path }을(를) 지울 수 없습니다: { $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = 이 플랫폼에는 설정 폴더가 없어 설정이 저장되지 않습니다
# @source 57dd38398378
# @by machine
errors-sgf-error = { $kind ->
    [no-games] 기보가 들어 있지 않습니다
    [unterminated] { $line }번째 줄에서 연 괄호가 닫히지 않았습니다
   *[unclosed] 괄호가 닫히지 않았습니다
}
# @source 46df5addbf64
# @by machine
errors-game = { $kind ->
    [not-go] 바둑이 아닌 다른 게임의 기록입니다
   *[too-large] 판이 { $max }×{ $max }보다 큽니다
}
# @source 3f74fef0de90
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] 대국 밖의 글자를 건너뛰었습니다 ({ $line }번째 줄)
    [missing-semicolon] 대국이 필요한 ';'로 시작하지 않지만 그대로 읽었습니다 ({ $line }번째 줄)
    [nesting-too-deep] 변화도가 너무 깊게 겹쳐 있어 깊은 부분은 한 수순으로 남겼습니다 ({ $line }번째 줄)
    [unexpected-end] 변화도가 닫히기 전에 기보가 끝나 그곳에서 닫았습니다 ({ $line }번째 줄)
    [unexpected-token] 수도 변화도도 아닌 글자를 건너뛰었습니다 ({ $line }번째 줄)
    [empty-variation-node] 첫 수 전에 변화도가 갈라져 빈 수를 넣었습니다 ({ $line }번째 줄)
    [empty-variation] 빈 변화도를 건너뛰었습니다 ({ $line }번째 줄)
    [no-value] 값이 없는 항목을 뺐습니다 ({ $line }번째 줄)
    [value-without-key] 어느 항목에도 속하지 않는 값을 뺐습니다 ({ $line }번째 줄)
    [extra-values] 값을 하나만 받는 항목이지만 모두 남겼습니다 ({ $line }번째 줄)
   *[not-of-type] 항목에 예상과 다른 값이 들어 있지만 그대로 남겼습니다 ({ $line }번째 줄)
}

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }, { $count }번 연속

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = 그곳에서는 바둑판을 바꿀 수 없었습니다.
