### The strip that offers a newer KataGo build, a new model or a newer Moriv.AI.

# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } compilación { $build } ({ $backend })
# @source 9e246652e501
# @by machine
wizard-update-model = modelo { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = Hay una actualización disponible: { $items }.
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = Hay un motor más rápido para tu { $device }: { $backend }, { $size }.
# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = Instalar…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = Ignorar esta compilación

# @source 96b3c45904e6
# @by machine
wizard-app-update-available = Moriv.AI { $version } está disponible (esta es la { $running }).
# @source 5249130151fc
# @by machine
wizard-update-and-restart = Actualizar y reiniciar
# @source 62ad1eed984b
# @by machine
wizard-app-update-downloading = { $known ->
    [yes] Descargando Moriv.AI { $version }… { $percent } %
   *[no] Descargando Moriv.AI { $version }…
}
# @source f7c4b3a3a388
# @by machine
wizard-app-update-staged = Moriv.AI { $version } está lista y se instala al cerrar Moriv.AI.
# @source 771a73777369
# @by machine
wizard-restart-now = Reiniciar ahora
# @source fdc395b97821
# @by machine
wizard-app-update-failed = La actualización a Moriv.AI { $version } falló: { $message }
# @source 41861b986ffe
# @by machine
wizard-download-button = Descargar
# @source 48901634fc5c
# @by machine
wizard-ignore-version = Omitir esta versión
# @source ab29db439f6f
# @by machine
wizard-dismiss = Descartar
# @source 09ccb007a3a2
# @by machine
updates-open-failed = No se pudo abrir { $address } en el navegador: { $error }
