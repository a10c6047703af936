### Files dropped on the window.

# @source 04aedfb74226
# @by machine
files-drop-open = 放下即可打开 { $name }
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } 不是棋谱文件
# @source 3d198522332b
# @by machine
files-drop-folder = { $name } 是文件夹；请拖入棋谱文件来打开
# @source fd12e7a2314d
# @by machine
files-drop-others = { $count ->
    [one] 已打开 { $name }；拖入的另一个文件没有打开
   *[other] 已打开 { $name }；拖入的其余 { $count } 个文件没有打开
}
# @source b3277a27dc6a
# @by machine
files-drop-others-unopened = { $count ->
    [one] 拖入的另一个文件也没有打开
   *[other] 拖入的其余 { $count } 个文件也没有打开
}
