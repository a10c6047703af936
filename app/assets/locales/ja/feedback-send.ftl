### 開発者へ送信中の不具合報告や提案。

# @source e2e2abe1b889
# @by machine
files-feedback-not-delivered = { $kind ->
        [suggestion] 提案は届きませんでした。入力した文章は残してあります: { $error }
       *[bug] 不具合報告は届きませんでした。入力した文章は残してあります: { $error }
    }
