### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

katago-must-be =
    { $expected ->
        [between] debe estar entre { $min } y { $max }
        [whole-number] debe ser un número entero
        [number] debe ser un número
        [bool] debe ser true o false
        [one-of] debe ser uno de { $choices }
       *[text] debe ser un texto
    }
katago-unavailable-wrong-build-unknown = Solo para la compilación { $build }; este motor es una compilación que esta versión no conoce.
katago-unavailable-gpu-build-unknown = Solo para una compilación de GPU; este motor es una compilación que esta versión no conoce.
settings-katago-reset-tooltip = Volver al valor predeterminado: { $default }
settings-katago-reset-tooltip-words = Volver al valor predeterminado:

## Options: Analysis

katago-numAnalysisThreads =
    .name = Posiciones buscadas a la vez
    .summary = Cuántas posiciones analiza KataGo en paralelo, cada una con sus propios hilos de búsqueda.
katago-numSearchThreadsPerAnalysisThread =
    .name = Hilos de búsqueda por posición
    .summary = Hilos que buscan en una posición; más es más rápido para esa posición, pero algo menos eficiente.
katago-numSearchThreads =
    .name = Hilos de búsqueda de una consulta
    .summary = Hilos que buscan en la posición de una consulta, en lugar del número por posición.
    .default = 32 en el análisis continuo; si no, Hilos de búsqueda por posición
katago-analysisPVLen =
    .name = Longitud de una línea
    .summary = El máximo de jugadas de la continuación esperada que se dan para cada jugada candidata.
katago-warnUnusedFields =
    .name = Avisar de campos desconocidos
    .summary = Responder con un aviso a una consulta con campos que KataGo no conoce.
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = Jugadas negras iniciales son hándicap
    .summary = Tomar una partida que empieza con varias jugadas negras seguidas como partida con hándicap.
katago-preventCleanupPhase =
    .name = Sin fase de limpieza
    .summary = Con cómputo por territorio, terminar la partida tras dos pases en lugar de seguir para quitar las piedras muertas.
katago-ignorePreRootHistory =
    .name = Ignorar las jugadas anteriores
    .summary = Juzgar la posición sin las jugadas que llevaron a ella, como si se hubiera colocado.
katago-ignoreAllHistory =
    .name = Ignorar todo el historial
    .summary = Omitir también las jugadas hechas dentro de la búsqueda, de modo que la red solo vea posiciones desnudas.

## Options: Search limits

katago-maxVisits =
    .name = Visitas por posición
    .summary = El máximo de visitas que hace una búsqueda antes de detenerse.
    .default = Cambia Visitas rápidas y Visitas máximas en Ajustes › Análisis › Presupuesto de búsqueda
katago-maxPlayouts =
    .name = Playouts por posición
    .summary = El máximo de playouts nuevos que añade una búsqueda antes de detenerse, sin contar lo que reutiliza.
    .default = sin límite
katago-searchFactorAfterOnePass =
    .name = Búsqueda tras un pase
    .summary = Parte de la búsqueda habitual que se dedica cuando la última jugada fue un pase.
katago-searchFactorAfterTwoPass =
    .name = Búsqueda tras dos pases
    .summary = Parte de la búsqueda habitual que se dedica cuando las dos últimas jugadas fueron pases.
katago-futileVisitsThreshold =
    .name = Detener visitas inútiles
    .summary = Dejar de visitar jugadas que ya no pueden alcanzar a la mejor, como parte del límite de visitas.
    .default = desactivado

## Options: Search threads

katago-minPlayoutsPerThread =
    .name = Playouts por hilo
    .summary = Mínimo de playouts que debe tener cada hilo; una búsqueda pequeña usa menos hilos.
katago-numVirtualLossesPerThread =
    .name = Pérdidas virtuales por hilo
    .summary = Con qué fuerza un hilo aleja a los demás de la jugada que está buscando.

## Options: Exploration

katago-cpuctExploration =
    .name = Exploración
    .summary = Cuánto prueba la búsqueda jugadas con pocas visitas en lugar de las que parecen mejores.
katago-cpuctExplorationLog =
    .name = Crecimiento de la exploración
    .summary = Cuánto crece la exploración, de forma logarítmica, a medida que una posición reúne visitas.
katago-cpuctExplorationBase =
    .name = Base del crecimiento de la exploración
    .summary = El número de visitas a partir del cual se nota el crecimiento de la exploración.
katago-cpuctUtilityStdevPrior =
    .name = Dispersión supuesta de los valores
    .summary = La dispersión del valor de una jugada que se supone antes de que sus visitas la muestren; escala la exploración.
katago-cpuctUtilityStdevPriorWeight =
    .name = Peso de la dispersión supuesta
    .summary = A cuántas visitas equivale el peso de la dispersión supuesta.
katago-cpuctUtilityStdevScale =
    .name = Escala por la dispersión
    .summary = Cuánto escala la exploración de una jugada la dispersión vista en sus valores.
katago-fpuReductionMax =
    .name = Penalización de jugadas sin visitar
    .summary = Cuánto peor que su padre se supone una jugada aún no visitada.
katago-fpuLossProp =
    .name = Parte de derrota de jugadas sin visitar
    .summary = Cuánto se inclina hacia una derrota la primera estimación de una jugada aún no visitada.
katago-fpuParentWeightByVisitedPolicy =
    .name = Peso del padre según la política visitada
    .summary = Mezclar el valor del padre en las jugadas sin visitar según cuánta política se ha visitado ya.
katago-fpuParentWeightByVisitedPolicyPow =
    .name = Potencia de la política visitada
    .summary = El exponente de esa mezcla según la política visitada.
katago-fpuParentWeight =
    .name = Peso del valor del padre
    .summary = Cuánto cuenta el valor de red del propio padre en la primera estimación de una jugada sin visitar.
katago-policyOptimism =
    .name = Optimismo de la política
    .summary = Cuánto da forma la política optimista de la red a las probabilidades de jugada bajo la raíz.
katago-valueWeightExponent =
    .name = Exponente del peso de los valores
    .summary = Cuánto más pesan los valores más seguros de las jugadas hijas al promediarlos.
katago-useNoisePruning =
    .name = Poda del ruido
    .summary = Quitar las visitas que una jugada reunió por ruido en las evaluaciones y no por mérito.
katago-noisePruneUtilityScale =
    .name = Escala de la poda del ruido
    .summary = La diferencia de valor por debajo de la cual las visitas cuentan como ruido.
katago-noisePruningCap =
    .name = Tope de la poda del ruido
    .summary = El máximo de peso que la poda del ruido puede quitar a una jugada.
    .default = sin límite
katago-useUncertainty =
    .name = Usar la incertidumbre
    .summary = Ponderar cada evaluación según lo segura que la red dice estar.
katago-uncertaintyCoeff =
    .name = Factor de incertidumbre
    .summary = Cuánto reduce la incertidumbre de la red el peso de una evaluación.
katago-uncertaintyExponent =
    .name = Exponente de incertidumbre
    .summary = La potencia a la que se eleva la incertidumbre de la red en esa ponderación.
katago-uncertaintyMaxWeight =
    .name = Peso máximo de un valor seguro
    .summary = El máximo de peso que puede tener una evaluación muy segura.
katago-nnPolicyTemperature =
    .name = Temperatura de la política
    .summary = Por encima de 1 aplana las probabilidades de jugada de la red en todo el árbol; por debajo de 1 las agudiza.
katago-subtreeValueBiasFactor =
    .name = Corrección local del sesgo
    .summary = Cuánto se corrige el sesgo de la red con lo que la búsqueda halló en la misma forma local.
katago-subtreeValueBiasFreeProp =
    .name = Parte transmitida de la corrección
    .summary = Cuánto de la corrección de una forma llega a las nuevas evaluaciones de esa forma.
katago-subtreeValueBiasWeightExponent =
    .name = Exponente del peso de la corrección
    .summary = Cómo crece el peso de la corrección de una forma con sus visitas.

## Options: Root and noise

katago-rootNoiseEnabled =
    .name = Ruido en la raíz
    .summary = Mezclar ruido aleatorio en las probabilidades de jugada de la posición buscada, como en el entrenamiento por autojuego.
katago-rootDirichletNoiseTotalConcentration =
    .name = Concentración del ruido
    .summary = Con qué uniformidad se reparte el ruido de la raíz entre las jugadas legales.
katago-rootDirichletNoiseWeight =
    .name = Peso del ruido
    .summary = Parte de las probabilidades de jugada de la raíz que se sustituye por ruido.
katago-rootPolicyTemperature =
    .name = Temperatura de la política en la raíz
    .summary = Aplana o agudiza las probabilidades de jugada de la red solo en la posición buscada.
katago-rootPolicyTemperatureEarly =
    .name = Temperatura temprana de la política en la raíz
    .summary = La temperatura de la política en la raíz al principio de la partida, que se acerca poco a poco a la habitual.
    .default = igual que Temperatura de la política en la raíz
katago-rootFpuReductionMax =
    .name = Penalización de jugadas sin visitar en la raíz
    .summary = La penalización de jugadas sin visitar en la posición buscada.
katago-rootFpuLossProp =
    .name = Parte de derrota de jugadas sin visitar en la raíz
    .summary = La parte de derrota de jugadas sin visitar en la posición buscada.
    .default = igual que Parte de derrota de jugadas sin visitar
katago-rootDesiredPerChildVisitsCoeff =
    .name = Visitas por jugada de la raíz
    .summary = Da a cada jugada de la posición buscada una parte de visitas según su probabilidad, que crece con la búsqueda.
katago-rootPolicyOptimism =
    .name = Optimismo de la política en la raíz
    .summary = Cuánto da forma la política optimista de la red a las probabilidades de jugada de la posición buscada.

## Options: Move ranking

katago-useLcbForSelection =
    .name = Ordenar por cota inferior
    .summary = Elegir la jugada por una cota inferior de confianza de su valor, no solo por visitas.
katago-lcbStdevs =
    .name = Anchura de la cota
    .summary = Cuántas desviaciones típicas por debajo de la media está la cota inferior.
katago-minVisitPropForLCB =
    .name = Visitas para que cuente la cota
    .summary = Parte de las visitas de la jugada más visitada que necesita una jugada antes de que cuente su cota inferior.
katago-useNonBuggyLcb =
    .name = Cota inferior corregida
    .summary = Usar la forma corregida de ordenar por cota inferior.
katago-chosenMoveSubtract =
    .name = Visitas restadas para elegir
    .summary = Visitas que se restan a cada jugada antes de elegir, lo que favorece a un líder claro.
katago-chosenMovePrune =
    .name = Visitas necesarias para ser elegida
    .summary = Las jugadas con menos visitas que estas quedan fuera de la elección.

## Options: Score and utility

katago-winLossUtilityFactor =
    .name = Peso de ganar
    .summary = Cuánto cuenta ganar o perder en el valor de una posición.
katago-staticScoreUtilityFactor =
    .name = Peso de la puntuación
    .summary = Cuánto cuenta la puntuación esperada, en una escala fija.
katago-dynamicScoreUtilityFactor =
    .name = Peso de la puntuación cerca del resultado
    .summary = Cuánto cuenta la puntuación en una escala centrada en el resultado esperado.
katago-dynamicScoreCenterZeroWeight =
    .name = Atracción hacia un resultado igualado
    .summary = Cuánto se atrae el centro de esa escala hacia una partida igualada.
katago-dynamicScoreCenterScale =
    .name = Anchura de la escala de puntuación
    .summary = Lo ancha que es la escala alrededor del resultado esperado.
katago-noResultUtilityForWhite =
    .name = Sin resultado para Blanco
    .summary = Lo buena que es para Blanco una partida sin resultado, de -1 a 1.
katago-drawEquivalentWinsForWhite =
    .name = Empate para Blanco
    .summary = Cuántas victorias vale un empate para Blanco, de 0 a 1.
katago-playoutDoublingAdvantage =
    .name = Ventaja de playouts
    .summary = Buscar como si un bando tuviera tantas duplicaciones de playouts sobre el otro, como en partidas con hándicap.
katago-playoutDoublingAdvantagePla =
    .name = Bando con la ventaja
    .summary = El bando al que se da la ventaja de playouts.
    .default = el bando que juega

## Options: Passing

katago-conservativePass =
    .name = Pase prudente
    .summary = Sopesar un pase sin suponer que la partida termina entonces de inmediato.
katago-fillDameBeforePass =
    .name = Llenar primero los puntos neutrales
    .summary = Preferir llenar los puntos neutrales a pasar.
katago-enablePassingHacks =
    .name = Comprobaciones del pase
    .summary = Comprobaciones adicionales que evitan que la búsqueda pase, o siga jugando, en el momento equivocado.
katago-enableMorePassingHacks =
    .name = Más comprobaciones del pase
    .summary = Otras comprobaciones del mismo tipo al final de la partida.
katago-rootEndingBonusPoints =
    .name = Bonificación por terminar limpiamente
    .summary = Puntos de bonificación para las jugadas de la raíz que llevan la partida a un final limpio.
katago-rootPruneUselessMoves =
    .name = Podar jugadas inútiles de la raíz
    .summary = Omitir jugadas de la raíz que no pueden cambiar el resultado, como llenar los propios ojos.
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = Zonas vivas sin jugar con suicidio
    .summary = Si se calculan las zonas vivas sin ninguna jugada cuando las reglas permiten el suicidio.
katago-excludeTerritoryAdjacentToAtari =
    .name = Sin territorio junto a atari
    .summary = Si los puntos junto a piedras en atari quedan fuera del territorio.

## Options: Symmetry

katago-rootNumSymmetriesToSample =
    .name = Simetrías de la raíz
    .summary = En cuántas de las ocho simetrías del tablero se evalúa la posición buscada, con la media.
katago-rootSymmetryPruning =
    .name = Podar jugadas simétricas
    .summary = Buscar solo una de las jugadas que una posición simétrica hace iguales.
katago-nnRandomize =
    .name = Simetría aleatoria
    .summary = Evaluar cada posición en una simetría elegida al azar.
katago-nnRandSeed =
    .name = Semilla aleatoria
    .summary = La semilla de las elecciones al azar; la misma semilla hace las mismas elecciones.
    .default = una nueva en cada inicio
katago-nnForcedSymmetry =
    .name = Simetría fija
    .summary = Evaluar cada posición en esta de las ocho simetrías.
    .default = ninguna

## Options: Tree search

katago-useGraphSearch =
    .name = Búsqueda en grafo
    .summary = Compartir la búsqueda de una posición a la que llegan distintos órdenes de jugadas.
katago-graphSearchRepBound =
    .name = Límite de repetición de la búsqueda en grafo
    .summary = Cuántas jugadas atrás se comprueban las repeticiones antes de tomar dos posiciones como una.
katago-graphSearchCatchUpLeakProb =
    .name = Fuga de actualización de la búsqueda en grafo
    .summary = Probabilidad de que los resultados nuevos de una posición compartida no se transmitan de inmediato.
katago-nodeTableShardsPowerOfTwo =
    .name = Partes de la tabla de nodos
    .summary = Divide la tabla de posiciones en 2^n partes, para que los hilos se esperen menos.
katago-useEvalCache =
    .name = Caché de evaluaciones
    .summary = Guardar los resultados de búsqueda de las posiciones para reutilizarlos en búsquedas posteriores.
katago-evalCacheMinVisits =
    .name = Visitas para entrar en caché
    .summary = Visitas que necesita una posición antes de que su resultado se guarde en esa caché.

## Options: Neural net and cache

katago-nnCacheSizePowerOfTwo =
    .name = Tamaño de la caché de la red
    .summary = Guarda en memoria 2^n evaluaciones de la red para reutilizarlas.
    .default = fijado por Memoria en la pestaña Motor
katago-nnMutexPoolSizePowerOfTwo =
    .name = Bloqueos de la caché de la red
    .summary = La caché está protegida por 2^n bloqueos; más hace que los hilos esperen menos.
katago-maxBoardSizeForNNBuffer =
    .name = Tablero más grande para la red
    .summary = El tablero más grande para el que se preparan los búferes de la red.
katago-maxBoardXSizeForNNBuffer =
    .name = Tablero más ancho para la red
    .summary = El tablero más ancho para el que se preparan los búferes de la red.
katago-maxBoardYSizeForNNBuffer =
    .name = Tablero más alto para la red
    .summary = El tablero más alto para el que se preparan los búferes de la red.
katago-requireMaxBoardSize =
    .name = Solo el tablero más grande
    .summary = Evaluar solo tableros del tamaño más grande, lo que es algo más rápido.
katago-inputsUseNHWC =
    .name = Entradas con canales al final
    .summary = Disponer las entradas de la red con los canales al final.
    .default = elegido por la compilación
katago-useFP16 =
    .name = Media precisión
    .summary = Calcular la red en coma flotante de 16 bits donde el dispositivo lo permita.

## Options: GPU

katago-nnMaxBatchSize =
    .name = Lote más grande
    .summary = El máximo de posiciones que la red evalúa en un lote.
katago-numNNServerThreadsPerModel =
    .name = Hilos que alimentan la red
    .summary = Hilos que entregan posiciones a la red, normalmente uno por GPU.
katago-deviceToUse =
    .name = Dispositivo
    .summary = El número de la GPU en la que funciona la red.
    .default = el primer dispositivo

## Options: CUDA

katago-cudaDeviceToUse =
    .name = Dispositivo CUDA
    .summary = El número de la GPU NVIDIA en la que funciona la red.
    .default = el primer dispositivo
katago-cudaUseFP16 =
    .name = Media precisión CUDA
    .summary = Calcular la red en coma flotante de 16 bits en la GPU NVIDIA.
katago-cudaUseNHWC =
    .name = CUDA con canales al final
    .summary = Disponer los datos de la red con los canales al final en la GPU NVIDIA.
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 como productos de matrices
    .summary = Calcular las convoluciones 1×1 de la red como productos de matrices.
katago-cudaDisableGraphSDPA =
    .name = CUDA sin atención en grafo
    .summary = Desactivar el paso de atención basado en grafo de las redes transformer.
katago-cudaUseMmaAttention =
    .name = CUDA atención en núcleos tensoriales
    .summary = Calcular la atención de las redes transformer en núcleos tensoriales.
katago-cudaShareModelWeights =
    .name = CUDA pesos compartidos
    .summary = Mantener una copia de los pesos de la red para todos los hilos de una GPU.
katago-cudaFuseResidualNorm =
    .name = CUDA residuo y norma fusionados
    .summary = Hacer la suma residual y la normalización en un solo paso.
katago-cudaCombineQKV =
    .name = CUDA entradas de atención combinadas
    .summary = Calcular las consultas, claves y valores de la atención en un solo producto de matrices.
katago-cudaUseFusedFFN =
    .name = CUDA feed-forward fusionado
    .summary = Calcular el bloque feed-forward de las redes transformer en un solo paso.

## Options: TensorRT

katago-trtDeviceToUse =
    .name = Dispositivo TensorRT
    .summary = El número de la GPU NVIDIA en la que TensorRT ejecuta la red.
    .default = el primer dispositivo
katago-trtUseFP16 =
    .name = Media precisión TensorRT
    .summary = Dejar que TensorRT calcule la red en coma flotante de 16 bits.
katago-trtTransformerNHWC =
    .name = Transformer TensorRT con canales al final
    .summary = Disponer los datos de las redes transformer con los canales al final.
katago-trtDisableOnnx =
    .name = TensorRT sin ONNX
    .summary = Construir el motor TensorRT directamente, no a través de un grafo ONNX.
katago-trtDumpDebugPlanToDir =
    .name = Carpeta de planes de depuración TensorRT
    .summary = Una carpeta donde se escribe el plan construido, para buscar fallos.
    .default = ninguna

## Options: OpenCL

katago-openclDeviceToUse =
    .name = Dispositivo OpenCL
    .summary = El número del dispositivo OpenCL en el que funciona la red.
    .default = el mejor dispositivo encontrado
katago-openclUseFP16 =
    .name = Media precisión OpenCL
    .summary = Calcular la red en coma flotante de 16 bits en el dispositivo OpenCL.
katago-openclTunerFile =
    .name = Archivo de ajuste OpenCL
    .summary = El archivo con los resultados del ajuste para este dispositivo.
    .default = encontrado o creado por KataGo
katago-openclReTunePerBoardSize =
    .name = Ajustar para cada tamaño de tablero
    .summary = Repetir el ajuste para cada tamaño de tablero.

## Options: Metal

katago-metalDeviceToUse =
    .name = Dispositivo Metal
    .summary = La GPU de Apple en la que funciona la red.
katago-metalUseFP16 =
    .name = Media precisión Metal
    .summary = Calcular la red en coma flotante de 16 bits en la GPU de Apple.

## Options: ROCm

katago-rocmDeviceToUse =
    .name = Dispositivo ROCm
    .summary = El número de la GPU AMD en la que funciona la red.
    .default = el primer dispositivo
katago-rocmUseFP16 =
    .name = Media precisión ROCm
    .summary = Calcular la red en coma flotante de 16 bits en la GPU AMD.
katago-rocmUseNHWC =
    .name = ROCm con canales al final
    .summary = Disponer los datos de la red con los canales al final en la GPU AMD.
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 como productos de matrices
    .summary = Calcular las convoluciones 1×1 de la red como productos de matrices.
katago-rocmDisableFusedAttention =
    .name = ROCm sin atención fusionada
    .summary = Desactivar el paso de atención fusionada de las redes transformer.
katago-rocmShareModelWeights =
    .name = ROCm pesos compartidos
    .summary = Mantener una copia de los pesos de la red para todos los hilos de una GPU.
katago-rocmFuseResidualNorm =
    .name = ROCm residuo y norma fusionados
    .summary = Hacer la suma residual y la normalización en un solo paso.

## Options: ONNX Runtime

katago-onnxDeviceToUse =
    .name = Dispositivo ONNX
    .summary = El número del dispositivo en el que ONNX Runtime ejecuta la red.
    .default = el primer dispositivo
katago-onnxUseFP16 =
    .name = Media precisión ONNX
    .summary = Dejar que ONNX Runtime calcule la red en coma flotante de 16 bits.
katago-onnxProvider =
    .name = Proveedor ONNX
    .summary = Cuál de los proveedores de ejecución de ONNX Runtime ejecuta la red.
    .default = la elección propia de la compilación
katago-onnxOpenVINODeviceType =
    .name = Tipo de dispositivo OpenVINO
    .summary = El tipo de dispositivo en el que OpenVINO ejecuta la red, como GPU o CPU.
katago-onnxOpenVINOCacheDir =
    .name = Carpeta de caché de OpenVINO
    .summary = Una carpeta donde OpenVINO guarda las redes que ha compilado.
    .default = ninguna
katago-onnxOpenVINOPrecision =
    .name = Precisión de OpenVINO
    .summary = La precisión con la que OpenVINO calcula la red.
    .default = la elección propia de OpenVINO
katago-onnxOpenVINONumStreams =
    .name = Flujos de OpenVINO
    .summary = Cuántos flujos ejecuta OpenVINO en paralelo.
    .default = la elección propia de OpenVINO
katago-onnxPadBatch =
    .name = ONNX lotes completos
    .summary = Rellenar cada lote hasta el tamaño de lote completo.
katago-onnxSkipScale8 =
    .name = ONNX sin el paso de escala 8
    .summary = Omitir el paso de escala por 8 de la red, para proveedores que lo manejan mal.
katago-onnxTransformerNHWC =
    .name = Transformer ONNX con canales al final
    .summary = Disponer los datos de las redes transformer con los canales al final.

## Options: CPU

katago-numEigenThreadsPerModel =
    .name = Hilos de CPU
    .summary = Hilos que calculan la red en el procesador.
    .default = uno por núcleo
katago-eigenUseFP16 =
    .name = Media precisión en CPU
    .summary = Calcular la red en coma flotante de 16 bits en el procesador.

## Options: Human imitation

katago-humanSLProfile =
    .name = Perfil humano
    .summary = El tipo de jugador humano que se imita, como rank_5k o preaz_9d.
    .default = ninguno
katago-humanSLCpuctExploration =
    .name = Exploración de jugadas humanas
    .summary = Cuánto prueba la búsqueda las jugadas que jugaría una persona.
katago-humanSLCpuctPermanent =
    .name = Exploración duradera de jugadas humanas
    .summary = Exploración de jugadas humanas que no disminuye al crecer las visitas.
katago-humanSLRootExploreProbWeightless =
    .name = Jugadas humanas en la raíz, sin peso
    .summary = Probabilidad de probar en la raíz una jugada humana sin que cuente su resultado.
katago-humanSLRootExploreProbWeightful =
    .name = Jugadas humanas en la raíz, con peso
    .summary = Probabilidad de probar en la raíz una jugada humana contando su resultado.
katago-humanSLPlaExploreProbWeightless =
    .name = Jugadas humanas propias, sin peso
    .summary = Probabilidad de probar, más adentro de la búsqueda, una jugada humana del bando que juega sin que cuente su resultado.
katago-humanSLPlaExploreProbWeightful =
    .name = Jugadas humanas propias, con peso
    .summary = Probabilidad de probar, más adentro de la búsqueda, una jugada humana del bando que juega contando su resultado.
katago-humanSLOppExploreProbWeightless =
    .name = Jugadas humanas del rival, sin peso
    .summary = Probabilidad de probar, más adentro de la búsqueda, una jugada humana del rival sin que cuente su resultado.
katago-humanSLOppExploreProbWeightful =
    .name = Jugadas humanas del rival, con peso
    .summary = Probabilidad de probar, más adentro de la búsqueda, una jugada humana del rival contando su resultado.

## Options: Logging

katago-logToStderr =
    .name = Registrar en el flujo de errores
    .summary = Escribir el registro también en el flujo de errores, que muestra la pestaña Registros.
katago-logTimeStamp =
    .name = Horas en el registro
    .summary = Empezar cada línea del registro con la hora.
katago-logConfigContents =
    .name = Registrar los ajustes
    .summary = Escribir los ajustes de KataGo en el registro al iniciarse.
katago-logAllRequests =
    .name = Registrar cada consulta
    .summary = Escribir en el registro cada consulta que recibe KataGo.
katago-logAllResponses =
    .name = Registrar cada respuesta
    .summary = Escribir en el registro cada respuesta que envía KataGo.
katago-logErrorsAndWarnings =
    .name = Registrar errores y avisos
    .summary = Escribir en el registro los errores y avisos de las consultas.
katago-logSearchInfo =
    .name = Registrar detalles de la búsqueda
    .summary = Escribir en el registro los detalles de cada búsqueda.

## Options: Other

katago-antiMirror =
    .name = Contra el juego en espejo
    .summary = Jugar para vencer a un rival que copia cada jugada al otro lado del centro del tablero.
katago-avoidRepeatedPatternUtility =
    .name = Evitar formas repetidas
    .summary = Valor de evitar las formas listadas para evitarse; por debajo de 0 las busca.
katago-forDeterministicTesting =
    .name = Repetible para pruebas
    .summary = Hacer que las búsquedas se repitan exactamente, para las pruebas propias de KataGo.
