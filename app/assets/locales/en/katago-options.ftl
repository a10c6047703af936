### KataGo's own options in the Advanced tab: each option's name, a line on what it does and,
### where no value stands for the default, the words that say what decides it; the sentence
### under a value KataGo would not take; the Reset button's tooltip.

# $expected is one of between, whole-number, number, bool, one-of and text; $min and $max are
# the ends of the allowed range (between only); $choices lists the allowed words (one-of only).
katago-must-be =
    { $expected ->
        [between] must be between { $min } and { $max }
        [whole-number] must be a whole number
        [number] must be a number
        [bool] must be true or false
        [one-of] must be one of { $choices }
       *[text] must be some text
    }
# $build names a KataGo build (CUDA, TensorRT, ROCm, OpenCL, DirectML, Metal, CPU).
katago-unavailable-wrong-build-unknown = Only for the { $build } build; this engine is a build this version does not know.
katago-unavailable-gpu-build-unknown = Only for a GPU build; this engine is a build this version does not know.
# $default is the option's default value as KataGo writes it.
settings-katago-reset-tooltip = Back to the default: { $default }
# Followed, on the next line, by the words of the option's default.
settings-katago-reset-tooltip-words = Back to the default:
# Above the options, then the search row's label and its empty field's hint.
settings-katago-intro = KataGo's own settings. An option left at its default keeps KataGo's value, or the one Moriv.AI chooses.
settings-katago-search-label = Search
settings-katago-search-hint = A name, key, description or value

## Options: Analysis

katago-numAnalysisThreads =
    .name = Positions searched at once
    .summary = How many positions KataGo analyzes side by side, each with its own search threads.
katago-numSearchThreadsPerAnalysisThread =
    .name = Search threads per position
    .summary = Threads searching one position; more is quicker for that position but a little less efficient.
katago-numSearchThreads =
    .name = Search threads of a query
    .summary = Threads searching the position of one query, in place of the number per position.
    .default = 32 in continuous analysis, else Search threads per position
katago-analysisPVLen =
    .name = Length of a line
    .summary = The most moves of the expected continuation given for each candidate move.
katago-warnUnusedFields =
    .name = Warn of unknown query fields
    .summary = Answer a query holding fields KataGo does not know with a warning.
katago-assumeMultipleStartingBlackMovesAreHandicap =
    .name = Opening black moves are handicap
    .summary = Take a game that begins with several black moves in a row as a handicap game.
katago-preventCleanupPhase =
    .name = No cleanup phase
    .summary = Under territory scoring, end the game at two passes instead of playing on to remove dead stones.
katago-ignorePreRootHistory =
    .name = Ignore earlier moves
    .summary = Judge the position without the moves that led to it, as if it had been set up.
katago-ignoreAllHistory =
    .name = Ignore all history
    .summary = Also leave out the moves made inside the search, so the net sees bare positions only.

## Options: Search limits

katago-maxVisits =
    .name = Visits per position
    .summary = The most visits a search makes before it stops.
    .default = Change Quick pass visits and Full search visits under Settings › Analysis › Search limits
katago-maxPlayouts =
    .name = Playouts per position
    .summary = The most new playouts a search adds before it stops, not counting what it reuses.
    .default = no limit
katago-searchFactorAfterOnePass =
    .name = Search after one pass
    .summary = Share of the usual search spent when the last move was a pass.
katago-searchFactorAfterTwoPass =
    .name = Search after two passes
    .summary = Share of the usual search spent when the last two moves were passes.
katago-futileVisitsThreshold =
    .name = Stop futile visits
    .summary = Stop visiting moves that could no longer catch up with the best one, as a share of the visit limit.
    .default = off

## Options: Search threads

katago-minPlayoutsPerThread =
    .name = Playouts per thread
    .summary = Fewest playouts each thread should have; a small search uses fewer threads.
katago-numVirtualLossesPerThread =
    .name = Virtual losses per thread
    .summary = How strongly a thread steers the other threads away from the move it is searching.

## Options: Exploration

katago-cpuctExploration =
    .name = Exploration
    .summary = How much the search tries moves with few visits rather than the best-looking ones.
katago-cpuctExplorationLog =
    .name = Growth of exploration
    .summary = How much exploration grows, logarithmically, as a position gathers visits.
katago-cpuctExplorationBase =
    .name = Base of exploration growth
    .summary = The number of visits from which the growth of exploration starts to tell.
katago-cpuctUtilityStdevPrior =
    .name = Assumed spread of values
    .summary = The spread of a move's value assumed before its visits show it; it scales exploration.
katago-cpuctUtilityStdevPriorWeight =
    .name = Weight of the assumed spread
    .summary = How many visits' worth of weight the assumed spread carries.
katago-cpuctUtilityStdevScale =
    .name = Scaling by the spread
    .summary = How much the spread seen in a move's values scales its exploration.
katago-fpuReductionMax =
    .name = Penalty of unvisited moves
    .summary = How much worse than its parent a move not yet visited is taken to be.
katago-fpuLossProp =
    .name = Loss share of unvisited moves
    .summary = How far the first estimate of a move not yet visited leans towards a loss.
katago-fpuParentWeightByVisitedPolicy =
    .name = Parent weight by visited policy
    .summary = Mix the parent's value into unvisited moves by how much of the policy has been visited.
katago-fpuParentWeightByVisitedPolicyPow =
    .name = Power of the visited policy
    .summary = The exponent of that mix by visited policy.
katago-fpuParentWeight =
    .name = Weight of the parent's value
    .summary = How much the parent's own net value counts in an unvisited move's first estimate.
katago-policyOptimism =
    .name = Policy optimism
    .summary = How much the net's optimistic policy shapes the move priors below the root.
katago-valueWeightExponent =
    .name = Value weight exponent
    .summary = How much more the surer values of child moves weigh when they are averaged.
katago-useNoisePruning =
    .name = Noise pruning
    .summary = Take away visits a move gathered through noise in the evaluations rather than merit.
katago-noisePruneUtilityScale =
    .name = Scale of noise pruning
    .summary = The difference in value below which visits count as noise.
katago-noisePruningCap =
    .name = Cap of noise pruning
    .summary = The most weight noise pruning may take from one move.
    .default = no limit
katago-useUncertainty =
    .name = Use uncertainty
    .summary = Weigh each evaluation by how sure of it the net says it is.
katago-uncertaintyCoeff =
    .name = Uncertainty factor
    .summary = How much the net's uncertainty lowers the weight of an evaluation.
katago-uncertaintyExponent =
    .name = Uncertainty exponent
    .summary = The power the net's uncertainty is raised to in that weighting.
katago-uncertaintyMaxWeight =
    .name = Largest weight of a sure value
    .summary = The most weight one very sure evaluation may carry.
katago-nnPolicyTemperature =
    .name = Policy temperature
    .summary = Above 1 flattens the net's move priors in the whole tree, below 1 sharpens them.
katago-subtreeValueBiasFactor =
    .name = Local bias correction
    .summary = How much the net's bias is corrected by what the search found in the same local shape.
katago-subtreeValueBiasFreeProp =
    .name = Share of the correction passed on
    .summary = How much of a shape's correction reaches new evaluations of that shape.
katago-subtreeValueBiasWeightExponent =
    .name = Weight exponent of the correction
    .summary = How the weight of a shape's correction grows with its visits.

## Options: Root and noise

katago-rootNoiseEnabled =
    .name = Noise at the root
    .summary = Mix random noise into the move priors of the position searched, as self-play training does.
katago-rootDirichletNoiseTotalConcentration =
    .name = Concentration of the noise
    .summary = How evenly the root noise is spread over the legal moves.
katago-rootDirichletNoiseWeight =
    .name = Weight of the noise
    .summary = Share of the root's move priors replaced by noise.
katago-rootPolicyTemperature =
    .name = Root policy temperature
    .summary = Flattens or sharpens the net's move priors in the position searched only.
katago-rootPolicyTemperatureEarly =
    .name = Early root policy temperature
    .summary = The root policy temperature early in the game, easing towards the usual one.
    .default = the same as Root policy temperature
katago-rootFpuReductionMax =
    .name = Root penalty of unvisited moves
    .summary = The penalty of unvisited moves in the position searched.
katago-rootFpuLossProp =
    .name = Root loss share of unvisited moves
    .summary = The loss share of unvisited moves in the position searched.
    .default = the same as Loss share of unvisited moves
katago-rootDesiredPerChildVisitsCoeff =
    .name = Visits each root move should have
    .summary = Gives every move of the position searched a share of visits by its prior, growing with the search.
katago-rootPolicyOptimism =
    .name = Root policy optimism
    .summary = How much the net's optimistic policy shapes the move priors of the position searched.

## Options: Move ranking

katago-useLcbForSelection =
    .name = Rank by lower bound
    .summary = Choose the move by a lower confidence bound on its value, not by visits alone.
katago-lcbStdevs =
    .name = Width of the bound
    .summary = How many standard deviations below the mean the lower bound lies.
katago-minVisitPropForLCB =
    .name = Visits for the bound to count
    .summary = Share of the most visited move's visits a move needs before its lower bound counts.
katago-useNonBuggyLcb =
    .name = Corrected lower bound
    .summary = Use the corrected way of ranking by lower bound.
katago-chosenMoveSubtract =
    .name = Visits taken off for choosing
    .summary = Visits taken off every move before the choice, which favours a clear leader.
katago-chosenMovePrune =
    .name = Visits needed to be chosen
    .summary = Moves with fewer visits than this are left out of the choice.

## Options: Score and utility

katago-winLossUtilityFactor =
    .name = Weight of winning
    .summary = How much winning or losing counts in a position's value.
katago-staticScoreUtilityFactor =
    .name = Weight of the score
    .summary = How much the expected score counts, on a fixed scale.
katago-dynamicScoreUtilityFactor =
    .name = Weight of the score near the result
    .summary = How much the score counts on a scale centred on the expected result.
katago-dynamicScoreCenterZeroWeight =
    .name = Pull towards an even score
    .summary = How much the centre of that scale is pulled towards an even game.
katago-dynamicScoreCenterScale =
    .name = Width of the score scale
    .summary = How wide the scale around the expected result is.
katago-noResultUtilityForWhite =
    .name = No result for White
    .summary = How good a game without result is for White, from -1 to 1.
katago-drawEquivalentWinsForWhite =
    .name = Draw for White
    .summary = How many wins a draw is worth to White, from 0 to 1.
katago-playoutDoublingAdvantage =
    .name = Playout advantage
    .summary = Search as if one side had this many doublings of playouts over the other, as in handicap games.
katago-playoutDoublingAdvantagePla =
    .name = Side with the advantage
    .summary = The side the playout advantage is given to.
    .default = the side to move

## Options: Passing

katago-conservativePass =
    .name = Careful passing
    .summary = Weigh a pass without assuming the game then ends at once.
katago-fillDameBeforePass =
    .name = Fill neutral points first
    .summary = Prefer filling neutral points to passing.
katago-enablePassingHacks =
    .name = Passing checks
    .summary = Extra checks that keep the search from passing, or playing on, at the wrong time.
katago-enableMorePassingHacks =
    .name = More passing checks
    .summary = Further checks of the same kind at the end of the game.
katago-rootEndingBonusPoints =
    .name = Bonus for ending cleanly
    .summary = Points of bonus for root moves that bring the game to a clean end.
katago-rootPruneUselessMoves =
    .name = Prune useless root moves
    .summary = Leave out root moves that cannot change the result, such as filling one's own eyes.
katago-alwaysComputePassAliveUnderSuicideRules =
    .name = Pass-alive areas with suicide
    .summary = Whether areas alive without any move are worked out when the rules allow suicide.
katago-excludeTerritoryAdjacentToAtari =
    .name = No territory next to atari
    .summary = Whether points next to stones in atari are kept out of the territory.

## Options: Symmetry

katago-rootNumSymmetriesToSample =
    .name = Symmetries of the root
    .summary = In how many of the board's eight symmetries the position searched is evaluated, averaged.
katago-rootSymmetryPruning =
    .name = Prune symmetric moves
    .summary = Search only one of the moves that a symmetric position makes equal.
katago-nnRandomize =
    .name = Random symmetry
    .summary = Evaluate each position in a symmetry picked at random.
katago-nnRandSeed =
    .name = Random seed
    .summary = The seed of the random choices; the same seed makes the same choices.
    .default = a new one at every start
katago-nnForcedSymmetry =
    .name = Fixed symmetry
    .summary = Evaluate every position in this one of the eight symmetries.
    .default = none

## Options: Tree search

katago-useGraphSearch =
    .name = Graph search
    .summary = Share the search of a position that different move orders reach.
katago-graphSearchRepBound =
    .name = Repetition bound of graph search
    .summary = How many moves back repetitions are checked before two positions are taken as one.
katago-graphSearchCatchUpLeakProb =
    .name = Catch-up leak of graph search
    .summary = Chance that a shared position's newer results are not passed on at once.
katago-nodeTableShardsPowerOfTwo =
    .name = Parts of the node table
    .summary = Splits the table of positions into 2^n parts, so threads wait on each other less.
katago-useEvalCache =
    .name = Evaluation cache
    .summary = Keep the search results of positions to reuse in later searches.
katago-evalCacheMinVisits =
    .name = Visits to be cached
    .summary = Visits a position needs before its search result is kept in that cache.

## Options: Neural net and cache

katago-nnCacheSizePowerOfTwo =
    .name = Net cache size
    .summary = Keeps 2^n of the net's evaluations in memory to reuse.
    .default = set by Memory on the Engine tab
katago-nnMutexPoolSizePowerOfTwo =
    .name = Locks of the net cache
    .summary = The cache is guarded by 2^n locks; more lets threads wait less.
katago-maxBoardSizeForNNBuffer =
    .name = Largest board for the net
    .summary = The largest board the net's buffers are made for.
katago-maxBoardXSizeForNNBuffer =
    .name = Widest board for the net
    .summary = The widest board the net's buffers are made for.
katago-maxBoardYSizeForNNBuffer =
    .name = Tallest board for the net
    .summary = The tallest board the net's buffers are made for.
katago-requireMaxBoardSize =
    .name = Largest board only
    .summary = Evaluate boards of the largest size only, which is a little faster.
katago-inputsUseNHWC =
    .name = Inputs with channels last
    .summary = Lay the net's inputs out with the channels last.
    .default = chosen by the build
katago-useFP16 =
    .name = Half precision
    .summary = Compute the net in 16-bit floating point where the device can.

## Options: GPU

katago-nnMaxBatchSize =
    .name = Largest batch
    .summary = The most positions the net evaluates in one batch.
katago-numNNServerThreadsPerModel =
    .name = Threads feeding the net
    .summary = Threads that hand positions to the net, usually one for each GPU.
katago-deviceToUse =
    .name = Device
    .summary = The number of the GPU the net runs on.
    .default = the first device

## Options: CUDA

katago-cudaDeviceToUse =
    .name = CUDA device
    .summary = The number of the NVIDIA GPU the net runs on.
    .default = the first device
katago-cudaUseFP16 =
    .name = CUDA half precision
    .summary = Compute the net in 16-bit floating point on the NVIDIA GPU.
katago-cudaUseNHWC =
    .name = CUDA channels last
    .summary = Lay the net's data out with the channels last on the NVIDIA GPU.
katago-cudaUse1x1Matmul =
    .name = CUDA 1×1 as matrix products
    .summary = Compute the net's 1×1 convolutions as matrix products.
katago-cudaDisableGraphSDPA =
    .name = CUDA without graph attention
    .summary = Turn off the graph-based attention step of transformer nets.
katago-cudaUseMmaAttention =
    .name = CUDA tensor-core attention
    .summary = Compute the attention of transformer nets on tensor cores.
katago-cudaShareModelWeights =
    .name = CUDA shared weights
    .summary = Keep one copy of the net's weights for all threads on a GPU.
katago-cudaFuseResidualNorm =
    .name = CUDA fused residual and norm
    .summary = Do the residual addition and the normalisation in one step.
katago-cudaCombineQKV =
    .name = CUDA combined attention inputs
    .summary = Compute the attention's queries, keys and values in one matrix product.
katago-cudaUseFusedFFN =
    .name = CUDA fused feed-forward
    .summary = Compute the feed-forward block of transformer nets in one step.

## Options: TensorRT

katago-trtDeviceToUse =
    .name = TensorRT device
    .summary = The number of the NVIDIA GPU TensorRT runs the net on.
    .default = the first device
katago-trtUseFP16 =
    .name = TensorRT half precision
    .summary = Let TensorRT compute the net in 16-bit floating point.
katago-trtTransformerNHWC =
    .name = TensorRT transformer channels last
    .summary = Lay the data of transformer nets out with the channels last.
katago-trtDisableOnnx =
    .name = TensorRT without ONNX
    .summary = Build the TensorRT engine directly, not through an ONNX graph.
katago-trtDumpDebugPlanToDir =
    .name = TensorRT debug plan folder
    .summary = A folder the built plan is written to, for finding faults.
    .default = none

## Options: OpenCL

katago-openclDeviceToUse =
    .name = OpenCL device
    .summary = The number of the OpenCL device the net runs on.
    .default = the best device found
katago-openclUseFP16 =
    .name = OpenCL half precision
    .summary = Compute the net in 16-bit floating point on the OpenCL device.
katago-openclTunerFile =
    .name = OpenCL tuning file
    .summary = The file holding the tuning results for this device.
    .default = found or made by KataGo
katago-openclReTunePerBoardSize =
    .name = Tune for each board size
    .summary = Run the tuning again for every board size.

## Options: Metal

katago-metalDeviceToUse =
    .name = Metal device
    .summary = The Apple GPU the net runs on.
katago-metalUseFP16 =
    .name = Metal half precision
    .summary = Compute the net in 16-bit floating point on the Apple GPU.

## Options: ROCm

katago-rocmDeviceToUse =
    .name = ROCm device
    .summary = The number of the AMD GPU the net runs on.
    .default = the first device
katago-rocmUseFP16 =
    .name = ROCm half precision
    .summary = Compute the net in 16-bit floating point on the AMD GPU.
katago-rocmUseNHWC =
    .name = ROCm channels last
    .summary = Lay the net's data out with the channels last on the AMD GPU.
katago-rocmUse1x1Matmul =
    .name = ROCm 1×1 as matrix products
    .summary = Compute the net's 1×1 convolutions as matrix products.
katago-rocmDisableFusedAttention =
    .name = ROCm without fused attention
    .summary = Turn off the fused attention step of transformer nets.
katago-rocmShareModelWeights =
    .name = ROCm shared weights
    .summary = Keep one copy of the net's weights for all threads on a GPU.
katago-rocmFuseResidualNorm =
    .name = ROCm fused residual and norm
    .summary = Do the residual addition and the normalisation in one step.

## Options: ONNX Runtime

katago-onnxDeviceToUse =
    .name = ONNX device
    .summary = The number of the device ONNX Runtime runs the net on.
    .default = the first device
katago-onnxUseFP16 =
    .name = ONNX half precision
    .summary = Let ONNX Runtime compute the net in 16-bit floating point.
katago-onnxProvider =
    .name = ONNX provider
    .summary = Which of ONNX Runtime's execution providers runs the net.
    .default = the build's own choice
katago-onnxOpenVINODeviceType =
    .name = OpenVINO device type
    .summary = The kind of device OpenVINO runs the net on, such as GPU or CPU.
katago-onnxOpenVINOCacheDir =
    .name = OpenVINO cache folder
    .summary = A folder where OpenVINO keeps the nets it has compiled.
    .default = none
katago-onnxOpenVINOPrecision =
    .name = OpenVINO precision
    .summary = The precision OpenVINO computes the net in.
    .default = OpenVINO's own choice
katago-onnxOpenVINONumStreams =
    .name = OpenVINO streams
    .summary = How many streams OpenVINO runs side by side.
    .default = OpenVINO's own choice
katago-onnxPadBatch =
    .name = ONNX full batches
    .summary = Pad every batch to the full batch size.
katago-onnxSkipScale8 =
    .name = ONNX without scale-8 step
    .summary = Leave out the net's scaling step by 8, for providers that handle it badly.
katago-onnxTransformerNHWC =
    .name = ONNX transformer channels last
    .summary = Lay the data of transformer nets out with the channels last.

## Options: CPU

katago-numEigenThreadsPerModel =
    .name = CPU threads
    .summary = Threads computing the net on the processor.
    .default = one for each core
katago-eigenUseFP16 =
    .name = CPU half precision
    .summary = Compute the net in 16-bit floating point on the processor.

## Options: Human imitation

katago-humanSLProfile =
    .name = Human profile
    .summary = The kind of human player to imitate, such as rank_5k or preaz_9d.
    .default = none
katago-humanSLCpuctExploration =
    .name = Exploration of human moves
    .summary = How much the search tries the moves a human would play.
katago-humanSLCpuctPermanent =
    .name = Lasting exploration of human moves
    .summary = Exploration of human moves that does not fade as visits grow.
katago-humanSLRootExploreProbWeightless =
    .name = Human moves at the root, unweighted
    .summary = Chance at the root of trying a human move without its result counting.
katago-humanSLRootExploreProbWeightful =
    .name = Human moves at the root, weighted
    .summary = Chance at the root of trying a human move with its result counting.
katago-humanSLPlaExploreProbWeightless =
    .name = Own human moves, unweighted
    .summary = Chance deeper in the search of trying a human move for the side to move, without its result counting.
katago-humanSLPlaExploreProbWeightful =
    .name = Own human moves, weighted
    .summary = Chance deeper in the search of trying a human move for the side to move, with its result counting.
katago-humanSLOppExploreProbWeightless =
    .name = Opponent's human moves, unweighted
    .summary = Chance deeper in the search of trying a human move for the opponent, without its result counting.
katago-humanSLOppExploreProbWeightful =
    .name = Opponent's human moves, weighted
    .summary = Chance deeper in the search of trying a human move for the opponent, with its result counting.

## Options: Logging

katago-logToStderr =
    .name = Log to the error stream
    .summary = Also write the log to the error stream, which the Logs tab shows.
katago-logTimeStamp =
    .name = Times in the log
    .summary = Begin every line of the log with the time.
katago-logConfigContents =
    .name = Log the settings
    .summary = Write KataGo's settings into the log when it starts.
katago-logAllRequests =
    .name = Log every query
    .summary = Write every query KataGo receives into the log.
katago-logAllResponses =
    .name = Log every answer
    .summary = Write every answer KataGo sends into the log.
katago-logErrorsAndWarnings =
    .name = Log errors and warnings
    .summary = Write the errors and warnings of queries into the log.
katago-logSearchInfo =
    .name = Log search details
    .summary = Write the details of every search into the log.

## Options: Other

katago-antiMirror =
    .name = Against mirror play
    .summary = Play to beat an opponent who copies every move across the centre of the board.
katago-avoidRepeatedPatternUtility =
    .name = Avoid repeated shapes
    .summary = Value of keeping away from shapes listed to be avoided; below 0 seeks them out.
katago-forDeterministicTesting =
    .name = Repeatable for testing
    .summary = Make searches repeat exactly, for KataGo's own tests.
