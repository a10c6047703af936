### The engine's state as the menu bar and the notices tell it.

# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = 使えるエンジンがありません（{ $reason }）。解析なしで検討します
# @source 76a3df94612b
# @by machine
wizard-indicator-name = エンジンの状態
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = エンジンなし
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = エンジンを起動中
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = モデルを読み込み中
# @source db078f37e070
# @by machine
wizard-indicator-tuning = GPU を調整中（初回のみ）
# @source 5c31ccb57606
# @by machine
wizard-indicator-tuning-for = { $status }、経過 { $time }
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = エンジン準備完了
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = エンジンを再起動中
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = エンジンが停止しました
# @source ad4a4488069c
# @by machine
wizard-indicator-tuning-cancelled = 調整を取り消しました
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = エンジンをダウンロード中 { $percent }
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = モデルをダウンロード中 { $percent }
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = エンジンをダウンロード中
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = モデルをダウンロード中
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = エンジンをインストール中
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = モデルをインストール中
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = エンジンをテスト中
