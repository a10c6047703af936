# Refusals of the Go servers and of the games cache. $message is the server's, the network's
# or the password store's own text, shown as it came.
errors-server-not-found = no such player
errors-server-needs-password = a password is needed
errors-server-bad-password = the server refused the password
errors-server-hidden = this player hides their game records
errors-server-malformed = the server's answer could not be read: { $message }
errors-server-keychain = the password store failed: { $message }
servers-cache-write-failed = could not write the cache: { $error }
