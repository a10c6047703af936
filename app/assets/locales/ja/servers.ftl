# @source 269355e91740
# @by machine
errors-server-not-found = そのプレイヤーは見つかりません
# @source dddc11a0822f
# @by machine
errors-server-needs-password = パスワードが必要です
# @source 907dac6fb192
# @by machine
errors-server-bad-password = サーバーがパスワードを拒否しました
# @source 90e577a5d887
# @by machine
errors-server-hidden = このプレイヤーは棋譜を非公開にしています
# @source 1377e9be8704
# @by machine
errors-server-malformed = サーバーの応答を読み取れませんでした: { $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = パスワードの保存に失敗しました: { $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = キャッシュを書き込めませんでした: { $error }
