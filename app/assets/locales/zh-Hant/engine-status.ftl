# @source 5ce15c38d6c7
# @by machine
wizard-banner-absent = 沒有分析引擎（{ $reason }）。沒有引擎也能編輯；分析需要 KataGo 與一個模型。
# @source c3f759b71628
# @by machine
wizard-banner-restarting = 引擎已停止（{ $reason }），正在重新啟動。
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = 引擎失敗：{ $message }
# @source b09dac49206b
# @by machine
wizard-banner-detail = 引擎輸出
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = 再試一次
# @source ae33c5cff5b6
# @by machine
wizard-banner-not-answered = 引擎在 { $seconds } 秒內沒有回應，已停止。
# @source 0348404318f2
# @by machine
wizard-banner-stopped-answering = 引擎已停止回應，已將其停止。
# @source d7b84303ec58
# @by machine
wizard-banner-stopped-answering-restarting = 引擎已停止回應，已將其停止並正在重新啟動。
# @source 9f610769e4ce
# @by machine
wizard-banner-restart = 重新啟動
# @source bac71dfd8f23
# @by machine
wizard-banner-tuning-cancelled = 調校已取消。「重新開始」會啟動引擎，引擎將從頭調校；調校完成後開始分析。
# @source c6395b598ed0
# @by machine
wizard-banner-start-again = 重新開始
# @source aed25539a8a9
# @by machine
wizard-banner-choose-a-model = 選擇模型…
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = 使用 CPU 後端
# @source 901012649dbc
# @by machine
wizard-banner-tuning = KataGo 正在針對這張顯示卡調校（已用 { $time }）。這只會在第一次啟動時進行一次，可能需要幾分鐘；完成後開始分析。取消會停止引擎，之後再啟動會從頭開始調校。
# @source 18752eb369e5
# @by machine
wizard-banner-cancel = 取消
# @source 6f31094600eb
# @by machine
wizard-banner-choose-model = 選擇其他模型…
# @source 313692285815
# @by machine
wizard-banner-open-setup = 設定引擎…
# @source 7351ce883742
# @by machine
wizard-indicator-configure = 設定引擎與模型…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = 已分析的局面
# @source e337cca9d285
# @by machine
training-toggle = KataGo 訓練
# @source 8864b4cab485
# @by machine
training-set-up = 設定 KataGo 訓練…
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = 尚未設定引擎。
# @source 8a0889970e78
# @by machine
board-empty-failed = 引擎已停止。
# @source 5347edb5c298
# @by machine
board-empty-tuning-cancelled = 調校已取消。
# @source d3bbb94b073e
# @by machine
board-empty-no-model = { $has_path ->
    [yes] 網路檔案 { $path } 不存在。
   *[no] 引擎沒有網路檔案。
}
# @source 62c4ad662338
# @by machine
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] 分析已停止。按 { $key } 分析整局。
       *[position] 分析已停止。按 { $key } 分析這個局面。
    }
   *[no] 分析已停止。
}
# @source 134d989c383c
# @by machine
board-progress-idle = 分析閒置
# @source d1302b1d2efd
# @by machine
board-progress-continuous = 持續分析
# @source d5d2a54ef962
# @by machine
board-progress-tasks = 分析：已完成 { $done }/{ $total } 項工作
# @source fa52590c773f
# @by machine
board-stats-reports = 報告
# @source 0674ba1bdb35
# @by machine
board-stats-interval = 間隔
# @source 6575212839fa
# @by machine
board-stats-asked-for = 要求值
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = 報告/秒
# @source b41c4f80d86f
# @by machine
board-stats-total = 總計
# @source 713a36548f28
# @by machine
board-stats-partial = 部分
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = 輸送量
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = 計算量/秒
# @source 6d3f996d27d2
# @by machine
board-stats-visits = 計算量
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = 傳輸量
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = 接收/秒
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = 傳送/秒
# @source 083db0a8fd85
# @by machine
board-stats-read = 已讀取
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = 已讀取行數
# @source d03c509d6c93
# @by machine
board-stats-written = 已寫入
# @source 4e13b542f332
# @by machine
board-stats-lines-written = 已寫入行數
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = 未剖析的行
# @source ecaa15c76b78
# @by machine
board-stats-queue = 佇列
# @source 067a99387125
# @by machine
board-stats-in-flight = 進行中
# @source e21196360060
# @by machine
board-stats-queued = 排隊中
# @source 6c503a6a498b
# @by machine
board-stats-positions = 局面
# @source 3186319d352a
# @by machine
board-stats-process = 處理程序
# @source 2ffb095589af
# @by machine
board-stats-state = 狀態
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = 就緒
# @source b782965bb11d
# @by machine
board-stats-uptime = 執行時間
# @source 522c23306a40
# @by machine
board-stats-memory = 記憶體
# @source 626f2eae196a
# @by machine
board-stats-restarts = 重新啟動次數
# @source d327760ed510
# @by machine
board-stats-version = 版本
# @source d6ca92d0e749
# @by machine
board-stats-model = 模型
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } 毫秒
