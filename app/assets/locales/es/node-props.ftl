# @source 92c8b3f60d9e
# @by machine
board-props-node = Nodo
# @source a10abff1a654
# @by machine
board-props-add = Añadir propiedad
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = Identificador
# @source d446d7cb980d
# @by machine
board-props-add-button = Añadir
# @source cbdecfb2645c
# @by machine
board-props-unknown = desconocido
# @source ea85f6cff73a
# @by machine
board-props-no-type = No se conoce ningún tipo de valor para esta propiedad
# @source f4ea6a0f6402
# @by machine
board-props-type = Tipo de valor: { $kind }
# @source 1b20bc050b66
# @by machine
board-props-too-many = Esta propiedad admite un solo valor y contiene varios
# @source 6242786cfe9e
# @by machine
board-props-not-a = No es un valor { $kind } válido
# @source 1be6d8b33331
# @by machine
board-props-delete = Borrar { $key }
# @source 6eadfbeae614
# @by machine
board-props-add-value = Añadir un valor a { $key }
# @source 332262ea23bf
# @by machine
board-props-delete-value = Borrar el valor { $index } de { $key }
# @source fdbd1fc13e6f
# @by machine
board-props-normal = Normal
# @source 5021526f8195
# @by machine
board-props-emphasized = Resaltado
# @source a2f80045a9a9
# @by machine
board-props-black = Negro
# @source 1bfd6d1971e3
# @by machine
board-props-white = Blanco
# @source ef79bfabc118
# @by machine
fields-sgf-B = Jugada de Negro
# @source 5f2a5088f793
# @by machine
fields-sgf-W = Jugada de Blanco
# @source 265b261b888c
# @by machine
fields-sgf-KO = Ko permitido
# @source 081fe2027ec2
# @by machine
fields-sgf-MN = Número de jugada
# @source b971277ce5f6
# @by machine
fields-sgf-AB = Añadir negras
# @source 1f9eb9585754
# @by machine
fields-sgf-AW = Añadir blancas
# @source a7bb5e2abfdb
# @by machine
fields-sgf-AE = Añadir vacías
# @source b7b1649668a2
# @by machine
fields-sgf-PL = Jugador al que le toca
# @source afa4aecb3118
# @by machine
fields-sgf-C = Comentario
# @source cbeb2ebef210
# @by machine
fields-sgf-N = Nombre del nodo
# @source 976609a2294f
# @by machine
fields-sgf-V = Valor
# @source cc92aa435df5
# @by machine
fields-sgf-LB = Etiquetas
# @source b77769ada270
# @by machine
fields-sgf-L = Letras
# @source 9a2009c8dfa9
# @by machine
fields-sgf-AR = Flechas
# @source 3161467c3d56
# @by machine
fields-sgf-LN = Líneas
# @source d33a64d77238
# @by machine
fields-sgf-SZ = Tamaño del tablero
# @source dc68c92492eb
# @by machine
fields-sgf-FG = Figura
# @source 80aeebf3ec9e
# @by machine
fields-sgf-AP = Aplicación
# @source a88ee93e2a57
# @by machine
fields-sgf-DT = Fecha
# @source f1280b08d183
# @by machine
fields-sgf-RE = Resultado
# @source b595145fbdd5
# @by machine
fields-sgf-GC = Comentario de la partida
# @source 4de6d64737ed
# @by machine
fields-sgf-DD = Intersecciones atenuadas
# @source 8feb9cdfb86d
# @by machine
fields-sgf-VW = Vista
# @source 012508105505
# @by machine
fields-sgf-MVD = Datos de análisis
# @source 089ce95a6c98
# @by machine
fields-sgf-MVA = Análisis guardado
# @source c1852d078734
# @by machine
fields-sgf-MVN = Modelos de análisis
# @source d5206cadf9f8
# @by machine
fields-sgf-SBKV = Probabilidad de ganar (Sabaki)
# @source d59c5dbdbf3d
# @by machine
fields-sgf-SBKS = Puntuación (Sabaki)
# @source a450cc5919cc
# @by machine
fields-sgf-KT = Análisis (KaTrain)
# @source a514a81410c9
# @by machine
fields-sgf-KTV = Versión del análisis (KaTrain)
# @source 5d17f6439187
# @by machine
fields-sgf-LZ = Análisis (Leela Zero)
# @source bd46783410ba
# @by machine
fields-sgf-LZOP = Opciones de análisis (Leela Zero)
# @source 56db238c12ca
# @by machine
fields-sgf-CR = Círculos
# @source 36070ca2f877
# @by machine
fields-sgf-MA = Aspas
# @source 66e15393ed4b
# @by machine
fields-sgf-SL = Intersecciones seleccionadas
# @source fc54de059fe4
# @by machine
fields-sgf-SQ = Cuadrados
# @source 3338a25b59ae
# @by machine
fields-sgf-TR = Triángulos
# @source 77ef610a0b77
# @by machine
fields-sgf-DM = Posición igualada
# @source 8d9fec435ba6
# @by machine
fields-sgf-GB = Buena para Negro
# @source 24b42d4ef9ba
# @by machine
fields-sgf-GW = Buena para Blanco
# @source cf66e0f77afa
# @by machine
fields-sgf-HO = Punto caliente
# @source cefe7fa0ab34
# @by machine
fields-sgf-UC = Posición poco clara
# @source 25641ff4d438
# @by machine
fields-sgf-BM = Mala jugada
# @source de01497246cd
# @by machine
fields-sgf-TE = Tesuji
# @source 5c39dacaa77c
# @by machine
fields-sgf-DO = Jugada dudosa
# @source 927e928b53c3
# @by machine
fields-sgf-IT = Jugada interesante
# @source fae8e8e17649
# @by machine
fields-sgf-FF = Formato de archivo
# @source 088c37d6e06b
# @by machine
fields-sgf-GM = Juego
# @source 2c96fd05bcf3
# @by machine
fields-sgf-ST = Estilo de variantes
# @source 17e9224e5f57
# @by machine
fields-sgf-CA = Juego de caracteres
# @source 6d33638181c2
# @by machine
fields-sgf-PM = Imprimir números de jugada
# @source b7c1410510f1
# @by machine
fields-sgf-OB = Jugadas restantes de Negro
# @source 27c60c5e12c2
# @by machine
fields-sgf-OW = Jugadas restantes de Blanco
# @source 1cb61de82b8b
# @by machine
fields-sgf-BL = Tiempo restante de Negro
# @source 2f15d6a19081
# @by machine
fields-sgf-WL = Tiempo restante de Blanco
# @source 28b0e9e47f8c
# @by machine
fields-sgf-TM = Tiempo límite
# @source 78cebd8a2a71
# @by machine
fields-sgf-KM = Komi
# @source 53878a5b5c51
# @by machine
fields-sgf-HA = Hándicap
# @source 6cb66703880b
# @by machine
fields-sgf-TB = Territorio de Negro
# @source a8e4171e4523
# @by machine
fields-sgf-TW = Territorio de Blanco
# @source b6c1dd1a4be9
# @by machine
fields-sgf-AN = Comentarista
# @source 365acd1a7798
# @by machine
fields-sgf-BR = Rango de Negro
# @source 76ea01a4bce3
# @by machine
fields-sgf-BT = Equipo de Negro
# @source 314233fbf9a8
# @by machine
fields-sgf-CP = Derechos de autor
# @source 9df43e0ddb2a
# @by machine
fields-sgf-EV = Evento
# @source becc499a4355
# @by machine
fields-sgf-GN = Nombre de la partida
# @source 5305da96ed8b
# @by machine
fields-sgf-ON = Apertura
# @source 6106fe323c9d
# @by machine
fields-sgf-OT = Tiempo extra
# @source 1ca3e83e5176
# @by machine
fields-sgf-PB = Jugador de Negro
# @source ac711212c570
# @by machine
fields-sgf-PC = Lugar
# @source 57d6f2fd77da
# @by machine
fields-sgf-PW = Jugador de Blanco
# @source 29a42aa86417
# @by machine
fields-sgf-RO = Ronda
# @source 317c3ab8d8ee
# @by machine
fields-sgf-RU = Reglas
# @source 63051991c027
# @by machine
fields-sgf-SO = Fuente
# @source f3915dd9bda0
# @by machine
fields-sgf-US = Usuario
# @source 13798e4137cd
# @by machine
fields-sgf-WR = Rango de Blanco
# @source c643ba3b9708
# @by machine
fields-sgf-WT = Equipo de Blanco
