### The engine's state as the menu bar and the notices tell it.

wizard-no-engine-available = 没有可用的引擎（{ $reason }）；将在没有分析的情况下复盘
wizard-indicator-name = 引擎状态
wizard-indicator-absent = 没有引擎
wizard-indicator-starting = 正在启动引擎
wizard-indicator-loading-model = 正在加载模型
wizard-indicator-tuning = 正在调优 GPU（首次运行）
wizard-indicator-ready = 引擎就绪
wizard-indicator-restarting = 正在重启引擎
wizard-indicator-failed = 引擎出错
