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
# @source fc8c9ee382e7
# @by machine
files-url-has-user = アドレスにユーザー名またはパスワードが含まれています。Moriv.AI はそのようなアドレスを開きません
# @source 9c75e9809732
# @by machine
files-url-not-found = そのアドレスには何も見つかりませんでした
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
