### Files dropped on the window.

# @source 04aedfb74226
# @by machine
files-drop-open = 放開即可開啟 { $name }
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } 不是棋譜檔案
# @source 3d198522332b
# @by machine
files-drop-folder = { $name } 是資料夾；請拖入棋譜檔案來開啟
# @source fd12e7a2314d
# @by machine
files-drop-others = { $count ->
    [one] 已開啟 { $name }；拖入的另一個檔案沒有開啟
   *[other] 已開啟 { $name }；拖入的其餘 { $count } 個檔案沒有開啟
}
# @source b3277a27dc6a
# @by machine
files-drop-others-unopened = { $count ->
    [one] 拖入的另一個檔案也沒有開啟
   *[other] 拖入的其餘 { $count } 個檔案也沒有開啟
}
