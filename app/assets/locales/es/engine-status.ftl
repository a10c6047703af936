# @source 5ce15c38d6c7
# @by machine
wizard-banner-absent = No hay motor de análisis ({ $reason }). Se puede editar sin él; el análisis necesita KataGo y un modelo.
# @source c3f759b71628
# @by machine
wizard-banner-restarting = El motor se detuvo ({ $reason }) y se está reiniciando.
# @source 4afd57e710b2
# @by machine
wizard-banner-failed = El motor falló: { $message }
# @source b09dac49206b
# @by machine
wizard-banner-detail = Salida del motor
# @source 5ce93081f6a3
# @by machine
wizard-banner-retry = Reintentar
# @source ae33c5cff5b6
# @by machine
wizard-banner-not-answered = El motor no ha respondido en { $seconds } s y se ha detenido.
# @source 0348404318f2
# @by machine
wizard-banner-stopped-answering = El motor ha dejado de responder y se ha detenido.
# @source d7b84303ec58
# @by machine
wizard-banner-stopped-answering-restarting = El motor ha dejado de responder; se ha detenido y se está iniciando de nuevo.
# @source 9f610769e4ce
# @by machine
wizard-banner-restart = Reiniciar
# @source bac71dfd8f23
# @by machine
wizard-banner-tuning-cancelled = Ajuste cancelado. Empezar de nuevo inicia el motor, que vuelve a ajustarse desde el principio; el análisis comienza cuando termina.
# @source c6395b598ed0
# @by machine
wizard-banner-start-again = Empezar de nuevo
# @source aed25539a8a9
# @by machine
wizard-banner-choose-a-model = Elegir un modelo…
# @source 091487aac4a3
# @by machine
wizard-banner-use-cpu = Usar el backend de CPU
# @source 901012649dbc
# @by machine
wizard-banner-tuning = KataGo se está ajustando a esta tarjeta gráfica ({ $time } hasta ahora). Lo hace una sola vez, en su primer inicio, y puede tardar varios minutos; el análisis empieza cuando termina. Cancelar detiene el motor, y un inicio posterior vuelve a ajustar desde el principio.
# @source 18752eb369e5
# @by machine
wizard-banner-cancel = Cancelar
# @source 6f31094600eb
# @by machine
wizard-banner-choose-model = Elegir otro modelo…
# @source 313692285815
# @by machine
wizard-banner-open-setup = Configurar un motor…
# @source 7351ce883742
# @by machine
wizard-indicator-configure = Configurar motor y modelo…
# @source 068bde5c5bab
# @by machine
wizard-indicator-analyzed = Posiciones analizadas
# @source e337cca9d285
# @by machine
training-toggle = Entrenamiento de KataGo
# @source 8864b4cab485
# @by machine
training-set-up = Configurar el entrenamiento de KataGo…
# @source 617a5f4c4c6b
# @by machine
board-empty-no-engine = No hay ningún motor configurado.
# @source 8a0889970e78
# @by machine
board-empty-failed = El motor se detuvo.
# @source 5347edb5c298
# @by machine
board-empty-tuning-cancelled = Ajuste cancelado.
# @source d3bbb94b073e
# @by machine
board-empty-no-model = { $has_path ->
    [yes] Falta el archivo de red { $path }.
   *[no] El motor no tiene archivo de red.
}
# @source 62c4ad662338
# @by machine
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] El análisis está detenido. Pulsa { $key } para analizar toda la partida.
       *[position] El análisis está detenido. Pulsa { $key } para analizar esta posición.
    }
   *[no] El análisis está detenido.
}
# @source 134d989c383c
# @by machine
board-progress-idle = Análisis en reposo
# @source d1302b1d2efd
# @by machine
board-progress-continuous = Análisis continuo
# @source d5d2a54ef962
# @by machine
board-progress-tasks = { $total ->
    [one] Análisis: { $done } de { $total } tarea completada
   *[other] Análisis: { $done } de { $total } tareas completadas
}
# @source fa52590c773f
# @by machine
board-stats-reports = Informes
# @source 0674ba1bdb35
# @by machine
board-stats-interval = Intervalo
# @source 6575212839fa
# @by machine
board-stats-asked-for = Solicitado
# @source 4e4c498cd59e
# @by machine
board-stats-reports-per-second = Informes/s
# @source b41c4f80d86f
# @by machine
board-stats-total = Total
# @source 713a36548f28
# @by machine
board-stats-partial = Parcial
# @source 8f90034fe2d8
# @by machine
board-stats-throughput = Rendimiento
# @source e838537c3c9d
# @by machine
board-stats-visits-per-second = Visitas/s
# @source 6d3f996d27d2
# @by machine
board-stats-visits = Visitas
# @source 7f6b789f66c4
# @by machine
board-stats-traffic = Tráfico
# @source b8f8e5f4c600
# @by machine
board-stats-in-per-second = Entrada/s
# @source e7bca957fe3a
# @by machine
board-stats-out-per-second = Salida/s
# @source 083db0a8fd85
# @by machine
board-stats-read = Leído
# @source 0cafac18dd85
# @by machine
board-stats-lines-read = Líneas leídas
# @source d03c509d6c93
# @by machine
board-stats-written = Escrito
# @source 4e13b542f332
# @by machine
board-stats-lines-written = Líneas escritas
# @source c9e72d52e12d
# @by machine
board-stats-unparsed = Líneas no interpretadas
# @source ecaa15c76b78
# @by machine
board-stats-queue = Cola
# @source 067a99387125
# @by machine
board-stats-in-flight = En curso
# @source e21196360060
# @by machine
board-stats-queued = En cola
# @source 6c503a6a498b
# @by machine
board-stats-positions = Posiciones
# @source 3186319d352a
# @by machine
board-stats-process = Proceso
# @source 2ffb095589af
# @by machine
board-stats-state = Estado
# @source 4c3e1f54e688
# @by machine
board-stats-state-ready = Listo
# @source b782965bb11d
# @by machine
board-stats-uptime = Tiempo activo
# @source 522c23306a40
# @by machine
board-stats-memory = Memoria
# @source 626f2eae196a
# @by machine
board-stats-restarts = Reinicios
# @source d327760ed510
# @by machine
board-stats-version = Versión
# @source d6ca92d0e749
# @by machine
board-stats-model = Modelo
# @source b6d6ee2e077d
# @by machine
board-stats-ms = { $ms } ms
