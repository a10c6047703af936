### Menu bar and command names: each command's label and its one-line description.

# @source 07049bfa0895
# @by machine
menu-step-forward = Jugada siguiente
    .description = Avanzar una jugada por la secuencia actual
# @source 3ce04f999196
# @by machine
menu-step-back = Jugada anterior
    .description = Retroceder una jugada
# @source dd5e028cd8b1
# @by machine
menu-step-forward-10 = Avanzar 10 jugadas
    .description = Avanzar diez jugadas
# @source e216afe9e6ad
# @by machine
menu-step-back-10 = Retroceder 10 jugadas
    .description = Retroceder diez jugadas
# @source c9ca37861b48
# @by machine
menu-go-start = Ir al inicio
    .description = Saltar al tablero vacío
# @source ced8d3d67940
# @by machine
menu-go-end = Ir al final
    .description = Saltar a la última jugada de la secuencia actual
# @source a69ff7537790
# @by machine
menu-next-sibling = Variante siguiente
    .description = Cambiar a la variante siguiente en esta jugada
# @source 7f585179e10d
# @by machine
menu-prev-sibling = Variante anterior
    .description = Cambiar a la variante anterior en esta jugada
# @source ef090fa08cc0
# @by machine
menu-tree-up = Rama anterior
    .description = Ir a la variante anterior en la bifurcación más cercana antes de esta jugada
# @source c8c3cfcf3110
# @by machine
menu-tree-down = Rama siguiente
    .description = Ir a la variante siguiente en la bifurcación más cercana antes de esta jugada
# @source 9d3973eba096
# @by machine
menu-prev-fork = Bifurcación anterior
    .description = Volver a donde esta secuencia se ramificó por última vez
# @source fbea7db2230d
# @by machine
menu-next-fork = Bifurcación siguiente
    .description = Avanzar hasta donde esta secuencia se ramifica de nuevo
# @source e4344f3eca4a
# @by machine
menu-next-comment = Comentario siguiente
    .description = Avanzar a la siguiente jugada comentada
# @source 9ffc070f06d3
# @by machine
menu-prev-comment = Comentario anterior
    .description = Volver a la jugada comentada anterior
# @source a2062f9725f3
# @by machine
menu-toggle-autoplay = Reproducción automática
    .description = Avanzar solo hasta que acabe la secuencia o pulses una tecla
# @source 2ad3fcb2fb6a
# @by machine
menu-toggle-guess-mode = Adivinar
    .description = Ocultar las jugadas del motor hasta que elijas una, y luego ver su valoración
# @source fe40f95b78b7
# @by machine
menu-mode-analysis = Análisis
    .description = Revisar la partida con las jugadas y valoraciones del motor a la vista
# @source 5d428a76de21
# @by machine
menu-play-as-white = Jugar con blancas
    .description = Jugar con Blanco contra el motor, con sus jugadas y valoraciones ocultas
# @source 27013a60bd52
# @by machine
menu-play-as-black = Jugar con negras
    .description = Jugar con Negro contra el motor, con sus jugadas y valoraciones ocultas
# @source f7c9f24c2b20
# @by machine
menu-return-to-main-line = Volver a la línea principal
    .description = Saltar de esta variante a la partida en la misma jugada
# @source 0eac29408164
# @by machine
menu-next-mistake = Hallazgo siguiente
    .description = Saltar a la posición anterior al siguiente hallazgo que deja pasar el filtro
# @source a95a9bba2381
# @by machine
menu-prev-mistake = Hallazgo anterior
    .description = Saltar a la posición anterior al hallazgo previo que deja pasar el filtro
# @source b2994e8f275a
# @by machine
menu-verify-findings = Verificar hallazgos
    .description = Volver a analizar cada hallazgo y la jugada anterior con el valor de Visitas de la búsqueda completa
# @source 45dd8029a910
# @by machine
menu-toggle-candidates = Candidatas
    .description = Mostrar las jugadas candidatas del motor
# @source 45da85e74107
# @by machine
menu-toggle-ownership = Territorio estimado
    .description = Sombrear cada intersección según de quién cree el motor que será
# @source 4c929a852166
# @by machine
menu-toggle-policy = Política
    .description = Mostrar dónde mira primero el instinto del modelo
# @source 820b38e9008d
# @by machine
menu-toggle-eval-dots = Puntos de pérdida
    .description = Marcar cada jugada con un punto coloreado según lo que perdió
# @source 2465fefa27a3
# @by machine
menu-toggle-death-marks = Piedras muertas del motor
    .description = Tachar las piedras que el motor considera muertas
# @source c5ee36c29ff9
# @by machine
menu-toggle-move-numbers = Números de jugada
    .description = Numerar las piedras del tablero: ninguna, las de las últimas jugadas o todas, por turnos
# @source 6c4a2dede970
# @by machine
menu-toggle-coordinates = Coordenadas
    .description = Rotular los bordes del tablero
# @source 93f20594f1f3
# @by machine
menu-deeper = Analizar más a fondo
    .description = Seguir analizando la posición del tablero hasta que se detenga
# @source 7fbfe288c9a8
# @by machine
menu-equalize = Igualar visitas
    .description = Repartir el análisis entre las jugadas legales de este tablero, empezando por las menos analizadas, hasta que se detenga
# @source 9891ff00f3bf
# @by machine
menu-sweep = Analizar toda la partida
    .description = Analizar todas las jugadas de la partida
# @source 54e63dbd620a
# @by machine
menu-alternatives = Buscar alternativas
    .description = Seguir buscando jugadas que el motor no ha explorado aquí, más a fondo en cada pasada, hasta que se detenga
# @source d10133fa943e
# @by machine
menu-region = Región
    .description = Limitar el análisis a partes del tablero: arrastra un rectángulo, mantén Mayús o Ctrl para añadir otro, arrastra dentro de uno para moverlo, doble clic para borrar. Arrastrar con Alt o Ctrl funciona con cualquier herramienta. Las piedras nunca cambian; la herramienta Mover gira, voltea, borra y copia las piedras de una región
# @source c3780def8b9c
# @by machine
menu-exclude-region = Excluir región
    .description = Dejar partes del tablero fuera del análisis: arrastra un rectángulo para sacarlo del tablero entero, quitando las regiones; las teclas de la herramienta Mover dejan las exclusiones y sus piedras en su sitio; doble clic para borrar las exclusiones
# @source 00d73a0b5fe6
# @by machine
menu-clear-regions = Borrar regiones
    .description = Quitar todas las regiones y exclusiones y volver a analizar el tablero entero
# @source 0c05041c5cf9
# @by machine
menu-stop-all = Detener
    .description = Detener todo el análisis en curso
# @source 8834d76e3934
# @by machine
menu-undo = Deshacer
    .description = Deshacer el último cambio en la partida o en el diseño
# @source a16e29fe7dc7
# @by machine
menu-redo = Rehacer
    .description = Rehacer el último cambio deshecho
# @source 454ac708dfed
# @by machine
menu-clear-marks = Borrar marcas
    .description = Quitar todas las marcas y etiquetas de esta posición
# @source 2632f11b9dea
# @by machine
menu-clear-drawings = Borrar dibujos
    .description = Quitar todos los dibujos de esta posición
# @source 643e2534679c
# @by machine
menu-new-game = Nueva…
    .description = Empezar una partida nueva en un tablero vacío
# @source 4e12c25ebe41
# @by machine
menu-open = Abrir…
    .description = Abrir un archivo SGF
# @source 99308ab0ef4c
# @by machine
menu-open-from-server = Abrir desde un servidor…
    .description = Buscar en un servidor las partidas de un jugador y cargar una
# @source c1e8b78207cc
# @by machine
menu-open-from-url = Abrir desde una URL…
    .description = Descargar un registro de partida desde un enlace y cargarlo
# @source 6324b4c41d4b
# @by machine
menu-save = Guardar
    .description = Guardar la partida, con su análisis, en su archivo
# @source c40bbf899ac3
# @by machine
menu-save-as = Guardar como…
    .description = Guardar la partida en un archivo nuevo
# @source 1fe52edd6479
# @by machine
menu-save-without-analysis = Guardar sin análisis…
    .description = Guardar una copia de la partida sin ningún análisis, ni el nuestro ni el de otros programas
# @source aa3fde0f864c
# @by machine
menu-copy-sgf = Copiar SGF
    .description = Copiar la partida como SGF al portapapeles
# @source c2e10ee6663c
# @by machine
menu-paste-sgf = Pegar SGF
    .description = Sustituir la partida por el SGF del portapapeles
# @source 7eb9e3adc1e5
# @by machine
menu-show-engine-setup = Motor y modelo…
    .description = El motor y el modelo en uso, el registro de KataGo y su configuración
# @source 6d96ab625a91
# @by machine
menu-show-settings = Ajustes…
    .description = Análisis, límites de búsqueda, visualización y atajos
# @source f8e7e6a82cd3
# @by machine
menu-show-game-info = Información de la partida…
    .description = Jugadores, rangos, resultado, fecha, komi y reglas
# @source 5e32f86bb04d
# @by machine
menu-show-reanalyze = Volver a analizar la partida…
    .description = Pasar el motor de nuevo por la partida
# @source 02dc214d6b88
# @by machine
menu-recompute-analysis = Descartar el análisis y empezar de nuevo…
    .description = Desechar todo el análisis de esta partida, incluido el del archivo, y analizarla de nuevo con el modelo actual
# @source aa4e184cc2f0
# @by machine
menu-show-help = Ayuda de Moriv.AI
    .description = Cómo funciona cada parte de Moriv.AI, con buscador y ejemplos en vivo
# @source c9af4ec7fd08
# @by machine
menu-show-shortcuts = Atajos de teclado
    .description = Todos los atajos, por menú
# @source 003eec6ed5e9
# @by machine
menu-show-translate = Ayudar a traducir…
    .description = Traducir los textos de la interfaz y ver cada cambio al instante
# @source 871761dc6f58
# @by machine
menu-show-logs = Registro
    .description = Lo que la aplicación ha anotado en esta sesión
# @source ea322a2c5460
# @by machine
menu-show-credits = Créditos
    .description = La versión de Moriv.AI, el motor que ejecuta, los programas en los que se inspira y las bibliotecas que usa
# @source d15dbe500fc1
# @by machine
menu-check-for-updates = Buscar actualizaciones…
    .description = Comprobar ahora si hay un Moriv.AI, un motor o un modelo más reciente
# @source eb14f7673e85
# @by machine
menu-show-about = Acerca de Moriv.AI
    .description = La versión de Moriv.AI en ejecución y sus créditos
# @source 018e5cda8823
# @by machine
menu-report-bug = Informar de un error…
    .description = Contar a los desarrolladores qué salió mal, con la partida si quieres
# @source ea001f69bde0
# @by machine
menu-make-suggestion = Hacer una sugerencia…
    .description = Enviar a los desarrolladores una idea o una petición de función
# @source 0e117498c542
# @by machine
menu-search = Buscar…
    .description = Buscar en la partida un nombre, un comentario, una coordenada o un número de jugada
# @source d2e13ba06f10
# @by machine
menu-search-next = Buscar siguiente
    .description = Ir a la coincidencia siguiente
# @source 5c151e1e57df
# @by machine
menu-search-prev = Buscar anterior
    .description = Ir a la coincidencia anterior
# @source a84282916790
# @by machine
menu-quit = Salir
    .description = Cerrar Moriv.AI, preguntando por los cambios sin guardar
# @source 9af3c8528a82
# @by machine
menu-close-window = Cerrar ventana
    .description = Cerrar la ventana del frente, como una ventana separada o los Ajustes; la ventana principal sigue abierta
# @source 99f25e172831
# @by machine
menu-pass = Pasar
    .description = Pasar por el jugador al que le toca
# @source e845bcdbb001
# @by machine
menu-toggle-variation-letters = Letras de variantes
    .description = Marcar con letras en el tablero las ramas que salen de esta jugada; haz clic en una para seguirla
# @source d0891a784123
# @by machine
menu-delete-node = Borrar rama
    .description = Borrar esta jugada y todo lo que sigue
# @source 0c9d7c99dd96
# @by machine
menu-prune-siblings = Borrar las demás variantes
    .description = Borrar todas las demás variantes de esta jugada y conservar esta
# @source 675d36f91713
# @by machine
menu-promote-to-main = Convertir en línea principal
    .description = Hacer de esta variante la línea de la partida
# @source 1111d6250dc5
# @by machine
menu-cut-subtree = Cortar rama
    .description = Copiar esta jugada y todo lo que sigue al portapapeles como SGF, y luego borrarla
# @source b71387cc19f4
# @by machine
menu-copy-subtree = Copiar rama
    .description = Copiar esta jugada y todo lo que sigue al portapapeles como SGF
# @source 67cd2dee8b8b
# @by machine
menu-paste-subtree = Pegar rama
    .description = Añadir el SGF del portapapeles como variante desde esta jugada
# @source 9f181154772d
# @by machine
menu-clear-dead = Quitar piedras muertas
    .description = Quitar todas las marcas de piedra muerta de esta posición
# @source d609b53b5f6e
# @by machine
menu-auto-mark-dead = Estimar piedras muertas
    .description = Marcar las piedras que el territorio estimado del motor da por muertas, sustituyendo las marcas de esta posición
# @source cc429616ee98
# @by machine
menu-set-result = Fijar el resultado por recuento
    .description = Escribir el recuento manual, sin las piedras muertas, en el resultado de la partida
# @source a103ffa6c52f
# @by machine
menu-tool-play = Herramienta Jugar
    .description = Haz clic para jugar por el jugador al que le toca
# @source 409fba7a07f6
# @by machine
menu-tool-move = Herramienta Mover
    .description = Arrastrar una piedra, o las piedras de una región, a otro sitio
# @source b7589aa93ec2
# @by machine
menu-tool-setup-black = Herramienta Añadir negras
    .description = Haz clic o arrastra para colocar piedras negras
# @source f54f17c76f0a
# @by machine
menu-tool-setup-white = Herramienta Añadir blancas
    .description = Haz clic o arrastra para colocar piedras blancas
# @source 915c918e9149
# @by machine
menu-tool-erase = Herramienta Borrar
    .description = Haz clic o arrastra para quitar piedras, como edición de la posición
# @source fb558bee677d
# @by machine
menu-tool-triangle = Herramienta Triángulo
    .description = Haz clic o arrastra para marcar intersecciones con un triángulo
# @source a354d3b18d13
# @by machine
menu-tool-square = Herramienta Cuadrado
    .description = Haz clic o arrastra para marcar intersecciones con un cuadrado
# @source eaf40ac5df7a
# @by machine
menu-tool-circle = Herramienta Círculo
    .description = Haz clic o arrastra para marcar intersecciones con un círculo
# @source 4c68b8777b61
# @by machine
menu-tool-cross = Herramienta Aspa
    .description = Haz clic o arrastra para marcar intersecciones con un aspa
# @source aba26844be4b
# @by machine
menu-tool-label = Herramienta Etiqueta
    .description = Haz clic para poner la siguiente letra o número
# @source 3ca9e58db15a
# @by machine
menu-tool-pen = Herramienta Lápiz
    .description = Arrastra para dibujar a mano alzada
# @source a76957be315d
# @by machine
menu-tool-line = Herramienta Línea
    .description = Arrastra una línea recta entre dos puntos
# @source 659ac87b172c
# @by machine
menu-tool-arrow = Herramienta Flecha
    .description = Arrastra una línea con punta de flecha donde sueltes
# @source d53780fda3cf
# @by machine
menu-tool-rect = Herramienta Rectángulo
    .description = Arrastra el contorno de un rectángulo
# @source e83c7a7c5821
# @by machine
menu-tool-shade = Herramienta Sombrear
    .description = Arrastra para colorear el tablero bajo una zona
# @source 73acbb9af6ce
# @by machine
menu-tool-text = Herramienta Texto
    .description = Haz clic para escribir texto en el tablero
# @source e2ef89f66dca
# @by machine
menu-tool-score = Herramienta Recuento
    .description = Haz clic en un grupo para marcarlo como muerto, o vivo de nuevo, y ver el recuento
# @source 8f9c123c17b9
# @by machine
menu-maximize-area = Maximizar área
    .description = Dar a esta área toda la ventana, o restaurarla
# @source 6a1112801eae
# @by machine
menu-focus-mode = Modo concentración
    .description = Maximizar esta área y ocultar la barra de menús
# @source f3756363373e
# @by machine
menu-move-split-area = Mover/dividir área
    .description = Dividir esta área, mover su panel o unirla cerca de un borde compartido
# @source 5a270cfc50a3
# @by machine
menu-split-area-horizontal = Dividir arriba/abajo
    .description = Dividir esta área en una parte superior y otra inferior
# @source c96665f99472
# @by machine
menu-split-area-vertical = Dividir izquierda/derecha
    .description = Dividir esta área en dos lado a lado
# @source f0737eafffce
# @by machine
menu-close-area = Cerrar área
    .description = Cerrar esta área; su vecina ocupa el espacio
# @source e14ff6fa394c
# @by machine
menu-duplicate-area = Duplicar área en una ventana nueva
    .description = Abrir el contenido de esta área en una ventana propia
# @source a3a8d2ee7768
# @by machine
menu-toggle-fixed-size = Tamaño fijo
    .description = Mantener el tamaño de esta área cuando cambien la ventana o las áreas de alrededor
# @source 465986648ab6
# @by machine
menu-reset-layout = Restablecer diseño
    .description = Volver a colocar las áreas como las dispone la experiencia elegida en Ajustes
# @source 631259fdfd8a
# @by machine
menu-layout-simple = Sencillo
    .description = Mostrar el tablero, la gráfica de probabilidad de ganar, el árbol, el resumen y tus comentarios, y hacer de este el diseño que recupera «Restablecer diseño»
# @source 308f93e76f78
# @by machine
menu-layout-advanced = Avanzado
    .description = Mostrar todos los paneles de revisión, y hacer de este el diseño que recupera «Restablecer diseño»
# @source 2ea9be26834b
# @by machine
menu-layout-developer = Desarrollador
    .description = Mostrar las cifras propias del motor junto al tablero, y hacer de este el diseño que recupera «Restablecer diseño»
# @source 28eece3579bc
# @by machine
menu-full-screen = Pantalla completa
    .description = Llenar la pantalla con la ventana bajo el puntero, o devolverla a su tamaño
# @source a870e38c51c1
# @by machine
menu-save-layout = Guardar diseño…
    .description = Guardar el diseño actual con un nombre, para recuperarlo después desde este menú
# @source bdfbf365664d
# @by machine
menu-import-layout = Importar diseño…
    .description = Leer un archivo de diseño, guardarlo entre los diseños y usarlo
# @source 0f6dc095589e
# @by machine
menu-export-layout = Exportar diseño…
    .description = Escribir el diseño actual en un archivo
# @source ddd1c4a1444e
# @by machine
menu-add-left-column = Añadir columna izquierda
    .description = Añadir a la izquierda una columna vacía de un cuarto del ancho de la ventana
# @source 7496a91871f9
# @by machine
menu-add-right-column = Añadir columna derecha
    .description = Añadir a la derecha una columna vacía de un cuarto del ancho de la ventana
# @source 41a51c10e136
# @by machine
menu-add-bottom-row = Añadir fila inferior
    .description = Añadir abajo una fila vacía de un cuarto de la altura de la ventana
# @source 7835c9292bea
# @by machine
menu-add-top-row = Añadir fila superior
    .description = Añadir arriba una fila vacía de un cuarto de la altura de la ventana
# @source c395a2794ed0
# @by machine
menu-rotate-view = Girar vista
    .description = Girar este tablero un cuarto de vuelta en sentido horario en pantalla; la partida no cambia
# @source ee485b776470
# @by machine
menu-flip-view = Voltear vista
    .description = Reflejar este tablero de izquierda a derecha en pantalla; la partida no cambia
# @source cd67e5bdc612
# @by machine
menu-reset-view = Restablecer vista
    .description = Volver a dibujar este tablero derecho
# @source d601bf29c7d1
# @by machine
menu-zoom-in = Ampliar
    .description = Dibujar toda la interfaz un paso más grande
# @source 8386f891126b
# @by machine
menu-zoom-out = Reducir
    .description = Dibujar toda la interfaz un paso más pequeña
# @source dc54fef0b107
# @by machine
menu-actual-size = Tamaño real
    .description = Dibujar la interfaz al 100 %

## Top menus

# @source b2af65d2a9d5
# @by machine
menu-title-file = Archivo
    .access-key = A
# @source 303d37769248
# @by machine
menu-title-go = Navegar
    .access-key = N

## Commands this build does not carry yet

# @source 3553148a41f5
# @by machine
menu-not-yet = { $command } aún no está disponible
