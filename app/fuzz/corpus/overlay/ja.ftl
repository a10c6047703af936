# @source 416f1612b546
# @by machine
files-browser-thumbnail = { $name } のサムネイル
