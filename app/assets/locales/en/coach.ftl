## The Coach area.
coach-ask = Ask the coach
    .tooltip = Send the engine's analysis of this position to the coach and ask what to learn from the last move
coach-auto = Automatically
    .tooltip = Ask about each position once the engine has finished reading it
coach-asking = Asking…
coach-empty = Ask the coach for a word on the last move.
coach-no-move = No move to coach yet.
coach-hidden = Hidden while you guess.
coach-hidden-play = Hidden while you play.
coach-model = Written by { $model }
coach-stale = asked with earlier analysis
coach-failed = The coach could not answer: { $error }
coach-reading = Reading the position: { $analyzed } of { $positions } positions analyzed
coach-sheet = Fact sheet
coach-copy = Copy
