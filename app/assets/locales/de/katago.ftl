### The engine: its state and its errors.

# @source a2799b01796b
# @by machine
katago-query-failed = Die Engine konnte diese Stellung nicht analysieren: { $error }

# @source 52365276b4ba
# @by machine
katago-options-refused = { $count ->
    [one] KataGo hat die Anfrageoption { $options } abgelehnt, daher läuft die Analyse ohne sie weiter.
   *[other] KataGo hat die Anfrageoptionen { $options } abgelehnt, daher läuft die Analyse ohne sie weiter.
}

# @source 47c8be155b4b
# @by machine
katago-reply-lost = Die Engine konnte ihren Zug nicht wählen, daher bleibt der Zug Ihnen überlassen: Spielen Sie ihn selbst.
