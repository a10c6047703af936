### Das Programm, wie der Desktop es aufführt: Name, Art und Beschreibung seines Eintrags.

# @source 0
# @by machine
desktop-name = Moriv.AI
# @source 0
# @by machine
desktop-generic-name = Go-Partieanalyse
# @source 0
# @by machine
desktop-comment = Go-Partien mit KataGo nachspielen: jeder Zug bewertet, die entscheidenden Züge hervorgehoben
