### The engine's state as the menu bar and the notices tell it.

wizard-no-engine-available = No engine available ({ $reason }); reviewing without analysis
wizard-indicator-name = Engine status
wizard-indicator-absent = No engine
wizard-indicator-starting = Starting engine
wizard-indicator-loading-model = Loading model
wizard-indicator-tuning = Tuning GPU (first run)
# $status: wizard-indicator-tuning; $time: how long it has tuned so far, minutes and seconds.
wizard-indicator-tuning-for = { $status }, { $time } so far
wizard-indicator-ready = Engine ready
wizard-indicator-restarting = Restarting engine
wizard-indicator-failed = Engine failed
wizard-indicator-tuning-cancelled = Tuning cancelled
wizard-indicator-downloading-engine-share = Downloading engine { $percent }
wizard-indicator-downloading-model-share = Downloading model { $percent }
wizard-indicator-downloading-engine = Downloading engine
wizard-indicator-downloading-model = Downloading model
wizard-indicator-installing-engine = Installing engine
wizard-indicator-installing-model = Installing model
wizard-indicator-testing = Testing engine
