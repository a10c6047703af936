# @source 269355e91740
# @by machine
errors-server-not-found = 没有这位棋手
# @source dddc11a0822f
# @by machine
errors-server-needs-password = 需要密码
# @source 907dac6fb192
# @by machine
errors-server-bad-password = 服务器拒绝了密码
# @source 90e577a5d887
# @by machine
errors-server-hidden = 这位棋手隐藏了棋谱
# @source 1377e9be8704
# @by machine
errors-server-malformed = 无法读取服务器的回应：{ $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = 密码存储出错：{ $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = 无法写入缓存：{ $error }
