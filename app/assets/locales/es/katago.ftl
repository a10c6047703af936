### The engine: its state and its errors.

katago-query-failed = El motor no pudo analizar esta posición: { $error }
