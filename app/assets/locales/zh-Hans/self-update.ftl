### Moriv.AI 更新的下载、准备与安装。

# @source 73594a021b28
# @by machine
updates-no-server = 此版本没有下载服务器，因此无法检查更新。
# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = 此安装没有可以准备更新的位置
# @source b231a3516754
# @by machine
errors-stage-io = { $doing ->
    [copying] 无法将新版本复制到位：{ $detail }
    [opening-download] 无法打开下载的文件：{ $detail }
    [reading-archive] 无法读取更新压缩包：{ $detail }
    [reading-entry] 无法读取更新压缩包中的文件：{ $detail }
    [unpacking] 无法解压更新：{ $detail }
    [keeping-files] 无法保留安装文件夹中您自己的文件：{ $detail }
    [executable] 无法使程序文件可执行：{ $detail }
    [staging-folder] 无法创建准备文件夹：{ $detail }
    [downloads-folder] 无法创建下载文件夹：{ $detail }
   *[unpacked-folder] 无法读取解压后的更新：{ $detail }
}
# @source d82eed7c8039
# @by machine
errors-stage-no-binary = 更新中没有 Moriv.AI 程序
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS 无法开始解压更新：{ $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS 无法解压更新
# @source 4022f97209a1
# @by machine
errors-stage-no-application = 更新中没有应用程序
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = 无法准备更新：{ $detail }
# @source d14efb21e350
# @by machine
errors-download-address = 地址 { $address } 既不是 https，也不在这台电脑上
# @source 91edfe69572e
# @by machine
errors-stage-disk-full = 无法解压更新：磁盘已满
# @source a549881ead0f
# @by machine
update-not-installed = { $reason ->
    [in-the-way] Moriv.AI 关闭时未能安装更新：{ $path } 挡住了去路，且不是更新创建的，因此原样保留。这份 Moriv.AI 保持原样。
    [disk-full] Moriv.AI 关闭时未能安装更新：磁盘已满。这份 Moriv.AI 保持原样。
    [not-whole] Moriv.AI 关闭时未能安装更新：新副本不完整（{ $detail }）。这份 Moriv.AI 保持原样。
    [cannot-run] Moriv.AI 关闭时未能安装更新：更新中的程序无法在这台电脑上运行（{ $detail }）。这份 Moriv.AI 保持原样。
    [failed] Moriv.AI 关闭时未能安装更新：{ $detail }。这份 Moriv.AI 保持原样。
   *[pending] 未能安装更新：Moriv.AI 在更新就位之前就关闭了。这份 Moriv.AI 保持原样。
}
# @source 2ca40c9a0d3b
# @by machine
errors-update-too-long = { $sized ->
    [yes] 更新比其目录所载的更大，因此已中断并删除
   *[no] 更新超过了 Moriv.AI 下载的上限（{ $limit }），因此已中断并删除
}
