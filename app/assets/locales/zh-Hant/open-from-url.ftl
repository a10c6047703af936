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
# @source 78f536c9d083
# @by machine
files-url-not-secure = { $link } 不是 https 網址；Moriv.AI 只透過 https 下載對局
# @source fc8c9ee382e7
# @by machine
files-url-has-user = 此位址含有使用者名稱或密碼；Moriv.AI 不開啟這樣的位址
# @source 9c75e9809732
# @by machine
files-url-not-found = 該網址下找不到任何內容
# @source 036dcb120a33
# @by machine
files-url-too-large = 回應大於 { $size } MiB，作為棋譜太大了
# @source 5815d7826ddf
# @by machine
files-url-redirect-refused = 該網址把 Moriv.AI 轉到 { $link }，Moriv.AI 不會開啟它
# @source c7ca396c5f71
# @by machine
files-url-too-many-redirects = 該網址轉址的次數太多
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
# @source 468a982a5849
# @by machine
errors-server-unreachable = { $kind ->
    [timed-out] 無法連線到伺服器：回應時間太長
    [no-such-host] 無法連線到伺服器：沒有這個名稱的伺服器
    [refused] 無法連線到伺服器：該位址沒有任何回應
    [secure] 無法連線到伺服器：無法與它建立安全連線
    [no-client] 無法開始下載：Moriv.AI 無法準備網路連線
   *[closing] 無法連線到伺服器：程式正在關閉
}
