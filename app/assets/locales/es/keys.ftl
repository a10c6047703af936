
## Key presets: what each one follows

settings-keys-preset-katrain = Teclas de KaTrain: letras solas para las capas y el análisis, flechas a lo largo de la secuencia, Arriba y Abajo por el árbol de la partida.
settings-keys-preset-sabaki = Teclas de Sabaki: Arriba y Abajo avanzan y retroceden, Izquierda y Derecha cambian de variante, todo lo demás con la tecla de comando o una tecla de función.
settings-keys-preset-cgoban = Teclas de CGoban 3, el editor del cliente de KGS.
settings-keys-preset-lizzie = Teclas de Lizzie: Arriba y Abajo avanzan y retroceden, Izquierda y Derecha cambian de variante, letras solas para las capas.
settings-keys-preset-lizzieyzy = Teclas de LizzieYzy: las flechas de Lizzie, con letras propias para las capas.
settings-keys-preset-lizgoban = Teclas de LizGoban: las flechas avanzan y retroceden, Espacio pausa el análisis, Mayús y una letra para las capas.
settings-keys-preset-q5go = Teclas de q5Go: Izquierda y Derecha avanzan y retroceden, Arriba y Abajo cambian de variante, Insert vuelve a la rama principal.
settings-keys-preset-gogui = Teclas de GoGui: la tecla de comando con las flechas para recorrer la partida, teclas de función para el motor.
settings-keys-preset-zorv = Teclas de ZORV: Izquierda y Derecha avanzan y retroceden, Arriba y Abajo recorren el árbol, Mayús y una letra para las capas. Espacio inicia y detiene el análisis.
settings-keys-preset-ai-sensei = Teclas de AI Sensei: Izquierda y Derecha avanzan y retroceden, Mayús con una flecha salta a errores y variantes, Mayús y una letra para las capas.
