### 正在发送给开发者的问题报告或建议。

# @source e2e2abe1b889
# @by machine
files-feedback-not-delivered = { $kind ->
        [suggestion] 建议未能送达，您的文字已保留：{ $error }
       *[bug] 问题报告未能送达，您的文字已保留：{ $error }
    }
