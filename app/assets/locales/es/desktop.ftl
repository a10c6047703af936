### El programa tal como lo muestra el escritorio: nombre, tipo y descripción de su entrada.

# @source 0
# @by machine
desktop-name = Moriv.AI
# @source 0
# @by machine
desktop-generic-name = Revisión de partidas de go
# @source 0
# @by machine
desktop-comment = Revisa tus partidas de go con KataGo: cada jugada valorada, las jugadas clave destacadas
