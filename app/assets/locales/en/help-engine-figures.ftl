### Scenes: help
### Help › Engine and model: the captions and texts of the chapter's examples, shown under and
### inside each figure and searched with the pages.
###
### Placeables: $version, $build, $backend, $id are a KataGo version, build number, backend and
### model name, the same in every language; $items is a list already joined for your language.

## Downloading an engine and a model

# Caption of the step in which the engine downloads.
help-engine-fig-install-engine = The download of the new KataGo build starts: the box shows how much has arrived and how fast, and the ring of the engine icon fills with it.
# Caption of the step in which the model downloads.
help-engine-fig-install-model = Then the model KataGo thinks with downloads, the same way.
# Caption of the step in which the model is unpacked and recorded.
help-engine-fig-install-unpack = Every byte arrived: the files are checked and put in place.
# Caption of the step in which the new pair is tested.
help-engine-fig-install-test = The new engine and model are tried with one short analysis before they are used.
# Caption of the last step.
help-engine-fig-install-done = The engine is ready; the box goes away by itself a few seconds later.

## The copies of the Engine & Model window

# Caption under the copy of the Model tab.
help-engine-fig-models = A copy of the Model tab on five example models: nothing is downloaded.
# Caption under the copy of the Logs tab.
help-engine-fig-logs = A copy of the Logs tab after one start of KataGo.
# Caption under the popover of an engine that failed.
help-engine-fig-failed = The popover of an engine that failed to start.

## The update strip

# Caption under the copy of the update strip.
help-engine-fig-updates = A copy of the update strip: its buttons act on the example alone.
# Button that brings the example strip back once both rows are hidden.
help-engine-fig-updates-again = Show the strip again
# The newer KataGo build of the example.
help-engine-fig-update-engine = KataGo { $version } build { $build } ({ $backend })
# The newer model of the example.
help-engine-fig-update-model = the model { $id }
# The engine row's line.
help-engine-fig-update-available = New for the engine: { $items }.
# The engine row's button that opens the Engine & Model window to install the offer.
help-engine-fig-update-install = Install…
# The engine row's button that hides this build's offer for good.
help-engine-fig-update-ignore-build = Ignore this build
