### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

# @source d8b9febf7d92
# @by machine
katago-must-be =
    { $expected ->
        [between] debe estar entre { $min } y { $max }
        [whole-number] debe ser un número entero
        [number] debe ser un número
        [bool] debe ser true o false
        [one-of] debe ser uno de { $choices }
       *[text] debe ser un texto
    }
# @source 1a92e3b6f732
# @by machine
katago-unavailable-wrong-build-unknown = Solo para la compilación { $build }; este motor es una compilación que esta versión no conoce.
# @source 93fe2a777a57
# @by machine
katago-unavailable-gpu-build-unknown = Solo para una compilación de GPU; este motor es una compilación que esta versión no conoce.
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = Volver al valor predeterminado: { $default }
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = Volver al valor predeterminado:
# @source 84dc0e471fff
# @by machine
settings-katago-intro = Los ajustes propios de KataGo. Una opción que se deja en su valor predeterminado conserva el valor de KataGo, o el que elige Moriv.AI.
# @source e648300501d9
# @by machine
settings-katago-search-label = Buscar
# @source b854384d24e9
# @by machine
settings-katago-search-hint = Un nombre, clave, descripción o valor

## Options: Analysis

# @source c70064c881b5
# @by machine
katago-numAnalysisThreads =
    .name = Posiciones buscadas a la vez
    .summary = Cuántas posiciones analiza KataGo en paralelo, cada una con sus propios hilos de búsqueda.
# @source d4306fafd9ff
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = Hilos de búsqueda por posición
    .summary = Hilos que buscan en una posición; más es más rápido para esa posición, pero algo menos eficiente.
# @source dac56c3e7064
# @by machine
katago-numSearchThreads =
    .name = Hilos de búsqueda de una consulta
    .summary = Hilos que buscan en la posición de una consulta, en lugar del número por posición.
    .default = 32 en el análisis continuo; si no, Hilos de búsqueda por posición
# @source a5e13c53965c
# @by machine
katago-analysisPVLen =
    .name = Longitud de una línea
    .summary = El máximo de jugadas de la continuación esperada que se dan para cada jugada candidata.
# @source bcbba959c99a
# @by machine
katago-warnUnusedFields =
    .name = Avisar de campos desconocidos
    .summary = Responder con un aviso a una consulta con campos que KataGo no conoce.
# @source 9445b9c77a4f
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = Jugadas negras iniciales son hándicap
    .summary = Tomar una partida que empieza con varias jugadas negras seguidas como partida con hándicap.
# @source d80a066ea67a
# @by machine
katago-preventCleanupPhase =
    .name = Sin fase de limpieza
    .summary = Con cómputo por territorio, terminar la partida tras dos pases en lugar de seguir para quitar las piedras muertas.
# @source 28a7910face8
# @by machine
katago-ignorePreRootHistory =
    .name = Ignorar las jugadas anteriores
    .summary = Juzgar la posición sin las jugadas que llevaron a ella, como si se hubiera colocado.
# @source 18cb59004276
# @by machine
katago-ignoreAllHistory =
    .name = Ignorar todo el historial
    .summary = Omitir también las jugadas hechas dentro de la búsqueda, de modo que la red solo vea posiciones desnudas.

## Options: Search limits

# @source ed730d55a879
# @by machine
katago-maxVisits =
    .name = Visitas por posición
    .summary = El máximo de visitas que hace una búsqueda antes de detenerse.
    .default = Cambia Visitas de la pasada rápida y Visitas de la búsqueda completa en Ajustes › Análisis › Límites de búsqueda
# @source 385789a79d49
# @by machine
katago-maxPlayouts =
    .name = Playouts por posición
    .summary = El máximo de playouts nuevos que añade una búsqueda antes de detenerse, sin contar lo que reutiliza.
    .default = sin límite
# @source 1593127b8060
# @by machine
katago-searchFactorAfterOnePass =
    .name = Búsqueda tras un pase
    .summary = Parte de la búsqueda habitual que se dedica cuando la última jugada fue un pase.
# @source 9abb4da2221f
# @by machine
katago-searchFactorAfterTwoPass =
    .name = Búsqueda tras dos pases
    .summary = Parte de la búsqueda habitual que se dedica cuando las dos últimas jugadas fueron pases.
# @source 531a65b0d771
# @by machine
katago-futileVisitsThreshold =
    .name = Detener visitas inútiles
    .summary = Dejar de visitar jugadas que ya no pueden alcanzar a la mejor, como parte del límite de visitas.
    .default = desactivado

## Options: Search threads

# @source 39ddb2f6263c
# @by machine
katago-minPlayoutsPerThread =
    .name = Playouts por hilo
    .summary = Mínimo de playouts que debe tener cada hilo; una búsqueda pequeña usa menos hilos.
# @source c5b430994399
# @by machine
katago-numVirtualLossesPerThread =
    .name = Pérdidas virtuales por hilo
    .summary = Con qué fuerza un hilo aleja a los demás de la jugada que está buscando.

## Options: Exploration

# @source 817a727f5727
# @by machine
katago-cpuctExploration =
    .name = Exploración
    .summary = Cuánto prueba la búsqueda jugadas con pocas visitas en lugar de las que parecen mejores.
# @source 2ae93f9d602a
# @by machine
katago-cpuctExplorationLog =
    .name = Crecimiento de la exploración
    .summary = Cuánto crece la exploración, de forma logarítmica, a medida que una posición reúne visitas.
# @source 618dddb01f7b
# @by machine
katago-cpuctExplorationBase =
    .name = Base del crecimiento de la exploración
    .summary = El número de visitas a partir del cual se nota el crecimiento de la exploración.
# @source 6019f4cad0de
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = Dispersión supuesta de los valores
    .summary = La dispersión del valor de una jugada que se supone antes de que sus visitas la muestren; escala la exploración.
# @source 120f99b1985b
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = Peso de la dispersión supuesta
    .summary = A cuántas visitas equivale el peso de la dispersión supuesta.
# @source 167f0a1d8787
# @by machine
katago-cpuctUtilityStdevScale =
    .name = Escala por la dispersión
    .summary = Cuánto escala la exploración de una jugada la dispersión vista en sus valores.
# @source 1f45bb1bbec2
# @by machine
katago-fpuReductionMax =
    .name = Penalización de jugadas sin visitar
    .summary = Cuánto peor que su padre se supone una jugada aún no visitada.
# @source 87f66a462d39
# @by machine
katago-fpuLossProp =
    .name = Parte de derrota de jugadas sin visitar
    .summary = Cuánto se inclina hacia una derrota la primera estimación de una jugada aún no visitada.
# @source 43efa4534c1f
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = Peso del padre según la política visitada
    .summary = Mezclar el valor del padre en las jugadas sin visitar según cuánta política se ha visitado ya.
# @source 201c202933cf
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = Potencia de la política visitada
    .summary = El exponente de esa mezcla según la política visitada.
# @source 38e2e8d960b4
# @by machine
katago-fpuParentWeight =
    .name = Peso del valor del padre
    .summary = Cuánto cuenta el valor de red del propio padre en la primera estimación de una jugada sin visitar.
# @source 26a1f937987a
# @by machine
katago-policyOptimism =
    .name = Optimismo de la política
    .summary = Cuánto da forma la política optimista de la red a las probabilidades de jugada bajo la raíz.
# @source 376c83c28354
# @by machine
katago-valueWeightExponent =
    .name = Exponente del peso de los valores
    .summary = Cuánto más pesan los valores más seguros de las jugadas hijas al promediarlos.
# @source 2cfc80e30b1c
# @by machine
katago-useNoisePruning =
    .name = Poda del ruido
    .summary = Quitar las visitas que una jugada reunió por ruido en las evaluaciones y no por mérito.
# @source 8b432853c0ab
# @by machine
katago-noisePruneUtilityScale =
    .name = Escala de la poda del ruido
    .summary = La diferencia de valor por debajo de la cual las visitas cuentan como ruido.
# @source 7b59fe6ae1a1
# @by machine
katago-noisePruningCap =
    .name = Tope de la poda del ruido
    .summary = El máximo de peso que la poda del ruido puede quitar a una jugada.
    .default = sin límite
# @source 6e47bfdfb219
# @by machine
katago-useUncertainty =
    .name = Usar la incertidumbre
    .summary = Ponderar cada evaluación según lo segura que la red dice estar.
# @source 81e20a6b9a66
# @by machine
katago-uncertaintyCoeff =
    .name = Factor de incertidumbre
    .summary = Cuánto reduce la incertidumbre de la red el peso de una evaluación.
# @source 6bd4b95e2dbd
# @by machine
katago-uncertaintyExponent =
    .name = Exponente de incertidumbre
    .summary = La potencia a la que se eleva la incertidumbre de la red en esa ponderación.
# @source be00a8f8cb7d
# @by machine
katago-uncertaintyMaxWeight =
    .name = Peso máximo de un valor seguro
    .summary = El máximo de peso que puede tener una evaluación muy segura.
# @source 94a1fba30128
# @by machine
katago-nnPolicyTemperature =
    .name = Temperatura de la política
    .summary = Por encima de 1 aplana las probabilidades de jugada de la red en todo el árbol; por debajo de 1 las agudiza.
# @source 76c4c778c765
# @by machine
katago-subtreeValueBiasFactor =
    .name = Corrección local del sesgo
    .summary = Cuánto se corrige el sesgo de la red con lo que la búsqueda halló en la misma forma local.
# @source 23967a5c48e4
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = Parte transmitida de la corrección
    .summary = Cuánto de la corrección de una forma llega a las nuevas evaluaciones de esa forma.
# @source a56cd6ba74b1
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = Exponente del peso de la corrección
    .summary = Cómo crece el peso de la corrección de una forma con sus visitas.

## Options: Root and noise

# @source bdf32bfac6ca
# @by machine
katago-rootNoiseEnabled =
    .name = Ruido en la raíz
    .summary = Mezclar ruido aleatorio en las probabilidades de jugada de la posición buscada, como en el entrenamiento por autojuego.
# @source 15e352c90e71
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = Concentración del ruido
    .summary = Con qué uniformidad se reparte el ruido de la raíz entre las jugadas legales.
# @source 4a7ab6077caf
# @by machine
katago-rootDirichletNoiseWeight =
    .name = Peso del ruido
    .summary = Parte de las probabilidades de jugada de la raíz que se sustituye por ruido.
# @source ded6d59a86d8
# @by machine
katago-rootPolicyTemperature =
    .name = Temperatura de la política en la raíz
    .summary = Aplana o agudiza las probabilidades de jugada de la red solo en la posición buscada.
# @source 07d9ead30001
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = Temperatura temprana de la política en la raíz
    .summary = La temperatura de la política en la raíz al principio de la partida, que se acerca poco a poco a la habitual.
    .default = igual que Temperatura de la política en la raíz
# @source 1117be124d3a
# @by machine
katago-rootFpuReductionMax =
    .name = Penalización de jugadas sin visitar en la raíz
    .summary = La penalización de jugadas sin visitar en la posición buscada.
# @source 076bb7e949a9
# @by machine
katago-rootFpuLossProp =
    .name = Parte de derrota de jugadas sin visitar en la raíz
    .summary = La parte de derrota de jugadas sin visitar en la posición buscada.
    .default = igual que Parte de derrota de jugadas sin visitar
# @source 10b38fd566f7
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = Visitas por jugada de la raíz
    .summary = Da a cada jugada de la posición buscada una parte de visitas según su probabilidad, que crece con la búsqueda.
# @source 58e1b0a37ffa
# @by machine
katago-rootPolicyOptimism =
    .name = Optimismo de la política en la raíz
    .summary = Cuánto da forma la política optimista de la red a las probabilidades de jugada de la posición buscada.

## Options: Move ranking

# @source f805a9adee37
# @by machine
katago-useLcbForSelection =
    .name = Ordenar por cota inferior
    .summary = Elegir la jugada por una cota inferior de confianza de su valor, no solo por visitas.
# @source ee40a82ad0d4
# @by machine
katago-lcbStdevs =
    .name = Anchura de la cota
    .summary = Cuántas desviaciones típicas por debajo de la media está la cota inferior.
# @source 8e272db94a13
# @by machine
katago-minVisitPropForLCB =
    .name = Visitas para que cuente la cota
    .summary = Parte de las visitas de la jugada más visitada que necesita una jugada antes de que cuente su cota inferior.
# @source a115ef445a96
# @by machine
katago-useNonBuggyLcb =
    .name = Cota inferior corregida
    .summary = Usar la forma corregida de ordenar por cota inferior.
# @source 12125b9f8f49
# @by machine
katago-chosenMoveSubtract =
    .name = Visitas restadas para elegir
    .summary = Visitas que se restan a cada jugada antes de elegir, lo que favorece a un líder claro.
# @source 7292a8656a13
# @by machine
katago-chosenMovePrune =
    .name = Visitas necesarias para ser elegida
    .summary = Las jugadas con menos visitas que estas quedan fuera de la elección.

## Options: Score and utility

# @source c0f2897e2107
# @by machine
katago-winLossUtilityFactor =
    .name = Peso de ganar
    .summary = Cuánto cuenta ganar o perder en el valor de una posición.
# @source 11beb98ebd3c
# @by machine
katago-staticScoreUtilityFactor =
    .name = Peso de la puntuación
    .summary = Cuánto cuenta la puntuación esperada, en una escala fija.
# @source 14aa56c4cbdf
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = Peso de la puntuación cerca del resultado
    .summary = Cuánto cuenta la puntuación en una escala centrada en el resultado esperado.
# @source 9228a9cd0e2a
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = Atracción hacia un resultado igualado
    .summary = Cuánto se atrae el centro de esa escala hacia una partida igualada.
# @source 54e5390812d7
# @by machine
katago-dynamicScoreCenterScale =
    .name = Anchura de la escala de puntuación
    .summary = Lo ancha que es la escala alrededor del resultado esperado.
# @source fb4fc5e684f0
# @by machine
katago-noResultUtilityForWhite =
    .name = Sin resultado para Blanco
    .summary = Lo buena que es para Blanco una partida sin resultado, de -1 a 1.
# @source a1716e27753c
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = Empate para Blanco
    .summary = Cuántas victorias vale un empate para Blanco, de 0 a 1.
# @source 3ac0415b28f2
# @by machine
katago-playoutDoublingAdvantage =
    .name = Ventaja de playouts
    .summary = Buscar como si un bando tuviera tantas duplicaciones de playouts sobre el otro, como en partidas con hándicap.
# @source 42c2a280472e
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = Bando con la ventaja
    .summary = El bando al que se da la ventaja de playouts.
    .default = el bando que juega

## Options: Passing

# @source de99509a30bf
# @by machine
katago-conservativePass =
    .name = Pase prudente
    .summary = Sopesar un pase sin suponer que la partida termina entonces de inmediato.
# @source b7110bf878b8
# @by machine
katago-fillDameBeforePass =
    .name = Llenar primero los puntos neutrales
    .summary = Preferir llenar los puntos neutrales a pasar.
# @source 3c27ae3c4fea
# @by machine
katago-enablePassingHacks =
    .name = Comprobaciones del pase
    .summary = Comprobaciones adicionales que evitan que la búsqueda pase, o siga jugando, en el momento equivocado.
# @source 8b2a99936c47
# @by machine
katago-enableMorePassingHacks =
    .name = Más comprobaciones del pase
    .summary = Otras comprobaciones del mismo tipo al final de la partida.
# @source 7020f12ced23
# @by machine
katago-rootEndingBonusPoints =
    .name = Bonificación por terminar limpiamente
    .summary = Puntos de bonificación para las jugadas de la raíz que llevan la partida a un final limpio.
# @source e62ed4831771
# @by machine
katago-rootPruneUselessMoves =
    .name = Podar jugadas inútiles de la raíz
    .summary = Omitir jugadas de la raíz que no pueden cambiar el resultado, como llenar los propios ojos.
# @source f60916f5ebf6
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = Zonas vivas sin jugar con suicidio
    .summary = Si se calculan las zonas vivas sin ninguna jugada cuando las reglas permiten el suicidio.
# @source 37b5d2f8647b
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = Sin territorio junto a atari
    .summary = Si los puntos junto a piedras en atari quedan fuera del territorio.

## Options: Symmetry

# @source 3567c1493206
# @by machine
katago-rootNumSymmetriesToSample =
    .name = Simetrías de la raíz
    .summary = En cuántas de las ocho simetrías del tablero se evalúa la posición buscada, con la media.
# @source 7e4cba436474
# @by machine
katago-rootSymmetryPruning =
    .name = Podar jugadas simétricas
    .summary = Buscar solo una de las jugadas que una posición simétrica hace iguales.
# @source 8c35b9039f6b
# @by machine
katago-nnRandomize =
    .name = Simetría aleatoria
    .summary = Evaluar cada posición en una simetría elegida al azar.
# @source db7e51857d8d
# @by machine
katago-nnRandSeed =
    .name = Semilla aleatoria
    .summary = La semilla de las elecciones al azar; la misma semilla hace las mismas elecciones.
    .default = una nueva en cada inicio
# @source f58cbccdcea9
# @by machine
katago-nnForcedSymmetry =
    .name = Simetría fija
    .summary = Evaluar cada posición en esta de las ocho simetrías.
    .default = ninguna

## Options: Tree search

# @source cf14c6c93d41
# @by machine
katago-useGraphSearch =
    .name = Búsqueda en grafo
    .summary = Compartir la búsqueda de una posición a la que llegan distintos órdenes de jugadas.
# @source c806b18b446a
# @by machine
katago-graphSearchRepBound =
    .name = Límite de repetición de la búsqueda en grafo
    .summary = Cuántas jugadas atrás se comprueban las repeticiones antes de tomar dos posiciones como una.
# @source 2fb92a5324b3
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = Fuga de actualización de la búsqueda en grafo
    .summary = Probabilidad de que los resultados nuevos de una posición compartida no se transmitan de inmediato.
# @source f04a785aa2d0
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = Partes de la tabla de nodos
    .summary = Divide la tabla de posiciones en 2^n partes, para que los hilos se esperen menos.
# @source 18de12f9540c
# @by machine
katago-useEvalCache =
    .name = Caché de evaluaciones
    .summary = Guardar los resultados de búsqueda de las posiciones para reutilizarlos en búsquedas posteriores.
# @source 3d997135bebc
# @by machine
katago-evalCacheMinVisits =
    .name = Visitas para entrar en caché
    .summary = Visitas que necesita una posición antes de que su resultado se guarde en esa caché.

## Options: Neural net and cache

# @source 486b800afb82
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = Tamaño de la caché de la red
    .summary = Guarda en memoria 2^n evaluaciones de la red para reutilizarlas.
    .default = fijado por Memoria en la pestaña Motor
# @source 1368eecd269b
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = Bloqueos de la caché de la red
    .summary = La caché está protegida por 2^n bloqueos; más hace que los hilos esperen menos.
# @source 7a4cb2435b56
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = Tablero más grande para la red
    .summary = El tablero más grande para el que se preparan los búferes de la red.
# @source bc5415ab376e
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = Tablero más ancho para la red
    .summary = El tablero más ancho para el que se preparan los búferes de la red.
# @source 4ba60beddb4a
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = Tablero más alto para la red
    .summary = El tablero más alto para el que se preparan los búferes de la red.
# @source 6c72532fb5e3
# @by machine
katago-requireMaxBoardSize =
    .name = Solo el tablero más grande
    .summary = Evaluar solo tableros del tamaño más grande, lo que es algo más rápido.
# @source 55f4f96e534b
# @by machine
katago-inputsUseNHWC =
    .name = Entradas con canales al final
    .summary = Disponer las entradas de la red con los canales al final.
    .default = elegido por la compilación
# @source 8b65185af91c
# @by machine
katago-useFP16 =
    .name = Media precisión
    .summary = Calcular la red en coma flotante de 16 bits donde el dispositivo lo permita.

## Options: GPU

# @source 57343e29961f
# @by machine
katago-nnMaxBatchSize =
    .name = Lote más grande
    .summary = El máximo de posiciones que la red evalúa en un lote.
# @source 8fc438ff081b
# @by machine
katago-numNNServerThreadsPerModel =
    .name = Hilos que alimentan la red
    .summary = Hilos que entregan posiciones a la red, normalmente uno por GPU.
# @source cd07b8d412b5
# @by machine
katago-deviceToUse =
    .name = Dispositivo
    .summary = El número de la GPU en la que funciona la red.
    .default = el primer dispositivo

## Options: CUDA

# @source 6ef1e1a2d9f6
# @by machine
katago-cudaDeviceToUse =
    .name = Dispositivo CUDA
    .summary = El número de la GPU NVIDIA en la que funciona la red.
    .default = el primer dispositivo
# @source 1f4843314b5e
# @by machine
katago-cudaUseFP16 =
    .name = Media precisión CUDA
    .summary = Calcular la red en coma flotante de 16 bits en la GPU NVIDIA.
# @source d2183e157cc1
# @by machine
katago-cudaUseNHWC =
    .name = CUDA con canales al final
    .summary = Disponer los datos de la red con los canales al final en la GPU NVIDIA.
# @source 37d7179933dc
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 como productos de matrices
    .summary = Calcular las convoluciones 1×1 de la red como productos de matrices.
# @source 7912097241c0
# @by machine
katago-cudaDisableGraphSDPA =
    .name = CUDA sin atención en grafo
    .summary = Desactivar el paso de atención basado en grafo de las redes transformer.
# @source 1d28c38e9e3c
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA atención en núcleos tensoriales
    .summary = Calcular la atención de las redes transformer en núcleos tensoriales.
# @source 6d01f443188e
# @by machine
katago-cudaShareModelWeights =
    .name = CUDA pesos compartidos
    .summary = Mantener una copia de los pesos de la red para todos los hilos de una GPU.
# @source 76a458342980
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDA residuo y norma fusionados
    .summary = Hacer la suma residual y la normalización en un solo paso.
# @source ace320895c60
# @by machine
katago-cudaCombineQKV =
    .name = CUDA entradas de atención combinadas
    .summary = Calcular las consultas, claves y valores de la atención en un solo producto de matrices.
# @source 27875878df11
# @by machine
katago-cudaUseFusedFFN =
    .name = CUDA feed-forward fusionado
    .summary = Calcular el bloque feed-forward de las redes transformer en un solo paso.

## Options: TensorRT

# @source 44780f455854
# @by machine
katago-trtDeviceToUse =
    .name = Dispositivo TensorRT
    .summary = El número de la GPU NVIDIA en la que TensorRT ejecuta la red.
    .default = el primer dispositivo
# @source 605a5e69815f
# @by machine
katago-trtUseFP16 =
    .name = Media precisión TensorRT
    .summary = Dejar que TensorRT calcule la red en coma flotante de 16 bits.
# @source ad8184bae359
# @by machine
katago-trtTransformerNHWC =
    .name = Transformer TensorRT con canales al final
    .summary = Disponer los datos de las redes transformer con los canales al final.
# @source afe581c0c25c
# @by machine
katago-trtDisableOnnx =
    .name = TensorRT sin ONNX
    .summary = Construir el motor TensorRT directamente, no a través de un grafo ONNX.
# @source bd2c5cec95d0
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = Carpeta de planes de depuración TensorRT
    .summary = Una carpeta donde se escribe el plan construido, para buscar fallos.
    .default = ninguna

## Options: OpenCL

# @source a5ad9eb78da2
# @by machine
katago-openclDeviceToUse =
    .name = Dispositivo OpenCL
    .summary = El número del dispositivo OpenCL en el que funciona la red.
    .default = el mejor dispositivo encontrado
# @source 49e53a74f55b
# @by machine
katago-openclUseFP16 =
    .name = Media precisión OpenCL
    .summary = Calcular la red en coma flotante de 16 bits en el dispositivo OpenCL.
# @source 058e4498fb1e
# @by machine
katago-openclTunerFile =
    .name = Archivo de ajuste OpenCL
    .summary = El archivo con los resultados del ajuste para este dispositivo.
    .default = encontrado o creado por KataGo
# @source 7d0ab1634faf
# @by machine
katago-openclReTunePerBoardSize =
    .name = Ajustar para cada tamaño de tablero
    .summary = Repetir el ajuste para cada tamaño de tablero.

## Options: Metal

# @source 76423645e115
# @by machine
katago-metalDeviceToUse =
    .name = Dispositivo Metal
    .summary = La GPU de Apple en la que funciona la red.
# @source a72c6a11c7f7
# @by machine
katago-metalUseFP16 =
    .name = Media precisión Metal
    .summary = Calcular la red en coma flotante de 16 bits en la GPU de Apple.

## Options: ROCm

# @source 67b7fbc7fa86
# @by machine
katago-rocmDeviceToUse =
    .name = Dispositivo ROCm
    .summary = El número de la GPU AMD en la que funciona la red.
    .default = el primer dispositivo
# @source 8910dab1a8b5
# @by machine
katago-rocmUseFP16 =
    .name = Media precisión ROCm
    .summary = Calcular la red en coma flotante de 16 bits en la GPU AMD.
# @source 9800df89fd6a
# @by machine
katago-rocmUseNHWC =
    .name = ROCm con canales al final
    .summary = Disponer los datos de la red con los canales al final en la GPU AMD.
# @source 8cc6458ebde0
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 como productos de matrices
    .summary = Calcular las convoluciones 1×1 de la red como productos de matrices.
# @source b875dc8fd220
# @by machine
katago-rocmDisableFusedAttention =
    .name = ROCm sin atención fusionada
    .summary = Desactivar el paso de atención fusionada de las redes transformer.
# @source 2c4442536e1e
# @by machine
katago-rocmShareModelWeights =
    .name = ROCm pesos compartidos
    .summary = Mantener una copia de los pesos de la red para todos los hilos de una GPU.
# @source a8a806544b47
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCm residuo y norma fusionados
    .summary = Hacer la suma residual y la normalización en un solo paso.

## Options: ONNX Runtime

# @source 1ea195155503
# @by machine
katago-onnxDeviceToUse =
    .name = Dispositivo ONNX
    .summary = El número del dispositivo en el que ONNX Runtime ejecuta la red.
    .default = el primer dispositivo
# @source 5d0c2f83eb21
# @by machine
katago-onnxUseFP16 =
    .name = Media precisión ONNX
    .summary = Dejar que ONNX Runtime calcule la red en coma flotante de 16 bits.
# @source 2b39b3315f3e
# @by machine
katago-onnxProvider =
    .name = Proveedor ONNX
    .summary = Cuál de los proveedores de ejecución de ONNX Runtime ejecuta la red.
    .default = la elección propia de la compilación
# @source e85940b5479d
# @by machine
katago-onnxOpenVINODeviceType =
    .name = Tipo de dispositivo OpenVINO
    .summary = El tipo de dispositivo en el que OpenVINO ejecuta la red, como GPU o CPU.
# @source 124f33efcc8a
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = Carpeta de caché de OpenVINO
    .summary = Una carpeta donde OpenVINO guarda las redes que ha compilado.
    .default = ninguna
# @source 28bfa685ad23
# @by machine
katago-onnxOpenVINOPrecision =
    .name = Precisión de OpenVINO
    .summary = La precisión con la que OpenVINO calcula la red.
    .default = la elección propia de OpenVINO
# @source 22294ab7ef2e
# @by machine
katago-onnxOpenVINONumStreams =
    .name = Flujos de OpenVINO
    .summary = Cuántos flujos ejecuta OpenVINO en paralelo.
    .default = la elección propia de OpenVINO
# @source 23315974dcba
# @by machine
katago-onnxPadBatch =
    .name = ONNX lotes completos
    .summary = Rellenar cada lote hasta el tamaño de lote completo.
# @source e602e24a164f
# @by machine
katago-onnxSkipScale8 =
    .name = ONNX sin el paso de escala 8
    .summary = Omitir el paso de escala por 8 de la red, para proveedores que lo manejan mal.
# @source dda54f254cd0
# @by machine
katago-onnxTransformerNHWC =
    .name = Transformer ONNX con canales al final
    .summary = Disponer los datos de las redes transformer con los canales al final.

## Options: CPU

# @source af0b5968ee55
# @by machine
katago-numEigenThreadsPerModel =
    .name = Hilos de CPU
    .summary = Hilos que calculan la red en el procesador.
    .default = uno por núcleo
# @source 3e741b785dc9
# @by machine
katago-eigenUseFP16 =
    .name = Media precisión en CPU
    .summary = Calcular la red en coma flotante de 16 bits en el procesador.

## Options: Human imitation

# @source 11bb7e832219
# @by machine
katago-humanSLProfile =
    .name = Perfil humano
    .summary = El tipo de jugador humano que se imita, como rank_5k o preaz_9d.
    .default = ninguno
# @source e330a7c028ed
# @by machine
katago-humanSLCpuctExploration =
    .name = Exploración de jugadas humanas
    .summary = Cuánto prueba la búsqueda las jugadas que jugaría una persona.
# @source 1cf0cc64b6ee
# @by machine
katago-humanSLCpuctPermanent =
    .name = Exploración duradera de jugadas humanas
    .summary = Exploración de jugadas humanas que no disminuye al crecer las visitas.
# @source 7833685806b9
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = Jugadas humanas en la raíz, sin peso
    .summary = Probabilidad de probar en la raíz una jugada humana sin que cuente su resultado.
# @source 37b2dd72d897
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = Jugadas humanas en la raíz, con peso
    .summary = Probabilidad de probar en la raíz una jugada humana contando su resultado.
# @source 3ad3c519e1c5
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = Jugadas humanas propias, sin peso
    .summary = Probabilidad de probar, más adentro de la búsqueda, una jugada humana del bando que juega sin que cuente su resultado.
# @source 43797aeac6fa
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = Jugadas humanas propias, con peso
    .summary = Probabilidad de probar, más adentro de la búsqueda, una jugada humana del bando que juega contando su resultado.
# @source b48ca2ab900d
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = Jugadas humanas del rival, sin peso
    .summary = Probabilidad de probar, más adentro de la búsqueda, una jugada humana del rival sin que cuente su resultado.
# @source 34c7e934a6ba
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = Jugadas humanas del rival, con peso
    .summary = Probabilidad de probar, más adentro de la búsqueda, una jugada humana del rival contando su resultado.

## Options: Logging

# @source 581bb1af4746
# @by machine
katago-logToStderr =
    .name = Registrar en el flujo de errores
    .summary = Escribir el registro también en el flujo de errores, que muestra la pestaña Registros.
# @source 33db9065bba6
# @by machine
katago-logTimeStamp =
    .name = Horas en el registro
    .summary = Empezar cada línea del registro con la hora.
# @source 043a1586fffc
# @by machine
katago-logConfigContents =
    .name = Registrar los ajustes
    .summary = Escribir los ajustes de KataGo en el registro al iniciarse.
# @source 1df99bc45673
# @by machine
katago-logAllRequests =
    .name = Registrar cada consulta
    .summary = Escribir en el registro cada consulta que recibe KataGo.
# @source bd23f57a92d3
# @by machine
katago-logAllResponses =
    .name = Registrar cada respuesta
    .summary = Escribir en el registro cada respuesta que envía KataGo.
# @source 13fba1506ae5
# @by machine
katago-logErrorsAndWarnings =
    .name = Registrar errores y avisos
    .summary = Escribir en el registro los errores y avisos de las consultas.
# @source 2c4854946ee2
# @by machine
katago-logSearchInfo =
    .name = Registrar detalles de la búsqueda
    .summary = Escribir en el registro los detalles de cada búsqueda.

## Options: Other

# @source 383819183564
# @by machine
katago-antiMirror =
    .name = Contra el juego en espejo
    .summary = Jugar para vencer a un rival que copia cada jugada al otro lado del centro del tablero.
# @source 509a1acc0485
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = Evitar formas repetidas
    .summary = Valor de evitar las formas listadas para evitarse; por debajo de 0 las busca.
# @source 631aa5c54e19
# @by machine
katago-forDeterministicTesting =
    .name = Repetible para pruebas
    .summary = Hacer que las búsquedas se repitan exactamente, para las pruebas propias de KataGo.
