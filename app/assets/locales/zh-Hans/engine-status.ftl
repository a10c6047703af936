wizard-banner-absent = 没有分析引擎（{ $reason }）。没有引擎也可以编辑；分析需要 KataGo 和一个模型。
wizard-banner-restarting = 引擎已停止（{ $reason }），正在重新启动。
wizard-banner-failed = 引擎出错：{ $message }
wizard-banner-detail = 引擎输出
wizard-banner-retry = 重试
wizard-banner-use-cpu = 使用 CPU 后端
wizard-banner-open-setup = 设置引擎…
wizard-indicator-configure = 配置引擎与模型…
wizard-indicator-analyzed = 已分析的局面
training-toggle = KataGo 训练
training-set-up = 设置 KataGo 训练…
board-empty-no-engine = 尚未设置引擎。
board-empty-failed = 引擎已停止。
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] 分析已停止。按 { $key } 分析整局。
       *[position] 分析已停止。按 { $key } 分析这个局面。
    }
   *[no] 分析已停止。
}
board-progress-idle = 分析空闲
board-progress-continuous = 持续分析
board-progress-tasks = 分析：已完成 { $done }/{ $total } 项任务
board-stats-reports = 报告
board-stats-interval = 间隔
board-stats-asked-for = 请求值
board-stats-reports-per-second = 报告/秒
board-stats-total = 总计
board-stats-partial = 部分
board-stats-throughput = 吞吐量
board-stats-visits-per-second = 计算量/秒
board-stats-visits = 计算量
board-stats-traffic = 通信量
board-stats-in-per-second = 接收/秒
board-stats-out-per-second = 发送/秒
board-stats-read = 已读取
board-stats-lines-read = 已读取行数
board-stats-written = 已写入
board-stats-lines-written = 已写入行数
board-stats-unparsed = 未解析的行
board-stats-queue = 队列
board-stats-in-flight = 进行中
board-stats-queued = 排队中
board-stats-positions = 局面
board-stats-process = 进程
board-stats-state = 状态
board-stats-state-ready = 就绪
board-stats-uptime = 运行时间
board-stats-memory = 内存
board-stats-restarts = 重启次数
board-stats-version = 版本
board-stats-model = 模型
board-stats-ms = { $ms } 毫秒
