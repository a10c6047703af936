### In-app translation: what the translator overlays report.

# @source 4ed6f81a91ab
# @by machine
translate-error-write = No se pudo guardar la traducción: { $reason }
# @source d04e5943980d
# @by machine
translate-error-damaged = { $path } no se puede leer como archivo de traducción y no se pudo apartar, así que se conserva tal cual
