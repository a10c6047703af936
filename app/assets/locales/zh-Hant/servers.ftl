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
# @source ce0f9d49964a
# @by machine
errors-server-unreadable = 無法讀取伺服器的回應
# @source 122388363536
# @by machine
errors-server-too-large = 無法讀取伺服器的回應：超過 8 MiB
# @source bfca41977199
# @by machine
errors-server-redirect-refused = 伺服器把請求轉到了 { $address }，未予跟隨：只跟隨同一網站的 https
# @source 2ef99805fff1
# @by machine
errors-server-not-json = 無法讀取伺服器的回應：不是預期的格式
# @source f62db07c61c3
# @by machine
errors-server-keychain = 密碼儲存出錯：{ $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = 無法寫入快取：{ $error }

# @source 4074fb5e59c9
# @by machine
servers-title = 從伺服器開啟
# @source c317b16c6ca4
# @by machine
servers-empty = 新增一位棋手以列出其對局。
# @source b2146ed852e3
# @by machine
servers-add-source = + 新增
# @source b97ecbb11665
# @by machine
servers-source-new = { $count } 個新對局
# @source a180873300e0
# @by machine
servers-refresh = 重新整理
# @source 9592d3a60bf7
# @by machine
servers-remove = 移除
# @source b62aa9c7b4c3
# @by machine
servers-column-date = 日期
# @source c1ac7b77506c
# @by machine
servers-column-black = 黑方
# @source 53d21a2bcd59
# @by machine
servers-column-white = 白方
# @source f65e5a9f9c89
# @by machine
servers-column-result = 結果
# @source f00b007a5193
# @by machine
servers-column-size = 路數
# @source cc9ad46e457b
# @by machine
servers-column-handicap = 讓子
# @source d03ded2c5d18
# @by machine
servers-column-komi = 貼目
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name }（{ $rank }）
# @source b7604c825222
# @by machine
servers-row-label = { $new ->
    [yes] { $date } { $black } 對 { $white } { $result } 新
   *[no] { $date } { $black } 對 { $white } { $result }
}
# @source 1c16dba373bf
# @by machine
servers-server = 伺服器
# @source 263c0836fe24
# @by machine
servers-query-search = 使用者名稱
# @source 3ea99dee185f
# @by machine
servers-query-exact = 使用者名稱（精確）
# @source a238dd805d3b
# @by machine
servers-query-id = 使用者 ID
# @source ea12e6e5e25c
# @by machine
servers-look-up = 查詢
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name }（{ $rank }）
# @source 7fb1bfc147a9
# @by machine
servers-account = { $server } 帳號
# @source b25201afb438
# @by machine
servers-password = 密碼
# @source 4f603ec5510d
# @by machine
servers-add = 新增
# @source 0f54770018e7
# @by machine
servers-cancel = 取消
# @source dce9e330887f
# @by machine
servers-already-added = 已在你的清單中
# @source d7a0c85c1354
# @by machine
servers-open = 開啟
# @source a886ff0aa9b8
# @by machine
servers-close = 關閉
# @source 0ec513bd8c26
# @by machine
servers-sign-in = 登入
# @source 0191e021717d
# @by machine
servers-retry = 重試
# @source 0c0e1942104f
# @by machine
servers-opening = 正在開啟 { $black } 對 { $white }…
# @source f7d386f91f6c
# @by machine
servers-loading = 正在載入對局…
# @source c3d97113981c
# @by machine
servers-loading-older = 正在載入較早的對局…
# @source f1c1b4093cdd
# @by machine
servers-complete = 這就是伺服器上的全部對局。
# @source 32044d124934
# @by machine
servers-login-until-exit = 找不到密碼儲存區：登入只保留到程式關閉為止。
