training-status-stopped = Not contributing
training-status-connecting = Connecting to katagotraining.org…
training-status-checking = Checking the GPU…
training-status-testing = Testing the model…
training-status-downloading = Downloading { $network }: { $percent }%
training-status-playing = Playing { $games ->
    [one] { $games } game
   *[other] { $games } games
}
training-rate = { $rate } evaluations a second
training-uploaded = { $count } uploaded
training-status-stopping = Stopping…
training-status-waiting-idle = Waiting for the computer to be idle
training-status-paused = Paused while the computer is in use
training-no-login = Sign in first.
training-no-engine = There is no KataGo to run. Set one up in Analysis › Engine & Model.
training-io = KataGo could not be started: { $message }
training-failed-unsupported = This KataGo was built without contributing. Update it in Analysis › Engine & Model.
training-failed-email = katagotraining.org has not verified this account's email yet. Follow the link it sent when you registered, then Start again.
training-failed-login = katagotraining.org did not accept this name and password. Sign out and sign in again.
training-failed-server = katagotraining.org answered { $status }: { $detail }
training-failed-other = KataGo stopped: { $message }
training-failed-exit = KataGo stopped unexpectedly (exit status { $code }).
training-failed-killed = KataGo stopped unexpectedly.
training-retrying = Starting again in a minute.
training-intro = Lend this computer to KataGo's training: it plays games against itself and sends them to katagotraining.org, where they train the next model.
training-create-account = Create an account at katagotraining.org
training-name = Name
training-password = Password
training-sign-in = Sign in
training-signed-in = Signed in as { $name }
training-sign-out = Sign out
training-games = Games at once
    .tooltip = More keeps a fast GPU busy; fewer leaves more of the computer free. Takes effect at the next Start.
training-when = Contribute
training-when-always = Always
training-when-idle = When idle
    .tooltip = Only once nobody has used the computer for a while, and paused the moment anyone does
training-idle-after = after
training-idle-minutes = { $minutes ->
    [one] minute
   *[other] minutes
}
training-move = Move { $number }
training-waiting = The games appear here as they start.
training-screensaver-start = Turn on KataGo Training in the engine menu to watch its games here.
training-live-games = Games
training-watch = Watch
    .tooltip = Show this game on the board and follow its moves
training-game-row = { $black } against { $white }, move { $number }
training-game-over = over
