### Descarga, preparación e instalación de una actualización de Moriv.AI.

# @source 73594a021b28
# @by machine
updates-no-server = Esta versión no tiene servidor de descargas, así que no puede buscar actualizaciones.
# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = esta instalación no tiene dónde preparar una actualización
# @source b231a3516754
# @by machine
errors-stage-io = { $doing ->
    [copying] no se pudo copiar la versión a su sitio: { $detail }
    [opening-download] no se pudo abrir el archivo descargado: { $detail }
    [reading-archive] no se pudo leer el archivo de la actualización: { $detail }
    [reading-entry] no se pudo leer un archivo dentro de la actualización: { $detail }
    [unpacking] no se pudo desempaquetar la actualización: { $detail }
    [keeping-files] no se pudieron conservar sus propios archivos de la carpeta de instalación: { $detail }
    [executable] no se pudo hacer ejecutable el programa: { $detail }
    [staging-folder] no se pudo crear la carpeta de preparación: { $detail }
    [downloads-folder] no se pudo crear la carpeta de descargas: { $detail }
   *[unpacked-folder] no se pudo leer la actualización desempaquetada: { $detail }
}
# @source d82eed7c8039
# @by machine
errors-stage-no-binary = la actualización no contiene el programa Moriv.AI
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS no pudo empezar a desempaquetar la actualización: { $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS no pudo desempaquetar la actualización
# @source 4022f97209a1
# @by machine
errors-stage-no-application = la actualización no contiene ninguna aplicación
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = no se pudo preparar la actualización: { $detail }
# @source d14efb21e350
# @by machine
errors-download-address = la dirección { $address } no es https ni está en este equipo
