### What the answers of background work and outside services say.

# @source ce96062c9d6c
# @by machine
files-paste-failed = { $kind ->
    [no-games] 貼り付けられませんでした: テキストに対局が含まれていません
    [unterminated] 貼り付けられませんでした: { $line } 行目から始まる値が閉じられていません
    [unreadable] 貼り付けられませんでした: クリップボードを読み取れませんでした
   *[other] 貼り付けられませんでした: テキストは棋譜ではありません
}
# @source 96883f70288e
# @by machine
files-feedback-game-failed = 不具合の報告を送信できませんでした: 対局を書き出せませんでした: { $error }
# @source e6245977ab2a
# @by machine
servers-open-failed = 棋譜を開けませんでした
# @source 39e2b725caba
# @by machine
wizard-remove-failed = { $kind ->
    [engine] エンジン
   *[model] モデル
} { $id } を削除できませんでした: { $error }
# @source 1c30e4ec74d2
# @by machine
wizard-update-check-failed = アップデートを確認できませんでした。理由は ヘルプ › ログ にあります
# @source 1915b88bd0cb
# @by machine
wizard-up-to-date = Moriv.AI は最新です
# @source 706e0dfce464
# @by machine
servers-record-label = { $server }: { $black } 対 { $white }
