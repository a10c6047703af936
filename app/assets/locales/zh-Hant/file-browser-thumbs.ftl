files-browser-thumbnail = { $name } 的縮圖
