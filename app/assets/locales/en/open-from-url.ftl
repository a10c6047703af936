# The Open from URL window and the download of a game record from a web address.
files-url-title = Open from URL
files-url-hint = Paste a link to the game
files-url-open = Open
files-url-cancel = Cancel
files-url-downloading = Downloading…
files-url-not-a-link = { $link } is not a web address
files-url-not-secure = { $link } is not an https address; Moriv.AI downloads games over https only
files-url-has-user = the address holds a user name or password; Moriv.AI does not open such addresses
files-url-not-found = nothing was found at that address
files-url-too-large = the answer is larger than { $size } MiB, too large for a game record
files-url-redirect-refused = the address sent Moriv.AI on to { $link }, which it does not open
files-url-too-many-redirects = the address sent Moriv.AI on too many times
# The names a downloaded game is labelled with when its record names no player.
files-url-unnamed-black = Black
files-url-unnamed-white = White
errors-server-http = the server answered { $status }
errors-server-network = the server could not be reached: { $message }
# A download that failed on the way, in words of our own. $kind: timed-out, no-such-host,
# refused, secure, no-client or closing.
errors-server-unreachable = { $kind ->
    [timed-out] the server could not be reached: it took too long to answer
    [no-such-host] the server could not be reached: there is no server of that name
    [refused] the server could not be reached: nothing answered at that address
    [secure] the server could not be reached: no secure connection could be made with it
    [no-client] the download could not begin: Moriv.AI could not set up its connections
   *[closing] the server could not be reached: the program is closing
}
