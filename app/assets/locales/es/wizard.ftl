### The engine's state as the menu bar and the notices tell it.

# @source f6ae66e38a29
# @by machine
wizard-no-engine-available = No hay ningún motor disponible ({ $reason }); se revisa sin análisis
# @source 76a3df94612b
# @by machine
wizard-indicator-name = Estado del motor
# @source 6eb0c1ba8d56
# @by machine
wizard-indicator-absent = Sin motor
# @source ab4e1e46cd9f
# @by machine
wizard-indicator-starting = Arrancando el motor
# @source c049be1c7d52
# @by machine
wizard-indicator-loading-model = Cargando el modelo
# @source db078f37e070
# @by machine
wizard-indicator-tuning = Ajustando la GPU (primera vez)
# @source 5c31ccb57606
# @by machine
wizard-indicator-tuning-for = { $status }, { $time } hasta ahora
# @source 6ee678f5cb8e
# @by machine
wizard-indicator-ready = Motor listo
# @source ecd51964e86d
# @by machine
wizard-indicator-restarting = Reiniciando el motor
# @source 3ac2b021ad72
# @by machine
wizard-indicator-failed = El motor falló
# @source ad4a4488069c
# @by machine
wizard-indicator-tuning-cancelled = Ajuste cancelado
# @source db13770b7d06
# @by machine
wizard-indicator-downloading-engine-share = Descargando el motor { $percent }
# @source 8c8d38e6cc71
# @by machine
wizard-indicator-downloading-model-share = Descargando el modelo { $percent }
# @source 8c71af73db7a
# @by machine
wizard-indicator-downloading-engine = Descargando el motor
# @source 51b707744863
# @by machine
wizard-indicator-downloading-model = Descargando el modelo
# @source 7b01a41f511a
# @by machine
wizard-indicator-installing-engine = Instalando el motor
# @source 4c4dcb82913d
# @by machine
wizard-indicator-installing-model = Instalando el modelo
# @source 50a271fa1ead
# @by machine
wizard-indicator-testing = Probando el motor
