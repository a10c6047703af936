### The engine status popover, the empty areas' messages and the engine statistics.

wizard-banner-absent = No analysis engine ({ $reason }). Editing works without one; analysis needs KataGo and a model.
wizard-banner-restarting = The engine stopped ({ $reason }) and is being restarted.
wizard-banner-failed = The engine failed: { $message }
wizard-banner-detail = Engine output
wizard-banner-retry = Try again
# $seconds: the time the engine was given to answer at its start.
wizard-banner-not-answered = The engine has not answered in { $seconds } s, so it was stopped.
# Said when the engine gave no sign of life for longer than its queries allow.
wizard-banner-stopped-answering = The engine has stopped answering, so it was stopped.
wizard-banner-stopped-answering-restarting = The engine has stopped answering, so it was stopped and is being started again.
wizard-banner-restart = Restart
wizard-banner-tuning-cancelled = Tuning cancelled. Start again starts the engine, which tunes itself from the beginning; analysis begins when it is done.
wizard-banner-start-again = Start again
wizard-banner-choose-a-model = Choose a model…
wizard-banner-use-cpu = Use the CPU backend
# $time: how long the engine has tuned so far, minutes and seconds.
wizard-banner-tuning = KataGo is tuning itself for this graphics card ({ $time } so far). It does this once, on its first start, and it can take several minutes; analysis begins when it is done. Cancel stops the engine, and a later start tunes from the beginning.
wizard-banner-cancel = Cancel
wizard-banner-choose-model = Choose another model…
wizard-banner-open-setup = Set up an engine…
wizard-indicator-configure = Configure Engine & Model…
wizard-indicator-analyzed = Positions analyzed
training-toggle = KataGo Training
training-set-up = Set up KataGo Training…

board-empty-no-engine = No engine is set up.
board-empty-failed = The engine stopped.
board-empty-tuning-cancelled = Tuning cancelled.
# $path: the network file the settings name, which is not there.
board-empty-no-model = { $has_path ->
    [yes] The network file { $path } is missing.
   *[no] The engine has no network file.
}
board-empty-stopped = { $has_key ->
    [yes] { $scope ->
        [game] Analysis is stopped. Press { $key } to analyze the whole game.
       *[position] Analysis is stopped. Press { $key } to analyze this position.
    }
   *[no] Analysis is stopped.
}

board-progress-idle = Analysis idle
board-progress-continuous = Continuous analysis
board-progress-tasks = { $total ->
    [one] Analysis: { $done } of { $total } task complete
   *[other] Analysis: { $done } of { $total } tasks complete
}

board-stats-reports = Reports
board-stats-interval = Interval
board-stats-asked-for = Asked for
board-stats-reports-per-second = Reports/s
board-stats-total = Total
board-stats-partial = Partial
board-stats-throughput = Throughput
board-stats-visits-per-second = Visits/s
board-stats-visits = Visits
board-stats-traffic = Traffic
board-stats-in-per-second = In/s
board-stats-out-per-second = Out/s
board-stats-read = Read
board-stats-lines-read = Lines read
board-stats-written = Written
board-stats-lines-written = Lines written
board-stats-unparsed = Unparsed lines
board-stats-queue = Queue
board-stats-in-flight = In flight
board-stats-queued = Queued
board-stats-positions = Positions
board-stats-process = Process
board-stats-state = State
board-stats-state-ready = Ready
board-stats-uptime = Uptime
board-stats-memory = Memory
board-stats-restarts = Restarts
board-stats-version = Version
board-stats-model = Model
board-stats-ms = { $ms } ms
