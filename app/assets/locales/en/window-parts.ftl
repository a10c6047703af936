## What screen readers call the parts of a window the toolkit draws by itself, and the
## heading of the training run's output.

areas-window-close = Close window
areas-window-resize-left = Resize window left edge
areas-window-resize-right = Resize window right edge
areas-window-resize-top = Resize window top edge
areas-window-resize-bottom = Resize window bottom edge
areas-window-resize-top-left = Resize window top-left corner
areas-window-resize-top-right = Resize window top-right corner
areas-window-resize-bottom-left = Resize window bottom-left corner
areas-window-resize-bottom-right = Resize window bottom-right corner
areas-panel-resize = Resize panel
training-log = KataGo's output
areas-panel-resize-between = Resize between { $first } and { $second }

## What screen readers call the program's own parts that show no name.

access-analysis-progress = Analysis progress
access-training-status = Training status
access-engine-notice = Engine notice
access-chart-bars = Evaluation bars
access-chart-legend = Chart legend
access-chart-eval = Evaluation { $eval }
access-settings-pages = Settings pages
access-engine-pages = Engine window pages
access-progress-preview = Progress animation preview
access-help-figure = Figure { $number }
access-file-list = Files in this folder
access-file-folder = folder
