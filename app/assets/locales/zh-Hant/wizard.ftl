### The engine's state as the menu bar and the notices tell it.

wizard-no-engine-available = 沒有可用的引擎（{ $reason }）；將在不分析的情況下覆盤
wizard-indicator-name = 引擎狀態
wizard-indicator-absent = 沒有引擎
wizard-indicator-starting = 正在啟動引擎
wizard-indicator-loading-model = 正在載入模型
wizard-indicator-tuning = 正在調校 GPU（首次執行）
wizard-indicator-ready = 引擎就緒
wizard-indicator-restarting = 正在重新啟動引擎
wizard-indicator-failed = 引擎失敗
