### The engine's state as the menu bar and the notices tell it.

wizard-no-engine-available = 使えるエンジンがありません（{ $reason }）。解析なしで検討します
wizard-indicator-name = エンジンの状態
wizard-indicator-absent = エンジンなし
wizard-indicator-starting = エンジンを起動中
wizard-indicator-loading-model = モデルを読み込み中
wizard-indicator-tuning = GPU を調整中（初回のみ）
wizard-indicator-ready = エンジン準備完了
wizard-indicator-restarting = エンジンを再起動中
wizard-indicator-failed = エンジンが停止しました
