### Scenes: help
### Help › Engine and model: the Engine & Model window, models, KataGo's options, the engine
### log, troubleshooting and updates.
###
### Placeables: a name of a command, control, window or setting arrives already styled as a
### label, exactly as the window shows it; none of these texts holds a key chord.

## Choosing an engine

# The lead, under the page title. $path: where the Engine & Model window is.
help-engine-window-lead = { $path } opens the window where you choose which KataGo build runs and which model it thinks with, read the engine's log and change KataGo's options.
help-engine-window-tabs-heading = The four tabs
help-engine-window-tab-engine = Whether the engine runs and on what hardware, the KataGo builds for this computer, your own KataGo, the memory KataGo may use, and what Moriv.AI found on this computer.
# In a build that lists no builds: neither its installer's nor a catalog's.
help-engine-window-tab-engine-own = Whether the engine runs and on what hardware, your own KataGo, the memory KataGo may use, and what Moriv.AI found on this computer.
help-engine-window-tab-model = Every model in the catalog and every model on this computer, with its strength, speed and size.
# In a build that downloads nothing.
help-engine-window-tab-model-own = Every model on this computer, with Add… for a model file you have.
help-engine-window-tab-logs = What KataGo has printed since it was chosen: its start, its warnings and why it stopped.
help-engine-window-tab-advanced = KataGo's own settings, for the few cases where the defaults do not fit.
help-engine-window-bundled-heading = The engine that comes with Moriv.AI
# $setup: the first-run window's title.
help-engine-window-bundled = Moriv.AI comes with KataGo and the recommended model, so the first start sets both up without a download and analysis begins: the Metal build on a Mac that can run it, a processor build on any other computer. If none of the builds that came with it runs here, { $setup } offers a download instead. Where a graphics card could run a faster build, the update strip offers that build soon afterwards.
# In a build whose installer brings KataGo and a model but that downloads nothing. $setup: the first-run window's title.
help-engine-window-bundled-only = Moriv.AI comes with KataGo and the recommended model, so the first start sets both up without a download and analysis begins: the Metal build on a Mac that can run it, a processor build on any other computer. This build downloads nothing: if none of the builds that came with it runs here, { $setup } says where to get KataGo and a network yourself.
# In a build that comes without KataGo and downloads it. $setup: the first-run window's title.
help-engine-window-first-download = This build comes without KataGo. When no engine is found at the first launch, { $setup } opens and offers the KataGo build chosen for this computer and the recommended model, with the size of the download; the engine is tested before it is used.
help-engine-window-builds-heading = Choosing a build
# $heading: the Engine tab's heading over the build list.
help-engine-window-builds = A build is KataGo made for one kind of hardware, which it uses through its backend. Under { $heading } the Engine tab lists every catalog build that can run on this computer, the one likely fastest here first: that first build is the one Moriv.AI recommends. Click a row of the copy below; it changes nothing.
help-engine-window-part-backend = Backend
help-engine-window-part-backend-text = The hardware the build runs on. Clicking the name chooses the build.
help-engine-window-part-note = Device
help-engine-window-part-note-text = The device the build runs on, such as your graphics card. On the recommended build this note says that it is recommended.
help-engine-window-part-description = What it is good for
help-engine-window-part-description-text = How fast the backend is and what it needs.
help-engine-window-part-version = Version
help-engine-window-part-version-text = The KataGo version, and the build number Moriv.AI gave this package of it.
help-engine-window-part-status = Download size
help-engine-window-part-status-text = How much choosing the build downloads, counting the model when there is none yet, or Downloaded once the build is on this computer.
help-engine-window-part-in-use = In use
help-engine-window-part-in-use-text = The build the engine runs now.
help-engine-window-part-remove = Remove
help-engine-window-part-remove-text = Deletes a downloaded build that is not in use, to free space. The build in use has no Remove.
help-engine-window-switch-heading = Switching to another build
help-engine-window-switch-choose = Click the build's name. A build that is already downloaded is used at once.
# $button: the row's download button.
help-engine-window-switch-download = A build that is not downloaded starts downloading; on a row that is already chosen, click { $button } beside it. Where the build needs its publisher's licence terms accepted, or the connection is metered, the row asks first.
help-engine-window-switch-test = The row shows the progress. Moriv.AI tests the new build before it switches to it, and until then the engine in use keeps working.
help-engine-window-switch-pin = Choosing the recommended build lets Moriv.AI follow its recommendation when a better build comes out. Choosing any other build keeps you on that backend, and updates then offer newer builds of that backend.
help-engine-window-backends-heading = The backends
# $folded: the folded list of builds this computer cannot run.
help-engine-window-backends = Only the backends that suit this computer are listed. The others are under { $folded }, each saying what it needs.
help-engine-window-more-heading = The rest of the Engine tab
help-engine-window-status = Status line
help-engine-window-status-text = Whether the engine is running, which KataGo it is, its backend and the device it runs on, with the program's location beneath, and how many positions it analyzes at once with how many threads each. A build that runs on the processor has them fitted to this computer's cores, unless numAnalysisThreads or numSearchThreadsPerAnalysisThread is set on the Advanced tab; a KataGo of your own is fitted from its next start on, once it has said at a start that it runs on the processor. When the engine failed to start, the line gives the reason and a button that opens the log, and when KataGo could not load its model file, one that opens the Model tab. When KataGo is there and its network file is not, the line names what is missing, as the board does, with a button that opens the Model tab.
# $stable, $beta: the two channels.
help-engine-window-channel-text = Which releases Moriv.AI follows: { $stable }, or { $beta } for new versions of Moriv.AI and KataGo that come sooner and are tested less. It decides the builds listed and the updates offered; models are the same on both channels. A build downloaded from the other channel stays in the list.
help-engine-window-check-updates-text = Once a day Moriv.AI looks for a newer KataGo build, a new model and a new Moriv.AI. Nothing is installed until you choose it.
help-engine-window-own-text = Runs a KataGo you installed yourself. Browse… uses one at once; a typed location is used the next time the engine starts; left empty, Moriv.AI looks for one by itself.
help-engine-window-wont-run = Builds that won't run here
help-engine-window-wont-run-text = Every build this computer cannot run, with what it needs, such as a newer graphics card or driver, or a processor with AVX2.
# $cap: the largest default in GB; $least: the smallest choice in GB.
help-engine-window-memory-text = The memory KataGo keeps for positions it has read, so that a position read again starts from what was found before. The default is a quarter of the computer's memory, at most { $cap } GB; the choice runs from { $least } GB to four fifths of the memory. Apply puts a new value into use.
help-engine-window-computer-text = The graphics cards and the processor Moriv.AI found, with the details it chose a build by: memory, driver and CUDA version, and whether the processor has AVX2.
help-engine-window-install-heading = What a download does
help-engine-window-install = A download started anywhere other than the Engine tab shows its progress in a box at the top right of the window, and the engine status icon follows it. You can go on working meanwhile.
help-engine-window-tip = Trying a build loses nothing. If the new build fails its test, the previous engine keeps running, and the build stays downloaded for another try.

## Choosing a model

# The lead, under the page title.
help-engine-models-lead = A model is the neural network KataGo judges positions with. The Model tab lists every model that can be downloaded, with its strength and speed, together with the models already on this computer.
# The lead in a build that downloads nothing.
help-engine-models-lead-own = A model is the neural network KataGo judges positions with. This build downloads no models: the Model tab lists the models on this computer, and a model you have as a file is added there.
help-engine-models-why = A bigger model judges each position better but takes longer over it, so it reads fewer moves in the same time. The recommended model balances the two and suits most computers.
help-engine-models-figure = The table below is an example and shows only some of the columns. Select a model that is on this computer, and the Use selected model button lights up.
help-engine-models-columns-heading = The columns
help-engine-models-name-text = The model's name from KataGo's training run. Rest the pointer on it to read the catalog's notes on the model. A Recommended label marks the model Moriv.AI suggests, and a warning sign marks a model that needs a newer KataGo than the one in use.
# In a build that downloads nothing: the models on this computer have no catalog entry.
help-engine-models-name-text-own = The model's name, for a model you added the name of its file. Rest the pointer on an added model to read where its file is.
help-engine-models-architecture-text = The size of the model: b18c384nbt has 18 blocks of 384 channels. More blocks and channels judge better and cost more time.
help-engine-models-elo-text = The model's strength on KataGo's own rating list, from games between models, with its margin of error. Only differences mean something: at 100 points apart the stronger model wins about 64 games in 100.
help-engine-models-speed-text = How fast the model reads beside the recommended model, estimated from its size: 2.0× reads twice as many moves in the same time, 0.5× half as many.
help-engine-models-size-text = How much it downloads.
help-engine-models-date-text = When the model was published.
help-engine-models-min-text = The oldest KataGo that can read the model, given where the model needs a recent KataGo.
# In a build that downloads nothing, after the name and size rows.
help-engine-models-columns-own = Strength, speed, size, date and the oldest KataGo that reads a model come from the model catalog, which this build does not fetch: for the models on this computer these columns show a dash.
help-engine-models-switch-heading = Switching models
help-engine-models-switch-select = Select the circle in front of a model on this computer. Only a model that has been downloaded or added can be selected.
# $button: the tab's button that switches the model.
help-engine-models-switch-use = Choose { $button } at the foot of the tab. The engine restarts with the new model.
help-engine-models-switch-analysis = The open game's analysis is cleared and read again with the new model, so that every number on screen comes from one model.
help-engine-models-manage-heading = Downloading and adding
# In a build that downloads nothing.
help-engine-models-manage-heading-own = Adding and removing
help-engine-models-download-text = Downloads a model without switching to it, so that a review under way is not interrupted; select it and use it when you are ready. An engine has to be set up first, because the model is tested with it.
help-engine-models-remove-text = Deletes a downloaded model that is not in use. For a model you added, it only takes the model off the list and leaves the file where it is. The model in use has no Remove.
help-engine-models-add-text = Adds a model file you already have, for example one from KataGo's own site, and selects it, ready for Use selected model.
help-engine-models-filter-text = On at first: the list then shows the recommended model, the models on this computer and the strongest model of each size. Turned off, it shows every model of the catalog.
# Term: the tab's search field.
help-engine-models-search = Search
help-engine-models-search-text = Finds a model by any part of its name or of its notes.
help-engine-models-tip = On a computer without a fast graphics card, a smaller model often gives better analysis than a big one, because it reads many more moves in the time a review allows.

## KataGo options

# The lead, under the page title. $tab: the tab of KataGo's own settings.
help-engine-options-lead = The { $tab } tab holds KataGo's own settings. Moriv.AI chooses good values for all of them, so most people never need it.
help-engine-options-figure = Each row names an option, says when KataGo reads it and gives its key as KataGo's documentation writes it. The rows below are real options; what you set in them stays in the example.
help-engine-options-row-heading = Reading a row
help-engine-options-launch-text = KataGo reads such an option when it starts. Apply restarts the engine so that it uses it.
help-engine-options-query-text = Such an option is sent with every position Moriv.AI asks about, so it counts from the next query on. Apply starts the engine again all the same.
help-engine-options-set-text = Gives the option a value of your own, starting from its default. Until then KataGo uses its own value, or the one Moriv.AI chooses.
help-engine-options-reset-text = Takes your value away and goes back to the default, which the button's tooltip names.
# Term: the rows that cannot be changed.
help-engine-options-locked = Grayed rows
help-engine-options-locked-text = Options Moriv.AI sets itself, such as the number of visits of each search, which is set in Settings instead. A section for hardware this computer lacks is grayed too, and says why.
help-engine-options-other-text = Any KataGo key the list does not have, for example a device for each of several graphics cards, with its value. Add it under Read at launch or under Sent with every query, according to when KataGo reads it.
help-engine-options-use-heading = Changing an option
help-engine-options-use-find = Type part of the option's name, key or description in Search. Every section opens to show what matches.
help-engine-options-use-set = Choose Set, then the value. A section's title counts the options set in it.
# $button: the tab's Apply button.
help-engine-options-use-apply = Choose { $button } at the top of the tab. It is lit only while something differs from what the engine uses.
help-engine-options-caution = A wrong value can stop KataGo from starting. If the engine fails after Apply, reset what you changed and apply again; the Logs tab shows what KataGo objected to. An option the KataGo in use does not know is marked "not used by the KataGo in use" once the engine has said so; one it refused queries for is marked too, and the analysis goes on without it.
help-engine-options-tip = The memory KataGo may use is set on the Engine tab, as Maximum memory used; setting nnCacheSizePowerOfTwo on this tab overrides it.

## The engine log

# The lead, under the page title. $tab: the Logs tab's name.
help-engine-logs-lead = The { $tab } tab of the Engine & Model window shows everything KataGo has printed since the engine in use was chosen. It is the first place to look when the engine will not start.
# Introduces the figure of the Logs tab.
help-engine-logs-figure = Every line of the log shows its time in UTC, where it came from and its text. The tick boxes of the copy below filter its lines as the real tab does.
# Text of the stderr row.
help-engine-logs-stderr-text = KataGo's own messages: what it loaded, the device it runs on, its warnings and the error that stopped it. The tag at the start of these lines is orange.
# Text of the stdout row.
help-engine-logs-stdout-text = KataGo's answers to Moriv.AI: the analysis of each position, each one long line.
# Text of the note row.
help-engine-logs-note-text = Lines Moriv.AI adds itself: the command each start ran and how the engine exited.
# Heading of the tab's controls.
help-engine-logs-controls-heading = The controls
# Term: the two stream tick boxes. $stdout, $stderr: the stream names.
help-engine-logs-filter = { $stdout } and { $stderr }
# Text of the stream tick boxes.
help-engine-logs-filter-text = Each tick box shows or hides the lines of its stream. Untick stdout to leave KataGo's messages alone.
# Text of the Search field.
help-engine-logs-search-text = Keeps only the lines that contain the words you type, whatever their letter case.
# Text of the Copy all button.
help-engine-logs-copy-text = Copies the lines shown, for pasting into a bug report.
# Text of the Open log folder button.
help-engine-logs-folder-text = Opens the folder where KataGo writes its own log files, one file per start. They reach back further than the tab.
# How much the tab keeps. $count: the most lines kept.
help-engine-logs-keeps = The tab keeps the last { $count } lines, across the engine's restarts, and starts empty again when you switch to another build or model.
# Heading of the steps for a failed start.
help-engine-logs-failed-heading = When the engine fails
# $button: the Engine tab's button that opens the log.
help-engine-logs-failed-open = On the Engine tab, a failed start carries a { $button } button, which opens this tab.
help-engine-logs-failed-read = Untick stdout and read the last stderr lines. The error usually stands just before the note that the engine exited.
# $report: the bug report command.
help-engine-logs-failed-send = If the lines make no sense to you, choose Copy all, then { $report } in the Help menu, and paste the lines into the report.
# $logs: where the application's own log is.
help-engine-logs-other = This is KataGo's log only. What Moriv.AI itself has noted is in { $logs }.

## Troubleshooting

# The lead, under the page title.
help-engine-trouble-lead = What to do when the engine will not run, runs slowly or cannot download what it needs.
# The lead in a build that downloads nothing.
help-engine-trouble-lead-own = What to do when the engine will not run or runs slowly.
# Introduces the figure of the failed engine's popover.
help-engine-trouble-popover = When the engine fails, the status icon at the right end of the menu bar turns red. Click it: its popover says what went wrong, shows KataGo's last lines under Engine output and offers what can be done. The buttons of the copy below can be clicked too, though they do nothing.
# Heading of the list of problems.
help-engine-trouble-heading = Problems and fixes
# $button: the popover's button that opens the setup.
help-engine-trouble-absent-text = No KataGo is set up, or the one set up cannot be found: its program or its model file is gone. Click the status icon and choose { $button }, then pick the recommended build on the Engine tab. Everything but analysis works in the meantime.
# In a build that lists no builds. $button: the popover's button that opens the setup.
help-engine-trouble-absent-text-own = No KataGo is set up, or the one set up cannot be found: its program or its model file is gone. Click the status icon and choose { $button }: the Engine tab says where to get KataGo and a network, My own KataGo takes the program and Add… on the Model tab the network. Everything but analysis works in the meantime.
# $retry, $cpu: the popover's buttons.
help-engine-trouble-failed-text = KataGo stopped while starting. A build this computer cannot run stops it: choose { $retry } once. If it fails again, the graphics card build may not work with this card or its driver: { $cpu } sets up a build that runs on the processor alone, slower but able to run anywhere. Updating the graphics driver often lets the faster build run again. A model file that is damaged or only half downloaded stops it too: KataGo's last message then names the file, Moriv.AI does not start it again, and { $model } takes the place of { $cpu } and opens the Model tab.
# In a build that downloads nothing. $retry, $choose, $model: the popover's buttons.
help-engine-trouble-failed-text-own = KataGo stopped while starting. A build this computer cannot run stops it: choose { $retry } once. If it fails again, the graphics card build may not work with this card or its driver: { $choose } opens the Engine tab, where My own KataGo takes another KataGo, such as one made for the processor alone, slower but able to run anywhere. Updating the graphics driver often lets the faster build run again. A model file that is damaged or only partly copied stops it too: KataGo's last message then names the file, Moriv.AI does not start it again, and { $model } takes the place of { $choose } and opens the Model tab.
# Term: an engine that stops again and again.
help-engine-trouble-restarting = The engine keeps restarting
# $count: the most restarts; $minutes: within how many minutes.
help-engine-trouble-restarting-text = When KataGo stops, Moriv.AI starts it again, up to { $count } times in { $minutes } minutes, and then reports it as failed. The Logs tab shows why it stopped.
# Term: an engine that gives no sign of life at its start.
help-engine-trouble-silent = The engine does not answer
# $seconds: how long a start may stay silent; $choose, $retry: the popover's buttons.
help-engine-trouble-silent-text = A KataGo that says nothing for { $seconds } seconds after it starts (a launcher script waiting for something, say) is stopped, and the popover says that it has not answered. { $choose } opens the Engine tab to pick another program; { $retry } starts it again. A first start that tunes itself for the graphics card is not silent, however long the tuning takes.
help-engine-trouble-tuning-text = The OpenCL build tunes itself to the graphics card the first time it meets that card, which can take several minutes; the caption counts the time so far. Let it finish: the result is kept, and later starts are quick. { $retry } is not offered meanwhile, since it would tune again from the beginning; { $cancel } in the popover stops the engine.
# Term.
help-engine-trouble-slow = Analysis is slow
help-engine-trouble-slow-text = The status line on the Engine tab says what the engine runs on. A processor build, which is what Moriv.AI comes with on Windows and Linux, is many times slower than a graphics card, so choose a graphics card build when one is listed. A smaller model also reads faster. The Engine Stats panel shows the visits per second.
# In a build whose installer brings no engine.
help-engine-trouble-slow-text-own = The status line on the Engine tab says what the engine runs on. A processor build is many times slower than a graphics card, so choose a graphics card build when one is listed, or bring a KataGo made for your card. A smaller model also reads faster. The Engine Stats panel shows the visits per second.
# In a build that lists no builds: neither its installer's nor a catalog's.
help-engine-trouble-slow-text-by-hand = The status line on the Engine tab says what the engine runs on. A processor build is many times slower than a graphics card, so where your card can run one, get a KataGo made for it and choose it with My own KataGo. A smaller model also reads faster. The Engine Stats panel shows the visits per second.
# Term.
help-engine-trouble-memory = Out of memory
help-engine-trouble-memory-text = If the computer slows down during a long review, or KataGo stops with a memory error, lower Maximum memory used on the Engine tab and choose Apply. A graphics card with little memory also does better with a smaller model.
# Term.
help-engine-trouble-amd = AMD graphics card on Linux
help-engine-trouble-amd-text = The ROCm build needs your account to be allowed to open the card. When it is not, Set Up Analysis and This computer name the group to join and give the command that does it. Run it, log out and in again, and reopen Moriv.AI. Check again sees a fix that applies at once, such as changed device permissions; a new group needs a new login.
# Term.
help-engine-trouble-mac = On a Mac
help-engine-trouble-mac-text = Use the Metal build, which runs on the Mac's own graphics and needs macOS 13 or newer. The processor build also runs on older systems, but much more slowly.
help-engine-trouble-too-new-text = The KataGo in use is too old to read that model. Download a newer build on the Engine tab first, or keep a model that has no such warning.
# In a build that downloads nothing.
help-engine-trouble-too-new-text-own = The KataGo in use is too old to read that model. Get a newer KataGo and choose it with My own KataGo on the Engine tab first, or keep a model that has no such warning.
# Term.
help-engine-trouble-metered = Metered connection
help-engine-trouble-metered-text = On a connection the system marks as metered, every download names its size and waits for you to confirm it, and a failed download asks before it resumes. Nothing downloads without asking.
# Term.
help-engine-trouble-download = A download failed
# $resume, $details: the install box's buttons.
help-engine-trouble-download-text = The box at the top right of the window says which step failed and why. { $resume } goes on from where the download stopped; { $details } opens the Engine & Model window. Builds and models come from Moriv.AI's download server, so a firewall or proxy has to let Moriv.AI reach it.
# Term.
help-engine-trouble-catalog = The catalog could not be fetched
help-engine-trouble-catalog-text = Moriv.AI could not reach its list of builds and models. Check the connection and try again. A KataGo and a model already on the computer keep working without it.
# Heading of the steps for asking for help.
help-engine-trouble-ask-heading = Asking for help
# $path: where the Engine & Model window is.
help-engine-trouble-ask-copy = Open { $path }, go to the Logs tab and choose Copy all.
# $report: the bug report command.
help-engine-trouble-ask-report = Choose { $report } in the Help menu, say what happened and paste the log under it. The report itself says which computer, graphics card and engine you have.

## Updates

# The lead. $check: the Engine tab's checkbox; $tab: that tab; $path: where the Engine & Model
# window is.
help-engine-updates-lead = Once a day, while it runs, Moriv.AI looks for a newer KataGo build, a new recommended model and a new version of itself. What it finds appears in a strip under the menu bar, and nothing is installed until you choose it. To stop these checks, clear { $check } on the { $tab } tab of { $path }.
# The lead in a build without a download server. $check: the command that checks for updates.
help-engine-updates-lead-own = This build has no download server, so Moriv.AI looks for no newer version of itself, of KataGo or of the models, and { $check } says so. No strip of updates appears under the menu bar.
# In a build without a download server.
help-engine-updates-own = A newer Moriv.AI comes from wherever this copy came from. A newer KataGo or network you get yourself, as the first ones: KataGo from its own releases (github.com/lightvector/KataGo/releases), networks from katagotraining.org/networks. Then choose the program with My own KataGo › Browse… on the Engine tab and the network with Add… on the Model tab.
# $check: the command that checks at once; $logs: where the application log is.
help-engine-updates-now = To check at once instead of waiting, choose { $check }; it works with the daily check switched off too. When nothing is newer, a note says that Moriv.AI is up to date. When the check fails, a note says so, and { $logs } says why.
# $channel: the Engine tab's field; $tab: that tab; $stable, $beta: the field's two choices.
help-engine-updates-channel = The { $channel } field on the { $tab } tab decides what is offered: { $stable }, or { $beta } for new versions of Moriv.AI and of KataGo that come sooner and are tested less. Both Moriv.AI's own updates and KataGo's follow it from the next check on. Models are the same on both channels.
# $restart: the application row's button that installs the new version.
help-engine-updates-figure = The strip has up to two rows: one for the engine and model, above one for Moriv.AI, each with its own buttons. The strip below is a copy whose buttons act on it alone: try { $restart } to see what follows.
help-engine-updates-engine-heading = Engine and model updates
help-engine-updates-engine = An engine update is a newer build of the backend in use: the recommended one, or the one you chose. Unless you chose a backend, the strip also offers a faster build of another backend when a graphics card in this computer can run it, and names the card and the download size. A new model is offered once each time the recommended model changes. These offers come only once Moriv.AI has downloaded or set up a KataGo build.
# $setup: the set-up window's title.
help-engine-updates-install-text = Downloads what is offered, tests it and switches to it, as a download from the Engine & Model window does. When the connection may be metered, or the build comes with licence terms to accept, { $setup } opens first and asks.
help-engine-updates-ignore-build-text = Never offers this build again, while a later build is still offered.
help-engine-updates-dismiss-text = Hides the row until the next check. A model it offered is not offered again until the recommended model changes.
help-engine-updates-app-heading = Updating Moriv.AI
# $restart: the strip's button once the update is ready.
help-engine-updates-restart-text = Downloads the new version and checks it, then closes Moriv.AI, asking first about unsaved changes, and starts the new version. If you cancel that question, the row offers { $restart }, and the new version installs when Moriv.AI closes in any case.
help-engine-updates-download-text = Opens the new version's download in your web browser, for you to install: the disk image on a Mac, the setup program on Windows, the AppImage on Linux.
help-engine-updates-ignore-version-text = Never offers this version again, while a later one is still offered.
# $update, $download: the application row's buttons.
help-engine-updates-in-place = { $update } is offered where Moriv.AI can replace itself: a copy that either of the Windows installers put in place, and a Mac app, a Linux AppImage or an unpacked Linux tarball in a folder you can write to. Elsewhere, for example in a copy a package manager installed, the row offers { $download } alone.
# $download: the application row's button.
help-engine-updates-tip = If an update fails, the version in place stays as it was, and the row says why and offers { $download } instead.
