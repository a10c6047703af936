# @source 89298d7b3bf8
# @by machine
review-measure-points = Puntuación
    .tooltip = Trazar la ventaja en puntos: cuántos puntos lleva de ventaja el que va ganando
# @source e94d57b64516
# @by machine
review-measure-winrate = Probabilidad de ganar
    .tooltip = Trazar la probabilidad de ganar: las opciones de victoria del que va ganando
# @source c3f6f64606f9
# @by machine
review-measure-territory = Recuento por área
    .tooltip = Trazar el recuento por área: los puntos de cada bando y, entre ellos, lo que está sin decidir
# @source 8873313ee707
# @by machine
review-legend-decided = Decidida
# @source 86ef6c635ed3
# @by machine
review-legend-decided-tooltip = Un bando se mantuvo en ≥{ $percent } % durante { $moves } o más jugadas seguidas: ahí se decidió la partida
# @source 8670aa2a3388
# @by machine
review-legend-player = { $player ->
    [black] Jugadas de Negro:
   *[white] Jugadas de Blanco:
}
# @source 4770796b2175
# @by machine
review-legend-mistakes = Pérdidas · mayor = peor
# @source 5401469ef1b1
# @by machine
review-legend-highlights = Jugadas destacadas
    .tooltip = Jugadas que ganaron claramente más de lo que esperaba el motor
# @source 7b9c74b3dd05
# @by machine
review-eval-hidden = Oculto mientras adivinas
    .tooltip = La posición del tablero: quién va ganando y por cuántos puntos, y la probabilidad de ganar de ese bando
# @source 5a856c5f8c6a
# @by machine
review-chart-menu-measure = Medida
# @source 5637fa2492e6
# @by machine
review-chart-menu-score-band = Banda de incertidumbre de la puntuación
# @source 881c8ba715ca
# @by machine
review-chart-menu-phase-lines = Líneas de fase
# @source 845a9d5b1037
# @by machine
review-chart-menu-show = Mostrar
# @source bfa67763d42d
# @by machine
review-chart-menu-plot = Curva
# @source 5b9ece4a3cee
# @by machine
review-chart-menu-findings = Hallazgos
# @source 245310a80247
# @by machine
review-chart-menu-x-axis = Eje X
# @source 130d292df62b
# @by machine
review-chart-menu-y-axis = Eje Y
# @source a8b4aad2c46f
# @by machine
review-chart-menu-measure-buttons = Botones de medida
# @source 212a15211974
# @by machine
review-chart-menu-legend = Leyenda
# @source 73f2e4e2b9c7
# @by machine
review-chart-menu-eval = Cifras de la posición
# @source 83bf0821d134
# @by machine
review-chart-menu-hover-moves = Al pasar el ratón se ven las jugadas
# @source 419f0eed9991
# @by machine
review-chart-menu-hover-position = Al pasar el ratón se ve la posición
