### The engine's state as the menu bar and the notices tell it.

wizard-no-engine-available = No hay ningún motor disponible ({ $reason }); se revisa sin análisis
wizard-indicator-name = Estado del motor
wizard-indicator-absent = Sin motor
wizard-indicator-starting = Arrancando el motor
wizard-indicator-loading-model = Cargando el modelo
wizard-indicator-tuning = Ajustando la GPU (primera vez)
wizard-indicator-ready = Motor listo
wizard-indicator-restarting = Reiniciando el motor
wizard-indicator-failed = El motor falló
