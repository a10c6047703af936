# @source 269355e91740
# @by machine
errors-server-not-found = kein solcher Spieler
# @source dddc11a0822f
# @by machine
errors-server-needs-password = ein Passwort wird benötigt
# @source 907dac6fb192
# @by machine
errors-server-bad-password = der Server hat das Passwort abgelehnt
# @source 90e577a5d887
# @by machine
errors-server-hidden = dieser Spieler verbirgt seine Partien
# @source 1377e9be8704
# @by machine
errors-server-malformed = die Antwort des Servers war nicht lesbar: { $message }
# @source f62db07c61c3
# @by machine
errors-server-keychain = der Passwortspeicher hat versagt: { $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = der Zwischenspeicher konnte nicht geschrieben werden: { $error }
