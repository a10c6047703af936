### The strip that offers a newer Moriv.AI.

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
