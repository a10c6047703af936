### The strip that offers a newer KataGo build, a new model or a newer Moriv.AI.

# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } 組建 { $build }（{ $backend }）
# @source 9e246652e501
# @by machine
wizard-update-model = 模型 { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = 有可用的更新：{ $items }。
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = 有適用於你的 { $device } 的更快引擎：{ $backend }，{ $size }。
# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = 安裝…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = 忽略此組建

# @source 96b3c45904e6
# @by machine
wizard-app-update-available = Moriv.AI { $version } 已推出（目前為 { $running }）。
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 更新並重新啟動
# @source 62ad1eed984b
# @by machine
wizard-app-update-downloading = { $known ->
    [yes] 正在下載 Moriv.AI { $version }… { $percent }%
   *[no] 正在下載 Moriv.AI { $version }…
}
# @source f7c4b3a3a388
# @by machine
wizard-app-update-staged = Moriv.AI { $version } 已準備就緒，將在 Moriv.AI 關閉時安裝。
# @source 771a73777369
# @by machine
wizard-restart-now = 立即重新啟動
# @source fdc395b97821
# @by machine
wizard-app-update-failed = 更新至 Moriv.AI { $version } 失敗：{ $message }
# @source 41861b986ffe
# @by machine
wizard-download-button = 下載
# @source 48901634fc5c
# @by machine
wizard-ignore-version = 忽略此版本
# @source ab29db439f6f
# @by machine
wizard-dismiss = 關閉
# @source 09ccb007a3a2
# @by machine
updates-open-failed = 無法在瀏覽器中開啟 { $address }：{ $error }
