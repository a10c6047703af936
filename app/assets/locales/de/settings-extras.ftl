# @source 0734bde8b6a1
# @by machine
settings-theme-progress-bar = Fortschrittsbalken
