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
# @source f62db07c61c3
# @by machine
errors-server-keychain = falló el almacén de contraseñas: { $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = no se pudo escribir la caché: { $error }
