# @source 9bf069fbdbf3
# @by machine
files-feedback-sent = { $kind ->
        [suggestion] 建議已送出
       *[bug] 錯誤回報已送出
    }
# @source b7c5ca08382e
# @by machine
files-feedback-not-sent = { $kind ->
        [suggestion] 建議未能送出：{ $reason }
       *[bug] 錯誤回報未能送出：{ $reason }
    }
