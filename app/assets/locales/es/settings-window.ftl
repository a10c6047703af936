# @source 6bf1677f0d06
# @by machine
settings-title = Ajustes
# @source 4197f48555c6
# @by machine
settings-tab-general = General
# @source 31799c07d035
# @by machine
settings-tab-analysis = Análisis
# @source 8e44412e6219
# @by machine
settings-tab-theme = Tema
# @source 32980acf865d
# @by machine
settings-tab-display = Visualización
# @source a4d1efd066fb
# @by machine
settings-tab-keys = Atajos
# @source 66726dd736d8
# @by machine
settings-field-place = { $tab } › { $row }
# @source 682968ba800a
# @by machine
settings-part-engine = Motor
# @source 3f5e0be033c9
# @by machine
settings-part-analysis = Análisis
# @source d993f28ecad2
# @by machine
settings-part-display = Visualización
# @source 942890e32a97
# @by machine
settings-part-ui = Ventana y diseño
# @source 541c1af949b8
# @by machine
settings-part-saved-layouts = Diseños guardados
# @source de0bae0daafe
# @by machine
settings-part-update = Actualizaciones
# @source 8ab63876eb85
# @by machine
settings-part-save = Guardado
# @source e94118c429b5
# @by machine
settings-part-keys = Atajos
# @source 23bede277a29
# @by machine
settings-part-translate = Traducción
# @source 3e1db9ea3911
# @by machine
settings-part-coach = Entrenador
# @source 8e85afa8b5cf
# @by machine
settings-part-contribute = Aportar partidas
# @source 491055d831f8
# @by machine
settings-part-privacy = Privacidad
# @source 28f358e87b3f
# @by machine
settings-persist-withheld = No se pudo leer el archivo de ajustes del disco y se deja intacto. Los cambios solo se aplican en esta sesión.
# @source 35c37d61644d
# @by machine
settings-keys-preset-label = Preajuste
# @source b4d5cd27561b
# @by machine
settings-keys-reset-all = Restablecer todo
    .tooltip = Descartar todos los cambios y usar el preajuste tal como viene
# @source b1fa91a8139c
# @by machine
settings-keys-search-hint = Escribe para buscar atajos
# @source c49512bb9848
# @by machine
settings-keys-search-tooltip = Palabras del nombre, el menú o las teclas de un comando; teclas entre comillas ("Ctrl+S") para exactamente esas teclas; escribe @source:user para ver solo los atajos que has cambiado
# @source 0591d2782dfc
# @by machine
settings-keys-hint = Haz doble clic en una fila para grabar sus teclas; clic derecho para más opciones.
# @source 75b9798bf1bd
# @by machine
settings-keys-column-command = Comando
# @source 71a6df358b60
# @by machine
settings-keys-column-keybinding = Atajo
# @source 2cbb4f6b03f8
# @by machine
settings-keys-column-menu = Menú
# @source bb4cc6e8fc1c
# @by machine
settings-keys-column-source = Origen
# @source 15c0484d3eaf
# @by machine
settings-keys-source-preset = Preajuste
# @source 6516b24fb189
# @by machine
settings-keys-source-user = Usuario
# @source 44d8b32ef5ec
# @by machine
settings-keys-no-match = Ningún atajo coincide
# @source 68e3f7b83c69
# @by machine
settings-keys-escape = Esc hace una sola cosa cada vez, la más cercana primero: cierra un menú abierto o responde a una pregunta con Cancelar, sale de un cuadro de texto, anula un arrastre en el tablero, cierra la ventana de encima, deshace una división, descarta el error más reciente de la esquina de la ventana, suelta una herramienta que no sea Jugar o sale del modo concentración. Solo cuando no queda nada de esto ejecuta { $command }.
# @source 30ab028b7254
# @by machine
settings-keys-change = Cambiar atajo…
# @source 699248ff0c04
# @by machine
settings-keys-add = Añadir atajo…
# @source 8b907dae347c
# @by machine
settings-keys-remove = Quitar atajo
# @source b7ff1805de3b
# @by machine
settings-keys-reset = Restablecer atajo
# @source e7cde1dfb42d
# @by machine
settings-keys-copy-id = Copiar ID del comando
# @source fd3f9bab4f86
# @by machine
settings-keys-show-same = Mostrar atajos iguales
# @source 665c60e0311a
# @by machine
settings-keys-record-instructions = Pulsa la combinación de teclas que quieras y luego Intro.
# @source 7cb2dedda7b1
# @by machine
settings-keys-waiting = Esperando teclas…
# @source 1fae3e5a8cb0
# @by machine
settings-keys-conflict = Ya está asignado a { $names }; al aceptar, las teclas pasan a este comando.
# @source 1a8eceef1de9
# @by machine
settings-keys-record-hint = Intro acepta · Esc cancela
# @source 1448cfae7ba9
# @by machine
settings-keys-accept = Aceptar
# @source 8b02904efe27
# @by machine
settings-keys-cancel = Cancelar
# @source b663d46268ae
# @by machine
menu-shortcuts-title = Atajos de teclado
# @source 6bc40ca749af
# @by machine
menu-shortcuts-subtitle = Todos los atajos vigentes, por menú.
# @source d08eff31f407
# @by machine
menu-shortcuts-customize = Personalizar…
# @source b8f46ae816a8
# @by machine
menu-shortcuts-customize-hint = Cambia estos atajos en Ajustes › Atajos
# @source 2ef547c10ca8
# @by machine
menu-shortcuts-escape = Esc cierra primero lo más cercano: un menú abierto, una pregunta, un cuadro de texto, un arrastre en el tablero, la ventana de encima, una división, el error más reciente, una herramienta que no sea Jugar, el modo concentración. Solo cuando no queda nada de esto ejecuta { $command }.

# @source c42bef4cfb73
# @by machine
settings-unit-pts = { " " }pts
# @source 27d79db964ad
# @by machine
settings-unit-seconds = { " " }s
# @source a1864eeaa007
# @by machine
settings-unit-ms = { " " }ms
# @source 90851f2d8987
# @by machine
settings-unit-visits = { " " }visitas
# @source 95522402dc3e
# @by machine
settings-restore-defaults = Restaurar valores predeterminados
    .tooltip = Devuelve cada ajuste de esta pestaña a su valor predeterminado. Las demás pestañas quedan como están.
# @source c338f8ad7aa1
# @by machine
settings-restored-defaults = { $tab ->
    [analysis] Ajustes de análisis restaurados a sus valores predeterminados
    [theme] Ajustes de tema restaurados a sus valores predeterminados
   *[display] Ajustes de pantalla restaurados a sus valores predeterminados
}
# @source 4fc2923e22e2
# @by machine
board-toast-undo = Deshacer
# @source fe031ca271a9
# @by machine
settings-general-experience = Experiencia
    .tooltip = Elegir otra pone sus paneles en lugar de los que hay en pantalla, y Restablecer diseño los trae de vuelta. Deshacer devuelve los paneles que tenía.
# @source 00d68db89f02
# @by machine
settings-general-reports = Informes
# @source 513640c296d6
# @by machine
settings-general-crash-reports = Enviar informes de fallos y errores
    .tooltip = Cuando Moriv.AI falla, o un motor no se puede configurar, envía a los desarrolladores lo que salió mal, con el sistema operativo, el procesador, las tarjetas gráficas y la compilación y el modelo de KataGo. Nunca una partida, un nombre ni una carpeta.
# @source 7c8accdadd48
# @by machine
settings-general-statistics = Enviar estadísticas anónimas
    .tooltip = Permite a Moriv.AI enviar a sus desarrolladores recuentos anónimos de cómo se usa. Nunca una partida, un nombre ni una carpeta.
# @source eb33e36e39d7
# @by machine
settings-display-language = Idioma
# @source b24dab783d46
# @by machine
settings-display-language-system = Sistema
# @source 4c2d795890c4
# @by machine
settings-display-coordinates = Coordenadas
    .tooltip = Cómo nombran un punto los bordes del tablero y los paneles. Las partidas guardadas y copiadas no cambian.
# @source 5fa6a12f9e09
# @by machine
settings-display-coordinates-default = Predeterminado del idioma
# @source 3086a6b10607
# @by machine
settings-display-coordinates-gtp = Filas desde abajo (Q16)
# @source 25049f5dcd63
# @by machine
settings-display-coordinates-from-top = Filas desde arriba (P4)
# @source 57d9580347ff
# @by machine
settings-display-coordinates-kanji = Números y kanji (16-四)
# @source 82f4a18f540f
# @by machine
settings-display-labels = Etiquetas
    .tooltip = Con qué empieza la herramienta Etiqueta. Cada etiqueta colocada pasa a la siguiente.
# @source 1206dcb1e09b
# @by machine
settings-display-scale = Escala
# @source 85aa3d32155f
# @by machine
settings-display-shapes = Formas
# @source 0b17ae1e0e22
# @by machine
settings-display-shape-names = Nombrar la forma de cada jugada en las tablas de jugadas
    .tooltip = Las tablas Candidatas y Jugadas dan junto a una jugada el nombre de la forma que crea
# @source 05dab871b32e
# @by machine
settings-display-shape-outlines = Resaltar una forma mientras el puntero está sobre su nombre
    .tooltip = Con el puntero sobre el nombre de una forma, en cualquier panel, sus piedras se resaltan en el tablero
# @source 9b3e65596a7a
# @by machine
settings-display-windows = Ventanas
# @source a9e51835540e
# @by machine
settings-display-separate-windows = Abrir los diálogos en ventanas separadas
    .tooltip = Ajustes, Información de la partida y los demás diálogos se abren como ventanas propias en lugar de dentro de la ventana principal
# @source 45a1aa5939af
# @by machine
settings-display-renderer = Renderizador
    .tooltip = Automático usa OpenGL en X11 y el renderizador moderno en los demás casos
# @source 5a76f96283bc
# @by machine
settings-display-renderer-auto = Automático
# @source 4a3f4079eb53
# @by machine
settings-display-renderer-opengl = OpenGL
# @source b1c97b96a88b
# @by machine
settings-display-renderer-gpu = Moderno (Vulkan, Metal, DirectX)
# @source 76612e9f346e
# @by machine
settings-display-renderer-notice = El renderizador se aplica la próxima vez que se inicie Moriv.AI.
# @source 2228babba377
# @by machine
settings-analysis-heading = Escala de errores
# @source bc0432014e2c
# @by machine
settings-analysis-description = Cada jugada va a la clase más grave cuyo umbral alcanza su pérdida en puntos. Los nombres sin cambiar siguen el idioma de la interfaz.
# @source d11313432dd5
# @by machine
settings-analysis-column-name = Nombre
# @source 185936aa0747
# @by machine
settings-analysis-column-threshold = Puntos perdidos
# @source 11002a43a90d
# @by machine
settings-analysis-column-color = Color
# @source db00187fc81a
# @by machine
settings-budget-heading = Límites de búsqueda
# @source 412c615ff4af
# @by machine
settings-budget-description = Cuánto examina el motor cada posición: una primera pasada rápida y luego una búsqueda completa hasta estos límites.
# @source 7cd7778ccf17
# @by machine
settings-budget-fast-visits = Visitas de la pasada rápida
    .tooltip = Visitas del primer vistazo rápido a cada posición, para que toda la partida tenga pronto un resultado
# @source f43d4f9a0daa
# @by machine
settings-budget-max-visits = Visitas de la búsqueda completa
# @source 9faa79b79c12
# @by machine
settings-budget-max-time = Búsqueda más larga (s)
# @source 3d40fabf116a
# @by machine
settings-budget-wide-root-noise = Ruido amplio en la raíz
    .tooltip = Hace que el motor mire más jugadas candidatas en la raíz; 0 es la búsqueda habitual del motor
# @source 6fb5b01b2cc3
# @by machine
settings-analysis-auto-load = Analizar una partida al abrirla
    .tooltip = La línea que mira se analiza en cuanto se abre una partida
# @source 507cbc5b5dcc
# @by machine
settings-analysis-guess-advance = El modo adivinar avanza solo
    .tooltip = Tras adivinar, la siguiente jugada de la partida se muestra sin hacer clic
# @source 1d7f2283c31f
# @by machine
settings-analysis-candidates-shown = Candidatas mostradas
    .tooltip = Cuántas jugadas candidatas del motor dibuja el tablero; 0 las dibuja todas
# @source 0d57675ebdd6
# @by machine
settings-analysis-low-visits = Pocas visitas por debajo de
    .tooltip = Una candidata con menos visitas se dibuja pequeña y sin cifras
# @source 73b9b2cd5d42
# @by machine
settings-analysis-play-visits = Visitas por jugada del motor
    .tooltip = Cuántas visitas dedica el motor a cada jugada suya en una partida contra usted
# @source c993b1e42800
# @by machine
settings-analysis-candidate-min-opacity = Opacidad de candidatas sin visitas
    .tooltip = Con qué intensidad se dibuja una candidata que aún no tiene visitas
# @source fbc0b1230568
# @by machine
settings-analysis-territory-shown = Territorio mostrado desde
    .tooltip = Qué tan seguro debe estar el motor de que un punto tiene dueño antes de sombrearlo
# @source b4da8516ee96
# @by machine
settings-analysis-territory-strength = Intensidad del territorio
    .tooltip = Qué tan oscuro se muestra un punto que tiene dueño con certeza
# @source b9455669b13b
# @by machine
settings-analysis-report-interval = Intervalo de informe
    .tooltip = Con qué frecuencia una búsqueda en curso muestra sus últimos resultados
# @source df33b4eebbaa
# @by machine
settings-analysis-autoplay-interval = Pausa de reproducción automática
    .tooltip = Cuánto tiempo se queda la reproducción automática en cada jugada
# @source cee0b7048098
# @by machine
settings-analysis-stop-settled = Dejar de analizar cuando el resultado es estable
    .tooltip = El análisis continuo se detiene solo cuando el porcentaje de victoria y la puntuación se mantienen quietos un rato
# @source 6e496a6f4fd4
# @by machine
settings-analysis-settle-winrate = El porcentaje de victoria varía menos de
    .tooltip = El mayor cambio del porcentaje de victoria que aún cuenta como estable
# @source 22fff112c518
# @by machine
settings-analysis-settle-score = La puntuación varía menos de
    .tooltip = El mayor cambio de la puntuación que aún cuenta como estable
# @source 18d70227e356
# @by machine
settings-analysis-settle-seconds = Durante al menos
    .tooltip = Cuánto tiempo debe mantenerse quieto el resultado
# @source e3259f01acef
# @by machine
settings-analysis-settle-visits = A lo largo de al menos
    .tooltip = Cuántas visitas debe abarcar ese tramo
# @source 84d5dd92c21f
# @by machine
settings-analysis-settle-max-seconds = Detener de todos modos tras
    .tooltip = El análisis continuo más largo de una posición; 0 significa sin límite
# @source 0eb9d2b639e8
# @by machine
settings-analysis-settle-max-visits = Detener de todos modos a las
    .tooltip = El máximo de visitas de una posición; 0 significa sin límite
# @source 3f115574bf0f
# @by machine
settings-findings-heading = Hallazgos
# @source dbb51e7fa6ec
# @by machine
settings-findings-description = Las jugadas que señala la revisión: errores que merecen una mirada, jugadas únicas y mejores jugadas sorprendentes.
# @source 4c26732938a6
# @by machine
settings-findings-wanted = Hallazgos deseados
    .tooltip = Cuántos hallazgos intenta señalar la revisión en una partida
# @source b61720474014
# @by machine
settings-findings-floor = Clase más leve considerada
    .tooltip = La clase de error más leve que aún puede señalarse
# @source e0328cb21280
# @by machine
settings-findings-margin = Margen de jugada única
    .tooltip = Cuánto debe aventajar la mejor jugada a la segunda para contar como única
# @source b4ea08548db3
# @by machine
settings-findings-prior-rank = Sorpresa desde el rango de política
    .tooltip = Una mejor jugada cuenta como sorprendente cuando el primer instinto del motor puso al menos este número de otras jugadas por delante
# @source 71dde47f9d31
# @by machine
settings-analysis-saving-heading = Guardado
# @source 96b9604ec300
# @by machine
settings-analysis-save-maps = Guardar mapas de territorio y de política en el archivo de la partida
    .tooltip = Una partida guardada conserva los mapas de territorio e instinto del motor y se abre con ellos; el archivo crece
# @source 7d1901652dca
# @by machine
settings-interface-label = Interfaz
# @source 99989583e6d0
# @by machine
settings-interface-theme-blender-dark = Blender oscuro
# @source cbbc86216979
# @by machine
settings-interface-theme-midnight = Medianoche
# @source 08e1cb1e6f3c
# @by machine
settings-interface-theme-light = Claro
# @source c8854c6b33dd
# @by machine
settings-interface-theme-high-contrast = Alto contraste
# @source 98d5a26a9b33
# @by machine
settings-interface-accent = Acento
# @source a621a74c74bb
# @by machine
settings-interface-accent-custom = Personalizado
# @source 21f237630564
# @by machine
settings-interface-panel-opacity = Opacidad de los paneles
    .tooltip = Cuánto del fondo cubre cada panel
# @source 0628d79d70da
# @by machine
settings-theme-board = Tablero
# @source a17587af15b1
# @by machine
settings-tile = Mosaico
# @source 8ed84b97f081
# @by machine
settings-theme-stones = Piedras
# @source eaa656b2e90c
# @by machine
settings-theme-last-move = Última jugada
# @source 68bf323ae023
# @by machine
settings-theme-tree-lines = Líneas del árbol de jugadas
# @source abbb7c8da247
# @by machine
settings-theme-tree-line-curved = Curvas
# @source aab8bee808e4
# @by machine
settings-theme-tree-line-manhattan = En ángulo recto
# @source f47c12ee8ea2
# @by machine
settings-theme-tree-line-straight = Rectas
# @source 382ff2281cb6
# @by machine
settings-theme-tree-line-angled = Oblicuas
# @source 20bc6d724a8e
# @by machine
settings-theme-animations = Animaciones
    .tooltip = El velo de «en análisis» de los gráficos se desplaza con el tiempo; apagado lo mantiene quieto
# @source 57d938263ea2
# @by machine
settings-theme-result-halos = Halos de resultado
    .tooltip = Una candidata en la que la búsqueda acaba de gastar visitas se rodea con los colores de la barra de progreso cuando llega el resultado
# @source 7231663bfb45
# @by machine
settings-image-not-utf8 = No se usó la imagen { $path }: su nombre de archivo no es UTF-8 válido, así que los ajustes no podrían guardarlo. Cambie el nombre del archivo y elíjalo de nuevo.
# @source 25323b9af588
# @by machine
settings-interface-background = Fondo
# @source 89e5eb2f5599
# @by machine
settings-interface-panels = Paneles
# @source dee3f294e22f
# @by machine
settings-background-custom-color = Color personalizado
# @source a1fbe81d29ef
# @by machine
settings-choose-file = Elegir archivo…
# @source 88c404facac4
# @by machine
settings-background-pick-image = Elegir una imagen de fondo
