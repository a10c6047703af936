## The file browser's thumbnail grid.

files-browser-thumbnail = Thumbnail of { $name }
