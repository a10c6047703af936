### The strip that offers a newer KataGo build, a new model or a newer Moriv.AI.

# $version: the build's KataGo version; $build: its build number; $backend: its backend's
# catalogue name (cuda, opencl, eigen, …).
wizard-update-engine = KataGo { $version } build { $build } ({ $backend })
# $id: the model's name in the catalogue.
wizard-update-model = model { $id }
# $items: the build and the model above, as a list.
wizard-update-available = An update is available: { $items }.
# $device: the graphics card as the system names it; $backend: the build's kind (CUDA, OpenCL,
# …); $size: what it downloads.
wizard-update-faster-engine = A faster engine is available for your { $device }: { $backend }, { $size }.
wizard-install-ellipsis = Install…
wizard-ignore-build = Ignore this build

# $version: the offered version; $running: this one's.
wizard-app-update-available = Moriv.AI { $version } is available (this is { $running }).
wizard-update-and-restart = Update and restart
# $known: yes when the size is known; $percent: how much of it arrived.
wizard-app-update-downloading = { $known ->
    [yes] Downloading Moriv.AI { $version }… { $percent }%
   *[no] Downloading Moriv.AI { $version }…
}
wizard-app-update-staged = Moriv.AI { $version } is ready, and installs when Moriv.AI closes.
wizard-restart-now = Restart now
wizard-app-update-failed = The update to Moriv.AI { $version } failed: { $message }
wizard-download-button = Download
wizard-ignore-version = Ignore this version
wizard-dismiss = Dismiss
# $address: the download page; $error: why the browser did not start.
updates-open-failed = Could not open { $address } in the browser: { $error }
