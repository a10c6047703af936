# @source 03da9cde0bb4
# @by machine
files-url-title = 從網址開啟
# @source 6b9c1f596745
# @by machine
files-url-hint = 貼上對局的連結
# @source 961c8af0cb2d
# @by machine
files-url-open = 開啟
# @source 7f05deb1e1c5
# @by machine
files-url-cancel = 取消
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = 正在下載…
# @source 6d11d684504a
# @by machine
files-url-not-a-link = { $link } 不是網址
# @source fc8c9ee382e7
# @by machine
files-url-has-user = 此位址含有使用者名稱或密碼；Moriv.AI 不開啟這樣的位址
# @source 9c75e9809732
# @by machine
files-url-not-found = 該網址下找不到任何內容
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 黑方
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 白方
# @source d7a97b24945d
# @by machine
errors-server-http = 伺服器回應 { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = 無法連線到伺服器：{ $message }
