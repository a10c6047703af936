### The corner notices.

# Tooltip of the button that counts the notices not shown.
board-toast-more-tip = Open Help › Logs, which lists every warning and error
