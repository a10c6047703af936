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
# @source 91edfe69572e
# @by machine
errors-stage-disk-full = no se pudo desempaquetar la actualización: el disco está lleno
# @source a549881ead0f
# @by machine
update-not-installed = { $reason ->
    [in-the-way] La actualización no se instaló al cerrar Moriv.AI: { $path } estaba en medio y no lo creó ninguna actualización, así que se dejó como está. Esta copia de Moriv.AI se conservó tal como estaba.
    [disk-full] La actualización no se instaló al cerrar Moriv.AI: el disco estaba lleno. Esta copia de Moriv.AI se conservó tal como estaba.
    [not-whole] La actualización no se instaló al cerrar Moriv.AI: la copia nueva no estaba completa ({ $detail }). Esta copia de Moriv.AI se conservó tal como estaba.
    [cannot-run] La actualización no se instaló al cerrar Moriv.AI: su programa no puede ejecutarse en este equipo ({ $detail }). Esta copia de Moriv.AI se conservó tal como estaba.
    [failed] La actualización no se instaló al cerrar Moriv.AI: { $detail }. Esta copia de Moriv.AI se conservó tal como estaba.
   *[pending] La actualización no se instaló: Moriv.AI se cerró antes de poder ponerla en su lugar. Esta copia de Moriv.AI se conservó tal como estaba.
}
# @source 2ca40c9a0d3b
# @by machine
errors-update-too-long = { $sized ->
    [yes] la actualización era más grande de lo que dice su catálogo, así que se cortó y se eliminó
   *[no] la actualización superó { $limit }, lo máximo que puede ocupar una descarga de Moriv.AI, así que se cortó y se eliminó
}
