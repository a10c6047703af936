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
# @source 78f536c9d083
# @by machine
files-url-not-secure = { $link } ist keine https-Adresse; Moriv.AI lädt Partien nur über https herunter
# @source fc8c9ee382e7
# @by machine
files-url-has-user = die Adresse enthält einen Benutzernamen oder ein Passwort; solche Adressen öffnet Moriv.AI nicht
# @source 9c75e9809732
# @by machine
files-url-not-found = unter dieser Adresse wurde nichts gefunden
# @source 036dcb120a33
# @by machine
files-url-too-large = die Antwort ist größer als { $size } MiB und damit zu groß für eine Partie
# @source 5815d7826ddf
# @by machine
files-url-redirect-refused = die Adresse hat Moriv.AI an { $link } weitergeleitet, das es nicht öffnet
# @source c7ca396c5f71
# @by machine
files-url-too-many-redirects = die Adresse hat Moriv.AI zu oft weitergeleitet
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
# @source 468a982a5849
# @by machine
errors-server-unreachable = { $kind ->
    [timed-out] der Server ist nicht erreichbar: die Antwort hat zu lange gedauert
    [no-such-host] der Server ist nicht erreichbar: einen Server dieses Namens gibt es nicht
    [refused] der Server ist nicht erreichbar: unter dieser Adresse hat niemand geantwortet
    [secure] der Server ist nicht erreichbar: es ließ sich keine sichere Verbindung zu ihm aufbauen
    [no-client] der Download konnte nicht beginnen: Moriv.AI konnte seine Verbindungen nicht einrichten
   *[closing] der Server ist nicht erreichbar: das Programm wird beendet
}
