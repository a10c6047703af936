files-feedback-sent = { $kind ->
        [suggestion] 建议已发送
       *[bug] 错误报告已发送
    }
files-feedback-not-sent = { $kind ->
        [suggestion] 建议未能发送：{ $reason }
       *[bug] 错误报告未能发送：{ $reason }
    }
