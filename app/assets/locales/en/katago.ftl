### The engine: its state and its errors.

