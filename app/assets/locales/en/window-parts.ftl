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
