files-browser-thumbnail = Vorschaubild von { $name }
