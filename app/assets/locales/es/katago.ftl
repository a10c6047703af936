### The engine: its state and its errors.

# @source 6a845025886f
# @by machine
katago-query-failed = El motor no pudo analizar esta posición: { $error }
