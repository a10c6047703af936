files-feedback-sent = { $kind ->
        [suggestion] 建議已送出
       *[bug] 錯誤回報已送出
    }
files-feedback-not-sent = { $kind ->
        [suggestion] 建議未能送出：{ $reason }
       *[bug] 錯誤回報未能送出：{ $reason }
    }
