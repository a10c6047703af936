### Moriv.AI 更新的下載、準備與安裝。

# @source 73594a021b28
# @by machine
updates-no-server = 此版本沒有下載伺服器，因此無法檢查更新。
# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = 此安裝沒有可以準備更新的位置
# @source b231a3516754
# @by machine
errors-stage-io = { $doing ->
    [copying] 無法將新版本複製到位：{ $detail }
    [opening-download] 無法開啟下載的檔案：{ $detail }
    [reading-archive] 無法讀取更新壓縮檔：{ $detail }
    [reading-entry] 無法讀取更新壓縮檔中的檔案：{ $detail }
    [unpacking] 無法解壓縮更新：{ $detail }
    [keeping-files] 無法保留安裝資料夾中您自己的檔案：{ $detail }
    [executable] 無法使程式檔案可執行：{ $detail }
    [staging-folder] 無法建立準備資料夾：{ $detail }
    [downloads-folder] 無法建立下載資料夾：{ $detail }
   *[unpacked-folder] 無法讀取解壓縮後的更新：{ $detail }
}
# @source d82eed7c8039
# @by machine
errors-stage-no-binary = 更新中沒有 Moriv.AI 程式
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS 無法開始解壓縮更新：{ $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS 無法解壓縮更新
# @source 4022f97209a1
# @by machine
errors-stage-no-application = 更新中沒有應用程式
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = 無法準備更新：{ $detail }
# @source d14efb21e350
# @by machine
errors-download-address = 位址 { $address } 既不是 https，也不在這台電腦上
