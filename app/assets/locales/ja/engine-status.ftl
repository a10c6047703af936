# @source 5ce15c38d6c7
# @by machine
wizard-banner-absent = 解析エンジンがありません（{ $reason }）。編集はエンジンなしでできますが、解析には KataGo とモデルが必要です。
# @source c3f759b71628
# @by machine
wizard-banner-restarting = エンジンが停止したため（{ $reason }）、再起動しています。
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = エンジンでエラーが起きました: { $message }
# @source b09dac49206b
# @by machine
wizard-banner-detail = エンジンの出力
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = もう一度試す
# @source ae33c5cff5b6
# @by machine
wizard-banner-not-answered = エンジンが { $seconds } 秒以内に応答しなかったため、停止しました。
# @source 0348404318f2
# @by machine
wizard-banner-stopped-answering = エンジンが応答しなくなったため、停止しました。
# @source d7b84303ec58
# @by machine
wizard-banner-stopped-answering-restarting = エンジンが応答しなくなったため、停止して再起動しています。
# @source 9f610769e4ce
# @by machine
wizard-banner-restart = 再起動
# @source bac71dfd8f23
# @by machine
wizard-banner-tuning-cancelled = 調整を取り消しました。「最初から開始」でエンジンを起動すると、最初から調整し直します。調整が終わると解析が始まります。
# @source c6395b598ed0
# @by machine
wizard-banner-start-again = 最初から開始
# @source aed25539a8a9
# @by machine
wizard-banner-choose-a-model = モデルを選ぶ…
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = CPU バックエンドを使う
# @source 901012649dbc
# @by machine
wizard-banner-tuning = KataGo がこのグラフィックカード向けに調整しています（経過 { $time }）。調整は最初の起動時に一度だけ行われ、数分かかることがあります。終わると解析が始まります。キャンセルするとエンジンは停止し、次の起動で調整は最初からやり直しになります。
# @source 18752eb369e5
# @by machine
wizard-banner-cancel = キャンセル
# @source 6f31094600eb
# @by machine
wizard-banner-choose-model = 別のモデルを選ぶ…
# @source 313692285815
# @by machine
wizard-banner-open-setup = エンジンを設定…
# @source 7351ce883742
# @by machine
wizard-indicator-configure = エンジンとモデルを設定…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = 解析済みの局面
# @source e337cca9d285
# @by machine
training-toggle = KataGo トレーニング
# @source 8864b4cab485
# @by machine
training-set-up = KataGo トレーニングを設定…
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = エンジンが設定されていません。
# @source 8a0889970e78
# @by machine
board-empty-failed = エンジンが停止しました。
# @source 5347edb5c298
# @by machine
board-empty-tuning-cancelled = 調整を取り消しました。
# @source d3bbb94b073e
# @by machine
board-empty-no-model = { $has_path ->
    [yes] ネットワークファイル { $path } がありません。
   *[no] エンジンにネットワークファイルがありません。
}
# @source 62c4ad662338
# @by machine
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] 解析は停止中です。{ $key } を押すと対局全体を解析します。
       *[position] 解析は停止中です。{ $key } を押すとこの局面を解析します。
    }
   *[no] 解析は停止中です。
}
# @source 134d989c383c
# @by machine
board-progress-idle = 解析は待機中
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 連続解析
# @source d5d2a54ef962
# @by machine
board-progress-tasks = 解析: { $total }件中 { $done }件完了
# @source fa52590c773f
# @by machine
board-stats-reports = 報告
# @source 0674ba1bdb35
# @by machine
board-stats-interval = 間隔
# @source 6575212839fa
# @by machine
board-stats-asked-for = 指定値
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = 報告/秒
# @source b41c4f80d86f
# @by machine
board-stats-total = 合計
# @source 713a36548f28
# @by machine
board-stats-partial = 途中報告
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = 処理量
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = 探索数/秒
# @source 6d3f996d27d2
# @by machine
board-stats-visits = 探索数
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = 通信量
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = 受信/秒
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = 送信/秒
# @source 083db0a8fd85
# @by machine
board-stats-read = 読み取り
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = 読み取った行
# @source d03c509d6c93
# @by machine
board-stats-written = 書き込み
# @source 4e13b542f332
# @by machine
board-stats-lines-written = 書き込んだ行
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = 解釈できなかった行
# @source ecaa15c76b78
# @by machine
board-stats-queue = キュー
# @source 067a99387125
# @by machine
board-stats-in-flight = 処理中
# @source e21196360060
# @by machine
board-stats-queued = 待機中
# @source 6c503a6a498b
# @by machine
board-stats-positions = 局面
# @source 3186319d352a
# @by machine
board-stats-process = プロセス
# @source 2ffb095589af
# @by machine
board-stats-state = 状態
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = 準備完了
# @source b782965bb11d
# @by machine
board-stats-uptime = 稼働時間
# @source 522c23306a40
# @by machine
board-stats-memory = メモリ
# @source 626f2eae196a
# @by machine
board-stats-restarts = 再起動回数
# @source d327760ed510
# @by machine
board-stats-version = バージョン
# @source d6ca92d0e749
# @by machine
board-stats-model = モデル
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } ms
