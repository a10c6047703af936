# @source d4286e45961a
# @by machine
board-count-window = { $leader ->
    [black] Recuento: N+{ $margin }
    [white] Recuento: B+{ $margin }
   *[jigo] Recuento: jigo
}
# @source 83b3f9bfbbf0
# @by machine
board-count-rules = Reglas { $rules }
# @source e647e64175d1
# @by machine
board-count-col-black = Negro
# @source 964bab0fc94c
# @by machine
board-count-col-white = Blanco
# @source 1da528543843
# @by machine
board-count-row-territory = Territorio
# @source 9ac5dad4d306
# @by machine
board-count-row-captures = Capturas
# @source d0663e1bb644
# @by machine
board-count-row-stones = Piedras
# @source 963b2daecbc5
# @by machine
board-count-row-komi = Komi
# @source 3f32d32aa0de
# @by machine
board-count-row-handicap = Hándicap
# @source 0c59a9988ba8
# @by machine
board-count-row-total = Total
# @source 3c42792a4722
# @by machine
board-count-as = Contar como
    .tooltip = Contar la posición como lo haría el recuento por territorio o por área; hasta que elijas, deciden las reglas del registro
# @source 3942d791d428
# @by machine
board-count-territory = Territorio
# @source 95663d9c487c
# @by machine
board-count-area = Área
# @source 3e8e59a83173
# @by machine
board-count-autoscore = Estimar piedras muertas
# @source e09234da38a0
# @by machine
board-count-clear = Limpiar
# @source 95c348918698
# @by machine
board-count-set-result = Fijar resultado
# @source 93ccdad5038a
# @by machine
board-count-hint = Haz clic en un grupo para marcarlo como muerto o vivo; Mayús+clic para una sola cadena
# @source f579d8173f2d
# @by machine
board-count-reading = Leyendo la posición en busca de piedras muertas…
# @source 71c3c0980331
# @by machine
board-count-guessed = { $groups ->
    [one] El motor marcó un grupo como muerto
   *[other] El motor marcó { $groups } grupos como muertos
}
# @source e5cdc059829a
# @by machine
board-influence-better = Mejor con { $vertex }
