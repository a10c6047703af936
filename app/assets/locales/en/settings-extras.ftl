## The Theme tab's progress bar row.

settings-theme-progress-bar = Progress bar
