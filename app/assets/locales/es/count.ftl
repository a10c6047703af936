board-count-window = { $leader ->
    [black] Recuento: N+{ $margin }
    [white] Recuento: B+{ $margin }
   *[jigo] Recuento: jigo
}
board-count-rules = Reglas { $rules }
board-count-col-black = Negro
board-count-col-white = Blanco
board-count-row-territory = Territorio
board-count-row-captures = Capturas
board-count-row-stones = Piedras
board-count-row-komi = Komi
board-count-row-handicap = Hándicap
board-count-row-total = Total
board-count-as = Contar como
    .tooltip = Contar la posición como lo haría el recuento por territorio o por área; hasta que elijas, deciden las reglas del registro
board-count-territory = Territorio
board-count-area = Área
board-count-autoscore = Estimar piedras muertas
board-count-clear = Limpiar
board-count-set-result = Fijar resultado
board-count-hint = Haz clic en un grupo para marcarlo como muerto o vivo; Mayús+clic para una sola cadena
board-count-reading = Leyendo la posición en busca de piedras muertas…
board-count-guessed = { $groups ->
    [one] El motor marcó un grupo como muerto
   *[other] El motor marcó { $groups } grupos como muertos
}
