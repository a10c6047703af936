# The Open from URL window and the download of a game record from a web address.
files-url-title = Open from URL
files-url-hint = Paste a link to the game
files-url-open = Open
files-url-cancel = Cancel
files-url-downloading = Downloading…
files-url-not-a-link = { $link } is not a web address
files-url-has-user = the address holds a user name or password; Moriv.AI does not open such addresses
files-url-not-found = nothing was found at that address
# The names a downloaded game is labelled with when its record names no player.
files-url-unnamed-black = Black
files-url-unnamed-white = White
errors-server-http = the server answered { $status }
errors-server-network = the server could not be reached: { $message }
