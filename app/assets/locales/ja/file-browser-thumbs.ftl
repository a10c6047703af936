files-browser-thumbnail = { $name } のサムネイル
