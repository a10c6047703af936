### The engine's state as the menu bar and the notices tell it.

wizard-no-engine-available = No engine available ({ $reason }); reviewing without analysis
wizard-indicator-name = Engine status
wizard-indicator-absent = No engine
wizard-indicator-starting = Starting engine
wizard-indicator-loading-model = Loading model
wizard-indicator-tuning = Tuning GPU (first run)
wizard-indicator-ready = Engine ready
wizard-indicator-restarting = Restarting engine
wizard-indicator-failed = Engine failed
