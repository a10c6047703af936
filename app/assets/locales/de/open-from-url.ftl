# @source 03da9cde0bb4
# @by machine
files-url-title = Von URL öffnen
# @source 6b9c1f596745
# @by machine
files-url-hint = Link zur Partie einfügen
# @source 961c8af0cb2d
# @by machine
files-url-open = Öffnen
# @source 7f05deb1e1c5
# @by machine
files-url-cancel = Abbrechen
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = Wird heruntergeladen …
# @source 6d11d684504a
# @by machine
files-url-not-a-link = { $link } ist keine Webadresse
# @source fc8c9ee382e7
# @by machine
files-url-has-user = die Adresse enthält einen Benutzernamen oder ein Passwort; solche Adressen öffnet Moriv.AI nicht
# @source 9c75e9809732
# @by machine
files-url-not-found = unter dieser Adresse wurde nichts gefunden
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = Schwarz
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = Weiß
# @source d7a97b24945d
# @by machine
errors-server-http = der Server antwortete mit { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = der Server ist nicht erreichbar: { $message }
