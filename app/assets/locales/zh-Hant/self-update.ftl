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
# @source 91edfe69572e
# @by machine
errors-stage-disk-full = 無法解壓縮更新：磁碟已滿
# @source a549881ead0f
# @by machine
update-not-installed = { $reason ->
    [in-the-way] Moriv.AI 關閉時未能安裝更新：{ $path } 擋住了去路，且不是更新建立的，因此原樣保留。這份 Moriv.AI 保持原樣。
    [disk-full] Moriv.AI 關閉時未能安裝更新：磁碟已滿。這份 Moriv.AI 保持原樣。
    [not-whole] Moriv.AI 關閉時未能安裝更新：新副本不完整（{ $detail }）。這份 Moriv.AI 保持原樣。
    [cannot-run] Moriv.AI 關閉時未能安裝更新：更新中的程式無法在這台電腦上執行（{ $detail }）。這份 Moriv.AI 保持原樣。
    [failed] Moriv.AI 關閉時未能安裝更新：{ $detail }。這份 Moriv.AI 保持原樣。
   *[pending] 未能安裝更新：Moriv.AI 在更新就位之前就關閉了。這份 Moriv.AI 保持原樣。
}
# @source 2ca40c9a0d3b
# @by machine
errors-update-too-long = { $sized ->
    [yes] 更新比其目錄所載的更大，因此已中斷並刪除
   *[no] 更新超過了 Moriv.AI 下載的上限（{ $limit }），因此已中斷並刪除
}
