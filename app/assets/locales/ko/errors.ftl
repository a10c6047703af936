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
# @source 976a54c2e394
# @by machine
errors-settings-fields-reset = { $path }의 설정 { $count }개를 읽을 수 없어 기본값으로 되돌렸습니다: { $fields }{ $aside ->
    [kept] ; 나머지 설정은 그대로 쓰이며, 원래 파일은 { $kept }(으)로 보관했습니다
    [full] ; 나머지 설정은 그대로 쓰이지만 파일을 옮겨 둘 수 없어(이전 사본이 이미 { $max }개 있습니다) 이번 세션에는 그 위에 저장하지 않습니다
   *[failed] ; 나머지 설정은 그대로 쓰이지만 파일을 옮겨 둘 수 없어({ $error }) 이번 세션에는 그 위에 저장하지 않습니다
}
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
# @source 9cfcc9d78867
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] 대국 밖의 글자를 건너뛰었습니다 ({ $line }번째 줄)
    [missing-semicolon] 대국이 필요한 ';'로 시작하지 않지만 그대로 읽었습니다 ({ $line }번째 줄)
    [nesting-too-deep] 변화도가 { $limit }단보다 깊게 겹쳐 있어 깊은 부분은 한 수순으로 남겼습니다 ({ $line }번째 줄)
    [unexpected-end] 변화도가 닫히기 전에 기보가 끝나 그곳에서 닫았습니다 ({ $line }번째 줄)
    [unexpected-token] 수도 변화도도 아닌 글자를 건너뛰었습니다 ({ $line }번째 줄)
    [empty-variation-node] 첫 수 전에 변화도가 갈라져 빈 수를 넣었습니다 ({ $line }번째 줄)
    [empty-variation] 빈 변화도를 건너뛰었습니다 ({ $line }번째 줄)
    [no-value] { $named ->
        [yes] '{ $field }' 항목({ $key })
       *[no] { $key } 항목
    }에 값이 없어 뺐습니다 ({ $line }번째 줄)
    [value-without-key] 어느 항목에도 속하지 않는 값을 뺐습니다 ({ $line }번째 줄)
    [unclosed-value] 기보가 값의 중간에서 끝납니다. 값은 끝까지 남겼습니다 ({ $line }번째 줄)
    [stray-close] 아무것도 닫지 않는 ']'를 건너뛰었습니다 ({ $line }번째 줄)
    [extra-values] { $named ->
        [yes] '{ $field }' 항목({ $key })
       *[no] { $key } 항목
    }은 값을 하나만 받지만 값이 { $count }개 있어 모두 남겼습니다 ({ $line }번째 줄)
   *[not-of-type] { $named ->
        [yes] '{ $field }' 항목({ $key })
       *[no] { $key } 항목
    }에 { $type ->
        [flag] 플래그
        [number] 정수
        [real] 수
        [emphasis] 1 또는 2
        [color] B 또는 W
        [text] 한 줄 글
        [text-block] 글
        [date] 날짜
        [result] 결과
        [point] 좌표
        [move] 착수
        [stone] 돌
        [point-text] 좌표와 이름표
        [point-point] 좌표 두 개
        [number-number] 수 두 개
        [number-text] 수와 글
        [text-text] 글 두 개
        [number-or-size] 수 또는 너비와 높이
        [flag-or-number-text] 빈 값 또는 수와 글
       *[other] 그 항목이 받는 종류
    } 외의 값이 들어 있지만 그대로 남겼습니다 ({ $line }번째 줄)
}
# @source bb71fc2e2a58
# @by machine
errors-import-warning = { $key } 항목에 { $type ->
        [flag] 플래그
        [number] 정수
        [real] 수
        [emphasis] 1 또는 2
        [color] B 또는 W
        [text] 한 줄 글
        [text-block] 글
        [date] 날짜
        [result] 결과
        [point] 좌표
        [move] 착수
        [stone] 돌
        [point-text] 좌표와 이름표
        [point-point] 좌표 두 개
        [number-number] 수 두 개
        [number-text] 수와 글
        [text-text] 글 두 개
        [number-or-size] 수 또는 너비와 높이
        [flag-or-number-text] 빈 값 또는 수와 글
       *[other] 그 항목이 받는 종류
    } 외의 값이 들어 있습니다 ({ $line }번째 줄)

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }, { $count }번 연속

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = 그곳에서는 바둑판을 바꿀 수 없었습니다.

# @source 9a4d2021dba9
# @by machine
errors-engine = { $kind ->
    [no-binary] KataGo 프로그램을 찾지 못했습니다
    [no-model] KataGo 네트워크 파일을 찾지 못했습니다
    [files] 엔진 파일을 준비할 수 없습니다: { $detail }
    [start-failed] 엔진을 시작할 수 없습니다: { $detail }
    [restart-failed] 엔진을 다시 시작할 수 없습니다: { $detail }
    [exit-code] 엔진이 종료 코드 { $code }(으)로 끝났습니다
    [signal] 엔진이 신호 { $signal }(으)로 멈췄습니다
    [stopped] 엔진이 멈췄습니다
    [timeout] 엔진이 제시간에 준비되지 않았습니다 ({ $phase ->
        [loading-model] 아직 네트워크를 불러오는 중이었습니다
        [tuning] 아직 이 컴퓨터에 맞게 조정하는 중이었습니다
       *[launching] 아직 시작하는 중이었습니다
    })
    [closed-input] 엔진이 보낸 내용을 더 이상 읽지 않습니다
    [not-answering] 엔진이 응답하지 않습니다
    [closed-output] 엔진이 출력을 닫고도 종료되지 않았습니다
    [overlong-line] 엔진이 Moriv.AI가 읽을 수 있는 것보다 긴 줄을 썼습니다 ({ $detail }바이트 초과)
    [events-dropped] 엔진이 Moriv.AI가 읽을 수 있는 것보다 빨리 응답해 일부 응답을 잃었습니다. 다른 수로 갔다가 돌아오면 다시 묻습니다
    [shut-down] 엔진이 종료되었습니다
   *[other] 엔진이 작동을 멈췄습니다. 자세한 내용은 도움말 › 로그에 있습니다
}
# @source 68d7ffc554bc
# @by machine
errors-engine-last-line = { $reason }; 엔진의 마지막 메시지: { $line }
# @source 152bef4024b8
# @by machine
errors-engine-tuning-cancelled = 엔진 조정이 취소되었습니다
# @source 33c01c022686
# @by machine
errors-engine-no-model-at = { $path }에서 KataGo 네트워크 파일을 찾지 못했습니다
