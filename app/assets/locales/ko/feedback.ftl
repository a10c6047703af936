# @source 9bf069fbdbf3
# @by machine
files-feedback-sent = { $kind ->
        [suggestion] 제안을 보냈습니다
       *[bug] 버그 신고를 보냈습니다
    }
# @source b7c5ca08382e
# @by machine
files-feedback-not-sent = { $kind ->
        [suggestion] 제안을 보내지 못했습니다: { $reason }
       *[bug] 버그 신고를 보내지 못했습니다: { $reason }
    }
