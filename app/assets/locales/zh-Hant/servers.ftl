# @source 269355e91740
# @by machine
errors-server-not-found = 沒有這位棋手
# @source dddc11a0822f
# @by machine
errors-server-needs-password = 需要密碼
# @source 907dac6fb192
# @by machine
errors-server-bad-password = 伺服器拒絕了密碼
# @source 90e577a5d887
# @by machine
errors-server-hidden = 這位棋手隱藏了棋譜
# @source 1377e9be8704
# @by machine
errors-server-malformed = 無法讀取伺服器的回應：{ $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = 密碼儲存出錯：{ $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = 無法寫入快取：{ $error }
