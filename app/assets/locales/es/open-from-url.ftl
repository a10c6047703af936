# @source 03da9cde0bb4
# @by machine
files-url-title = Abrir desde una URL
# @source 6b9c1f596745
# @by machine
files-url-hint = Pega un enlace a la partida
# @source 961c8af0cb2d
# @by machine
files-url-open = Abrir
# @source 7f05deb1e1c5
# @by machine
files-url-cancel = Cancelar
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = Descargando…
# @source 6d11d684504a
# @by machine
files-url-not-a-link = { $link } no es una dirección web
# @source fc8c9ee382e7
# @by machine
files-url-has-user = la dirección contiene un nombre de usuario o una contraseña; Moriv.AI no abre esas direcciones
# @source 9c75e9809732
# @by machine
files-url-not-found = no se encontró nada en esa dirección
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = Negro
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = Blanco
# @source d7a97b24945d
# @by machine
errors-server-http = el servidor respondió { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = no se pudo conectar con el servidor: { $message }
