### Setting up an engine: the First Run window, the install overlay and the words of a failed
### download, catalogue or install step. Most error texts are lower-case clauses that follow
### a colon.

errors-download-http = the connection failed: { $message }
errors-download-io = { $message }
errors-download-checksum = the download was damaged and has been deleted; try again
errors-download-canceled = the download was canceled
errors-download-too-long = the download was longer than it should be and has been deleted; try again
errors-download-stalled = the server stopped sending; try again
errors-install-io = { $message }
errors-install-zip = the archive could not be unpacked: { $message }
errors-install-no-executable = the download has no program named { $name }
errors-install-http = the connection failed: { $message }
errors-install-unsafe-name = the asset name { $name } is not safe to install with
errors-install-too-large = the answer is too large
errors-manifest-signature-encoding = the manifest's signature is not valid: { $message }
errors-manifest-signature-mismatch = the manifest's signature does not match
errors-manifest-json = the manifest could not be read: { $message }
errors-manifest-version = this copy of Moriv.AI does not understand manifest version { $version }
errors-manifest-url = the manifest names a download that is not a web address: { $url }
wizard-installer-start-failed = the installer could not start: { $error }
wizard-no-pair-to-test = there is no engine and model pair to test
wizard-command-failed = could not prepare the engine command: { $error }
wizard-verify-failed = the engine passed its test but its record could not be updated: { $error }
wizard-lost-paths = the installed paths were lost; start over
wizard-refused-busy = An install is already under way
wizard-refused-empty = There is nothing to install for this machine
wizard-refused-license = The download needs its vendor's license terms accepted first
wizard-refused-metered = The connection is metered and the download was not confirmed
wizard-refused-no-active-pair = The install needs an engine and a model, and one of them is missing
# $has: both, engine or model (what the install put in place).
wizard-install-done = { $has ->
    [engine] The engine is installed and analyzing
    [model] The model is installed and analyzing
   *[both] The engine and the model are installed and analyzing
}
wizard-model-downloaded = { $id } is downloaded; choose it and Use selected model to switch to it
wizard-first-run-title = Set Up Analysis
# $has: both, engine or model (what the plan downloads).
wizard-first-run-intro = { $has ->
    [both] Moriv.AI reviews games with KataGo. This downloads a KataGo build and a model for this machine, and tests them before using them.
    [model] Moriv.AI reviews games with KataGo. This downloads a model for the engine already here, and tests the pair before using it.
   *[engine] Moriv.AI reviews games with KataGo. This downloads a KataGo build for this machine, and tests it with the model already here before using it.
}
wizard-field-engine = Engine
wizard-field-chosen-for = Chosen for
wizard-field-model = Model
wizard-field-size = Size
wizard-engine-name = KataGo { $version } ({ $backend })
wizard-detected-nvidia = NVIDIA GPU, compute { $major }.{ $minor }
wizard-detected-amd = AMD GPU, { $targets }
wizard-detected-direct3d12 = Direct3D 12 GPU
wizard-detected-avx2 = AVX2 CPU
wizard-detected-no-gpu = no supported GPU
wizard-detected-platform = { $os } { $arch }
wizard-checking-newer = Checking the catalog for anything newer…
wizard-catalog-refresh-failed = The catalog could not be refreshed: { $message }
wizard-catalog-fetch-failed = The catalog could not be fetched: { $message }
wizard-engine-catalog-unreadable = The engine catalogue could not be read
wizard-fetching-engine-catalog = Fetching the engine catalog…
wizard-no-plan = The catalog lists no engine build or no model for this machine ({ $os } { $arch }).
wizard-components-intro = This build needs these libraries, which Moriv.AI downloads from their publisher:
# $cached: yes when the library is downloaded already (then $size is empty).
wizard-component-row = • { $name } ({ $cached ->
    [yes] already downloaded
   *[no] { $size }
})
wizard-components-licenses-intro = They are distributed under their publisher's terms:
wizard-accept-licenses = I accept these license terms
wizard-metered-warning = This connection is metered. { $size } will be downloaded.
wizard-install-underway-note = An install is under way; its progress is in the corner of the window.
wizard-download = Download
wizard-download-sized = Download { $size }
wizard-checking-metered = Checking whether this connection is metered…
wizard-choose = Choose…
wizard-no-server-how = This build downloads no engine. Get KataGo from its own releases (github.com/lightvector/KataGo/releases) and a network from katagotraining.org/networks, then in Engine & Model choose the program with My own KataGo › Browse… and the network with Model › Add…
# The Model tab in a build that downloads nothing, under the Engine tab's wizard-no-server-how.
wizard-no-server-model = Networks for KataGo are at katagotraining.org/networks; add one you downloaded with Add…
wizard-not-now = Not now
wizard-try-again = Try again
wizard-overlay-name = Engine install
wizard-bundle-setting-up = Setting up the engine…
# $kind: engine or model; $named: yes when $name holds the build's or the model's name.
wizard-downloading = { $kind ->
    [model] { $named ->
        [yes] Downloading the model: { $name }
       *[no] Downloading the model
    }
   *[engine] { $named ->
        [yes] Downloading the engine: { $name }
       *[no] Downloading the engine
    }
}
wizard-installing = { $kind ->
    [model] { $named ->
        [yes] Installing the model: { $name }
       *[no] Installing the model
    }
   *[engine] { $named ->
        [yes] Installing the engine: { $name }
       *[no] Installing the engine
    }
}
wizard-smoke-testing = Testing the engine…
wizard-smoke-testing-note = A GPU build may tune itself first, which can take a few minutes.
wizard-ready = { $has ->
    [engine] Engine ready
    [model] Model ready
   *[both] Engine and model ready
}
# $stage: download, install or smoke-test.
wizard-step-failed = { $stage ->
    [download] The download step failed: { $message }
    [install] The install step failed: { $message }
   *[smoke-test] The test step failed: { $message }
}
wizard-canceled = The install was canceled. What was downloaded is kept.
wizard-engine-not-ready-note = Analysis will be available once the engine is ready.
wizard-progress-of = { $received } of { $total } — { $rate }/s
wizard-progress-unbounded = { $received } — { $rate }/s
wizard-cancel = Cancel
# $resumable: yes when the partial download is kept and resumes.
wizard-metered-question = { $resumable ->
    [yes] This connection is metered. Resume the download?
   *[no] This connection is metered. Download again?
}
wizard-retry-sized = { $resumable ->
    [yes] Resume, up to { $size }
   *[no] Download again, up to { $size }
}
wizard-resume = Resume
wizard-details = Details
wizard-bundle-failed = The engine that came with Moriv.AI could not be set up: { $error }
