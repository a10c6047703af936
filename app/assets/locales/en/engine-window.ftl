### The Engine & Model window: its tabs, the engine's status and the own KataGo.

wizard-window-title = Engine & Model
wizard-tab-engine = Engine
wizard-tab-model = Model
wizard-tab-logs = Logs
wizard-tab-advanced = Advanced
wizard-tab-training = Training
wizard-tab-not-yet = { $tab } is not available yet
wizard-status-absent = Not set up yet: choose an engine below.
wizard-status-starting = Starting…
wizard-status-failed = Failed to start: { $message }
wizard-see-log = See the log
wizard-status-running = Running
wizard-status-version = KataGo { $version }
wizard-status-own-katago = your own KataGo
# How the engine in use spreads its work. $positions: positions analysed at once; $threads:
# search threads for each.
wizard-status-threads = { $positions ->
    [one] One position at a time
   *[other] { $positions } positions at a time
}, { $threads ->
    [one] one thread each
   *[other] { $threads } threads each
}
# $threads: wizard-status-threads; $cores: the processor cores the engine may use.
wizard-status-threads-fitted = { $threads }: fitted to { $cores ->
    [one] this computer's one core
   *[other] this computer's { $cores } cores
}
# $threads: wizard-status-threads, as the Advanced tab's numAnalysisThreads or
# numSearchThreadsPerAnalysisThread set it.
wizard-status-threads-chosen = { $threads }, as set on the Advanced tab
wizard-heading-which-engine = Which engine to use
wizard-own-katago = My own KataGo
wizard-in-use = In use
wizard-path-hint = Discover automatically
wizard-browse = Browse…
wizard-clear = Clear
wizard-path-note = A path typed here takes effect the next time the engine starts.
wizard-remove = Remove
wizard-stream-stdout = stdout
wizard-stream-stderr = stderr
wizard-stream-note = note
wizard-search = Search
wizard-copy-all = Copy all
wizard-open-log-folder = Open log folder
wizard-times-utc = Times are in UTC.
wizard-no-log-lines = Nothing to show.
wizard-model-missing = The file is missing.
wizard-model-not-gzip = The file is not a gzip-compressed model.
wizard-models-yours = Your models
wizard-model-in-use = In use: { $path }
wizard-no-added-models = No models added yet.
wizard-use-model = Use this model
wizard-add-model = Add…
wizard-apply = Apply
    .tooltip = Use these settings now, restarting the engine where a change needs it
wizard-apply-note = Launch options take effect when the engine starts again; query options at the next query.
wizard-option-reset = Reset
katago-section-analysis = Analysis
katago-section-limits = Search limits
katago-section-threads = Search threads
katago-section-exploration = Exploration
katago-section-root = Root and noise
katago-section-ranking = Move ranking
katago-section-utility = Score and utility
katago-section-passing = Passing
katago-section-symmetry = Symmetry
katago-section-tree = Tree search
katago-section-neural-net = Neural net and cache
katago-section-gpu = GPU
katago-section-cuda = CUDA
katago-section-tensor-rt = TensorRT
katago-section-open-cl = OpenCL
katago-section-metal = Metal
katago-section-rocm = ROCm
katago-section-onnx = ONNX Runtime
katago-section-eigen = CPU
katago-section-human-sl = Human imitation
katago-section-logging = Logging
katago-section-misc = Other
wizard-field-channel = Channel
wizard-channel-stable = Stable
wizard-channel-beta = Beta
wizard-channel-hover-app = Which releases Moriv.AI follows: Stable, or Beta for new versions of Moriv.AI and KataGo sooner but less tested.
wizard-check-updates = Check for updates automatically
    .tooltip = Once a day, look for a newer KataGo build, model and Moriv.AI. Nothing is installed until you choose it.
wizard-channel-empty = The { $channel } channel has no builds for this computer yet.
wizard-backend-automatic = Automatic
wizard-backend-metal = Metal (macOS GPU)
wizard-backend-opencl = OpenCL (GPU)
wizard-backend-cuda = CUDA (NVIDIA GPU)
wizard-backend-rocm = ROCm (AMD GPU)
wizard-backend-directml = DirectML (Windows GPU)
wizard-backend-eigen = Eigen (CPU)
wizard-backend-eigen-avx2 = Eigen AVX2 (CPU)
wizard-build-unknown = Unknown build
wizard-backend-desc-cuda = The fastest choice for NVIDIA graphics cards.
wizard-backend-desc-tensorrt = NVIDIA's optimised runtime: fastest on recent NVIDIA cards, slow to start the first time.
wizard-backend-desc-rocm = For AMD graphics cards that ROCm supports.
wizard-backend-desc-opencl = Works with most graphics cards; tunes itself on its first start.
wizard-backend-desc-directml = For graphics cards on Windows through DirectX 12.
wizard-backend-desc-metal = For the graphics of Apple computers.
wizard-backend-desc-cpu = Runs on the processor alone: works everywhere, but slowly.
wizard-build-label = KataGo { $version } build { $build }
wizard-requirement-avx2 = a CPU with AVX2
wizard-requirement-nvidia = an NVIDIA GPU with compute capability { $capability } and driver { $driver } or later
wizard-requirement-amd-gpu = { $count ->
    [one] an AMD GPU of type { $targets }
   *[other] an AMD GPU of one of the types { $targets }
}
wizard-requirement-direct3d12 = a Direct3D 12 GPU
wizard-requirement-os-version = system version { $version } or later
wizard-requirement-unknown = something this version cannot check
wizard-needs = Needs { $requirements }
wizard-wont-run-here = { $count ->
    [one] { $count } build that won't run here
   *[other] { $count } builds that won't run here
}
wizard-recommended-for = Recommended for { $device }
wizard-for-device = For { $device }
wizard-recommended-cpu = Recommended for this processor
wizard-for-cpu = For the processor
wizard-recommended-here = Recommended for this computer
wizard-downloaded = Downloaded
wizard-plan-size = { $has_model ->
    [yes] { $engine } to download, with the model { $model }
   *[no] { $engine } to download
}
wizard-heading-memory = Memory
wizard-field-cache-memory = Maximum memory used
    .tooltip = The memory KataGo keeps for positions it has read, so that a position read again starts from what was found before. Apply puts a new value into use.
wizard-unit-gb = { " " }GB
wizard-memory-default = Default
wizard-memory-replaced = The cache size set on the Advanced KataGo configuration tab (nnCacheSizePowerOfTwo) replaces this.
wizard-this-computer = This computer
wizard-field-cpu = CPU
wizard-field-memory = Memory
wizard-memory-total = { $total } GB
wizard-device-integrated = integrated
wizard-device-memory = { $gb } GB
wizard-device-driver = driver { $version }
wizard-device-cuda = CUDA { $major }.{ $minor }
wizard-device-blocked = this account cannot open it
wizard-avx2 = AVX2
wizard-no-avx2 = no AVX2
wizard-blocked-headline = { $count ->
    [one] A faster build, KataGo { $engine_version } ({ $engine_backend }), can run on your AMD GPU ({ $gpus }), but this account cannot use it.
   *[other] A faster build, KataGo { $engine_version } ({ $engine_backend }), can run on your AMD GPUs ({ $gpus }), but this account cannot use it.
}
wizard-blocked-cause = ROCm needs to open { $refused }, so KataGo { $offered_version } ({ $offered_backend }) is offered instead.
wizard-blocked-one-reason = { $paths } ({ $kind ->
    [permission-denied] permission denied
    [permission-denied-group] permission denied; group { $group }
    [error-group] { $error }; group { $group }
   *[error] { $error }
})
wizard-blocked-device-reason = { $path } ({ $kind ->
    [permission-denied] permission denied
    [permission-denied-group] permission denied; group { $group }
    [error-group] { $error }; group { $group }
   *[error] { $error }
})
wizard-blocked-relogin = Your account is already in { $groups }, but this login session began before it joined. Log out and back in, then open Moriv.AI again.
wizard-blocked-fix-intro = { $count ->
    [one] To use it, add your account to the { $groups } group:
   *[other] To use it, add your account to the { $groups } groups:
}
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
wizard-blocked-fix-after = Then log out and back in, since a group change reaches only new login sessions, and open Moriv.AI again. The build above works in the meantime.
wizard-blocked-after-fallback = The build above works in the meantime.
wizard-check-again = Check again
wizard-check-again-note = Checking again sees a fix that applies at once, such as changed device permissions; a new group needs a new login.
settings-katago-when-query = with the next query
settings-katago-when-launch = at the next start
settings-katago-not-passed = not a key Moriv.AI passes on this way
settings-katago-not-in-command-line = KataGo's command line cannot carry a comma, an equals sign or a line break, so this value is not passed on
settings-katago-needs-human-model = needs a human-imitation model, which Moriv.AI does not load, so this key is not passed on
# What the KataGo in use said of an option: it does not use it, or it refused queries for it.
settings-katago-not-used = not used by the KataGo in use
settings-katago-refused = refused by the KataGo in use, so queries go without it
settings-katago-set = Set
settings-katago-on = On
settings-katago-off = Off
settings-katago-section-set = { $set } set
settings-katago-no-match = No options match
settings-katago-other-heading = Other keys
settings-katago-other-hint = Keys the list above does not have, such as a device for each of several GPUs (cudaDeviceToUseThread1).
settings-katago-read-launch = Read at launch
settings-katago-sent-query = Sent with every query
settings-katago-remove-key = Remove
settings-katago-new-key-hint = Any KataGo key
settings-katago-new-value-hint = Value
settings-katago-add = Add
katago-unavailable-gpu-build = Only for a GPU build; this engine is the { $have } build.
katago-unavailable-wrong-build = Only for the { $build } build; this engine is the { $have } build.
katago-unavailable-no-nvidia = Needs an NVIDIA GPU, and none was found.
katago-unavailable-nvidia-on-mac = Needs an NVIDIA GPU, which a Mac does not have.
katago-unavailable-mac-only = Only on macOS.
katago-unavailable-human-sl = Needs a human-imitation model, which Moriv.AI does not load.
wizard-models-all = All models
wizard-filter-suggested-only = Show only suggested, downloaded and added models
wizard-fetching-model-catalog = Fetching the model catalog…
wizard-no-models = No model to show.
wizard-no-value = —
wizard-column-name = Name
wizard-column-architecture = Architecture
wizard-column-elo = Elo
wizard-column-speed = ≈ Speed
wizard-column-size = Size
wizard-column-date = Date
wizard-column-min-katago = Min KataGo
wizard-needs-katago = Needs KataGo { $min } or later
wizard-recommended = Recommended
wizard-elo = { $elo }
wizard-elo-with-margin = { $elo } ± { $margin }
wizard-speed = { $speed }×
wizard-model-busy = Another install is under way.
wizard-model-needs-engine = Set up an engine on the Engine tab first.
wizard-confirm-model-download = Download { $id }?
wizard-use-selected-model = Use selected model
wizard-status-on-device = on { $device }
