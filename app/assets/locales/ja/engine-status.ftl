wizard-banner-absent = 解析エンジンがありません（{ $reason }）。編集はエンジンなしでできますが、解析には KataGo とモデルが必要です。
wizard-banner-restarting = エンジンが停止したため（{ $reason }）、再起動しています。
wizard-banner-failed = エンジンでエラーが起きました: { $message }
wizard-banner-detail = エンジンの出力
wizard-banner-retry = もう一度試す
wizard-banner-use-cpu = CPU バックエンドを使う
wizard-banner-open-setup = エンジンを設定…
wizard-indicator-configure = エンジンとモデルを設定…
wizard-indicator-analyzed = 解析済みの局面
training-toggle = KataGo トレーニング
training-set-up = KataGo トレーニングを設定…
board-empty-no-engine = エンジンが設定されていません。
board-empty-failed = エンジンが停止しました。
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] 解析は停止中です。{ $key } を押すと対局全体を解析します。
       *[position] 解析は停止中です。{ $key } を押すとこの局面を解析します。
    }
   *[no] 解析は停止中です。
}
board-progress-idle = 解析は待機中
board-progress-continuous = 連続解析
board-progress-tasks = 解析: { $total }件中 { $done }件完了
board-stats-reports = 報告
board-stats-interval = 間隔
board-stats-asked-for = 指定値
board-stats-reports-per-second = 報告/秒
board-stats-total = 合計
board-stats-partial = 途中報告
board-stats-throughput = 処理量
board-stats-visits-per-second = 探索数/秒
board-stats-visits = 探索数
board-stats-traffic = 通信量
board-stats-in-per-second = 受信/秒
board-stats-out-per-second = 送信/秒
board-stats-read = 読み取り
board-stats-lines-read = 読み取った行
board-stats-written = 書き込み
board-stats-lines-written = 書き込んだ行
board-stats-unparsed = 解釈できなかった行
board-stats-queue = キュー
board-stats-in-flight = 処理中
board-stats-queued = 待機中
board-stats-positions = 局面
board-stats-process = プロセス
board-stats-state = 状態
board-stats-state-ready = 準備完了
board-stats-uptime = 稼働時間
board-stats-memory = メモリ
board-stats-restarts = 再起動回数
board-stats-version = バージョン
board-stats-model = モデル
board-stats-ms = { $ms } ms
