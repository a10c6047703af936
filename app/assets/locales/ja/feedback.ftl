# @source 9bf069fbdbf3
# @by machine
files-feedback-sent = { $kind ->
        [suggestion] 提案を送信しました
       *[bug] 不具合の報告を送信しました
    }
# @source b7c5ca08382e
# @by machine
files-feedback-not-sent = { $kind ->
        [suggestion] 提案を送信できませんでした: { $reason }
       *[bug] 不具合の報告を送信できませんでした: { $reason }
    }
