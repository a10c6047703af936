files-browser-thumbnail = Miniatura de { $name }
