# @source 72922083e939
# @by machine
training-status-stopped = 未在貢獻
# @source e86b1c7549b1
# @by machine
training-status-connecting = 正在連線至 katagotraining.org…
# @source d697df24a62a
# @by machine
training-status-checking = 正在檢查 GPU…
# @source ecb592308d6e
# @by machine
training-status-testing = 正在測試模型…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = 正在下載 { $network }：{ $percent }%
# @source a44c54e74b6b
# @by machine
training-status-playing = 正在對弈 { $games } 局
# @source a776794d85bc
# @by machine
training-rate = 每秒 { $rate } 次評估
# @source 5c45c52c1b9f
# @by machine
training-uploaded = 已上傳 { $count } 局
# @source b372a67c9096
# @by machine
training-status-stopping = 正在停止…
# @source d34da54025cf
# @by machine
training-status-waiting-idle = 正在等待電腦閒置
# @source df95263c8825
# @by machine
training-status-paused = 電腦使用中，已暫停
# @source 40a2cf1da356
# @by machine
training-no-login = 請先登入。
# @source 9eee1795744d
# @by machine
training-no-engine = 沒有可執行的 KataGo。請在 分析 › 引擎與模型 中設定。
# @source dccb7ac92b3a
# @by machine
training-io = 無法啟動 KataGo：{ $message }
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = 這個 KataGo 建置時不含貢獻功能。請在 分析 › 引擎與模型 中更新。
# @source c0cc23925184
# @by machine
training-failed-email = katagotraining.org 尚未驗證此帳號的電子郵件。請開啟註冊時收到的連結，然後重新開始。
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org 不接受此名稱與密碼。請登出後重新登入。
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org 回應 { $status }：{ $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo 已停止：{ $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo 意外停止（結束狀態 { $code }）。
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo 意外停止。
# @source 9753764eb0fa
# @by machine
training-retrying = 一分鐘後重新開始。
# @source e59671c9a849
# @by machine
training-intro = 把這台電腦借給 KataGo 訓練：它與自己對弈，並把棋局傳送到 katagotraining.org，用來訓練下一個模型。
# @source d019cf32e3d9
# @by machine
training-create-account = 在 katagotraining.org 建立帳號
# @source 20e093906973
# @by machine
training-name = 名稱
# @source 99ecf3563459
# @by machine
training-password = 密碼
# @source 7f01235cd19c
# @by machine
training-sign-in = 登入
# @source fadf171824a4
# @by machine
training-signed-in = 已登入為 { $name }
# @source ae5ade4bb0b1
# @by machine
training-sign-out = 登出
# @source 891ddd456907
# @by machine
training-games = 同時對局數
    .tooltip = 多一些能讓快速的 GPU 保持忙碌；少一些能給電腦留出更多餘裕。下次開始時生效。
# @source c724661d561f
# @by machine
training-when = 貢獻
# @source 1c254a29fd41
# @by machine
training-when-always = 一律
# @source 8fb15e25790f
# @by machine
training-when-idle = 閒置時
    .tooltip = 只在一段時間無人使用電腦時執行，有人使用時立即暫停
# @source 609711d36288
# @by machine
training-idle-after = 等待
# @source a1146530505f
# @by machine
training-idle-minutes = { $minutes ->
   *[other] 分鐘
}
# @source fff499aee263
# @by machine
training-move = 第 { $number } 手
# @source e7f244354b8b
# @by machine
training-waiting = 對局開始後會顯示在這裡。
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = 在引擎選單中開啟 KataGo Training，即可在此觀看它的對局。
# @source 3b251bde7a47
# @by machine
training-live-games = 對局
# @source 6ff04db74d15
# @by machine
training-watch = 觀看
    .tooltip = 在棋盤上顯示這盤棋並跟隨它的著法
# @source 464b8784afff
# @by machine
training-game-row = { $black } 對 { $white }，第 { $number } 手
# @source e6c9768d4991
# @by machine
training-game-over = 已結束
