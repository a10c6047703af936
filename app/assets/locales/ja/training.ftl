# @source 72922083e939
# @by machine
training-status-stopped = 貢献していません
# @source e86b1c7549b1
# @by machine
training-status-connecting = katagotraining.org に接続しています…
# @source d697df24a62a
# @by machine
training-status-checking = GPU を確認しています…
# @source ecb592308d6e
# @by machine
training-status-testing = モデルをテストしています…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = { $network } をダウンロード中: { $percent }%
# @source a44c54e74b6b
# @by machine
training-status-playing = { $games } 局を対局中
# @source a776794d85bc
# @by machine
training-rate = 毎秒 { $rate } 回の評価
# @source 5c45c52c1b9f
# @by machine
training-uploaded = { $count } 局アップロード済み
# @source b372a67c9096
# @by machine
training-status-stopping = 停止しています…
# @source d34da54025cf
# @by machine
training-status-waiting-idle = コンピューターが使われなくなるのを待っています
# @source df95263c8825
# @by machine
training-status-paused = コンピューターの使用中は一時停止しています
# @source 40a2cf1da356
# @by machine
training-no-login = 先にサインインしてください。
# @source 9eee1795744d
# @by machine
training-no-engine = 実行できる KataGo がありません。解析 › エンジンとモデル で設定してください。
# @source dccb7ac92b3a
# @by machine
training-io = KataGo を起動できませんでした: { $message }
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = この KataGo は貢献機能なしでビルドされています。解析 › エンジンとモデル で更新してください。
# @source c0cc23925184
# @by machine
training-failed-email = katagotraining.org はこのアカウントのメールアドレスをまだ確認していません。登録時に届いたリンクを開いてから、もう一度開始してください。
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org はこの名前とパスワードを受け付けませんでした。サインアウトしてから、もう一度サインインしてください。
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org の応答 { $status }: { $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo が停止しました: { $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo が予期せず停止しました（終了ステータス { $code }）。
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo が予期せず停止しました。
# @source 9753764eb0fa
# @by machine
training-retrying = 1 分後にもう一度開始します。
# @source e59671c9a849
# @by machine
training-intro = このコンピューターを KataGo の学習に貸し出します。自己対局を行い、その棋譜を katagotraining.org に送ります。そこで次のモデルの学習に使われます。
# @source d019cf32e3d9
# @by machine
training-create-account = katagotraining.org でアカウントを作成
# @source 20e093906973
# @by machine
training-name = 名前
# @source 99ecf3563459
# @by machine
training-password = パスワード
# @source 7f01235cd19c
# @by machine
training-sign-in = サインイン
# @source fadf171824a4
# @by machine
training-signed-in = { $name } としてサインイン中
# @source ae5ade4bb0b1
# @by machine
training-sign-out = サインアウト
# @source 891ddd456907
# @by machine
training-games = 同時対局数
    .tooltip = 多いと高速な GPU を使い切り、少ないとコンピューターに余裕が残ります。次の開始から有効です。
# @source c724661d561f
# @by machine
training-when = 貢献する
# @source 1c254a29fd41
# @by machine
training-when-always = 常に
# @source 8fb15e25790f
# @by machine
training-when-idle = 使われていないとき
    .tooltip = しばらく誰もコンピューターを使っていないときだけ動き、誰かが使い始めるとすぐに一時停止します
# @source 609711d36288
# @by machine
training-idle-after = 待ち時間
# @source a1146530505f
# @by machine
training-idle-minutes = { $minutes ->
   *[other] 分
}
# @source fff499aee263
# @by machine
training-move = { $number }手
# @source e7f244354b8b
# @by machine
training-waiting = 対局が始まるとここに表示されます。
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = 対局をここで見るには、エンジンメニューで KataGo Training をオンにしてください。
# @source 3b251bde7a47
# @by machine
training-live-games = 対局
# @source 6ff04db74d15
# @by machine
training-watch = 観戦
    .tooltip = この対局を盤に表示し、着手を追いかけます
# @source 464b8784afff
# @by machine
training-game-row = { $black } 対 { $white }、{ $number }手
# @source e6c9768d4991
# @by machine
training-game-over = 終局
