# @source b4367a47105e
# @by machine
wizard-window-title = Motor y modelo
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = Motor
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = Modelo
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = Registros
# @source fd4d8c276cbe
# @by machine
wizard-tab-advanced = Avanzado
# @source e57c4e6b6a69
# @by machine
wizard-tab-training = Entrenamiento
# @source 6f4737980b38
# @by machine
wizard-tab-not-yet = { $tab } aún no está disponible
# @source e2224b0e663c
# @by machine
wizard-status-absent = Aún sin configurar: elige un motor abajo.
# @source 70e3a502148f
# @by machine
wizard-status-starting = Iniciando…
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = No se pudo iniciar: { $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = Ver el registro
# @source 6ac3a11c394c
# @by machine
wizard-status-running = En marcha
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = tu propio KataGo
# @source 7dcdab6d3e11
# @by machine
wizard-status-threads = { $positions ->
    [one] Una posición a la vez
   *[other] { $positions } posiciones a la vez
}, { $threads ->
    [one] un hilo cada una
   *[other] { $threads } hilos cada una
}
# @source 702bd1c0a949
# @by machine
wizard-status-threads-fitted = { $threads }: ajustado { $cores ->
    [one] al único núcleo de este equipo
   *[other] a los { $cores } núcleos de este equipo
}
# @source ac8b241f0dab
# @by machine
wizard-status-threads-chosen = { $threads }, según la pestaña Avanzado
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = Qué motor usar
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = Mi propio KataGo
# @source 510d784b6f1e
# @by machine
wizard-in-use = En uso
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = Detectar automáticamente
# @source aa7a4bf95391
# @by machine
wizard-browse = Examinar…
# @source 1148c4ac2677
# @by machine
wizard-clear = Borrar
# @source 141f36b23029
# @by machine
wizard-path-note = Una ruta escrita aquí se aplica la próxima vez que se inicie el motor.
# @source 691895bbc597
# @by machine
wizard-remove = Quitar
# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = nota
# @source 3104d7515c27
# @by machine
wizard-search = Buscar
# @source 46ddde6e755e
# @by machine
wizard-copy-all = Copiar todo
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = Abrir la carpeta de registros
# @source 1bff99f891d1
# @by machine
wizard-times-utc = Las horas están en UTC.
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = Nada que mostrar.
# @source 3a499573447c
# @by machine
wizard-model-missing = Falta el archivo.
# @source 1cfce6903cf0
# @by machine
wizard-model-not-gzip = El archivo no es un modelo comprimido con gzip.
# @source 01ac57c994ff
# @by machine
wizard-models-yours = Tus modelos
# @source 49f5f539265b
# @by machine
wizard-model-in-use = En uso: { $path }
# @source 81aa4c4ba268
# @by machine
wizard-no-added-models = Aún no has añadido modelos.
# @source 1f9eb8a8385d
# @by machine
wizard-use-model = Usar este modelo
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = Añadir…
# @source 7c9fb9279887
# @by machine
wizard-apply = Aplicar
    .tooltip = Usar estos ajustes ahora, reiniciando el motor donde un cambio lo requiera
# @source f43e2224075f
# @by machine
wizard-apply-note = Las opciones de inicio se aplican al reiniciar el motor; las de consulta, en la siguiente consulta.
# @source cc1d7356267c
# @by machine
wizard-option-reset = Restablecer
# @source dd1bbc28560a
# @by machine
katago-section-analysis = Análisis
# @source ff046e257257
# @by machine
katago-section-limits = Límites de búsqueda
# @source 6bf691f95742
# @by machine
katago-section-threads = Hilos de búsqueda
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = Exploración
# @source 577054f11a2c
# @by machine
katago-section-root = Raíz y ruido
# @source 88e8ddab2663
# @by machine
katago-section-ranking = Orden de jugadas
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = Puntuación y utilidad
# @source b03dd1247974
# @by machine
katago-section-passing = Pasar
# @source 26e7094759a5
# @by machine
katago-section-symmetry = Simetría
# @source 127485284b14
# @by machine
katago-section-tree = Búsqueda en árbol
# @source c82f020ee299
# @by machine
katago-section-neural-net = Red neuronal y caché
# @source 2e23fc91df05
# @by machine
katago-section-gpu = GPU
# @source cc51b699a5f0
# @by machine
katago-section-cuda = CUDA
# @source e8d4dbd35760
# @by machine
katago-section-tensor-rt = TensorRT
# @source 7b0719663c2a
# @by machine
katago-section-open-cl = OpenCL
# @source 7639ea25ea36
# @by machine
katago-section-metal = Metal
# @source b39af5616b15
# @by machine
katago-section-rocm = ROCm
# @source f0ffbbdaa05e
# @by machine
katago-section-onnx = ONNX Runtime
# @source 2c95aa80456b
# @by machine
katago-section-eigen = CPU
# @source b1b16b873b33
# @by machine
katago-section-human-sl = Imitación humana
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = Registro
# @source f532cb9908a0
# @by machine
katago-section-misc = Otras
# @source 872527ddb98d
# @by machine
wizard-field-channel = Canal
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = Estable
# @source b3e534210302
# @by machine
wizard-channel-beta = Beta
# @source e4d2ed967961
# @by machine
wizard-channel-hover-app = Qué versiones sigue Moriv.AI: Estable, o Beta para recibir antes las nuevas versiones de Moriv.AI y KataGo, aunque menos probadas.
# @source 7a0fd3d76106
# @by machine
wizard-check-updates = Buscar actualizaciones automáticamente
    .tooltip = Una vez al día, busca una versión más reciente de KataGo, del modelo y de Moriv.AI. No se instala nada hasta que lo elijas.
# @source d93b08f63015
# @by machine
wizard-channel-empty = El canal { $channel } aún no tiene compilaciones para este equipo.
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = Automático
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal (GPU de macOS)
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL (GPU)
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA (GPU NVIDIA)
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm (GPU AMD)
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML (GPU de Windows)
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen (CPU)
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)
# @source ff79376bde21
# @by machine
wizard-build-unknown = Compilación desconocida
# @source 7c44a077e92e
# @by machine
wizard-backend-desc-cuda = La opción más rápida para tarjetas gráficas NVIDIA.
# @source 0d8d78d69f14
# @by machine
wizard-backend-desc-tensorrt = El motor optimizado de NVIDIA: el más rápido en tarjetas NVIDIA recientes, lento al arrancar la primera vez.
# @source 262ebb930748
# @by machine
wizard-backend-desc-rocm = Para tarjetas gráficas AMD compatibles con ROCm.
# @source af50e686bd38
# @by machine
wizard-backend-desc-opencl = Funciona con la mayoría de las tarjetas gráficas; se ajusta solo en su primer arranque.
# @source d2179336fc43
# @by machine
wizard-backend-desc-directml = Para tarjetas gráficas en Windows mediante DirectX 12.
# @source f48e3049176f
# @by machine
wizard-backend-desc-metal = Para la gráfica de los ordenadores Apple.
# @source 715fbb252f14
# @by machine
wizard-backend-desc-cpu = Funciona solo con el procesador: en todas partes, pero despacio.
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } compilación { $build }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = una CPU con AVX2
# @source d93263a6a362
# @by machine
wizard-requirement-nvidia = una GPU NVIDIA con capacidad de cómputo { $capability } y controlador { $driver } o posterior
# @source ab61cab1fe52
# @by machine
wizard-requirement-amd-gpu = { $count ->
    [one] una GPU AMD del tipo { $targets }
   *[other] una GPU AMD de uno de los tipos { $targets }
}
# @source 6cf2778c1ef4
# @by machine
wizard-requirement-direct3d12 = una GPU con Direct3D 12
# @source a01321f54219
# @by machine
wizard-requirement-os-version = la versión { $version } del sistema o posterior
# @source 94273afad6cd
# @by machine
wizard-requirement-unknown = algo que esta versión no puede comprobar
# @source bb3328661b01
# @by machine
wizard-needs = Necesita { $requirements }
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = { $count ->
    [one] { $count } compilación que no funciona aquí
   *[other] { $count } compilaciones que no funcionan aquí
}
# @source e0107028b0c0
# @by machine
wizard-recommended-for = Recomendada para { $device }
# @source 6859130f1cac
# @by machine
wizard-for-device = Para { $device }
# @source 9de8b8a9f5fe
# @by machine
wizard-recommended-cpu = Recomendada para este procesador
# @source e1b833f506a0
# @by machine
wizard-for-cpu = Para el procesador
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = Recomendada para este equipo
# @source acabcd5193b6
# @by machine
wizard-downloaded = Descargada
# @source dcbbbe860b7b
# @by machine
wizard-plan-size = { $has_model ->
    [yes] { $engine } por descargar, con el modelo { $model }
   *[no] { $engine } por descargar
}
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = Memoria
# @source 195cf3061057
# @by machine
wizard-field-cache-memory = Memoria máxima usada
    .tooltip = La memoria en la que KataGo guarda las posiciones que ha leído, para que una posición leída de nuevo parta de lo que ya encontró. Aplicar pone en uso un valor nuevo.
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = Predeterminado
# @source 52db6163854e
# @by machine
wizard-memory-replaced = El tamaño de caché fijado en la pestaña Avanzado (nnCacheSizePowerOfTwo) sustituye a este.
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = Este equipo
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = Memoria
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = integrada
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = controlador { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = esta cuenta no puede abrirla
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = sin AVX2
# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline = { $count ->
    [one] Una compilación más rápida, KataGo { $engine_version } ({ $engine_backend }), puede funcionar en tu GPU AMD ({ $gpus }), pero esta cuenta no puede usarla.
   *[other] Una compilación más rápida, KataGo { $engine_version } ({ $engine_backend }), puede funcionar en tus GPU AMD ({ $gpus }), pero esta cuenta no puede usarlas.
}
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm necesita abrir { $refused }, así que se ofrece en su lugar KataGo { $offered_version } ({ $offered_backend }).
# @source edd596f34703
# @by machine
wizard-blocked-one-reason = { $paths } ({ $kind ->
    [permission-denied] permiso denegado
    [permission-denied-group] permiso denegado; grupo { $group }
    [error-group] { $error }; grupo { $group }
   *[error] { $error }
})
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason = { $path } ({ $kind ->
    [permission-denied] permiso denegado
    [permission-denied-group] permiso denegado; grupo { $group }
    [error-group] { $error }; grupo { $group }
   *[error] { $error }
})
# @source 124e0dff9be8
# @by machine
wizard-blocked-relogin = Tu cuenta ya está en { $groups }, pero esta sesión empezó antes de unirse. Cierra la sesión, vuelve a entrar y abre Moriv.AI de nuevo.
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro = { $count ->
    [one] Para usarla, añade tu cuenta al grupo { $groups }:
   *[other] Para usarla, añade tu cuenta a los grupos { $groups }:
}
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source bb433791d1ef
# @by machine
wizard-blocked-fix-after = Después cierra la sesión y vuelve a entrar, ya que un cambio de grupo solo llega a las sesiones nuevas, y abre Moriv.AI de nuevo. Mientras tanto funciona la compilación de arriba.
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = Mientras tanto funciona la compilación de arriba.
# @source 714c3c6c0087
# @by machine
wizard-check-again = Comprobar de nuevo
# @source aa15e37e0512
# @by machine
wizard-check-again-note = Comprobar de nuevo detecta un arreglo que se aplica al instante, como permisos de dispositivo cambiados; un grupo nuevo necesita una sesión nueva.
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = con la próxima consulta
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = en el próximo inicio
# @source 2e0c08066431
# @by machine
settings-katago-not-passed = no es una clave que Moriv.AI transmita de esta forma
# @source d58fd1f46f06
# @by machine
settings-katago-not-in-command-line = La línea de órdenes de KataGo no admite comas, signos de igual ni saltos de línea, así que este valor no se transmite
# @source 0895ff8b6db2
# @by machine
settings-katago-needs-human-model = necesita un modelo de imitación humana, que Moriv.AI no carga, así que esta clave no se transmite
# @source 91b71c08b14f
# @by machine
settings-katago-not-used = el KataGo en uso no la utiliza
# @source 0d291ab36c14
# @by machine
settings-katago-refused = rechazada por el KataGo en uso, así que las consultas van sin ella
# @source eb99a05b778d
# @by machine
settings-katago-set = Fijar
# @source 3611cb3280fa
# @by machine
settings-katago-on = Sí
# @source 8e2a92a1e021
# @by machine
settings-katago-off = No
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = { $set } fijadas
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = Ninguna opción coincide
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = Otras claves
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = Claves que la lista de arriba no tiene, como un dispositivo para cada una de varias GPU (cudaDeviceToUseThread1).
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = Leídas al iniciar
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = Enviadas con cada consulta
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = Quitar
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = Cualquier clave de KataGo
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = Valor
# @source 17897d238bbe
# @by machine
settings-katago-add = Añadir
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = Solo para una compilación de GPU; este motor es la compilación { $have }.
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = Solo para la compilación { $build }; este motor es la compilación { $have }.
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = Necesita una GPU NVIDIA y no se encontró ninguna.
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = Necesita una GPU NVIDIA, que un Mac no tiene.
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = Solo en macOS.
# @source d956a177c636
# @by machine
katago-unavailable-human-sl = Necesita un modelo de imitación humana, que Moriv.AI no carga.
# @source 8f253bc0741e
# @by machine
wizard-models-all = Todos los modelos
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = Mostrar solo modelos sugeridos, descargados y añadidos
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = Obteniendo el catálogo de modelos…
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = Ningún modelo que mostrar.
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source 60b2879a3742
# @by machine
wizard-column-name = Nombre
# @source 8438ced787b7
# @by machine
wizard-column-architecture = Arquitectura
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ Velocidad
# @source b224a186158e
# @by machine
wizard-column-size = Tamaño
# @source 34385024da97
# @by machine
wizard-column-date = Fecha
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = KataGo mín.
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = Necesita KataGo { $min } o posterior
# @source 4c1799f133d6
# @by machine
wizard-recommended = Recomendado
# @source 6a59290b6c18
# @by machine
wizard-elo = { $elo }
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = Hay otra instalación en curso.
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = Configura primero un motor en la pestaña Motor.
# @source 43672105d695
# @by machine
wizard-confirm-model-download = ¿Descargar { $id }?
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = Usar el modelo elegido
# @source 7aa82100e813
# @by machine
wizard-status-on-device = en { $device }
