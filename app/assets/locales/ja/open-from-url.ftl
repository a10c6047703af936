# @source 03da9cde0bb4
# @by machine
files-url-title = URL から開く
# @source 6b9c1f596745
# @by machine
files-url-hint = 対局へのリンクを貼り付けてください
# @source 961c8af0cb2d
# @by machine
files-url-open = 開く
# @source 7f05deb1e1c5
# @by machine
files-url-cancel = キャンセル
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = ダウンロード中…
# @source 6d11d684504a
# @by machine
files-url-not-a-link = { $link } は Web アドレスではありません
# @source 78f536c9d083
# @by machine
files-url-not-secure = { $link } は https のアドレスではありません。Moriv.AI が対局をダウンロードするのは https からだけです
# @source fc8c9ee382e7
# @by machine
files-url-has-user = アドレスにユーザー名またはパスワードが含まれています。Moriv.AI はそのようなアドレスを開きません
# @source 9c75e9809732
# @by machine
files-url-not-found = そのアドレスには何も見つかりませんでした
# @source 036dcb120a33
# @by machine
files-url-too-large = 応答が { $size } MiB を超えており、棋譜としては大きすぎます
# @source 5815d7826ddf
# @by machine
files-url-redirect-refused = そのアドレスは Moriv.AI を { $link } へ転送しましたが、そこは開きません
# @source c7ca396c5f71
# @by machine
files-url-too-many-redirects = そのアドレスの転送が多すぎます
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 黒
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 白
# @source d7a97b24945d
# @by machine
errors-server-http = サーバーの応答: { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = サーバーに接続できませんでした: { $message }
# @source 468a982a5849
# @by machine
errors-server-unreachable = { $kind ->
    [timed-out] サーバーに接続できませんでした: 応答に時間がかかりすぎました
    [no-such-host] サーバーに接続できませんでした: その名前のサーバーはありません
    [refused] サーバーに接続できませんでした: そのアドレスからは応答がありません
    [secure] サーバーに接続できませんでした: 安全な接続を確立できませんでした
    [no-client] ダウンロードを始められませんでした: Moriv.AI が接続の準備をできませんでした
   *[closing] サーバーに接続できませんでした: プログラムを終了しています
}
