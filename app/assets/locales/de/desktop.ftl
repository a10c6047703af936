### Das Programm, wie der Desktop es aufführt: Name, Art und Beschreibung seines Eintrags.

# @source eb77a58202db
# @by machine
desktop-name = Moriv.AI
# @source 403bfea4b3ee
# @by machine
desktop-generic-name = Go-Partieanalyse
# @source a897bd67bc5f
# @by machine
desktop-comment = Go-Partien mit KataGo nachspielen: jeder Zug bewertet, die entscheidenden Züge hervorgehoben
