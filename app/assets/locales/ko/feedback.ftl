files-feedback-sent = { $kind ->
        [suggestion] 제안을 보냈습니다
       *[bug] 버그 신고를 보냈습니다
    }
files-feedback-not-sent = { $kind ->
        [suggestion] 제안을 보내지 못했습니다: { $reason }
       *[bug] 버그 신고를 보내지 못했습니다: { $reason }
    }
