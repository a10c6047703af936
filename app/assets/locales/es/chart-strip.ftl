review-measure-points = Puntuación
    .tooltip = Trazar la ventaja en puntos: cuántos puntos lleva de ventaja el que va ganando
review-measure-winrate = Probabilidad de ganar
    .tooltip = Trazar la probabilidad de ganar: las opciones de victoria del que va ganando
review-measure-territory = Recuento por área
    .tooltip = Trazar el recuento por área: los puntos de cada bando y, entre ellos, lo que está sin decidir
review-legend-decided = Decidida
review-legend-decided-tooltip = Un bando se mantuvo en ≥{ $percent } % durante { $moves } o más jugadas seguidas: ahí se decidió la partida
review-legend-player = { $player ->
    [black] Jugadas de Negro:
   *[white] Jugadas de Blanco:
}
review-legend-mistakes = Pérdidas · mayor = peor
review-legend-highlights = Jugadas destacadas
    .tooltip = Jugadas que ganaron claramente más de lo que esperaba el motor
review-eval-hidden = Oculto mientras adivinas
    .tooltip = La posición del tablero: quién va ganando y por cuántos puntos, y la probabilidad de ganar de ese bando
review-chart-menu-measure = Medida
review-chart-menu-score-band = Banda de incertidumbre de la puntuación
review-chart-menu-phase-lines = Líneas de fase
review-chart-menu-show = Mostrar
review-chart-menu-plot = Curva
review-chart-menu-findings = Hallazgos
review-chart-menu-x-axis = Eje X
review-chart-menu-y-axis = Eje Y
review-chart-menu-measure-buttons = Botones de medida
review-chart-menu-legend = Leyenda
review-chart-menu-eval = Cifras de la posición
review-chart-menu-hover-moves = Al pasar el ratón se ven las jugadas
review-chart-menu-hover-position = Al pasar el ratón se ve la posición
