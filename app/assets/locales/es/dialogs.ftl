# @source 249748ed2d46
# @by machine
files-dialog-open-title = Abrir
# @source d440e7833387
# @by machine
files-dialog-save-title = Guardar
# @source 77d732d0b3dc
# @by machine
files-dialog-save-as-title = Guardar como
# @source 62c677a4b3c4
# @by machine
files-dialog-save-without-analysis-title = Guardar sin análisis
# @source 9bed089c79ad
# @by machine
files-dialog-up = Subir
# @source 976865586e82
# @by machine
files-dialog-folder = Carpeta
# @source 020e2130cf64
# @by machine
files-dialog-entries = Archivos
# @source 9114ad16af7c
# @by machine
files-dialog-name = Nombre
# @source 8f0b999fd7e9
# @by machine
files-dialog-type = Tipo
# @source 2024e0f231eb
# @by machine
files-dialog-open = Abrir
# @source dae10b8bf018
# @by machine
files-dialog-save = Guardar
# @source 93624a66ab75
# @by machine
files-dialog-cancel = Cancelar
# @source 638fbd0ad3a4
# @by machine
files-dialog-replace-title = ¿Reemplazar el archivo?
# @source fbe7acc3e0c7
# @by machine
files-dialog-replace-text = { $name } ya existe. ¿Quieres reemplazarlo?
# @source 59fba5e239bb
# @by machine
files-dialog-replace = Reemplazar
# @source 2a726539f302
# @by machine
files-dialog-no-runtime = No se puede escribir el archivo: las tareas en segundo plano no están en marcha.
# @source 989c8beee6c2
# @by machine
files-find-bar = Barra de búsqueda
# @source 4b45eae0fb12
# @by machine
files-find-hint = Buscar en comentarios, nombres y jugadas
# @source 6b046eefbadd
# @by machine
files-find-position = { $at }/{ $total }
# @source 45f51093960c
# @by machine
files-find-none = Sin coincidencias
# @source 1d309d046300
# @by machine
files-find-previous = Coincidencia anterior (Mayús+Intro)
# @source 778d4a9282b3
# @by machine
files-find-next = Coincidencia siguiente (Intro)
# @source eaf469ea5068
# @by machine
files-find-close = Cerrar (Esc)
