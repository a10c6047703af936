### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

katago-must-be =
    { $expected ->
        [between] muss zwischen { $min } und { $max } liegen
        [whole-number] muss eine ganze Zahl sein
        [number] muss eine Zahl sein
        [bool] muss true oder false sein
        [one-of] muss eines von { $choices } sein
       *[text] muss ein Text sein
    }
katago-unavailable-wrong-build-unknown = Nur für den { $build }-Build; diese Engine ist ein Build, den diese Version nicht kennt.
katago-unavailable-gpu-build-unknown = Nur für einen GPU-Build; diese Engine ist ein Build, den diese Version nicht kennt.
settings-katago-reset-tooltip = Zurück zum Standard: { $default }
settings-katago-reset-tooltip-words = Zurück zum Standard:

## Options: Analysis

katago-numAnalysisThreads =
    .name = Gleichzeitig durchsuchte Stellungen
    .summary = Wie viele Stellungen KataGo nebeneinander analysiert, jede mit eigenen Such-Threads.
katago-numSearchThreadsPerAnalysisThread =
    .name = Such-Threads je Stellung
    .summary = Threads, die eine Stellung durchsuchen; mehr ist für diese Stellung schneller, aber etwas weniger effizient.
katago-numSearchThreads =
    .name = Such-Threads einer Anfrage
    .summary = Threads, die die Stellung einer Anfrage durchsuchen, anstelle der Anzahl je Stellung.
    .default = 32 in der Daueranalyse, sonst Such-Threads je Stellung
katago-analysisPVLen =
    .name = Länge einer Variante
    .summary = Die meisten Züge der erwarteten Fortsetzung, die zu jedem Kandidatenzug angegeben werden.
katago-warnUnusedFields =
    .name = Vor unbekannten Anfragefeldern warnen
    .summary = Eine Anfrage mit Feldern, die KataGo nicht kennt, mit einer Warnung beantworten.
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = Schwarze Eröffnungszüge sind Vorgabe
    .summary = Eine Partie, die mit mehreren schwarzen Zügen hintereinander beginnt, als Vorgabepartie behandeln.
katago-preventCleanupPhase =
    .name = Keine Aufräumphase
    .summary = Bei Gebietszählung die Partie nach zwei Passzügen beenden, statt weiterzuspielen, um tote Steine zu entfernen.
katago-ignorePreRootHistory =
    .name = Frühere Züge ignorieren
    .summary = Die Stellung ohne die Züge beurteilen, die zu ihr führten, als wäre sie aufgestellt.
katago-ignoreAllHistory =
    .name = Gesamten Verlauf ignorieren
    .summary = Auch die Züge innerhalb der Suche weglassen, sodass das Netz nur nackte Stellungen sieht.

## Options: Search limits

katago-maxVisits =
    .name = Besuche je Stellung
    .summary = Die meisten Besuche, die eine Suche macht, bevor sie endet.
    .default = Ändere Schnelle Besuche und Max. Besuche unter Einstellungen › Analyse › Suchbudget
katago-maxPlayouts =
    .name = Playouts je Stellung
    .summary = Die meisten neuen Playouts, die eine Suche hinzufügt, bevor sie endet, ohne Wiederverwendetes.
    .default = keine Grenze
katago-searchFactorAfterOnePass =
    .name = Suche nach einem Passzug
    .summary = Anteil der üblichen Suche, wenn der letzte Zug ein Passzug war.
katago-searchFactorAfterTwoPass =
    .name = Suche nach zwei Passzügen
    .summary = Anteil der üblichen Suche, wenn die letzten zwei Züge Passzüge waren.
katago-futileVisitsThreshold =
    .name = Aussichtslose Besuche beenden
    .summary = Züge nicht mehr besuchen, die den besten nicht mehr einholen können, als Anteil der Besuchsgrenze.
    .default = aus

## Options: Search threads

katago-minPlayoutsPerThread =
    .name = Playouts je Thread
    .summary = Wenigste Playouts, die jeder Thread haben soll; eine kleine Suche nutzt weniger Threads.
katago-numVirtualLossesPerThread =
    .name = Virtuelle Verluste je Thread
    .summary = Wie stark ein Thread die anderen von dem Zug fernhält, den er gerade durchsucht.

## Options: Exploration

katago-cpuctExploration =
    .name = Erkundung
    .summary = Wie sehr die Suche wenig besuchte Züge statt der am besten aussehenden probiert.
katago-cpuctExplorationLog =
    .name = Wachstum der Erkundung
    .summary = Wie sehr die Erkundung logarithmisch wächst, wenn eine Stellung Besuche sammelt.
katago-cpuctExplorationBase =
    .name = Basis des Erkundungswachstums
    .summary = Die Zahl der Besuche, ab der das Wachstum der Erkundung spürbar wird.
katago-cpuctUtilityStdevPrior =
    .name = Angenommene Streuung der Werte
    .summary = Die Streuung des Werts eines Zugs, die angenommen wird, bevor seine Besuche sie zeigen; sie skaliert die Erkundung.
katago-cpuctUtilityStdevPriorWeight =
    .name = Gewicht der angenommenen Streuung
    .summary = Wie vielen Besuchen das Gewicht der angenommenen Streuung entspricht.
katago-cpuctUtilityStdevScale =
    .name = Skalierung durch die Streuung
    .summary = Wie sehr die in den Werten eines Zugs gesehene Streuung seine Erkundung skaliert.
katago-fpuReductionMax =
    .name = Abzug unbesuchter Züge
    .summary = Wie viel schlechter als sein Elternknoten ein noch nicht besuchter Zug angenommen wird.
katago-fpuLossProp =
    .name = Verlustanteil unbesuchter Züge
    .summary = Wie weit die erste Schätzung eines noch nicht besuchten Zugs zu einem Verlust neigt.
katago-fpuParentWeightByVisitedPolicy =
    .name = Elterngewicht nach besuchter Policy
    .summary = Den Wert des Elternknotens nach dem besuchten Anteil der Policy in unbesuchte Züge mischen.
katago-fpuParentWeightByVisitedPolicyPow =
    .name = Potenz der besuchten Policy
    .summary = Der Exponent dieser Mischung nach besuchter Policy.
katago-fpuParentWeight =
    .name = Gewicht des Elternwerts
    .summary = Wie sehr der eigene Netzwert des Elternknotens in die erste Schätzung eines unbesuchten Zugs eingeht.
katago-policyOptimism =
    .name = Policy-Optimismus
    .summary = Wie sehr die optimistische Policy des Netzes die Zugwahrscheinlichkeiten unterhalb der Wurzel prägt.
katago-valueWeightExponent =
    .name = Exponent der Wertgewichtung
    .summary = Wie viel mehr die sichereren Werte der Folgezüge beim Mitteln wiegen.
katago-useNoisePruning =
    .name = Rauschbereinigung
    .summary = Besuche abziehen, die ein Zug durch Rauschen in den Bewertungen statt durch Güte gesammelt hat.
katago-noisePruneUtilityScale =
    .name = Maßstab der Rauschbereinigung
    .summary = Der Wertunterschied, unterhalb dessen Besuche als Rauschen gelten.
katago-noisePruningCap =
    .name = Obergrenze der Rauschbereinigung
    .summary = Das meiste Gewicht, das die Rauschbereinigung einem Zug nehmen darf.
    .default = keine Grenze
katago-useUncertainty =
    .name = Unsicherheit nutzen
    .summary = Jede Bewertung danach gewichten, wie sicher sich das Netz nach eigener Angabe ist.
katago-uncertaintyCoeff =
    .name = Unsicherheitsfaktor
    .summary = Wie sehr die Unsicherheit des Netzes das Gewicht einer Bewertung senkt.
katago-uncertaintyExponent =
    .name = Unsicherheitsexponent
    .summary = Die Potenz, mit der die Unsicherheit des Netzes in diese Gewichtung eingeht.
katago-uncertaintyMaxWeight =
    .name = Größtes Gewicht eines sicheren Werts
    .summary = Das meiste Gewicht, das eine sehr sichere Bewertung tragen darf.
katago-nnPolicyTemperature =
    .name = Policy-Temperatur
    .summary = Über 1 glättet sie die Zugwahrscheinlichkeiten des Netzes im ganzen Baum, unter 1 schärft sie sie.
katago-subtreeValueBiasFactor =
    .name = Lokale Verzerrungskorrektur
    .summary = Wie sehr die Verzerrung des Netzes durch das korrigiert wird, was die Suche in derselben lokalen Form fand.
katago-subtreeValueBiasFreeProp =
    .name = Weitergegebener Anteil der Korrektur
    .summary = Wie viel der Korrektur einer Form neue Bewertungen dieser Form erreicht.
katago-subtreeValueBiasWeightExponent =
    .name = Gewichtsexponent der Korrektur
    .summary = Wie das Gewicht der Korrektur einer Form mit ihren Besuchen wächst.

## Options: Root and noise

katago-rootNoiseEnabled =
    .name = Rauschen an der Wurzel
    .summary = Zufälliges Rauschen in die Zugwahrscheinlichkeiten der durchsuchten Stellung mischen, wie beim Selbstspiel-Training.
katago-rootDirichletNoiseTotalConcentration =
    .name = Konzentration des Rauschens
    .summary = Wie gleichmäßig das Rauschen an der Wurzel über die legalen Züge verteilt wird.
katago-rootDirichletNoiseWeight =
    .name = Gewicht des Rauschens
    .summary = Anteil der Zugwahrscheinlichkeiten an der Wurzel, der durch Rauschen ersetzt wird.
katago-rootPolicyTemperature =
    .name = Policy-Temperatur der Wurzel
    .summary = Glättet oder schärft die Zugwahrscheinlichkeiten des Netzes nur in der durchsuchten Stellung.
katago-rootPolicyTemperatureEarly =
    .name = Frühe Policy-Temperatur der Wurzel
    .summary = Die Policy-Temperatur der Wurzel früh in der Partie, die allmählich in die übliche übergeht.
    .default = wie Policy-Temperatur der Wurzel
katago-rootFpuReductionMax =
    .name = Abzug unbesuchter Züge an der Wurzel
    .summary = Der Abzug unbesuchter Züge in der durchsuchten Stellung.
katago-rootFpuLossProp =
    .name = Verlustanteil unbesuchter Züge an der Wurzel
    .summary = Der Verlustanteil unbesuchter Züge in der durchsuchten Stellung.
    .default = wie Verlustanteil unbesuchter Züge
katago-rootDesiredPerChildVisitsCoeff =
    .name = Besuche je Wurzelzug
    .summary = Gibt jedem Zug der durchsuchten Stellung einen Anteil an Besuchen nach seiner Wahrscheinlichkeit, mit der Suche wachsend.
katago-rootPolicyOptimism =
    .name = Policy-Optimismus der Wurzel
    .summary = Wie sehr die optimistische Policy des Netzes die Zugwahrscheinlichkeiten der durchsuchten Stellung prägt.

## Options: Move ranking

katago-useLcbForSelection =
    .name = Nach unterer Schranke ordnen
    .summary = Den Zug nach einer unteren Konfidenzschranke seines Werts wählen, nicht nur nach Besuchen.
katago-lcbStdevs =
    .name = Breite der Schranke
    .summary = Wie viele Standardabweichungen unter dem Mittel die untere Schranke liegt.
katago-minVisitPropForLCB =
    .name = Besuche, damit die Schranke zählt
    .summary = Anteil der Besuche des meistbesuchten Zugs, den ein Zug braucht, bevor seine untere Schranke zählt.
katago-useNonBuggyLcb =
    .name = Korrigierte untere Schranke
    .summary = Die korrigierte Art der Ordnung nach unterer Schranke verwenden.
katago-chosenMoveSubtract =
    .name = Abgezogene Besuche für die Wahl
    .summary = Besuche, die vor der Wahl von jedem Zug abgezogen werden, was einen klaren Favoriten begünstigt.
katago-chosenMovePrune =
    .name = Nötige Besuche für die Wahl
    .summary = Züge mit weniger Besuchen als diesen bleiben bei der Wahl außen vor.

## Options: Score and utility

katago-winLossUtilityFactor =
    .name = Gewicht des Gewinnens
    .summary = Wie sehr Gewinnen oder Verlieren im Wert einer Stellung zählt.
katago-staticScoreUtilityFactor =
    .name = Gewicht des Ergebnisses
    .summary = Wie sehr der erwartete Punktestand zählt, auf einer festen Skala.
katago-dynamicScoreUtilityFactor =
    .name = Gewicht des Ergebnisses nahe dem erwarteten
    .summary = Wie sehr der Punktestand auf einer Skala um das erwartete Ergebnis zählt.
katago-dynamicScoreCenterZeroWeight =
    .name = Zug zu einem ausgeglichenen Ergebnis
    .summary = Wie sehr die Mitte dieser Skala zu einer ausgeglichenen Partie gezogen wird.
katago-dynamicScoreCenterScale =
    .name = Breite der Ergebnisskala
    .summary = Wie breit die Skala um das erwartete Ergebnis ist.
katago-noResultUtilityForWhite =
    .name = Kein Ergebnis für Weiß
    .summary = Wie gut eine Partie ohne Ergebnis für Weiß ist, von -1 bis 1.
katago-drawEquivalentWinsForWhite =
    .name = Unentschieden für Weiß
    .summary = Wie viele Siege ein Unentschieden für Weiß wert ist, von 0 bis 1.
katago-playoutDoublingAdvantage =
    .name = Playout-Vorteil
    .summary = Suchen, als hätte eine Seite so viele Verdopplungen an Playouts gegenüber der anderen, wie in Vorgabepartien.
katago-playoutDoublingAdvantagePla =
    .name = Seite mit dem Vorteil
    .summary = Die Seite, der der Playout-Vorteil gegeben wird.
    .default = die Seite am Zug

## Options: Passing

katago-conservativePass =
    .name = Vorsichtiges Passen
    .summary = Einen Passzug abwägen, ohne anzunehmen, dass die Partie dann sofort endet.
katago-fillDameBeforePass =
    .name = Zuerst neutrale Punkte füllen
    .summary = Neutrale Punkte lieber füllen als passen.
katago-enablePassingHacks =
    .name = Passprüfungen
    .summary = Zusätzliche Prüfungen, die die Suche davon abhalten, zur falschen Zeit zu passen oder weiterzuspielen.
katago-enableMorePassingHacks =
    .name = Weitere Passprüfungen
    .summary = Weitere Prüfungen dieser Art am Ende der Partie.
katago-rootEndingBonusPoints =
    .name = Bonus für ein sauberes Ende
    .summary = Bonuspunkte für Wurzelzüge, die die Partie zu einem sauberen Ende bringen.
katago-rootPruneUselessMoves =
    .name = Nutzlose Wurzelzüge streichen
    .summary = Wurzelzüge weglassen, die das Ergebnis nicht ändern können, etwa das Füllen eigener Augen.
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = Passlebendige Gebiete bei Selbstmord
    .summary = Ob Gebiete, die ohne jeden Zug leben, berechnet werden, wenn die Regeln Selbstmord erlauben.
katago-excludeTerritoryAdjacentToAtari =
    .name = Kein Gebiet neben Atari
    .summary = Ob Punkte neben Steinen im Atari aus dem Gebiet herausgehalten werden.

## Options: Symmetry

katago-rootNumSymmetriesToSample =
    .name = Symmetrien der Wurzel
    .summary = In wie vielen der acht Symmetrien des Bretts die durchsuchte Stellung bewertet und gemittelt wird.
katago-rootSymmetryPruning =
    .name = Symmetrische Züge streichen
    .summary = Nur einen der Züge durchsuchen, die eine symmetrische Stellung gleichwertig macht.
katago-nnRandomize =
    .name = Zufällige Symmetrie
    .summary = Jede Stellung in einer zufällig gewählten Symmetrie bewerten.
katago-nnRandSeed =
    .name = Zufallsstartwert
    .summary = Der Startwert der Zufallsentscheidungen; derselbe Startwert trifft dieselben Entscheidungen.
    .default = bei jedem Start ein neuer
katago-nnForcedSymmetry =
    .name = Feste Symmetrie
    .summary = Jede Stellung in dieser einen der acht Symmetrien bewerten.
    .default = keine

## Options: Tree search

katago-useGraphSearch =
    .name = Graphsuche
    .summary = Die Suche einer Stellung teilen, die verschiedene Zugfolgen erreichen.
katago-graphSearchRepBound =
    .name = Wiederholungsgrenze der Graphsuche
    .summary = Wie viele Züge zurück Wiederholungen geprüft werden, bevor zwei Stellungen als eine gelten.
katago-graphSearchCatchUpLeakProb =
    .name = Aufholverlust der Graphsuche
    .summary = Wahrscheinlichkeit, dass neuere Ergebnisse einer geteilten Stellung nicht sofort weitergegeben werden.
katago-nodeTableShardsPowerOfTwo =
    .name = Teile der Knotentabelle
    .summary = Teilt die Tabelle der Stellungen in 2^n Teile, sodass Threads weniger aufeinander warten.
katago-useEvalCache =
    .name = Bewertungs-Cache
    .summary = Die Suchergebnisse von Stellungen für spätere Suchen aufbewahren.
katago-evalCacheMinVisits =
    .name = Besuche für den Cache
    .summary = Besuche, die eine Stellung braucht, bevor ihr Suchergebnis in diesem Cache bleibt.

## Options: Neural net and cache

katago-nnCacheSizePowerOfTwo =
    .name = Größe des Netz-Caches
    .summary = Hält 2^n Bewertungen des Netzes zur Wiederverwendung im Speicher.
    .default = eingestellt über Speicher im Tab Engine
katago-nnMutexPoolSizePowerOfTwo =
    .name = Sperren des Netz-Caches
    .summary = Der Cache wird von 2^n Sperren geschützt; mehr lässt Threads weniger warten.
katago-maxBoardSizeForNNBuffer =
    .name = Größtes Brett für das Netz
    .summary = Das größte Brett, für das die Puffer des Netzes angelegt werden.
katago-maxBoardXSizeForNNBuffer =
    .name = Breitestes Brett für das Netz
    .summary = Das breiteste Brett, für das die Puffer des Netzes angelegt werden.
katago-maxBoardYSizeForNNBuffer =
    .name = Höchstes Brett für das Netz
    .summary = Das höchste Brett, für das die Puffer des Netzes angelegt werden.
katago-requireMaxBoardSize =
    .name = Nur das größte Brett
    .summary = Nur Bretter der größten Größe bewerten, was etwas schneller ist.
katago-inputsUseNHWC =
    .name = Eingaben mit Kanälen zuletzt
    .summary = Die Eingaben des Netzes mit den Kanälen zuletzt anordnen.
    .default = vom Build gewählt
katago-useFP16 =
    .name = Halbe Genauigkeit
    .summary = Das Netz in 16-Bit-Gleitkomma rechnen, wo das Gerät es kann.

## Options: GPU

katago-nnMaxBatchSize =
    .name = Größter Stapel
    .summary = Die meisten Stellungen, die das Netz in einem Stapel bewertet.
katago-numNNServerThreadsPerModel =
    .name = Threads, die das Netz versorgen
    .summary = Threads, die dem Netz Stellungen übergeben, meist einer je GPU.
katago-deviceToUse =
    .name = Gerät
    .summary = Die Nummer der GPU, auf der das Netz läuft.
    .default = das erste Gerät

## Options: CUDA

katago-cudaDeviceToUse =
    .name = CUDA-Gerät
    .summary = Die Nummer der NVIDIA-GPU, auf der das Netz läuft.
    .default = das erste Gerät
katago-cudaUseFP16 =
    .name = CUDA halbe Genauigkeit
    .summary = Das Netz auf der NVIDIA-GPU in 16-Bit-Gleitkomma rechnen.
katago-cudaUseNHWC =
    .name = CUDA Kanäle zuletzt
    .summary = Die Daten des Netzes auf der NVIDIA-GPU mit den Kanälen zuletzt anordnen.
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 als Matrixprodukte
    .summary = Die 1×1-Faltungen des Netzes als Matrixprodukte rechnen.
katago-cudaDisableGraphSDPA =
    .name = CUDA ohne Graph-Attention
    .summary = Den graphbasierten Attention-Schritt von Transformer-Netzen abschalten.
katago-cudaUseMmaAttention =
    .name = CUDA Attention auf Tensorkernen
    .summary = Die Attention von Transformer-Netzen auf Tensorkernen rechnen.
katago-cudaShareModelWeights =
    .name = CUDA geteilte Gewichte
    .summary = Eine Kopie der Gewichte des Netzes für alle Threads einer GPU halten.
katago-cudaFuseResidualNorm =
    .name = CUDA Residuum und Norm vereint
    .summary = Die Residualaddition und die Normalisierung in einem Schritt ausführen.
katago-cudaCombineQKV =
    .name = CUDA vereinte Attention-Eingaben
    .summary = Queries, Keys und Values der Attention in einem Matrixprodukt rechnen.
katago-cudaUseFusedFFN =
    .name = CUDA vereintes Feed-Forward
    .summary = Den Feed-Forward-Block von Transformer-Netzen in einem Schritt rechnen.

## Options: TensorRT

katago-trtDeviceToUse =
    .name = TensorRT-Gerät
    .summary = Die Nummer der NVIDIA-GPU, auf der TensorRT das Netz ausführt.
    .default = das erste Gerät
katago-trtUseFP16 =
    .name = TensorRT halbe Genauigkeit
    .summary = TensorRT das Netz in 16-Bit-Gleitkomma rechnen lassen.
katago-trtTransformerNHWC =
    .name = TensorRT-Transformer mit Kanälen zuletzt
    .summary = Die Daten von Transformer-Netzen mit den Kanälen zuletzt anordnen.
katago-trtDisableOnnx =
    .name = TensorRT ohne ONNX
    .summary = Die TensorRT-Engine direkt bauen, nicht über einen ONNX-Graphen.
katago-trtDumpDebugPlanToDir =
    .name = TensorRT-Ordner für Debug-Pläne
    .summary = Ein Ordner, in den der gebaute Plan zur Fehlersuche geschrieben wird.
    .default = keiner

## Options: OpenCL

katago-openclDeviceToUse =
    .name = OpenCL-Gerät
    .summary = Die Nummer des OpenCL-Geräts, auf dem das Netz läuft.
    .default = das beste gefundene Gerät
katago-openclUseFP16 =
    .name = OpenCL halbe Genauigkeit
    .summary = Das Netz auf dem OpenCL-Gerät in 16-Bit-Gleitkomma rechnen.
katago-openclTunerFile =
    .name = OpenCL-Tuning-Datei
    .summary = Die Datei mit den Tuning-Ergebnissen für dieses Gerät.
    .default = von KataGo gefunden oder erstellt
katago-openclReTunePerBoardSize =
    .name = Für jede Brettgröße tunen
    .summary = Das Tuning für jede Brettgröße erneut ausführen.

## Options: Metal

katago-metalDeviceToUse =
    .name = Metal-Gerät
    .summary = Die Apple-GPU, auf der das Netz läuft.
katago-metalUseFP16 =
    .name = Metal halbe Genauigkeit
    .summary = Das Netz auf der Apple-GPU in 16-Bit-Gleitkomma rechnen.

## Options: ROCm

katago-rocmDeviceToUse =
    .name = ROCm-Gerät
    .summary = Die Nummer der AMD-GPU, auf der das Netz läuft.
    .default = das erste Gerät
katago-rocmUseFP16 =
    .name = ROCm halbe Genauigkeit
    .summary = Das Netz auf der AMD-GPU in 16-Bit-Gleitkomma rechnen.
katago-rocmUseNHWC =
    .name = ROCm Kanäle zuletzt
    .summary = Die Daten des Netzes auf der AMD-GPU mit den Kanälen zuletzt anordnen.
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 als Matrixprodukte
    .summary = Die 1×1-Faltungen des Netzes als Matrixprodukte rechnen.
katago-rocmDisableFusedAttention =
    .name = ROCm ohne vereinte Attention
    .summary = Den vereinten Attention-Schritt von Transformer-Netzen abschalten.
katago-rocmShareModelWeights =
    .name = ROCm geteilte Gewichte
    .summary = Eine Kopie der Gewichte des Netzes für alle Threads einer GPU halten.
katago-rocmFuseResidualNorm =
    .name = ROCm Residuum und Norm vereint
    .summary = Die Residualaddition und die Normalisierung in einem Schritt ausführen.

## Options: ONNX Runtime

katago-onnxDeviceToUse =
    .name = ONNX-Gerät
    .summary = Die Nummer des Geräts, auf dem ONNX Runtime das Netz ausführt.
    .default = das erste Gerät
katago-onnxUseFP16 =
    .name = ONNX halbe Genauigkeit
    .summary = ONNX Runtime das Netz in 16-Bit-Gleitkomma rechnen lassen.
katago-onnxProvider =
    .name = ONNX-Provider
    .summary = Welcher der Execution Provider von ONNX Runtime das Netz ausführt.
    .default = die eigene Wahl des Builds
katago-onnxOpenVINODeviceType =
    .name = OpenVINO-Gerätetyp
    .summary = Die Art Gerät, auf der OpenVINO das Netz ausführt, etwa GPU oder CPU.
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO-Cache-Ordner
    .summary = Ein Ordner, in dem OpenVINO die kompilierten Netze aufbewahrt.
    .default = keiner
katago-onnxOpenVINOPrecision =
    .name = OpenVINO-Genauigkeit
    .summary = Die Genauigkeit, mit der OpenVINO das Netz rechnet.
    .default = die eigene Wahl von OpenVINO
katago-onnxOpenVINONumStreams =
    .name = OpenVINO-Streams
    .summary = Wie viele Streams OpenVINO nebeneinander ausführt.
    .default = die eigene Wahl von OpenVINO
katago-onnxPadBatch =
    .name = ONNX volle Stapel
    .summary = Jeden Stapel auf die volle Stapelgröße auffüllen.
katago-onnxSkipScale8 =
    .name = ONNX ohne Skalierung um 8
    .summary = Den Skalierungsschritt des Netzes um 8 weglassen, für Provider, die ihn schlecht behandeln.
katago-onnxTransformerNHWC =
    .name = ONNX-Transformer mit Kanälen zuletzt
    .summary = Die Daten von Transformer-Netzen mit den Kanälen zuletzt anordnen.

## Options: CPU

katago-numEigenThreadsPerModel =
    .name = CPU-Threads
    .summary = Threads, die das Netz auf dem Prozessor rechnen.
    .default = einer je Kern
katago-eigenUseFP16 =
    .name = CPU halbe Genauigkeit
    .summary = Das Netz auf dem Prozessor in 16-Bit-Gleitkomma rechnen.

## Options: Human imitation

katago-humanSLProfile =
    .name = Menschliches Profil
    .summary = Die Art menschlicher Spieler, die nachgeahmt wird, etwa rank_5k oder preaz_9d.
    .default = keines
katago-humanSLCpuctExploration =
    .name = Erkundung menschlicher Züge
    .summary = Wie sehr die Suche die Züge probiert, die ein Mensch spielen würde.
katago-humanSLCpuctPermanent =
    .name = Bleibende Erkundung menschlicher Züge
    .summary = Erkundung menschlicher Züge, die mit wachsenden Besuchen nicht nachlässt.
katago-humanSLRootExploreProbWeightless =
    .name = Menschliche Züge an der Wurzel, ungewichtet
    .summary = Wahrscheinlichkeit, an der Wurzel einen menschlichen Zug zu probieren, ohne dass sein Ergebnis zählt.
katago-humanSLRootExploreProbWeightful =
    .name = Menschliche Züge an der Wurzel, gewichtet
    .summary = Wahrscheinlichkeit, an der Wurzel einen menschlichen Zug zu probieren, wobei sein Ergebnis zählt.
katago-humanSLPlaExploreProbWeightless =
    .name = Eigene menschliche Züge, ungewichtet
    .summary = Wahrscheinlichkeit, tiefer in der Suche einen menschlichen Zug für die Seite am Zug zu probieren, ohne dass sein Ergebnis zählt.
katago-humanSLPlaExploreProbWeightful =
    .name = Eigene menschliche Züge, gewichtet
    .summary = Wahrscheinlichkeit, tiefer in der Suche einen menschlichen Zug für die Seite am Zug zu probieren, wobei sein Ergebnis zählt.
katago-humanSLOppExploreProbWeightless =
    .name = Menschliche Züge des Gegners, ungewichtet
    .summary = Wahrscheinlichkeit, tiefer in der Suche einen menschlichen Zug für den Gegner zu probieren, ohne dass sein Ergebnis zählt.
katago-humanSLOppExploreProbWeightful =
    .name = Menschliche Züge des Gegners, gewichtet
    .summary = Wahrscheinlichkeit, tiefer in der Suche einen menschlichen Zug für den Gegner zu probieren, wobei sein Ergebnis zählt.

## Options: Logging

katago-logToStderr =
    .name = In den Fehlerkanal protokollieren
    .summary = Das Protokoll auch in den Fehlerkanal schreiben, den der Tab Protokolle zeigt.
katago-logTimeStamp =
    .name = Zeiten im Protokoll
    .summary = Jede Zeile des Protokolls mit der Uhrzeit beginnen.
katago-logConfigContents =
    .name = Einstellungen protokollieren
    .summary = Die Einstellungen von KataGo beim Start ins Protokoll schreiben.
katago-logAllRequests =
    .name = Jede Anfrage protokollieren
    .summary = Jede Anfrage, die KataGo erhält, ins Protokoll schreiben.
katago-logAllResponses =
    .name = Jede Antwort protokollieren
    .summary = Jede Antwort, die KataGo sendet, ins Protokoll schreiben.
katago-logErrorsAndWarnings =
    .name = Fehler und Warnungen protokollieren
    .summary = Die Fehler und Warnungen zu Anfragen ins Protokoll schreiben.
katago-logSearchInfo =
    .name = Suchdetails protokollieren
    .summary = Die Einzelheiten jeder Suche ins Protokoll schreiben.

## Options: Other

katago-antiMirror =
    .name = Gegen Spiegelspiel
    .summary = So spielen, dass ein Gegner geschlagen wird, der jeden Zug an der Brettmitte spiegelt.
katago-avoidRepeatedPatternUtility =
    .name = Wiederholte Formen meiden
    .summary = Wert des Meidens von Formen, die als zu meiden aufgeführt sind; unter 0 werden sie gesucht.
katago-forDeterministicTesting =
    .name = Wiederholbar für Tests
    .summary = Suchen exakt wiederholbar machen, für KataGos eigene Tests.
