files-browser-thumbnail = { $name } 的缩略图
