
## Key presets: what each one follows

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = Teclas de KaTrain: letras solas para las capas y el análisis, flechas a lo largo de la secuencia, Arriba y Abajo por el árbol de la partida.
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Teclas de Sabaki: Arriba y Abajo avanzan y retroceden, Izquierda y Derecha cambian de variante, todo lo demás con la tecla de comando o una tecla de función.
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = Teclas de CGoban 3, el editor del cliente de KGS.
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Teclas de Lizzie: Arriba y Abajo avanzan y retroceden, Izquierda y Derecha cambian de variante, letras solas para las capas.
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = Teclas de LizzieYzy: las flechas de Lizzie, con letras propias para las capas.
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = Teclas de LizGoban: las flechas avanzan y retroceden, Espacio pausa el análisis, Mayús y una letra para las capas.
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = Teclas de q5Go: Izquierda y Derecha avanzan y retroceden, Arriba y Abajo cambian de variante, Insert vuelve a la rama principal.
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = Teclas de GoGui: la tecla de comando con las flechas para recorrer la partida, teclas de función para el motor.
# @source d01632c32a6b
# @by machine
settings-keys-preset-zorv = Teclas de ZORV: Izquierda y Derecha avanzan y retroceden, Arriba y Abajo recorren el árbol, Mayús y una letra para las capas. Espacio inicia y detiene el análisis.
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = Teclas de AI Sensei: Izquierda y Derecha avanzan y retroceden, Mayús con una flecha salta a errores y variantes, Mayús y una letra para las capas.

# @source 4321d46835f9
# @by machine
key-name-left = Izquierda
# @source f021f44f2455
# @by machine
key-name-right = Derecha
# @source 3c29a38b8a41
# @by machine
key-name-up = Arriba
# @source 8f1b944b400b
# @by machine
key-name-down = Abajo
# @source 079b69f65535
# @by machine
key-name-escape = Esc
# @source b7cd1492a11e
# @by machine
key-name-tab = Tab
# @source bb57226f2658
# @by machine
key-name-backspace = Retroceso
# @source ca78c828b795
# @by machine
key-name-enter = Intro
# @source 5358bf2eef0c
# @by machine
key-name-space = Espacio
# @source a76d77e66f2b
# @by machine
key-name-insert = Insert
# @source fdc47e69a185
# @by machine
key-name-delete = Supr
# @source 6aba5f5ecbb4
# @by machine
key-name-home = Inicio
# @source cb3b68b88902
# @by machine
key-name-end = Fin
# @source 46b82251e2d7
# @by machine
key-name-page-up = RePág
# @source 61b0d4401ac3
# @by machine
key-name-page-down = AvPág
# @source b514f9d44680
# @by machine
key-name-ctrl = Ctrl
# @source b8e217228154
# @by machine
key-name-alt = Alt
# @source 994ed2e01467
# @by machine
key-name-shift = Mayús
# @source 817d1d8cf6c8
# @by machine
key-name-option = Opción
# @source cefc931efd38
# @by machine
key-name-cmd = Cmd
# @source 7e613204e780
# @by machine
key-name-plus = Más
