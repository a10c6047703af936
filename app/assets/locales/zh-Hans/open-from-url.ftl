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
# @source 78f536c9d083
# @by machine
files-url-not-secure = { $link } 不是 https 网址；Moriv.AI 只通过 https 下载对局
# @source fc8c9ee382e7
# @by machine
files-url-has-user = 该地址包含用户名或密码；Moriv.AI 不打开这样的地址
# @source 9c75e9809732
# @by machine
files-url-not-found = 该网址下什么也没有找到
# @source 036dcb120a33
# @by machine
files-url-too-large = 回应大于 { $size } MiB，作为棋谱太大了
# @source 5815d7826ddf
# @by machine
files-url-redirect-refused = 该网址把 Moriv.AI 转到了 { $link }，Moriv.AI 不会打开它
# @source c7ca396c5f71
# @by machine
files-url-too-many-redirects = 该网址转向的次数太多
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
# @source 468a982a5849
# @by machine
errors-server-unreachable = { $kind ->
    [timed-out] 无法连接服务器：响应时间太长
    [no-such-host] 无法连接服务器：没有这个名称的服务器
    [refused] 无法连接服务器：该地址没有任何应答
    [secure] 无法连接服务器：无法与它建立安全连接
    [no-client] 无法开始下载：Moriv.AI 无法准备网络连接
   *[closing] 无法连接服务器：程序正在关闭
}
