### In-app translation: what the translator overlays report.

# @source 4ed6f81a91ab
# @by machine
translate-error-write = Die Übersetzung konnte nicht gespeichert werden: { $reason }
# @source d04e5943980d
# @by machine
translate-error-damaged = { $path } lässt sich nicht als Übersetzungsdatei lesen und konnte nicht beiseitegelegt werden; sie bleibt unverändert
