# @source 03da9cde0bb4
# @by machine
files-url-title = 从网址打开
# @source 6b9c1f596745
# @by machine
files-url-hint = 粘贴对局的链接
# @source 961c8af0cb2d
# @by machine
files-url-open = 打开
# @source 7f05deb1e1c5
# @by machine
files-url-cancel = 取消
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = 正在下载…
# @source 6d11d684504a
# @by machine
files-url-not-a-link = { $link } 不是网址
# @source fc8c9ee382e7
# @by machine
files-url-has-user = 该地址包含用户名或密码；Moriv.AI 不打开这样的地址
# @source 9c75e9809732
# @by machine
files-url-not-found = 该网址下什么也没有找到
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 黑方
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 白方
# @source d7a97b24945d
# @by machine
errors-server-http = 服务器回应 { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = 无法连接服务器：{ $message }
