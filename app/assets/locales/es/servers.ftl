# @source 269355e91740
# @by machine
errors-server-not-found = no existe ese jugador
# @source dddc11a0822f
# @by machine
errors-server-needs-password = hace falta una contraseña
# @source 907dac6fb192
# @by machine
errors-server-bad-password = el servidor rechazó la contraseña
# @source 90e577a5d887
# @by machine
errors-server-hidden = este jugador oculta sus partidas
# @source 1377e9be8704
# @by machine
errors-server-malformed = no se pudo leer la respuesta del servidor: { $message }
# @source ce0f9d49964a
# @by machine
errors-server-unreadable = no se pudo leer la respuesta del servidor
# @source 122388363536
# @by machine
errors-server-too-large = no se pudo leer la respuesta del servidor: ocupa más de 8 MiB
# @source bfca41977199
# @by machine
errors-server-redirect-refused = el servidor redirigió la petición a { $address }, y no se sigue: solo https en el mismo sitio
# @source 2ef99805fff1
# @by machine
errors-server-not-json = no se pudo leer la respuesta del servidor: no tiene la forma esperada
# @source f62db07c61c3
# @by machine
errors-server-keychain = falló el almacén de contraseñas: { $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = no se pudo escribir la caché: { $error }

# @source 4074fb5e59c9
# @by machine
servers-title = Abrir desde servidor
# @source c317b16c6ca4
# @by machine
servers-empty = Añade un jugador para ver sus partidas.
# @source b2146ed852e3
# @by machine
servers-add-source = + Añadir
# @source b97ecbb11665
# @by machine
servers-source-new = { $count } nuevas
# @source a180873300e0
# @by machine
servers-refresh = Actualizar
# @source 9592d3a60bf7
# @by machine
servers-remove = Quitar
# @source b62aa9c7b4c3
# @by machine
servers-column-date = Fecha
# @source c1ac7b77506c
# @by machine
servers-column-black = Negras
# @source 53d21a2bcd59
# @by machine
servers-column-white = Blancas
# @source f65e5a9f9c89
# @by machine
servers-column-result = Resultado
# @source f00b007a5193
# @by machine
servers-column-size = Tamaño
# @source cc9ad46e457b
# @by machine
servers-column-handicap = H
# @source d03ded2c5d18
# @by machine
servers-column-komi = Komi
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name } ({ $rank })
# @source b7604c825222
# @by machine
servers-row-label = { $new ->
    [yes] { $date } { $black } contra { $white } { $result } nueva
   *[no] { $date } { $black } contra { $white } { $result }
}
# @source 1c16dba373bf
# @by machine
servers-server = Servidor
# @source 263c0836fe24
# @by machine
servers-query-search = Nombre de usuario
# @source 3ea99dee185f
# @by machine
servers-query-exact = Nombre de usuario (exacto)
# @source a238dd805d3b
# @by machine
servers-query-id = ID de usuario
# @source ea12e6e5e25c
# @by machine
servers-look-up = Buscar
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name } ({ $rank })
# @source 7fb1bfc147a9
# @by machine
servers-account = Cuenta de { $server }
# @source b25201afb438
# @by machine
servers-password = Contraseña
# @source 4f603ec5510d
# @by machine
servers-add = Añadir
# @source 0f54770018e7
# @by machine
servers-cancel = Cancelar
# @source dce9e330887f
# @by machine
servers-already-added = Ya está en tu lista
# @source d7a0c85c1354
# @by machine
servers-open = Abrir
# @source a886ff0aa9b8
# @by machine
servers-close = Cerrar
# @source 0ec513bd8c26
# @by machine
servers-sign-in = Iniciar sesión
# @source 0191e021717d
# @by machine
servers-retry = Reintentar
# @source 0c0e1942104f
# @by machine
servers-opening = Abriendo { $black } contra { $white }…
# @source f7d386f91f6c
# @by machine
servers-loading = Cargando partidas…
# @source c3d97113981c
# @by machine
servers-loading-older = Cargando partidas anteriores…
# @source f1c1b4093cdd
# @by machine
servers-complete = Esas son todas las partidas del servidor.
# @source 32044d124934
# @by machine
servers-login-until-exit = No se encontró un almacén de contraseñas: el inicio de sesión solo dura hasta que se cierre el programa.
