### The engine: its state and its errors.

katago-no-engine = No engine is running: { $reason }. Records can be read and edited without analysis.
