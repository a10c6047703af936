# @source 72922083e939
# @by machine
training-status-stopped = 未在贡献
# @source e86b1c7549b1
# @by machine
training-status-connecting = 正在连接 katagotraining.org…
# @source d697df24a62a
# @by machine
training-status-checking = 正在检查 GPU…
# @source ecb592308d6e
# @by machine
training-status-testing = 正在测试模型…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = 正在下载 { $network }：{ $percent }%
# @source a44c54e74b6b
# @by machine
training-status-playing = 正在对弈 { $games } 局
# @source a776794d85bc
# @by machine
training-rate = 每秒 { $rate } 次评估
# @source 5c45c52c1b9f
# @by machine
training-uploaded = 已上传 { $count } 局
# @source b372a67c9096
# @by machine
training-status-stopping = 正在停止…
# @source d34da54025cf
# @by machine
training-status-waiting-idle = 正在等待电脑空闲
# @source df95263c8825
# @by machine
training-status-paused = 电脑使用中，已暂停
# @source 40a2cf1da356
# @by machine
training-no-login = 请先登录。
# @source 9eee1795744d
# @by machine
training-no-engine = 没有可运行的 KataGo。请在 分析 › 引擎和模型 中设置。
# @source dccb7ac92b3a
# @by machine
training-io = 无法启动 KataGo：{ $message }
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = 这个 KataGo 构建时不含贡献功能。请在 分析 › 引擎和模型 中更新。
# @source c0cc23925184
# @by machine
training-failed-email = katagotraining.org 尚未验证此账户的电子邮箱。请打开注册时收到的链接，然后重新开始。
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org 不接受此用户名和密码。请退出后重新登录。
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org 返回 { $status }：{ $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo 已停止：{ $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo 意外停止（退出状态 { $code }）。
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo 意外停止。
# @source 9753764eb0fa
# @by machine
training-retrying = 一分钟后重新开始。
# @source e59671c9a849
# @by machine
training-intro = 把这台电脑借给 KataGo 训练：它与自己对弈，并把棋局发送到 katagotraining.org，用来训练下一个模型。
# @source d019cf32e3d9
# @by machine
training-create-account = 在 katagotraining.org 创建账户
# @source 20e093906973
# @by machine
training-name = 用户名
# @source 99ecf3563459
# @by machine
training-password = 密码
# @source 7f01235cd19c
# @by machine
training-sign-in = 登录
# @source fadf171824a4
# @by machine
training-signed-in = 已登录为 { $name }
# @source ae5ade4bb0b1
# @by machine
training-sign-out = 退出登录
# @source 891ddd456907
# @by machine
training-games = 同时对局数
    .tooltip = 多一些能让快速的 GPU 保持忙碌；少一些能给电脑留出更多余量。下次开始时生效。
# @source c724661d561f
# @by machine
training-when = 贡献
# @source 1c254a29fd41
# @by machine
training-when-always = 始终
# @source 8fb15e25790f
# @by machine
training-when-idle = 空闲时
    .tooltip = 只在一段时间无人使用电脑时运行，有人使用时立即暂停
# @source 609711d36288
# @by machine
training-idle-after = 等待
# @source a1146530505f
# @by machine
training-idle-minutes = { $minutes ->
   *[other] 分钟
}
# @source fff499aee263
# @by machine
training-move = 第 { $number } 手
# @source e7f244354b8b
# @by machine
training-waiting = 对局开始后会显示在这里。
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = 在引擎菜单中打开 KataGo Training，即可在此观看它的对局。
# @source 3b251bde7a47
# @by machine
training-live-games = 对局
# @source 6ff04db74d15
# @by machine
training-watch = 观看
    .tooltip = 在棋盘上显示这盘棋并跟随它的着法
# @source 464b8784afff
# @by machine
training-game-row = { $black } 对 { $white }，第 { $number } 手
# @source e6c9768d4991
# @by machine
training-game-over = 已结束
