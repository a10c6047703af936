# @source f3471090e42a
# @by machine
errors-download-http = la conexión falló: { $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = la descarga estaba dañada y se ha borrado; inténtalo de nuevo
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = la descarga se canceló
# @source a892d714c5aa
# @by machine
errors-download-too-long = la descarga era más larga de lo previsto y se ha eliminado; inténtalo de nuevo
# @source 16d7b1dac438
# @by machine
errors-download-stalled = el servidor dejó de enviar; inténtalo de nuevo
# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = no se pudo descomprimir el archivo: { $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = la descarga no tiene ningún programa llamado { $name }
# @source f1b40b86abf8
# @by machine
errors-install-http = la conexión falló: { $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = el nombre { $name } no es seguro para instalar
# @source 3b2f6c7aff03
# @by machine
errors-install-too-large = la respuesta es demasiado grande
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = la firma del catálogo no es válida: { $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = la firma del catálogo no coincide
# @source ba634e0d0502
# @by machine
errors-manifest-json = no se pudo leer el catálogo: { $message }
# @source f2332f24f015
# @by machine
errors-manifest-version = esta copia de Moriv.AI no entiende la versión de catálogo { $version }
# @source 9a789417720c
# @by machine
errors-manifest-url = el catálogo nombra una descarga que no es una dirección web: { $url }
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = el instalador no pudo arrancar: { $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = no hay un par de motor y modelo que probar
# @source 02ba96d7d845
# @by machine
wizard-command-failed = no se pudo preparar la orden del motor: { $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = el motor pasó la prueba, pero no se pudo actualizar su registro: { $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = se perdieron las rutas instaladas; empieza de nuevo
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = Ya hay una instalación en curso
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = No hay nada que instalar para este equipo
# @source a60feb514910
# @by machine
wizard-refused-license = La descarga necesita que antes se acepten las licencias del proveedor
# @source c6a74e59820b
# @by machine
wizard-refused-metered = La conexión es de uso medido y la descarga no se confirmó
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = La instalación necesita un motor y un modelo, y falta uno de ellos
# @source 1c0e18e152be
# @by machine
wizard-install-done = { $has ->
    [engine] El motor está instalado y analizando
    [model] El modelo está instalado y analizando
   *[both] El motor y el modelo están instalados y analizando
}
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } se ha descargado; elígelo y pulsa Usar el modelo elegido para cambiar a él
# @source 2b987968e8ab
# @by machine
wizard-first-run-title = Configurar el análisis
# @source ff2947f14f04
# @by machine
wizard-first-run-intro = { $has ->
    [both] Moriv.AI revisa partidas con KataGo. Esto descarga una versión de KataGo y un modelo para este equipo, y los prueba antes de usarlos.
    [model] Moriv.AI revisa partidas con KataGo. Esto descarga un modelo para el motor que ya está aquí, y prueba el par antes de usarlo.
   *[engine] Moriv.AI revisa partidas con KataGo. Esto descarga una versión de KataGo para este equipo, y la prueba con el modelo que ya está aquí antes de usarla.
}
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = Motor
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = Elegido para
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = Modelo
# @source a20d0a944b69
# @by machine
wizard-field-size = Tamaño
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version } ({ $backend })
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = GPU NVIDIA, cómputo { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = GPU AMD, { $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = GPU Direct3D 12
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = CPU AVX2
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = ninguna GPU compatible
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 33bad657a489
# @by machine
wizard-checking-newer = Buscando algo más nuevo en el catálogo…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = No se pudo actualizar el catálogo: { $message }
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = No se pudo obtener el catálogo: { $message }
# @source e41c44401134
# @by machine
wizard-engine-catalog-unreadable = No se pudo leer el catálogo de motores
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = Obteniendo el catálogo de motores…
# @source 31d047368de2
# @by machine
wizard-no-plan = El catálogo no tiene ninguna versión del motor o ningún modelo para este equipo ({ $os } { $arch }).
# @source 928d3a7c112b
# @by machine
wizard-components-intro = Esta versión necesita estas bibliotecas, que Moriv.AI descarga de su editor:
# @source 2a0b8f7f5939
# @by machine
wizard-component-row = • { $name } ({ $cached ->
    [yes] ya descargada
   *[no] { $size }
})
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = Se distribuyen bajo los términos de su editor:
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = Acepto estos términos de licencia
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = Esta conexión es de uso medido. Se descargarán { $size }.
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = Hay una instalación en curso; su progreso está en la esquina de la ventana.
# @source 3f3683ac4f76
# @by machine
wizard-download = Descargar
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = Descargar { $size }
# @source c2a78f238e96
# @by machine
wizard-checking-metered = Comprobando si esta conexión es de uso medido…
# @source 539bdf10f921
# @by machine
wizard-choose = Elegir…
# @source 84287036f058
# @by machine
wizard-no-server-how = Esta versión no descarga ningún motor. Consigue KataGo en sus propias publicaciones (github.com/lightvector/KataGo/releases) y una red en katagotraining.org/networks; después, en Motor y modelo, elige el programa con Mi propio KataGo › Examinar… y la red con Modelo › Añadir…
# @source 10c246ce46b8
# @by machine
wizard-no-server-model = Las redes para KataGo están en katagotraining.org/networks; añade una que hayas descargado con Añadir…
# @source 4223c2072412
# @by machine
wizard-not-now = Ahora no
# @source cf23c09cc9fa
# @by machine
wizard-try-again = Reintentar
# @source 5e734703c067
# @by machine
wizard-overlay-name = Instalación del motor
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = Preparando el motor…
# @source 1f0989a88d46
# @by machine
wizard-downloading = { $kind ->
    [model] { $named ->
        [yes] Descargando el modelo: { $name }
       *[no] Descargando el modelo
    }
   *[engine] { $named ->
        [yes] Descargando el motor: { $name }
       *[no] Descargando el motor
    }
}
# @source 97356998b184
# @by machine
wizard-installing = { $kind ->
    [model] { $named ->
        [yes] Instalando el modelo: { $name }
       *[no] Instalando el modelo
    }
   *[engine] { $named ->
        [yes] Instalando el motor: { $name }
       *[no] Instalando el motor
    }
}
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = Probando el motor…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = Una versión para GPU puede ajustarse primero, lo que puede tardar unos minutos.
# @source 254208039a83
# @by machine
wizard-ready = { $has ->
    [engine] Motor listo
    [model] Modelo listo
   *[both] Motor y modelo listos
}
# @source 1f3033a0d012
# @by machine
wizard-step-failed = { $stage ->
    [download] Falló la descarga: { $message }
    [install] Falló la instalación: { $message }
   *[smoke-test] Falló la prueba: { $message }
}
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = Se canceló la instalación. Lo descargado se conserva.
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = El análisis estará disponible cuando el motor esté listo.
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } de { $total } — { $rate }/s
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/s
# @source dabe59b6eced
# @by machine
wizard-cancel = Cancelar
# @source 5bc938a4c21b
# @by machine
wizard-metered-question = { $resumable ->
    [yes] Esta conexión es de uso medido. ¿Reanudar la descarga?
   *[no] Esta conexión es de uso medido. ¿Descargar de nuevo?
}
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized = { $resumable ->
    [yes] Reanudar, hasta { $size }
   *[no] Descargar de nuevo, hasta { $size }
}
# @source 2146a3e92da3
# @by machine
wizard-resume = Reanudar
# @source b9a354b24f63
# @by machine
wizard-details = Detalles
# @source a18d01c6e3f6
# @by machine
wizard-bundle-failed = No se pudo preparar el motor que venía con Moriv.AI: { $error }
