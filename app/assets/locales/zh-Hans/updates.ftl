### The strip that offers a newer Moriv.AI.

# @source 96b3c45904e6
# @by machine
wizard-app-update-available = Moriv.AI { $version } 已推出（当前为 { $running }）。
# @source 5249130151fc
# @by machine
wizard-update-and-restart = 更新并重启
# @source 62ad1eed984b
# @by machine
wizard-app-update-downloading = { $known ->
    [yes] 正在下载 Moriv.AI { $version }… { $percent }%
   *[no] 正在下载 Moriv.AI { $version }…
}
# @source f7c4b3a3a388
# @by machine
wizard-app-update-staged = Moriv.AI { $version } 已准备就绪，将在 Moriv.AI 关闭时安装。
# @source 771a73777369
# @by machine
wizard-restart-now = 立即重启
# @source fdc395b97821
# @by machine
wizard-app-update-failed = 更新到 Moriv.AI { $version } 失败：{ $message }
# @source 41861b986ffe
# @by machine
wizard-download-button = 下载
# @source 48901634fc5c
# @by machine
wizard-ignore-version = 忽略此版本
# @source ab29db439f6f
# @by machine
wizard-dismiss = 关闭
# @source 09ccb007a3a2
# @by machine
updates-open-failed = 无法在浏览器中打开 { $address }：{ $error }
