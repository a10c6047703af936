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
# @source 1c4bfae20717
# @by machine
settings-tab-later = Esta pestaña llegará en una versión posterior de Moriv.AI.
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
