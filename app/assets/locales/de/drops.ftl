### Files dropped on the window.

# @source 04aedfb74226
# @by machine
files-drop-open = Ablegen, um { $name } zu öffnen
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name } ist keine Partiedatei
# @source 3d198522332b
# @by machine
files-drop-folder = { $name } ist ein Ordner; ziehen Sie eine Partiedatei hierher, um sie zu öffnen
# @source fd12e7a2314d
# @by machine
files-drop-others = { $count ->
    [one] { $name } geöffnet; die andere abgelegte Datei wurde nicht geöffnet
   *[other] { $name } geöffnet; die { $count } anderen abgelegten Dateien wurden nicht geöffnet
}
# @source b3277a27dc6a
# @by machine
files-drop-others-unopened = { $count ->
    [one] Die andere abgelegte Datei wurde ebenfalls nicht geöffnet
   *[other] Die { $count } anderen abgelegten Dateien wurden ebenfalls nicht geöffnet
}
