### The engine's state as the menu bar and the notices tell it.

# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = 沒有可用的引擎（{ $reason }）；將在不分析的情況下覆盤
# @source 76a3df94612b
# @by machine
wizard-indicator-name = 引擎狀態
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = 沒有引擎
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = 正在啟動引擎
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = 正在載入模型
# @source db078f37e070
# @by machine
wizard-indicator-tuning = 正在調校 GPU（首次執行）
# @source 5c31ccb57606
# @by machine
wizard-indicator-tuning-for = { $status }，已用 { $time }
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = 引擎就緒
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = 正在重新啟動引擎
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = 引擎失敗
# @source ad4a4488069c
# @by machine
wizard-indicator-tuning-cancelled = 調校已取消
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = 正在下載引擎 { $percent }
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = 正在下載模型 { $percent }
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = 正在下載引擎
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = 正在下載模型
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = 正在安裝引擎
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = 正在安裝模型
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = 正在測試引擎
