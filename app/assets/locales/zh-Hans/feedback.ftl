# @source 9bf069fbdbf3
# @by machine
files-feedback-sent = { $kind ->
        [suggestion] 建议已发送
       *[bug] 错误报告已发送
    }
# @source b7c5ca08382e
# @by machine
files-feedback-not-sent = { $kind ->
        [suggestion] 建议未能发送：{ $reason }
       *[bug] 错误报告未能发送：{ $reason }
    }
