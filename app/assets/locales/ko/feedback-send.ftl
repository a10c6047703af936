### 개발자에게 보내는 중인 버그 보고나 제안.

# @source e2e2abe1b889
# @by machine
files-feedback-not-delivered = { $kind ->
        [suggestion] 제안이 전달되지 않았습니다. 입력한 글은 그대로 있습니다: { $error }
       *[bug] 버그 보고가 전달되지 않았습니다. 입력한 글은 그대로 있습니다: { $error }
    }
