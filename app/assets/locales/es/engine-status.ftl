wizard-banner-absent = No hay motor de análisis ({ $reason }). Se puede editar sin él; el análisis necesita KataGo y un modelo.
wizard-banner-restarting = El motor se detuvo ({ $reason }) y se está reiniciando.
wizard-banner-failed = El motor falló: { $message }
wizard-banner-detail = Salida del motor
wizard-banner-retry = Reintentar
wizard-banner-use-cpu = Usar el backend de CPU
wizard-banner-open-setup = Configurar un motor…
wizard-indicator-configure = Configurar motor y modelo…
wizard-indicator-analyzed = Posiciones analizadas
training-toggle = Entrenamiento de KataGo
training-set-up = Configurar el entrenamiento de KataGo…
board-empty-no-engine = No hay ningún motor configurado.
board-empty-failed = El motor se detuvo.
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] El análisis está detenido. Pulsa { $key } para analizar toda la partida.
       *[position] El análisis está detenido. Pulsa { $key } para analizar esta posición.
    }
   *[no] El análisis está detenido.
}
board-progress-idle = Análisis en reposo
board-progress-continuous = Análisis continuo
board-progress-tasks = { $total ->
    [one] Análisis: { $done } de { $total } tarea completada
   *[other] Análisis: { $done } de { $total } tareas completadas
}
board-stats-reports = Informes
board-stats-interval = Intervalo
board-stats-asked-for = Solicitado
board-stats-reports-per-second = Informes/s
board-stats-total = Total
board-stats-partial = Parcial
board-stats-throughput = Rendimiento
board-stats-visits-per-second = Visitas/s
board-stats-visits = Visitas
board-stats-traffic = Tráfico
board-stats-in-per-second = Entrada/s
board-stats-out-per-second = Salida/s
board-stats-read = Leído
board-stats-lines-read = Líneas leídas
board-stats-written = Escrito
board-stats-lines-written = Líneas escritas
board-stats-unparsed = Líneas no interpretadas
board-stats-queue = Cola
board-stats-in-flight = En curso
board-stats-queued = En cola
board-stats-positions = Posiciones
board-stats-process = Proceso
board-stats-state = Estado
board-stats-state-ready = Listo
board-stats-uptime = Tiempo activo
board-stats-memory = Memoria
board-stats-restarts = Reinicios
board-stats-version = Versión
board-stats-model = Modelo
board-stats-ms = { $ms } ms
