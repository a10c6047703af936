# @source 0ee6a662b9f7
# @by machine
files-browser-open = Abrir
# @source 7227cad1d529
# @by machine
files-browser-choose = Elegir
# @source aabc4e862137
# @by machine
files-browser-cancel = Cancelar
# @source 60e804974658
# @by machine
files-browser-reading = Leyendo…
# @source 99de7dad97fc
# @by machine
files-browser-not-a-model = No es un modelo de KataGo
# @source 51d5ba7cab9f
# @by machine
files-listing-failed = No se pudo leer esta carpeta: { $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = Recientes
# @source 7fe1f4b5554e
# @by machine
files-places-system = Sistema
# @source c99f99eeb74a
# @by machine
files-places-drives = Unidades
# @source 7bb421ea0988
# @by machine
files-place-computer = Equipo
# @source c4f03b09d095
# @by machine
files-place-home = Carpeta personal
# @source da4ee97b110d
# @by machine
files-place-desktop = Escritorio
# @source 59b715633d55
# @by machine
files-place-documents = Documentos
# @source fc53ad9c2a54
# @by machine
files-place-downloads = Descargas
# @source b560b97a18f0
# @by machine
files-place-music = Música
# @source f0756689dd77
# @by machine
files-place-pictures = Imágenes
# @source 1d0be85a3282
# @by machine
files-place-videos = Vídeos
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = no es un modelo
# @source 5a5c615948dc
# @by machine
files-browser-cell-not-a-record = no es un registro de partida
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = ilegible
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = demasiado grande
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = No se pudo leer
# @source 653489abf7fe
# @by machine
files-preview-io = No se pudo leer: { $error }
# @source 060bf1dbb0f4
# @by machine
files-browser-title-executable = Elige el ejecutable de KataGo
# @source e50c867fc020
# @by machine
files-browser-title-model = Elige un modelo de KataGo
# @source d580a2368d5a
# @by machine
files-browser-title-record = Abrir una partida
# @source a454d2c70120
# @by machine
files-browser-path = Ruta de la carpeta
# @source f222a8a3c077
# @by machine
files-browser-katago-only = Solo nombres que contienen «katago»
# @source d7b686576372
# @by machine
files-browser-settings = Ajustes del explorador
# @source 13a5e4174a2e
# @by machine
files-browser-show-hidden = Mostrar archivos ocultos
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = Tamaño de las miniaturas
# @source 55b9ab010c8f
# @by machine
files-browser-loading = Leyendo la carpeta…
# @source 87976b1b7659
# @by machine
files-path-missing = No existe ese archivo o carpeta
# @source b209ad5313a5
# @by machine
files-path-unusable = No es un archivo que este selector pueda usar
# @source 995824c5b895
# @by machine
files-column-name = Nombre
# @source 78566831e55d
# @by machine
files-column-size = Tamaño
# @source cfa5ebaab0fc
# @by machine
files-column-black = Negro
# @source cfac49103d61
# @by machine
files-column-white = Blanco
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = Resultado
# @source 75190e4f73a8
# @by machine
files-column-date = Fecha
# @source d66797dfefe9
# @by machine
files-column-network = Arquitectura
# @source 4eb97d6349d2
# @by machine
files-column-modified = Modificado
# @source 6067c46b36df
# @by machine
files-browser-player = { $name } { $rank }
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
# @source a4f8963a3c09
# @by machine
files-browser-back = Atrás
    .tooltip = Atrás (Alt+←)
# @source 27a61c4afd11
# @by machine
files-browser-forward = Adelante
    .tooltip = Adelante (Alt+→)
# @source 3e933b16b86a
# @by machine
files-browser-up = Subir
    .tooltip = Subir (Retroceso)
# @source 7034e9513bfa
# @by machine
files-browser-refresh = Actualizar
# @source 1407e56fe09e
# @by machine
files-browser-view-list = Lista
# @source 97319f05f4fb
# @by machine
files-browser-view-thumbnails = Miniaturas
# @source f7b63752a126
# @by machine
files-browser-filter-format = Filtrar por formato
# @source 094c944a571a
# @by machine
files-browser-format = Formato
# @source 7d55d54c623c
# @by machine
files-browser-format-any = Todos los archivos
# @source 8682f6ff1ff5
# @by machine
files-browser-search = Buscar
# @source 1264ed1d5411
# @by machine
files-details-komi = komi { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = hándicap { $stones }
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source 771e8bcab63e
# @by machine
files-details-model-format = formato v{ $version }
# @source c2168ef54824
# @by machine
files-details-too-large = { $size }, demasiado grande para previsualizar
# @source 34d256c04c04
# @by machine
files-details-final-position = Posición final de { $name }
