wizard-banner-absent = 沒有分析引擎（{ $reason }）。沒有引擎也能編輯；分析需要 KataGo 與一個模型。
wizard-banner-restarting = 引擎已停止（{ $reason }），正在重新啟動。
wizard-banner-failed = 引擎失敗：{ $message }
wizard-banner-detail = 引擎輸出
wizard-banner-retry = 再試一次
wizard-banner-use-cpu = 使用 CPU 後端
wizard-banner-open-setup = 設定引擎…
wizard-indicator-configure = 設定引擎與模型…
wizard-indicator-analyzed = 已分析的局面
training-toggle = KataGo 訓練
training-set-up = 設定 KataGo 訓練…
board-empty-no-engine = 尚未設定引擎。
board-empty-failed = 引擎已停止。
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] 分析已停止。按 { $key } 分析整局。
       *[position] 分析已停止。按 { $key } 分析這個局面。
    }
   *[no] 分析已停止。
}
board-progress-idle = 分析閒置
board-progress-continuous = 持續分析
board-progress-tasks = 分析：已完成 { $done }/{ $total } 項工作
board-stats-reports = 報告
board-stats-interval = 間隔
board-stats-asked-for = 要求值
board-stats-reports-per-second = 報告/秒
board-stats-total = 總計
board-stats-partial = 部分
board-stats-throughput = 輸送量
board-stats-visits-per-second = 計算量/秒
board-stats-visits = 計算量
board-stats-traffic = 傳輸量
board-stats-in-per-second = 接收/秒
board-stats-out-per-second = 傳送/秒
board-stats-read = 已讀取
board-stats-lines-read = 已讀取行數
board-stats-written = 已寫入
board-stats-lines-written = 已寫入行數
board-stats-unparsed = 未剖析的行
board-stats-queue = 佇列
board-stats-in-flight = 進行中
board-stats-queued = 排隊中
board-stats-positions = 局面
board-stats-process = 處理程序
board-stats-state = 狀態
board-stats-state-ready = 就緒
board-stats-uptime = 執行時間
board-stats-memory = 記憶體
board-stats-restarts = 重新啟動次數
board-stats-version = 版本
board-stats-model = 模型
board-stats-ms = { $ms } 毫秒
