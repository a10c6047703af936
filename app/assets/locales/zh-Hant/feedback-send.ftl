### 正在傳送給開發者的問題回報或建議。

# @source e2e2abe1b889
# @by machine
files-feedback-not-delivered = { $kind ->
        [suggestion] 建議未能送達，您的文字已保留：{ $error }
       *[bug] 問題回報未能送達，您的文字已保留：{ $error }
    }
