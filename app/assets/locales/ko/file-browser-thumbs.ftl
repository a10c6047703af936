files-browser-thumbnail = { $name } 미리보기
