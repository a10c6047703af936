# Refusals of the Go servers and of the games cache. $message is the server's, the network's
# or the password store's own text, shown as it came.
errors-server-not-found = no such player
errors-server-needs-password = a password is needed
errors-server-bad-password = the server refused the password
errors-server-hidden = this player hides their game records
errors-server-malformed = the server's answer could not be read: { $message }
errors-server-unreadable = the server's answer could not be read
errors-server-too-large = the server's answer could not be read: it is larger than 8 MiB
errors-server-redirect-refused = the server sent the request on to { $address }, which is not followed: only https on the same site
errors-server-not-json = the server's answer could not be read: it is not in the form expected
errors-server-keychain = the password store failed: { $message }
servers-cache-write-failed = could not write the cache: { $error }

# The Open from Server window. Server names ($server) are never translated.
servers-title = Open from Server
servers-empty = Add a player to list their games.
servers-add-source = + Add
servers-source-new = { $count } new
servers-refresh = Refresh
servers-remove = Remove
servers-column-date = Date
servers-column-black = Black
servers-column-white = White
servers-column-result = Result
servers-column-size = Size
servers-column-handicap = H
servers-column-komi = Komi
servers-side-ranked = { $name } ({ $rank })
servers-row-label = { $new ->
    [yes] { $date } { $black } vs { $white } { $result } new
   *[no] { $date } { $black } vs { $white } { $result }
}
servers-server = Server
servers-query-search = Username
servers-query-exact = Username (exact)
servers-query-id = User ID
servers-look-up = Look up
servers-hit-ranked = { $name } ({ $rank })
servers-account = { $server } account
servers-password = Password
servers-add = Add
servers-cancel = Cancel
servers-already-added = Already in your list
servers-open = Open
servers-close = Close
servers-sign-in = Sign in
servers-retry = Retry
servers-opening = Opening { $black } vs { $white }…
servers-loading = Loading games…
servers-loading-older = Loading older games…
servers-complete = That is every game on the server.
servers-login-until-exit = No password store was found: the login is kept only until the program closes.
