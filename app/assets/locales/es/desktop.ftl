### El programa tal como lo muestra el escritorio: nombre, tipo y descripción de su entrada.

# @source eb77a58202db
# @by machine
desktop-name = Moriv.AI
# @source 403bfea4b3ee
# @by machine
desktop-generic-name = Revisión de partidas de go
# @source a897bd67bc5f
# @by machine
desktop-comment = Revisa tus partidas de go con KataGo: cada jugada valorada, las jugadas clave destacadas
