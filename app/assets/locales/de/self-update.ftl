### Herunterladen, Bereitstellen und Installieren einer Aktualisierung von Moriv.AI.

# @source 73594a021b28
# @by machine
updates-no-server = Diese Ausgabe hat keinen Download-Server und kann daher nicht nach Aktualisierungen suchen.
# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = für diese Installation gibt es keinen Ort, an dem eine Aktualisierung bereitgestellt werden kann
# @source b231a3516754
# @by machine
errors-stage-io = { $doing ->
    [copying] die Version konnte nicht an ihren Platz kopiert werden: { $detail }
    [opening-download] die heruntergeladene Datei konnte nicht geöffnet werden: { $detail }
    [reading-archive] das Aktualisierungsarchiv konnte nicht gelesen werden: { $detail }
    [reading-entry] eine Datei im Aktualisierungsarchiv konnte nicht gelesen werden: { $detail }
    [unpacking] die Aktualisierung konnte nicht entpackt werden: { $detail }
    [keeping-files] Ihre eigenen Dateien im Installationsordner konnten nicht behalten werden: { $detail }
    [executable] die Programmdatei konnte nicht ausführbar gemacht werden: { $detail }
    [staging-folder] der Bereitstellungsordner konnte nicht angelegt werden: { $detail }
    [downloads-folder] der Download-Ordner konnte nicht angelegt werden: { $detail }
   *[unpacked-folder] die entpackte Aktualisierung konnte nicht gelesen werden: { $detail }
}
# @source d82eed7c8039
# @by machine
errors-stage-no-binary = die Aktualisierung enthält kein Moriv.AI-Programm
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS konnte das Entpacken der Aktualisierung nicht starten: { $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS konnte die Aktualisierung nicht entpacken
# @source 4022f97209a1
# @by machine
errors-stage-no-application = die Aktualisierung enthält keine Anwendung
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = die Aktualisierung konnte nicht bereitgestellt werden: { $detail }
# @source d14efb21e350
# @by machine
errors-download-address = die Adresse { $address } ist weder https noch auf diesem Computer
# @source 91edfe69572e
# @by machine
errors-stage-disk-full = die Aktualisierung konnte nicht entpackt werden: der Datenträger ist voll
# @source a549881ead0f
# @by machine
update-not-installed = { $reason ->
    [in-the-way] Die Aktualisierung wurde beim Schließen von Moriv.AI nicht installiert: { $path } stand im Weg und stammt von keiner Aktualisierung, daher blieb es, wie es ist. Diese Kopie von Moriv.AI blieb, wie sie war.
    [disk-full] Die Aktualisierung wurde beim Schließen von Moriv.AI nicht installiert: der Datenträger war voll. Diese Kopie von Moriv.AI blieb, wie sie war.
    [not-whole] Die Aktualisierung wurde beim Schließen von Moriv.AI nicht installiert: die neue Kopie war nicht vollständig ({ $detail }). Diese Kopie von Moriv.AI blieb, wie sie war.
    [cannot-run] Die Aktualisierung wurde beim Schließen von Moriv.AI nicht installiert: ihr Programm kann auf diesem Computer nicht laufen ({ $detail }). Diese Kopie von Moriv.AI blieb, wie sie war.
    [failed] Die Aktualisierung wurde beim Schließen von Moriv.AI nicht installiert: { $detail }. Diese Kopie von Moriv.AI blieb, wie sie war.
   *[pending] Die Aktualisierung wurde nicht installiert: Moriv.AI wurde geschlossen, bevor sie an ihren Platz gebracht werden konnte. Diese Kopie von Moriv.AI blieb, wie sie war.
}
# @source 2ca40c9a0d3b
# @by machine
errors-update-too-long = { $sized ->
    [yes] die Aktualisierung war größer, als ihr Katalog angibt, daher wurde sie abgebrochen und gelöscht
   *[no] die Aktualisierung überschritt { $limit }, das Höchstmaß für einen Download von Moriv.AI, daher wurde sie abgebrochen und gelöscht
}
