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
# @source 238472b161bc
# @by machine
wizard-models-catalog = Modelos para descargar
# @source be627a8230a6
# @by machine
wizard-models-offered = { $count } modelos en el catálogo. Descargarlos desde aquí aún no está disponible.
# @source fadbcf553874
# @by machine
wizard-apply = Aplicar
# @source f43e2224075f
# @by machine
wizard-apply-note = Las opciones de inicio se aplican al reiniciar el motor; las de consulta, en la siguiente consulta.
# @source c8d60faccdca
# @by machine
wizard-options-search = Buscar opciones
# @source cc1d7356267c
# @by machine
wizard-option-reset = Restablecer
# @source dd1bbc28560a
# @by machine
katago-section-analysis = Análisis
# @source ff046e257257
# @by machine
katago-section-limits = Límites de búsqueda
# @source ba6646f980fd
# @by machine
katago-section-threads = Hilos
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = Exploración
# @source 85d79f907301
# @by machine
katago-section-root = Raíz de la búsqueda
# @source 88e8ddab2663
# @by machine
katago-section-ranking = Orden de jugadas
# @source 1be58fb6aa8a
# @by machine
katago-section-utility = Utilidad
# @source b03dd1247974
# @by machine
katago-section-passing = Pasar
# @source 26e7094759a5
# @by machine
katago-section-symmetry = Simetría
# @source 8b25b60acf1f
# @by machine
katago-section-tree = Árbol de búsqueda
# @source 0d7d14fa6d3b
# @by machine
katago-section-neural-net = Red neuronal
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
# @source ff2d763a7baa
# @by machine
katago-section-onnx = ONNX
# @source 7bc876880dca
# @by machine
katago-section-eigen = Eigen (CPU)
# @source 3aa606177ef6
# @by machine
katago-section-human-sl = Human SL
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = Registro
# @source f532cb9908a0
# @by machine
katago-section-misc = Otras
# @source e50b3a473eb1
# @by machine
wizard-builds-not-yet = Elegir aquí una versión de KataGo para descargar aún no está disponible; Configurar el análisis ofrece una.
