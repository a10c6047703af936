### The engine's state as the menu bar and the notices tell it.

# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = 没有可用的引擎（{ $reason }）；将在没有分析的情况下复盘
# @source 76a3df94612b
# @by machine
wizard-indicator-name = 引擎状态
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = 没有引擎
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = 正在启动引擎
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = 正在加载模型
# @source db078f37e070
# @by machine
wizard-indicator-tuning = 正在调优 GPU（首次运行）
# @source 5c31ccb57606
# @by machine
wizard-indicator-tuning-for = { $status }，已用 { $time }
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = 引擎就绪
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = 正在重启引擎
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = 引擎出错
# @source ad4a4488069c
# @by machine
wizard-indicator-tuning-cancelled = 调校已取消
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = 正在下载引擎 { $percent }
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = 正在下载模型 { $percent }
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = 正在下载引擎
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = 正在下载模型
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = 正在安装引擎
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = 正在安装模型
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = 正在测试引擎
