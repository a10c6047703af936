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
# @source ce0f9d49964a
# @by machine
errors-server-unreadable = サーバーの応答を読み取れませんでした
# @source 122388363536
# @by machine
errors-server-too-large = サーバーの応答を読み取れませんでした: 8 MiB を超えています
# @source bfca41977199
# @by machine
errors-server-redirect-refused = サーバーが要求を { $address } に転送しようとしたため、従いませんでした（同じサイトの https のみ）
# @source 2ef99805fff1
# @by machine
errors-server-not-json = サーバーの応答を読み取れませんでした: 想定した形式ではありません
# @source f62db07c61c3
# @by machine
errors-server-keychain = パスワードの保存に失敗しました: { $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = キャッシュを書き込めませんでした: { $error }

# @source 4074fb5e59c9
# @by machine
servers-title = サーバーから開く
# @source c317b16c6ca4
# @by machine
servers-empty = 棋譜を一覧するには棋士を追加してください。
# @source b2146ed852e3
# @by machine
servers-add-source = + 追加
# @source b97ecbb11665
# @by machine
servers-source-new = 新着 { $count }
# @source a180873300e0
# @by machine
servers-refresh = 更新
# @source 9592d3a60bf7
# @by machine
servers-remove = 削除
# @source b62aa9c7b4c3
# @by machine
servers-column-date = 日付
# @source c1ac7b77506c
# @by machine
servers-column-black = 黒
# @source 53d21a2bcd59
# @by machine
servers-column-white = 白
# @source f65e5a9f9c89
# @by machine
servers-column-result = 結果
# @source f00b007a5193
# @by machine
servers-column-size = 路盤
# @source cc9ad46e457b
# @by machine
servers-column-handicap = 置石
# @source d03ded2c5d18
# @by machine
servers-column-komi = コミ
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name }（{ $rank }）
# @source b7604c825222
# @by machine
servers-row-label = { $new ->
    [yes] { $date } { $black } 対 { $white } { $result } 新着
   *[no] { $date } { $black } 対 { $white } { $result }
}
# @source 1c16dba373bf
# @by machine
servers-server = サーバー
# @source 263c0836fe24
# @by machine
servers-query-search = ユーザー名
# @source 3ea99dee185f
# @by machine
servers-query-exact = ユーザー名（完全一致）
# @source a238dd805d3b
# @by machine
servers-query-id = ユーザーID
# @source ea12e6e5e25c
# @by machine
servers-look-up = 検索
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name }（{ $rank }）
# @source 7fb1bfc147a9
# @by machine
servers-account = { $server } アカウント
# @source b25201afb438
# @by machine
servers-password = パスワード
# @source 4f603ec5510d
# @by machine
servers-add = 追加
# @source 0f54770018e7
# @by machine
servers-cancel = キャンセル
# @source dce9e330887f
# @by machine
servers-already-added = すでに一覧にあります
# @source d7a0c85c1354
# @by machine
servers-open = 開く
# @source a886ff0aa9b8
# @by machine
servers-close = 閉じる
# @source 0ec513bd8c26
# @by machine
servers-sign-in = ログイン
# @source 0191e021717d
# @by machine
servers-retry = 再試行
# @source 0c0e1942104f
# @by machine
servers-opening = { $black } 対 { $white } を開いています…
# @source f7d386f91f6c
# @by machine
servers-loading = 棋譜を読み込み中…
# @source c3d97113981c
# @by machine
servers-loading-older = 以前の棋譜を読み込み中…
# @source f1c1b4093cdd
# @by machine
servers-complete = サーバー上の棋譜はこれですべてです。
# @source 32044d124934
# @by machine
servers-login-until-exit = パスワードの保存先が見つかりません。ログインはプログラムを閉じるまでのみ有効です。
