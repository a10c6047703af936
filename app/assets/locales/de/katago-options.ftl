### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

# @source d8b9febf7d92
# @by machine
katago-must-be =
    { $expected ->
        [between] muss zwischen { $min } und { $max } liegen
        [whole-number] muss eine ganze Zahl sein
        [number] muss eine Zahl sein
        [bool] muss true oder false sein
        [one-of] muss eines von { $choices } sein
       *[text] muss ein Text sein
    }
# @source 1a92e3b6f732
# @by machine
katago-unavailable-wrong-build-unknown = Nur für den { $build }-Build; diese Engine ist ein Build, den diese Version nicht kennt.
# @source 93fe2a777a57
# @by machine
katago-unavailable-gpu-build-unknown = Nur für einen GPU-Build; diese Engine ist ein Build, den diese Version nicht kennt.
# @source 2a6f74a04bbc
# @by machine
settings-katago-reset-tooltip = Zurück zum Standard: { $default }
# @source a8fbf3bf2d98
# @by machine
settings-katago-reset-tooltip-words = Zurück zum Standard:
# @source 84dc0e471fff
# @by machine
settings-katago-intro = KataGos eigene Einstellungen. Eine Option, die auf ihrem Standard bleibt, behält den Wert von KataGo oder den, den Moriv.AI wählt.
# @source e648300501d9
# @by machine
settings-katago-search-label = Suchen
# @source b854384d24e9
# @by machine
settings-katago-search-hint = Ein Name, Schlüssel, eine Beschreibung oder ein Wert

## Options: Analysis

# @source c70064c881b5
# @by machine
katago-numAnalysisThreads =
    .name = Gleichzeitig durchsuchte Stellungen
    .summary = Wie viele Stellungen KataGo nebeneinander analysiert, jede mit eigenen Such-Threads.
# @source d4306fafd9ff
# @by machine
katago-numSearchThreadsPerAnalysisThread =
    .name = Such-Threads je Stellung
    .summary = Threads, die eine Stellung durchsuchen; mehr ist für diese Stellung schneller, aber etwas weniger effizient.
# @source dac56c3e7064
# @by machine
katago-numSearchThreads =
    .name = Such-Threads einer Anfrage
    .summary = Threads, die die Stellung einer Anfrage durchsuchen, anstelle der Anzahl je Stellung.
    .default = 32 in der Daueranalyse, sonst Such-Threads je Stellung
# @source a5e13c53965c
# @by machine
katago-analysisPVLen =
    .name = Länge einer Variante
    .summary = Die meisten Züge der erwarteten Fortsetzung, die zu jedem Kandidatenzug angegeben werden.
# @source bcbba959c99a
# @by machine
katago-warnUnusedFields =
    .name = Vor unbekannten Anfragefeldern warnen
    .summary = Eine Anfrage mit Feldern, die KataGo nicht kennt, mit einer Warnung beantworten.
# @source 9445b9c77a4f
# @by machine
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = Schwarze Eröffnungszüge sind Vorgabe
    .summary = Eine Partie, die mit mehreren schwarzen Zügen hintereinander beginnt, als Vorgabepartie behandeln.
# @source d80a066ea67a
# @by machine
katago-preventCleanupPhase =
    .name = Keine Aufräumphase
    .summary = Bei Gebietszählung die Partie nach zwei Passzügen beenden, statt weiterzuspielen, um tote Steine zu entfernen.
# @source 28a7910face8
# @by machine
katago-ignorePreRootHistory =
    .name = Frühere Züge ignorieren
    .summary = Die Stellung ohne die Züge beurteilen, die zu ihr führten, als wäre sie aufgestellt.
# @source 18cb59004276
# @by machine
katago-ignoreAllHistory =
    .name = Gesamten Verlauf ignorieren
    .summary = Auch die Züge innerhalb der Suche weglassen, sodass das Netz nur nackte Stellungen sieht.

## Options: Search limits

# @source ed730d55a879
# @by machine
katago-maxVisits =
    .name = Besuche je Stellung
    .summary = Die meisten Besuche, die eine Suche macht, bevor sie endet.
    .default = Ändere Besuche im schnellen Durchgang und Besuche der vollen Suche unter Einstellungen › Analyse › Suchgrenzen
# @source 385789a79d49
# @by machine
katago-maxPlayouts =
    .name = Playouts je Stellung
    .summary = Die meisten neuen Playouts, die eine Suche hinzufügt, bevor sie endet, ohne Wiederverwendetes.
    .default = keine Grenze
# @source 1593127b8060
# @by machine
katago-searchFactorAfterOnePass =
    .name = Suche nach einem Passzug
    .summary = Anteil der üblichen Suche, wenn der letzte Zug ein Passzug war.
# @source 9abb4da2221f
# @by machine
katago-searchFactorAfterTwoPass =
    .name = Suche nach zwei Passzügen
    .summary = Anteil der üblichen Suche, wenn die letzten zwei Züge Passzüge waren.
# @source 531a65b0d771
# @by machine
katago-futileVisitsThreshold =
    .name = Aussichtslose Besuche beenden
    .summary = Züge nicht mehr besuchen, die den besten nicht mehr einholen können, als Anteil der Besuchsgrenze.
    .default = aus

## Options: Search threads

# @source 39ddb2f6263c
# @by machine
katago-minPlayoutsPerThread =
    .name = Playouts je Thread
    .summary = Wenigste Playouts, die jeder Thread haben soll; eine kleine Suche nutzt weniger Threads.
# @source c5b430994399
# @by machine
katago-numVirtualLossesPerThread =
    .name = Virtuelle Verluste je Thread
    .summary = Wie stark ein Thread die anderen von dem Zug fernhält, den er gerade durchsucht.

## Options: Exploration

# @source 817a727f5727
# @by machine
katago-cpuctExploration =
    .name = Erkundung
    .summary = Wie sehr die Suche wenig besuchte Züge statt der am besten aussehenden probiert.
# @source 2ae93f9d602a
# @by machine
katago-cpuctExplorationLog =
    .name = Wachstum der Erkundung
    .summary = Wie sehr die Erkundung logarithmisch wächst, wenn eine Stellung Besuche sammelt.
# @source 618dddb01f7b
# @by machine
katago-cpuctExplorationBase =
    .name = Basis des Erkundungswachstums
    .summary = Die Zahl der Besuche, ab der das Wachstum der Erkundung spürbar wird.
# @source 6019f4cad0de
# @by machine
katago-cpuctUtilityStdevPrior =
    .name = Angenommene Streuung der Werte
    .summary = Die Streuung des Werts eines Zugs, die angenommen wird, bevor seine Besuche sie zeigen; sie skaliert die Erkundung.
# @source 120f99b1985b
# @by machine
katago-cpuctUtilityStdevPriorWeight =
    .name = Gewicht der angenommenen Streuung
    .summary = Wie vielen Besuchen das Gewicht der angenommenen Streuung entspricht.
# @source 167f0a1d8787
# @by machine
katago-cpuctUtilityStdevScale =
    .name = Skalierung durch die Streuung
    .summary = Wie sehr die in den Werten eines Zugs gesehene Streuung seine Erkundung skaliert.
# @source 1f45bb1bbec2
# @by machine
katago-fpuReductionMax =
    .name = Abzug unbesuchter Züge
    .summary = Wie viel schlechter als sein Elternknoten ein noch nicht besuchter Zug angenommen wird.
# @source 87f66a462d39
# @by machine
katago-fpuLossProp =
    .name = Verlustanteil unbesuchter Züge
    .summary = Wie weit die erste Schätzung eines noch nicht besuchten Zugs zu einem Verlust neigt.
# @source 43efa4534c1f
# @by machine
katago-fpuParentWeightByVisitedPolicy =
    .name = Elterngewicht nach besuchter Policy
    .summary = Den Wert des Elternknotens nach dem besuchten Anteil der Policy in unbesuchte Züge mischen.
# @source 201c202933cf
# @by machine
katago-fpuParentWeightByVisitedPolicyPow =
    .name = Potenz der besuchten Policy
    .summary = Der Exponent dieser Mischung nach besuchter Policy.
# @source 38e2e8d960b4
# @by machine
katago-fpuParentWeight =
    .name = Gewicht des Elternwerts
    .summary = Wie sehr der eigene Netzwert des Elternknotens in die erste Schätzung eines unbesuchten Zugs eingeht.
# @source 26a1f937987a
# @by machine
katago-policyOptimism =
    .name = Policy-Optimismus
    .summary = Wie sehr die optimistische Policy des Netzes die Zugwahrscheinlichkeiten unterhalb der Wurzel prägt.
# @source 376c83c28354
# @by machine
katago-valueWeightExponent =
    .name = Exponent der Wertgewichtung
    .summary = Wie viel mehr die sichereren Werte der Folgezüge beim Mitteln wiegen.
# @source 2cfc80e30b1c
# @by machine
katago-useNoisePruning =
    .name = Rauschbereinigung
    .summary = Besuche abziehen, die ein Zug durch Rauschen in den Bewertungen statt durch Güte gesammelt hat.
# @source 8b432853c0ab
# @by machine
katago-noisePruneUtilityScale =
    .name = Maßstab der Rauschbereinigung
    .summary = Der Wertunterschied, unterhalb dessen Besuche als Rauschen gelten.
# @source 7b59fe6ae1a1
# @by machine
katago-noisePruningCap =
    .name = Obergrenze der Rauschbereinigung
    .summary = Das meiste Gewicht, das die Rauschbereinigung einem Zug nehmen darf.
    .default = keine Grenze
# @source 6e47bfdfb219
# @by machine
katago-useUncertainty =
    .name = Unsicherheit nutzen
    .summary = Jede Bewertung danach gewichten, wie sicher sich das Netz nach eigener Angabe ist.
# @source 81e20a6b9a66
# @by machine
katago-uncertaintyCoeff =
    .name = Unsicherheitsfaktor
    .summary = Wie sehr die Unsicherheit des Netzes das Gewicht einer Bewertung senkt.
# @source 6bd4b95e2dbd
# @by machine
katago-uncertaintyExponent =
    .name = Unsicherheitsexponent
    .summary = Die Potenz, mit der die Unsicherheit des Netzes in diese Gewichtung eingeht.
# @source be00a8f8cb7d
# @by machine
katago-uncertaintyMaxWeight =
    .name = Größtes Gewicht eines sicheren Werts
    .summary = Das meiste Gewicht, das eine sehr sichere Bewertung tragen darf.
# @source 94a1fba30128
# @by machine
katago-nnPolicyTemperature =
    .name = Policy-Temperatur
    .summary = Über 1 glättet sie die Zugwahrscheinlichkeiten des Netzes im ganzen Baum, unter 1 schärft sie sie.
# @source 76c4c778c765
# @by machine
katago-subtreeValueBiasFactor =
    .name = Lokale Verzerrungskorrektur
    .summary = Wie sehr die Verzerrung des Netzes durch das korrigiert wird, was die Suche in derselben lokalen Form fand.
# @source 23967a5c48e4
# @by machine
katago-subtreeValueBiasFreeProp =
    .name = Weitergegebener Anteil der Korrektur
    .summary = Wie viel der Korrektur einer Form neue Bewertungen dieser Form erreicht.
# @source a56cd6ba74b1
# @by machine
katago-subtreeValueBiasWeightExponent =
    .name = Gewichtsexponent der Korrektur
    .summary = Wie das Gewicht der Korrektur einer Form mit ihren Besuchen wächst.

## Options: Root and noise

# @source bdf32bfac6ca
# @by machine
katago-rootNoiseEnabled =
    .name = Rauschen an der Wurzel
    .summary = Zufälliges Rauschen in die Zugwahrscheinlichkeiten der durchsuchten Stellung mischen, wie beim Selbstspiel-Training.
# @source 15e352c90e71
# @by machine
katago-rootDirichletNoiseTotalConcentration =
    .name = Konzentration des Rauschens
    .summary = Wie gleichmäßig das Rauschen an der Wurzel über die legalen Züge verteilt wird.
# @source 4a7ab6077caf
# @by machine
katago-rootDirichletNoiseWeight =
    .name = Gewicht des Rauschens
    .summary = Anteil der Zugwahrscheinlichkeiten an der Wurzel, der durch Rauschen ersetzt wird.
# @source ded6d59a86d8
# @by machine
katago-rootPolicyTemperature =
    .name = Policy-Temperatur der Wurzel
    .summary = Glättet oder schärft die Zugwahrscheinlichkeiten des Netzes nur in der durchsuchten Stellung.
# @source 07d9ead30001
# @by machine
katago-rootPolicyTemperatureEarly =
    .name = Frühe Policy-Temperatur der Wurzel
    .summary = Die Policy-Temperatur der Wurzel früh in der Partie, die allmählich in die übliche übergeht.
    .default = wie Policy-Temperatur der Wurzel
# @source 1117be124d3a
# @by machine
katago-rootFpuReductionMax =
    .name = Abzug unbesuchter Züge an der Wurzel
    .summary = Der Abzug unbesuchter Züge in der durchsuchten Stellung.
# @source 076bb7e949a9
# @by machine
katago-rootFpuLossProp =
    .name = Verlustanteil unbesuchter Züge an der Wurzel
    .summary = Der Verlustanteil unbesuchter Züge in der durchsuchten Stellung.
    .default = wie Verlustanteil unbesuchter Züge
# @source 10b38fd566f7
# @by machine
katago-rootDesiredPerChildVisitsCoeff =
    .name = Besuche je Wurzelzug
    .summary = Gibt jedem Zug der durchsuchten Stellung einen Anteil an Besuchen nach seiner Wahrscheinlichkeit, mit der Suche wachsend.
# @source 58e1b0a37ffa
# @by machine
katago-rootPolicyOptimism =
    .name = Policy-Optimismus der Wurzel
    .summary = Wie sehr die optimistische Policy des Netzes die Zugwahrscheinlichkeiten der durchsuchten Stellung prägt.

## Options: Move ranking

# @source f805a9adee37
# @by machine
katago-useLcbForSelection =
    .name = Nach unterer Schranke ordnen
    .summary = Den Zug nach einer unteren Konfidenzschranke seines Werts wählen, nicht nur nach Besuchen.
# @source ee40a82ad0d4
# @by machine
katago-lcbStdevs =
    .name = Breite der Schranke
    .summary = Wie viele Standardabweichungen unter dem Mittel die untere Schranke liegt.
# @source 8e272db94a13
# @by machine
katago-minVisitPropForLCB =
    .name = Besuche, damit die Schranke zählt
    .summary = Anteil der Besuche des meistbesuchten Zugs, den ein Zug braucht, bevor seine untere Schranke zählt.
# @source a115ef445a96
# @by machine
katago-useNonBuggyLcb =
    .name = Korrigierte untere Schranke
    .summary = Die korrigierte Art der Ordnung nach unterer Schranke verwenden.
# @source 12125b9f8f49
# @by machine
katago-chosenMoveSubtract =
    .name = Abgezogene Besuche für die Wahl
    .summary = Besuche, die vor der Wahl von jedem Zug abgezogen werden, was einen klaren Favoriten begünstigt.
# @source 7292a8656a13
# @by machine
katago-chosenMovePrune =
    .name = Nötige Besuche für die Wahl
    .summary = Züge mit weniger Besuchen als diesen bleiben bei der Wahl außen vor.

## Options: Score and utility

# @source c0f2897e2107
# @by machine
katago-winLossUtilityFactor =
    .name = Gewicht des Gewinnens
    .summary = Wie sehr Gewinnen oder Verlieren im Wert einer Stellung zählt.
# @source 11beb98ebd3c
# @by machine
katago-staticScoreUtilityFactor =
    .name = Gewicht des Ergebnisses
    .summary = Wie sehr der erwartete Punktestand zählt, auf einer festen Skala.
# @source 14aa56c4cbdf
# @by machine
katago-dynamicScoreUtilityFactor =
    .name = Gewicht des Ergebnisses nahe dem erwarteten
    .summary = Wie sehr der Punktestand auf einer Skala um das erwartete Ergebnis zählt.
# @source 9228a9cd0e2a
# @by machine
katago-dynamicScoreCenterZeroWeight =
    .name = Zug zu einem ausgeglichenen Ergebnis
    .summary = Wie sehr die Mitte dieser Skala zu einer ausgeglichenen Partie gezogen wird.
# @source 54e5390812d7
# @by machine
katago-dynamicScoreCenterScale =
    .name = Breite der Ergebnisskala
    .summary = Wie breit die Skala um das erwartete Ergebnis ist.
# @source fb4fc5e684f0
# @by machine
katago-noResultUtilityForWhite =
    .name = Kein Ergebnis für Weiß
    .summary = Wie gut eine Partie ohne Ergebnis für Weiß ist, von -1 bis 1.
# @source a1716e27753c
# @by machine
katago-drawEquivalentWinsForWhite =
    .name = Unentschieden für Weiß
    .summary = Wie viele Siege ein Unentschieden für Weiß wert ist, von 0 bis 1.
# @source 3ac0415b28f2
# @by machine
katago-playoutDoublingAdvantage =
    .name = Playout-Vorteil
    .summary = Suchen, als hätte eine Seite so viele Verdopplungen an Playouts gegenüber der anderen, wie in Vorgabepartien.
# @source 42c2a280472e
# @by machine
katago-playoutDoublingAdvantagePla =
    .name = Seite mit dem Vorteil
    .summary = Die Seite, der der Playout-Vorteil gegeben wird.
    .default = die Seite am Zug

## Options: Passing

# @source de99509a30bf
# @by machine
katago-conservativePass =
    .name = Vorsichtiges Passen
    .summary = Einen Passzug abwägen, ohne anzunehmen, dass die Partie dann sofort endet.
# @source b7110bf878b8
# @by machine
katago-fillDameBeforePass =
    .name = Zuerst neutrale Punkte füllen
    .summary = Neutrale Punkte lieber füllen als passen.
# @source 3c27ae3c4fea
# @by machine
katago-enablePassingHacks =
    .name = Passprüfungen
    .summary = Zusätzliche Prüfungen, die die Suche davon abhalten, zur falschen Zeit zu passen oder weiterzuspielen.
# @source 8b2a99936c47
# @by machine
katago-enableMorePassingHacks =
    .name = Weitere Passprüfungen
    .summary = Weitere Prüfungen dieser Art am Ende der Partie.
# @source 7020f12ced23
# @by machine
katago-rootEndingBonusPoints =
    .name = Bonus für ein sauberes Ende
    .summary = Bonuspunkte für Wurzelzüge, die die Partie zu einem sauberen Ende bringen.
# @source e62ed4831771
# @by machine
katago-rootPruneUselessMoves =
    .name = Nutzlose Wurzelzüge streichen
    .summary = Wurzelzüge weglassen, die das Ergebnis nicht ändern können, etwa das Füllen eigener Augen.
# @source f60916f5ebf6
# @by machine
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = Passlebendige Gebiete bei Selbstmord
    .summary = Ob Gebiete, die ohne jeden Zug leben, berechnet werden, wenn die Regeln Selbstmord erlauben.
# @source 37b5d2f8647b
# @by machine
katago-excludeTerritoryAdjacentToAtari =
    .name = Kein Gebiet neben Atari
    .summary = Ob Punkte neben Steinen im Atari aus dem Gebiet herausgehalten werden.

## Options: Symmetry

# @source 3567c1493206
# @by machine
katago-rootNumSymmetriesToSample =
    .name = Symmetrien der Wurzel
    .summary = In wie vielen der acht Symmetrien des Bretts die durchsuchte Stellung bewertet und gemittelt wird.
# @source 7e4cba436474
# @by machine
katago-rootSymmetryPruning =
    .name = Symmetrische Züge streichen
    .summary = Nur einen der Züge durchsuchen, die eine symmetrische Stellung gleichwertig macht.
# @source 8c35b9039f6b
# @by machine
katago-nnRandomize =
    .name = Zufällige Symmetrie
    .summary = Jede Stellung in einer zufällig gewählten Symmetrie bewerten.
# @source db7e51857d8d
# @by machine
katago-nnRandSeed =
    .name = Zufallsstartwert
    .summary = Der Startwert der Zufallsentscheidungen; derselbe Startwert trifft dieselben Entscheidungen.
    .default = bei jedem Start ein neuer
# @source f58cbccdcea9
# @by machine
katago-nnForcedSymmetry =
    .name = Feste Symmetrie
    .summary = Jede Stellung in dieser einen der acht Symmetrien bewerten.
    .default = keine

## Options: Tree search

# @source cf14c6c93d41
# @by machine
katago-useGraphSearch =
    .name = Graphsuche
    .summary = Die Suche einer Stellung teilen, die verschiedene Zugfolgen erreichen.
# @source c806b18b446a
# @by machine
katago-graphSearchRepBound =
    .name = Wiederholungsgrenze der Graphsuche
    .summary = Wie viele Züge zurück Wiederholungen geprüft werden, bevor zwei Stellungen als eine gelten.
# @source 2fb92a5324b3
# @by machine
katago-graphSearchCatchUpLeakProb =
    .name = Aufholverlust der Graphsuche
    .summary = Wahrscheinlichkeit, dass neuere Ergebnisse einer geteilten Stellung nicht sofort weitergegeben werden.
# @source f04a785aa2d0
# @by machine
katago-nodeTableShardsPowerOfTwo =
    .name = Teile der Knotentabelle
    .summary = Teilt die Tabelle der Stellungen in 2^n Teile, sodass Threads weniger aufeinander warten.
# @source 18de12f9540c
# @by machine
katago-useEvalCache =
    .name = Bewertungs-Cache
    .summary = Die Suchergebnisse von Stellungen für spätere Suchen aufbewahren.
# @source 3d997135bebc
# @by machine
katago-evalCacheMinVisits =
    .name = Besuche für den Cache
    .summary = Besuche, die eine Stellung braucht, bevor ihr Suchergebnis in diesem Cache bleibt.

## Options: Neural net and cache

# @source 486b800afb82
# @by machine
katago-nnCacheSizePowerOfTwo =
    .name = Größe des Netz-Caches
    .summary = Hält 2^n Bewertungen des Netzes zur Wiederverwendung im Speicher.
    .default = eingestellt über Speicher im Tab Engine
# @source 1368eecd269b
# @by machine
katago-nnMutexPoolSizePowerOfTwo =
    .name = Sperren des Netz-Caches
    .summary = Der Cache wird von 2^n Sperren geschützt; mehr lässt Threads weniger warten.
# @source 7a4cb2435b56
# @by machine
katago-maxBoardSizeForNNBuffer =
    .name = Größtes Brett für das Netz
    .summary = Das größte Brett, für das die Puffer des Netzes angelegt werden.
# @source bc5415ab376e
# @by machine
katago-maxBoardXSizeForNNBuffer =
    .name = Breitestes Brett für das Netz
    .summary = Das breiteste Brett, für das die Puffer des Netzes angelegt werden.
# @source 4ba60beddb4a
# @by machine
katago-maxBoardYSizeForNNBuffer =
    .name = Höchstes Brett für das Netz
    .summary = Das höchste Brett, für das die Puffer des Netzes angelegt werden.
# @source 6c72532fb5e3
# @by machine
katago-requireMaxBoardSize =
    .name = Nur das größte Brett
    .summary = Nur Bretter der größten Größe bewerten, was etwas schneller ist.
# @source 55f4f96e534b
# @by machine
katago-inputsUseNHWC =
    .name = Eingaben mit Kanälen zuletzt
    .summary = Die Eingaben des Netzes mit den Kanälen zuletzt anordnen.
    .default = vom Build gewählt
# @source 8b65185af91c
# @by machine
katago-useFP16 =
    .name = Halbe Genauigkeit
    .summary = Das Netz in 16-Bit-Gleitkomma rechnen, wo das Gerät es kann.

## Options: GPU

# @source 57343e29961f
# @by machine
katago-nnMaxBatchSize =
    .name = Größter Stapel
    .summary = Die meisten Stellungen, die das Netz in einem Stapel bewertet.
# @source 8fc438ff081b
# @by machine
katago-numNNServerThreadsPerModel =
    .name = Threads, die das Netz versorgen
    .summary = Threads, die dem Netz Stellungen übergeben, meist einer je GPU.
# @source cd07b8d412b5
# @by machine
katago-deviceToUse =
    .name = Gerät
    .summary = Die Nummer der GPU, auf der das Netz läuft.
    .default = das erste Gerät

## Options: CUDA

# @source 6ef1e1a2d9f6
# @by machine
katago-cudaDeviceToUse =
    .name = CUDA-Gerät
    .summary = Die Nummer der NVIDIA-GPU, auf der das Netz läuft.
    .default = das erste Gerät
# @source 1f4843314b5e
# @by machine
katago-cudaUseFP16 =
    .name = CUDA halbe Genauigkeit
    .summary = Das Netz auf der NVIDIA-GPU in 16-Bit-Gleitkomma rechnen.
# @source d2183e157cc1
# @by machine
katago-cudaUseNHWC =
    .name = CUDA Kanäle zuletzt
    .summary = Die Daten des Netzes auf der NVIDIA-GPU mit den Kanälen zuletzt anordnen.
# @source 37d7179933dc
# @by machine
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 als Matrixprodukte
    .summary = Die 1×1-Faltungen des Netzes als Matrixprodukte rechnen.
# @source 7912097241c0
# @by machine
katago-cudaDisableGraphSDPA =
    .name = CUDA ohne Graph-Attention
    .summary = Den graphbasierten Attention-Schritt von Transformer-Netzen abschalten.
# @source 1d28c38e9e3c
# @by machine
katago-cudaUseMmaAttention =
    .name = CUDA Attention auf Tensorkernen
    .summary = Die Attention von Transformer-Netzen auf Tensorkernen rechnen.
# @source 6d01f443188e
# @by machine
katago-cudaShareModelWeights =
    .name = CUDA geteilte Gewichte
    .summary = Eine Kopie der Gewichte des Netzes für alle Threads einer GPU halten.
# @source 76a458342980
# @by machine
katago-cudaFuseResidualNorm =
    .name = CUDA Residuum und Norm vereint
    .summary = Die Residualaddition und die Normalisierung in einem Schritt ausführen.
# @source ace320895c60
# @by machine
katago-cudaCombineQKV =
    .name = CUDA vereinte Attention-Eingaben
    .summary = Queries, Keys und Values der Attention in einem Matrixprodukt rechnen.
# @source 27875878df11
# @by machine
katago-cudaUseFusedFFN =
    .name = CUDA vereintes Feed-Forward
    .summary = Den Feed-Forward-Block von Transformer-Netzen in einem Schritt rechnen.

## Options: TensorRT

# @source 44780f455854
# @by machine
katago-trtDeviceToUse =
    .name = TensorRT-Gerät
    .summary = Die Nummer der NVIDIA-GPU, auf der TensorRT das Netz ausführt.
    .default = das erste Gerät
# @source 605a5e69815f
# @by machine
katago-trtUseFP16 =
    .name = TensorRT halbe Genauigkeit
    .summary = TensorRT das Netz in 16-Bit-Gleitkomma rechnen lassen.
# @source ad8184bae359
# @by machine
katago-trtTransformerNHWC =
    .name = TensorRT-Transformer mit Kanälen zuletzt
    .summary = Die Daten von Transformer-Netzen mit den Kanälen zuletzt anordnen.
# @source afe581c0c25c
# @by machine
katago-trtDisableOnnx =
    .name = TensorRT ohne ONNX
    .summary = Die TensorRT-Engine direkt bauen, nicht über einen ONNX-Graphen.
# @source bd2c5cec95d0
# @by machine
katago-trtDumpDebugPlanToDir =
    .name = TensorRT-Ordner für Debug-Pläne
    .summary = Ein Ordner, in den der gebaute Plan zur Fehlersuche geschrieben wird.
    .default = keiner

## Options: OpenCL

# @source a5ad9eb78da2
# @by machine
katago-openclDeviceToUse =
    .name = OpenCL-Gerät
    .summary = Die Nummer des OpenCL-Geräts, auf dem das Netz läuft.
    .default = das beste gefundene Gerät
# @source 49e53a74f55b
# @by machine
katago-openclUseFP16 =
    .name = OpenCL halbe Genauigkeit
    .summary = Das Netz auf dem OpenCL-Gerät in 16-Bit-Gleitkomma rechnen.
# @source 058e4498fb1e
# @by machine
katago-openclTunerFile =
    .name = OpenCL-Tuning-Datei
    .summary = Die Datei mit den Tuning-Ergebnissen für dieses Gerät.
    .default = von KataGo gefunden oder erstellt
# @source 7d0ab1634faf
# @by machine
katago-openclReTunePerBoardSize =
    .name = Für jede Brettgröße tunen
    .summary = Das Tuning für jede Brettgröße erneut ausführen.

## Options: Metal

# @source 76423645e115
# @by machine
katago-metalDeviceToUse =
    .name = Metal-Gerät
    .summary = Die Apple-GPU, auf der das Netz läuft.
# @source a72c6a11c7f7
# @by machine
katago-metalUseFP16 =
    .name = Metal halbe Genauigkeit
    .summary = Das Netz auf der Apple-GPU in 16-Bit-Gleitkomma rechnen.

## Options: ROCm

# @source 67b7fbc7fa86
# @by machine
katago-rocmDeviceToUse =
    .name = ROCm-Gerät
    .summary = Die Nummer der AMD-GPU, auf der das Netz läuft.
    .default = das erste Gerät
# @source 8910dab1a8b5
# @by machine
katago-rocmUseFP16 =
    .name = ROCm halbe Genauigkeit
    .summary = Das Netz auf der AMD-GPU in 16-Bit-Gleitkomma rechnen.
# @source 9800df89fd6a
# @by machine
katago-rocmUseNHWC =
    .name = ROCm Kanäle zuletzt
    .summary = Die Daten des Netzes auf der AMD-GPU mit den Kanälen zuletzt anordnen.
# @source 8cc6458ebde0
# @by machine
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 als Matrixprodukte
    .summary = Die 1×1-Faltungen des Netzes als Matrixprodukte rechnen.
# @source b875dc8fd220
# @by machine
katago-rocmDisableFusedAttention =
    .name = ROCm ohne vereinte Attention
    .summary = Den vereinten Attention-Schritt von Transformer-Netzen abschalten.
# @source 2c4442536e1e
# @by machine
katago-rocmShareModelWeights =
    .name = ROCm geteilte Gewichte
    .summary = Eine Kopie der Gewichte des Netzes für alle Threads einer GPU halten.
# @source a8a806544b47
# @by machine
katago-rocmFuseResidualNorm =
    .name = ROCm Residuum und Norm vereint
    .summary = Die Residualaddition und die Normalisierung in einem Schritt ausführen.

## Options: ONNX Runtime

# @source 1ea195155503
# @by machine
katago-onnxDeviceToUse =
    .name = ONNX-Gerät
    .summary = Die Nummer des Geräts, auf dem ONNX Runtime das Netz ausführt.
    .default = das erste Gerät
# @source 5d0c2f83eb21
# @by machine
katago-onnxUseFP16 =
    .name = ONNX halbe Genauigkeit
    .summary = ONNX Runtime das Netz in 16-Bit-Gleitkomma rechnen lassen.
# @source 2b39b3315f3e
# @by machine
katago-onnxProvider =
    .name = ONNX-Provider
    .summary = Welcher der Execution Provider von ONNX Runtime das Netz ausführt.
    .default = die eigene Wahl des Builds
# @source e85940b5479d
# @by machine
katago-onnxOpenVINODeviceType =
    .name = OpenVINO-Gerätetyp
    .summary = Die Art Gerät, auf der OpenVINO das Netz ausführt, etwa GPU oder CPU.
# @source 124f33efcc8a
# @by machine
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO-Cache-Ordner
    .summary = Ein Ordner, in dem OpenVINO die kompilierten Netze aufbewahrt.
    .default = keiner
# @source 28bfa685ad23
# @by machine
katago-onnxOpenVINOPrecision =
    .name = OpenVINO-Genauigkeit
    .summary = Die Genauigkeit, mit der OpenVINO das Netz rechnet.
    .default = die eigene Wahl von OpenVINO
# @source 22294ab7ef2e
# @by machine
katago-onnxOpenVINONumStreams =
    .name = OpenVINO-Streams
    .summary = Wie viele Streams OpenVINO nebeneinander ausführt.
    .default = die eigene Wahl von OpenVINO
# @source 23315974dcba
# @by machine
katago-onnxPadBatch =
    .name = ONNX volle Stapel
    .summary = Jeden Stapel auf die volle Stapelgröße auffüllen.
# @source e602e24a164f
# @by machine
katago-onnxSkipScale8 =
    .name = ONNX ohne Skalierung um 8
    .summary = Den Skalierungsschritt des Netzes um 8 weglassen, für Provider, die ihn schlecht behandeln.
# @source dda54f254cd0
# @by machine
katago-onnxTransformerNHWC =
    .name = ONNX-Transformer mit Kanälen zuletzt
    .summary = Die Daten von Transformer-Netzen mit den Kanälen zuletzt anordnen.

## Options: CPU

# @source af0b5968ee55
# @by machine
katago-numEigenThreadsPerModel =
    .name = CPU-Threads
    .summary = Threads, die das Netz auf dem Prozessor rechnen.
    .default = einer je Kern
# @source 3e741b785dc9
# @by machine
katago-eigenUseFP16 =
    .name = CPU halbe Genauigkeit
    .summary = Das Netz auf dem Prozessor in 16-Bit-Gleitkomma rechnen.

## Options: Human imitation

# @source 11bb7e832219
# @by machine
katago-humanSLProfile =
    .name = Menschliches Profil
    .summary = Die Art menschlicher Spieler, die nachgeahmt wird, etwa rank_5k oder preaz_9d.
    .default = keines
# @source e330a7c028ed
# @by machine
katago-humanSLCpuctExploration =
    .name = Erkundung menschlicher Züge
    .summary = Wie sehr die Suche die Züge probiert, die ein Mensch spielen würde.
# @source 1cf0cc64b6ee
# @by machine
katago-humanSLCpuctPermanent =
    .name = Bleibende Erkundung menschlicher Züge
    .summary = Erkundung menschlicher Züge, die mit wachsenden Besuchen nicht nachlässt.
# @source 7833685806b9
# @by machine
katago-humanSLRootExploreProbWeightless =
    .name = Menschliche Züge an der Wurzel, ungewichtet
    .summary = Wahrscheinlichkeit, an der Wurzel einen menschlichen Zug zu probieren, ohne dass sein Ergebnis zählt.
# @source 37b2dd72d897
# @by machine
katago-humanSLRootExploreProbWeightful =
    .name = Menschliche Züge an der Wurzel, gewichtet
    .summary = Wahrscheinlichkeit, an der Wurzel einen menschlichen Zug zu probieren, wobei sein Ergebnis zählt.
# @source 3ad3c519e1c5
# @by machine
katago-humanSLPlaExploreProbWeightless =
    .name = Eigene menschliche Züge, ungewichtet
    .summary = Wahrscheinlichkeit, tiefer in der Suche einen menschlichen Zug für die Seite am Zug zu probieren, ohne dass sein Ergebnis zählt.
# @source 43797aeac6fa
# @by machine
katago-humanSLPlaExploreProbWeightful =
    .name = Eigene menschliche Züge, gewichtet
    .summary = Wahrscheinlichkeit, tiefer in der Suche einen menschlichen Zug für die Seite am Zug zu probieren, wobei sein Ergebnis zählt.
# @source b48ca2ab900d
# @by machine
katago-humanSLOppExploreProbWeightless =
    .name = Menschliche Züge des Gegners, ungewichtet
    .summary = Wahrscheinlichkeit, tiefer in der Suche einen menschlichen Zug für den Gegner zu probieren, ohne dass sein Ergebnis zählt.
# @source 34c7e934a6ba
# @by machine
katago-humanSLOppExploreProbWeightful =
    .name = Menschliche Züge des Gegners, gewichtet
    .summary = Wahrscheinlichkeit, tiefer in der Suche einen menschlichen Zug für den Gegner zu probieren, wobei sein Ergebnis zählt.

## Options: Logging

# @source 581bb1af4746
# @by machine
katago-logToStderr =
    .name = In den Fehlerkanal protokollieren
    .summary = Das Protokoll auch in den Fehlerkanal schreiben, den der Tab Protokolle zeigt.
# @source 33db9065bba6
# @by machine
katago-logTimeStamp =
    .name = Zeiten im Protokoll
    .summary = Jede Zeile des Protokolls mit der Uhrzeit beginnen.
# @source 043a1586fffc
# @by machine
katago-logConfigContents =
    .name = Einstellungen protokollieren
    .summary = Die Einstellungen von KataGo beim Start ins Protokoll schreiben.
# @source 1df99bc45673
# @by machine
katago-logAllRequests =
    .name = Jede Anfrage protokollieren
    .summary = Jede Anfrage, die KataGo erhält, ins Protokoll schreiben.
# @source bd23f57a92d3
# @by machine
katago-logAllResponses =
    .name = Jede Antwort protokollieren
    .summary = Jede Antwort, die KataGo sendet, ins Protokoll schreiben.
# @source 13fba1506ae5
# @by machine
katago-logErrorsAndWarnings =
    .name = Fehler und Warnungen protokollieren
    .summary = Die Fehler und Warnungen zu Anfragen ins Protokoll schreiben.
# @source 2c4854946ee2
# @by machine
katago-logSearchInfo =
    .name = Suchdetails protokollieren
    .summary = Die Einzelheiten jeder Suche ins Protokoll schreiben.

## Options: Other

# @source 383819183564
# @by machine
katago-antiMirror =
    .name = Gegen Spiegelspiel
    .summary = So spielen, dass ein Gegner geschlagen wird, der jeden Zug an der Brettmitte spiegelt.
# @source 509a1acc0485
# @by machine
katago-avoidRepeatedPatternUtility =
    .name = Wiederholte Formen meiden
    .summary = Wert des Meidens von Formen, die als zu meiden aufgeführt sind; unter 0 werden sie gesucht.
# @source 631aa5c54e19
# @by machine
katago-forDeterministicTesting =
    .name = Wiederholbar für Tests
    .summary = Suchen exakt wiederholbar machen, für KataGos eigene Tests.
