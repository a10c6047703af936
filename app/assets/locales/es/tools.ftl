# @source cefc4f413b97
# @by machine
board-shelf-play = Jugar
    .tooltip = Haz clic en una intersección para jugar ahí
# @source 32776284e49d
# @by machine
board-shelf-move = Mover
    .tooltip = Arrastra una piedra, o las piedras de una región, a otro sitio
# @source 03eb4f73525d
# @by machine
board-shelf-add-black = Añadir negras
    .tooltip = Haz clic para colocar o quitar una piedra negra de la posición
# @source a3775a66dd7a
# @by machine
board-shelf-add-white = Añadir blancas
    .tooltip = Haz clic para colocar o quitar una piedra blanca de la posición
# @source 3b8bc0bc222d
# @by machine
board-shelf-erase = Borrar
    .tooltip = Haz clic en una piedra para quitarla del tablero
# @source 51fa5426ce7e
# @by machine
board-shelf-score = Herramienta Recuento
    .tooltip = Haz clic en grupos para marcarlos como muertos o vivos y contar la partida
# @source 534c10d47d3f
# @by machine
board-shelf-triangle = Triángulo
# @source 98758aa61634
# @by machine
board-shelf-square = Cuadrado
# @source cb31ea560dc6
# @by machine
board-shelf-circle = Círculo
# @source 01adea1be183
# @by machine
board-shelf-cross = Aspa
# @source 8c6c8dabf89e
# @by machine
board-shelf-mark-tooltip = Haz clic en una intersección para marcarla; vuelve a hacer clic para quitar la marca
# @source cbebdb1310a8
# @by machine
board-shelf-label = Etiqueta
    .tooltip = Haz clic en una intersección para poner la etiqueta; clic derecho para elegir la secuencia
# @source 3ee918ec88e5
# @by machine
board-shelf-label-text = El texto que pone la herramienta Etiqueta
# @source 940cff4f34a2
# @by machine
board-shelf-pen = Lápiz
    .tooltip = Arrastra para dibujar a mano alzada
# @source f87bd27be816
# @by machine
board-shelf-line = Línea
    .tooltip = Arrastra para dibujar una línea; mantén Mayús para ajustarla a las intersecciones
# @source 0e90d53b2ebd
# @by machine
board-shelf-arrow = Flecha
    .tooltip = Arrastra para dibujar una flecha; mantén Mayús para ajustarla a las intersecciones
# @source b740861c48e1
# @by machine
board-shelf-rectangle = Rectángulo
    .tooltip = Arrastra para dibujar un rectángulo, o arrastra un borde de uno para cambiar su forma
# @source 1db5dce7011d
# @by machine
board-shelf-shade = Sombrear
    .tooltip = Arrastra para sombrear una zona, o arrastra una zona sombreada para moverla
# @source 5ba20b2b4a06
# @by machine
board-shelf-text = Texto
    .tooltip = Haz clic para escribir un texto en el tablero, o haz clic en un texto para editarlo
# @source e11320734ae3
# @by machine
board-shelf-flip-horizontal = Voltear horizontalmente
    .tooltip = Reflejar las piedras de izquierda a derecha
# @source 063b7dc87ca7
# @by machine
board-shelf-flip-vertical = Voltear verticalmente
    .tooltip = Reflejar las piedras de arriba abajo
# @source 20c34e77eaec
# @by machine
board-shelf-flip-diagonal = Voltear en diagonal
    .tooltip = Reflejar las piedras respecto a la diagonal que sale de la esquina superior izquierda
# @source cf8d84bc416b
# @by machine
board-shelf-rotate = Girar
    .tooltip = Girar las piedras un cuarto de vuelta en sentido horario
# @source cfe3dbba8c95
# @by machine
board-shelf-invert-colors = Invertir colores
    .tooltip = Intercambiar las piedras negras y blancas
# @source 9332ff4e1eb1
# @by machine
board-shelf-swatch-tooltip = Haz clic para dibujar en este color; doble clic para editarlo
# @source 6eb56ffa8a4e
# @by machine
board-shelf-reset-colors-menu = Restablecer colores…
# @source fa65f976e2e8
# @by machine
board-shelf-edit-color = Editar color
# @source cf0f686594e9
# @by machine
board-shelf-copy-color = Copiar color
# @source 682f5d4a3024
# @by machine
board-shelf-copy-hex = Copiar { $hex }
# @source 9831ce7652c4
# @by machine
board-shelf-delete-color = Borrar color
# @source d47026f0afaa
# @by machine
board-shelf-pick-color = Elegir color
    .tooltip = Elige cualquier color para dibujar
# @source 76cd35c94fd4
# @by machine
board-shelf-reset-colors-heading = ¿Restablecer los colores de dibujo?
# @source d4926ffb2550
# @by machine
board-shelf-reset-colors-body = Recuperar la paleta predeterminada y quitar todos los colores personalizados y recientes.
# @source fb388b16da68
# @by machine
board-shelf-reset-colors = Restablecer colores
# @source 62b8ac80273a
# @by machine
board-shelf-cancel = Cancelar
# @source b01af4a78bc5
# @by machine
settings-display-labels-upper = Letras mayúsculas (A, B, C)
# @source d185518234fc
# @by machine
settings-display-labels-lower = Letras minúsculas (a, b, c)
# @source d5ec25b51944
# @by machine
settings-display-labels-iroha = Iroha (イ, ロ, ハ)
# @source 609cbf6a73f8
# @by machine
settings-display-labels-hangul = Hangul (가, 나, 다)
# @source 8ee1da0ed35b
# @by machine
settings-display-labels-numbers = Números (1, 2, 3)
# @source d41792e93d3f
# @by machine
board-picker-name = Selector de color
# @source 40b986f62cdc
# @by machine
board-picker-square = Saturación y brillo
# @source 9a5597e602eb
# @by machine
board-picker-square-value = { $saturation } % de saturación, { $brightness } % de brillo
# @source 09e2e8237882
# @by machine
board-picker-hue = Tono
# @source 2acfa5ccd0bf
# @by machine
board-picker-red = R{ " " }
# @source 34284e06dcb1
# @by machine
board-picker-green = G{ " " }
# @source e620c0742b14
# @by machine
board-picker-blue = B{ " " }
# @source 035bba38d37e
# @by machine
board-picker-red-name = Rojo
# @source ccc2f52412ad
# @by machine
board-picker-green-name = Verde
# @source 7d5a302316f9
# @by machine
board-picker-blue-name = Azul
# @source 5443b296588b
# @by machine
board-picker-hex = Hex
# @source 77dee87d2c77
# @by machine
board-picker-copy = Copiar
    .tooltip = Copiar el código del color
# @source f03c4bd8bac0
# @by machine
color-word-black = Negro
# @source 4d51f6a484f6
# @by machine
color-word-dark-gray = Gris oscuro
# @source dc5f394a988c
# @by machine
color-word-gray = Gris
# @source fbf6c45021c6
# @by machine
color-word-light-gray = Gris claro
# @source 9c291fa314a2
# @by machine
color-word-white = Blanco
# @source 3160b5bc7c81
# @by machine
color-word-dark-red = Rojo oscuro
# @source aaac64781e71
# @by machine
color-word-red = Rojo
# @source 5dfba693fc31
# @by machine
color-word-light-red = Rojo claro
# @source f4be84c249b6
# @by machine
color-word-brown = Marrón
# @source 434d8bbec5c4
# @by machine
color-word-orange = Naranja
# @source de600e010a3e
# @by machine
color-word-light-orange = Naranja claro
# @source a7a088df2b27
# @by machine
color-word-dark-yellow = Amarillo oscuro
# @source d43c76ef561a
# @by machine
color-word-yellow = Amarillo
# @source 1f086844fbbd
# @by machine
color-word-light-yellow = Amarillo claro
# @source 8e4c297cd99a
# @by machine
color-word-dark-green = Verde oscuro
# @source 9dc94a2c032f
# @by machine
color-word-green = Verde
# @source 6aaf3830db13
# @by machine
color-word-light-green = Verde claro
# @source 02c247ab6a35
# @by machine
color-word-dark-cyan = Cian oscuro
# @source 442b884c7dbd
# @by machine
color-word-cyan = Cian
# @source 733e663e6f70
# @by machine
color-word-light-cyan = Cian claro
# @source fc16e0f2b1c2
# @by machine
color-word-dark-blue = Azul oscuro
# @source 21c1b2e987b9
# @by machine
color-word-blue = Azul
# @source 32f1fa954ecb
# @by machine
color-word-light-blue = Azul claro
# @source 60429d7b1e18
# @by machine
color-word-dark-purple = Morado oscuro
# @source 9144f8eaa89f
# @by machine
color-word-purple = Morado
# @source d0637be5ac44
# @by machine
color-word-light-purple = Morado claro
# @source 9ef06982f3be
# @by machine
color-word-dark-pink = Rosa oscuro
# @source 69f6e3553ceb
# @by machine
color-word-pink = Rosa
# @source 638368edf907
# @by machine
color-word-light-pink = Rosa claro
