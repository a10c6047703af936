/*
 * Holds the fixed table of KataGo settings and the checks that a typed value and a key must pass.
 * all and find give out views and pointers into that one table. validate takes a row and the raw
 * text, picks the check by the row's kind, and returns either nothing or an OptionError, which
 * display turns into a sentence and expected_word into a short word. is_overridable judges the key
 * alone and does not look at the table, so passing one check says nothing about the other. No
 * state changes once the table is built, so the calls need no set order.
 */
#include "moriv/engine/options.h"

#include <array>
#include <charconv>
#include <cmath>

#include "moriv/base/text.h"

namespace moriv::engine::options {
namespace {

// A double holds whole numbers exactly up to 2^53, so this bound comes through validate's cast to
// double unrounded. A limit above 2^53 could be shown wrongly in the error text.
constexpr std::int64_t LIMIT_2_50 = std::int64_t{1} << 50;  // visit and playout limits

// These lists hold the words that Choice rows accept. validate compares them without regard to
// ASCII case, so "black" passes for BLACK, and display names them in the order given here.
constexpr std::array<std::string_view, 3> AUTO_TRUE_FALSE_LIST = {"auto", "true", "false"};
constexpr std::array<std::string_view, 2> BLACK_WHITE_LIST = {"BLACK", "WHITE"};
// A word list and not an Int range, because a range from 0 to 100 would let 50 through as well.
// The match is on text, so "00" is refused.
constexpr std::array<std::string_view, 2> ZERO_HUNDRED_LIST = {"0", "100"};
constexpr std::array<std::string_view, 7> ONNX_PROVIDERS_LIST = {
    "openvino", "directml", "cuda", "tensorrt", "migraphx", "cpu", "coreml"};
constexpr std::array<std::string_view, 3> PRECISIONS_LIST = {"FP16", "FP32", "ACCURACY"};
// This list has no "true": eigenUseFP16, the row that uses it, takes just auto or false.
constexpr std::array<std::string_view, 2> AUTO_FALSE_LIST = {"auto", "false"};

// A span owns nothing, so the array under it must outlive every row that carries the span. At
// namespace scope the arrays last as long as the program; a span over a local array would leave
// the table pointing at dead storage.
constexpr std::span<const std::string_view> AUTO_TRUE_FALSE{AUTO_TRUE_FALSE_LIST};
constexpr std::span<const std::string_view> BLACK_WHITE{BLACK_WHITE_LIST};
constexpr std::span<const std::string_view> ZERO_HUNDRED{ZERO_HUNDRED_LIST};
constexpr std::span<const std::string_view> ONNX_PROVIDERS{ONNX_PROVIDERS_LIST};
constexpr std::span<const std::string_view> PRECISIONS{PRECISIONS_LIST};
constexpr std::span<const std::string_view> AUTO_FALSE{AUTO_FALSE_LIST};

// The order matters: the last number in each catalogue row, 0 to 21, is a position in this list.
// The cuda rows carry 12, and entry 12 counted from zero is katago-section-cuda. A section put in
// the middle shifts all later ones, so the numbers in their rows must change with it.
constexpr std::array<std::string_view, 22> SECTIONS = {
    "katago-section-analysis",    "katago-section-limits",     "katago-section-threads",
    "katago-section-exploration", "katago-section-root",       "katago-section-ranking",
    "katago-section-utility",     "katago-section-passing",    "katago-section-symmetry",
    "katago-section-tree",        "katago-section-neural-net", "katago-section-gpu",
    "katago-section-cuda",        "katago-section-tensor-rt",  "katago-section-open-cl",
    "katago-section-metal",       "katago-section-rocm",       "katago-section-onnx",
    "katago-section-eigen",       "katago-section-human-sl",   "katago-section-logging",
    "katago-section-misc"};

// The table is built on the first call, which the language makes safe between threads, and is then
// shared by reference. The array size stands in both the return type and the local, so both must
// change when a row is added. The third value in a row is text for a reader, not always a value
// that validate would accept: maxPlayouts has "no limit" there, though its kind is Int.
const std::array<KataOption, 153>& catalogue() {
    static const std::array<KataOption, 153> OPTIONS = {{
        {kind::Int{1, 16384}, "numAnalysisThreads", "1", false, 0},
        {kind::Int{1, 4096}, "numSearchThreadsPerAnalysisThread", "32", false, 0},
        {kind::Int{1, 4096}, "numSearchThreads",
         "32 in continuous analysis, else numSearchThreadsPerAnalysisThread", true, 0},
        {kind::Int{1, 100}, "analysisPVLen", "15", false, 0},
        {kind::Bool{}, "warnUnusedFields", "true", false, 0},
        {kind::Bool{}, "assumeMultipleStartingBlackMovesAreHandicap", "true", false, 0},
        {kind::Bool{}, "preventCleanupPhase", "true", false, 0},
        {kind::Bool{}, "ignorePreRootHistory", "true", true, 0},
        {kind::Bool{}, "ignoreAllHistory", "false", true, 0},
        {kind::Int{1, LIMIT_2_50}, "maxVisits", "set by moriv on every query", true, 1},
        {kind::Int{1, LIMIT_2_50}, "maxPlayouts", "no limit", true, 1},
        {kind::Float{0.0, 1.0}, "searchFactorAfterOnePass", "1.0", true, 1},
        {kind::Float{0.0, 1.0}, "searchFactorAfterTwoPass", "1.0", true, 1},
        {kind::Float{0.01, 1.0}, "futileVisitsThreshold", "off", true, 1},
        {kind::Float{0.0, 1e20}, "minPlayoutsPerThread", "8.0", true, 2},
        {kind::Float{0.01, 1000.0}, "numVirtualLossesPerThread", "1.0", true, 2},
        {kind::Float{0.0, 10.0}, "cpuctExploration", "1.0", true, 3},
        {kind::Float{0.0, 10.0}, "cpuctExplorationLog", "0.45", true, 3},
        {kind::Float{10.0, 100000.0}, "cpuctExplorationBase", "500.0", true, 3},
        {kind::Float{1e-8, 10.0}, "cpuctUtilityStdevPrior", "0.4", true, 3},
        {kind::Float{0.0, 100.0}, "cpuctUtilityStdevPriorWeight", "2.0", true, 3},
        {kind::Float{0.0, 1.0}, "cpuctUtilityStdevScale", "0.85", true, 3},
        {kind::Float{0.0, 2.0}, "fpuReductionMax", "0.2", true, 3},
        {kind::Float{0.0, 1.0}, "fpuLossProp", "0.0", true, 3},
        {kind::Bool{}, "fpuParentWeightByVisitedPolicy", "true", true, 3},
        {kind::Float{0.0, 5.0}, "fpuParentWeightByVisitedPolicyPow", "2.0", true, 3},
        {kind::Float{0.0, 1.0}, "fpuParentWeight", "0.0", true, 3},
        {kind::Float{0.0, 1.0}, "policyOptimism", "1.0", true, 3},
        {kind::Float{0.0, 1.0}, "valueWeightExponent", "0.25", true, 3},
        {kind::Bool{}, "useNoisePruning", "true", true, 3},
        {kind::Float{0.001, 10.0}, "noisePruneUtilityScale", "0.15", true, 3},
        {kind::Float{0.0, 1e50}, "noisePruningCap", "no limit", true, 3},
        {kind::Bool{}, "useUncertainty", "true", true, 3},
        {kind::Float{0.0001, 1.0}, "uncertaintyCoeff", "0.25", true, 3},
        {kind::Float{0.0, 2.0}, "uncertaintyExponent", "1.0", true, 3},
        {kind::Float{1.0, 100.0}, "uncertaintyMaxWeight", "8.0", true, 3},
        {kind::Float{0.01, 5.0}, "nnPolicyTemperature", "1.0", true, 3},
        {kind::Float{0.0, 1.0}, "subtreeValueBiasFactor", "0.45", true, 3},
        {kind::Float{0.0, 1.0}, "subtreeValueBiasFreeProp", "0.8", true, 3},
        {kind::Float{0.0, 1.0}, "subtreeValueBiasWeightExponent", "0.85", true, 3},
        {kind::Bool{}, "rootNoiseEnabled", "false", true, 4},
        {kind::Float{0.001, 10000.0}, "rootDirichletNoiseTotalConcentration", "10.83", true, 4},
        {kind::Float{0.0, 1.0}, "rootDirichletNoiseWeight", "0.25", true, 4},
        {kind::Float{0.01, 100.0}, "rootPolicyTemperature", "1.0", true, 4},
        {kind::Float{0.01, 100.0}, "rootPolicyTemperatureEarly", "the root policy temperature",
         true, 4},
        {kind::Float{0.0, 2.0}, "rootFpuReductionMax", "0.1", true, 4},
        {kind::Float{0.0, 1.0}, "rootFpuLossProp", "the unvisited-move loss share", true, 4},
        {kind::Float{0.0, 100.0}, "rootDesiredPerChildVisitsCoeff", "0.0", true, 4},
        {kind::Float{0.0, 1.0}, "rootPolicyOptimism", "0.2", true, 4},
        {kind::Bool{}, "useLcbForSelection", "true", true, 5},
        {kind::Float{1.0, 12.0}, "lcbStdevs", "5.0", true, 5},
        {kind::Float{0.0, 1.0}, "minVisitPropForLCB", "0.15", true, 5},
        {kind::Bool{}, "useNonBuggyLcb", "true", true, 5},
        {kind::Float{0.0, 1e10}, "chosenMoveSubtract", "0.0", true, 5},
        {kind::Float{0.0, 1e10}, "chosenMovePrune", "1.0", true, 5},
        {kind::Float{0.0, 1.0}, "winLossUtilityFactor", "1.0", true, 6},
        {kind::Float{0.0, 1.0}, "staticScoreUtilityFactor", "0.1", true, 6},
        {kind::Float{0.0, 1.0}, "dynamicScoreUtilityFactor", "0.3", true, 6},
        {kind::Float{0.0, 1.0}, "dynamicScoreCenterZeroWeight", "0.2", true, 6},
        {kind::Float{0.2, 5.0}, "dynamicScoreCenterScale", "0.75", true, 6},
        {kind::Float{-1.0, 1.0}, "noResultUtilityForWhite", "0.0", true, 6},
        {kind::Float{0.0, 1.0}, "drawEquivalentWinsForWhite", "0.5", true, 6},
        {kind::Float{-3.0, 3.0}, "playoutDoublingAdvantage", "0.0", true, 6},
        {kind::Choice{BLACK_WHITE}, "playoutDoublingAdvantagePla", "the side to move", true, 6},
        {kind::Bool{}, "conservativePass", "true", true, 7},
        {kind::Bool{}, "fillDameBeforePass", "false", true, 7},
        {kind::Bool{}, "enablePassingHacks", "true", true, 7},
        {kind::Bool{}, "enableMorePassingHacks", "true", true, 7},
        {kind::Float{-1.0, 1.0}, "rootEndingBonusPoints", "0.5", true, 7},
        {kind::Bool{}, "rootPruneUselessMoves", "true", true, 7},
        {kind::Choice{AUTO_TRUE_FALSE}, "alwaysComputePassAliveUnderSuicideRules", "auto", true, 7},
        {kind::Choice{AUTO_TRUE_FALSE}, "excludeTerritoryAdjacentToAtari", "auto", true, 7},
        {kind::Int{1, 8}, "rootNumSymmetriesToSample", "1", true, 8},
        {kind::Bool{}, "rootSymmetryPruning", "true", true, 8},
        {kind::Bool{}, "nnRandomize", "true", false, 8},
        {kind::Text{}, "nnRandSeed", "random", false, 8},
        {kind::Int{0, 7}, "nnForcedSymmetry", "unset", false, 8},
        {kind::Bool{}, "useGraphSearch", "true", true, 9},
        {kind::Int{3, 50}, "graphSearchRepBound", "11", true, 9},
        {kind::Float{0.0, 1.0}, "graphSearchCatchUpLeakProb", "0.0", true, 9},
        {kind::Int{8, 24}, "nodeTableShardsPowerOfTwo", "16", false, 9},
        {kind::Bool{}, "useEvalCache", "false", false, 9},
        {kind::Int{1, LIMIT_2_50}, "evalCacheMinVisits", "100", false, 9},
        {kind::Int{-1, 48}, "nnCacheSizePowerOfTwo",
         "sized to the memory allowed on the Engine tab", false, 10},
        {kind::Int{-1, 24}, "nnMutexPoolSizePowerOfTwo", "16", false, 10},
        {kind::Int{2, 19}, "maxBoardSizeForNNBuffer", "19", false, 10},
        {kind::Int{2, 19}, "maxBoardXSizeForNNBuffer", "19", false, 10},
        {kind::Int{2, 19}, "maxBoardYSizeForNNBuffer", "19", false, 10},
        {kind::Bool{}, "requireMaxBoardSize", "false", false, 10},
        {kind::Bool{}, "inputsUseNHWC", "backend-dependent", false, 10},
        {kind::Choice{AUTO_TRUE_FALSE}, "useFP16", "auto", false, 10},
        {kind::Int{1, 65536}, "nnMaxBatchSize", "32", false, 11},
        {kind::Int{1, 1024}, "numNNServerThreadsPerModel", "1", false, 11},
        {kind::Int{0, 1023}, "deviceToUse", "device 0", false, 11},
        {kind::Int{0, 1023}, "cudaDeviceToUse", "device 0", false, 12},
        {kind::Choice{AUTO_TRUE_FALSE}, "cudaUseFP16", "auto", false, 12},
        {kind::Choice{AUTO_TRUE_FALSE}, "cudaUseNHWC", "auto", false, 12},
        {kind::Choice{AUTO_TRUE_FALSE}, "cudaUse1x1Matmul", "auto", false, 12},
        {kind::Bool{}, "cudaDisableGraphSDPA", "false", false, 12},
        {kind::Choice{AUTO_TRUE_FALSE}, "cudaUseMmaAttention", "auto", false, 12},
        {kind::Bool{}, "cudaShareModelWeights", "false", false, 12},
        {kind::Bool{}, "cudaFuseResidualNorm", "true", false, 12},
        {kind::Bool{}, "cudaCombineQKV", "true", false, 12},
        {kind::Choice{AUTO_TRUE_FALSE}, "cudaUseFusedFFN", "auto", false, 12},
        {kind::Int{0, 1023}, "trtDeviceToUse", "device 0", false, 13},
        {kind::Choice{AUTO_TRUE_FALSE}, "trtUseFP16", "auto", false, 13},
        {kind::Bool{}, "trtTransformerNHWC", "true", false, 13},
        {kind::Bool{}, "trtDisableOnnx", "false", false, 13},
        {kind::Text{}, "trtDumpDebugPlanToDir", "unset", false, 13},
        {kind::Int{0, 1023}, "openclDeviceToUse", "the best device", false, 14},
        {kind::Choice{AUTO_TRUE_FALSE}, "openclUseFP16", "auto", false, 14},
        {kind::Text{}, "openclTunerFile", "automatic", false, 14},
        {kind::Bool{}, "openclReTunePerBoardSize", "false", false, 14},
        {kind::Choice{ZERO_HUNDRED}, "metalDeviceToUse", "0", false, 15},
        {kind::Choice{AUTO_TRUE_FALSE}, "metalUseFP16", "auto", false, 15},
        {kind::Int{0, 1023}, "rocmDeviceToUse", "device 0", false, 16},
        {kind::Choice{AUTO_TRUE_FALSE}, "rocmUseFP16", "auto", false, 16},
        {kind::Choice{AUTO_TRUE_FALSE}, "rocmUseNHWC", "auto", false, 16},
        {kind::Choice{AUTO_TRUE_FALSE}, "rocmUse1x1Matmul", "auto", false, 16},
        {kind::Bool{}, "rocmDisableFusedAttention", "false", false, 16},
        {kind::Bool{}, "rocmShareModelWeights", "false", false, 16},
        {kind::Bool{}, "rocmFuseResidualNorm", "true", false, 16},
        {kind::Int{0, 1023}, "onnxDeviceToUse", "device 0", false, 17},
        {kind::Choice{AUTO_TRUE_FALSE}, "onnxUseFP16", "auto", false, 17},
        {kind::Choice{ONNX_PROVIDERS}, "onnxProvider", "unset", false, 17},
        {kind::Text{}, "onnxOpenVINODeviceType", "GPU", false, 17},
        {kind::Text{}, "onnxOpenVINOCacheDir", "unset", false, 17},
        {kind::Choice{PRECISIONS}, "onnxOpenVINOPrecision", "the provider's", false, 17},
        {kind::Text{}, "onnxOpenVINONumStreams", "the provider's", false, 17},
        {kind::Choice{AUTO_TRUE_FALSE}, "onnxPadBatch", "auto", false, 17},
        {kind::Bool{}, "onnxSkipScale8", "false", false, 17},
        {kind::Bool{}, "onnxTransformerNHWC", "true", false, 17},
        {kind::Int{1, 1024}, "numEigenThreadsPerModel", "one per core", false, 18},
        {kind::Choice{AUTO_FALSE}, "eigenUseFP16", "auto", false, 18},
        {kind::Text{}, "humanSLProfile", "unset", true, 19},
        {kind::Float{0.0, 1000.0}, "humanSLCpuctExploration", "1.0", true, 19},
        {kind::Float{0.0, 1000.0}, "humanSLCpuctPermanent", "0.0", true, 19},
        {kind::Float{0.0, 1.0}, "humanSLRootExploreProbWeightless", "0.0", true, 19},
        {kind::Float{0.0, 1.0}, "humanSLRootExploreProbWeightful", "0.0", true, 19},
        {kind::Float{0.0, 1.0}, "humanSLPlaExploreProbWeightless", "0.0", true, 19},
        {kind::Float{0.0, 1.0}, "humanSLPlaExploreProbWeightful", "0.0", true, 19},
        {kind::Float{0.0, 1.0}, "humanSLOppExploreProbWeightless", "0.0", true, 19},
        {kind::Float{0.0, 1.0}, "humanSLOppExploreProbWeightful", "0.0", true, 19},
        {kind::Bool{}, "logToStderr", "true", false, 20},
        {kind::Bool{}, "logTimeStamp", "true", false, 20},
        {kind::Bool{}, "logConfigContents", "true", false, 20},
        {kind::Bool{}, "logAllRequests", "false", false, 20},
        {kind::Bool{}, "logAllResponses", "false", false, 20},
        {kind::Bool{}, "logErrorsAndWarnings", "true", false, 20},
        {kind::Bool{}, "logSearchInfo", "false", false, 20},
        {kind::Bool{}, "antiMirror", "false", true, 21},
        {kind::Float{-3.0, 3.0}, "avoidRepeatedPatternUtility", "0.0", true, 21},
        {kind::Bool{}, "forDeterministicTesting", "false", false, 21},
    }};
    return OPTIONS;
}

// The size test comes before the cast because a double beyond the range of long long must not be
// cast, and rows have bounds up to 1e50. It also keeps infinity away from the cast. For example,
// 16384.0 gives "16384", while 1e20 fails the test and gives "1e+20". The bound 2^50 is above 1e15
// too, but its shortest form is still the plain digits 1125899906842624.
std::string number_text(double d) {
    // Whole bounds print without a fraction ("1", "16384"); others in their short form.
    if (std::abs(d) < 1e15 && d == std::floor(d))
        return std::to_string(static_cast<long long>(d));
    // The shortest form of a double takes at most 24 characters, so the buffer always suffices and
    // ec needs no look. to_chars writes no closing zero; the string is built from the end pointer
    // instead.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    (void)ec;
    return std::string(buf, end);
}

// A decimal floating-point number: optional sign, digits with an optional fraction, and an
// optional exponent. "inf" and "nan" also read (they are then out of range).
std::optional<double> parse_float(std::string_view s) {
    if (s.empty())
        return std::nullopt;
    std::string_view body = s;
    bool negative = false;
    // from_chars refuses a leading plus, so the sign is taken off here and put back at the return.
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // A second sign has to be refused by hand: from_chars accepts a minus, so "+-5" would
    // otherwise read as 5 with its own minus and pass as -5. A lone sign leaves an empty body and
    // is refused here too.
    if (body.empty() || body.front() == '+' || body.front() == '-')
        return std::nullopt;
    double d = 0;
    auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), d);
    // The whole text must be used up, so "1.5x" is not a number. This test comes before the range
    // test, so that "1e999x" is called malformed and not out of range.
    if (p != body.data() + body.size())
        return std::nullopt;
    // from_chars leaves d untouched when the value does not fit, which would make "1e999" read as
    // 0. Infinity takes its place, so validate answers with the allowed range and not with "must
    // be a number".
    if (ec == std::errc::result_out_of_range)
        d = HUGE_VAL;
    else if (ec != std::errc())
        return std::nullopt;
    return negative ? -d : d;
}

}  // namespace

std::span<const std::string_view> section_ids() {
    return SECTIONS;
}

// The span points into the static table, so a caller may keep it, and pointers to its rows, for
// the life of the program.
std::span<const KataOption> all() {
    return catalogue();
}

// Compares the key exactly, case included, row by row from the top. An unknown key gives a null
// pointer, which the caller must test before passing the row to validate.
const KataOption* find(std::string_view key) {
    for (const auto& o : catalogue()) {
        if (o.key == key)
            return &o;
    }
    return nullptr;
}

std::string_view expected_word(const OptionError& e) {
    // Without a default case, a compiler that checks switches over enums can point out a newly
    // added kind. The return after the switch serves a value outside the enum.
    switch (e.kind) {
        case OptionError::Kind::Between:
            return "between";
        case OptionError::Kind::WholeNumber:
            return "whole-number";
        case OptionError::Kind::Number:
            return "number";
        case OptionError::Kind::Bool:
            return "bool";
        case OptionError::Kind::OneOf:
            return "one-of";
        case OptionError::Kind::Text:
            return "text";
    }
    return "text";
}

// Reads min and max only for Between and choices only for OneOf; the other kinds need no more than
// the kind itself. So whoever builds one of those two errors must fill these fields too. The value
// 500 for analysisPVLen gives "must be between 1 and 100".
std::string display(const OptionError& e) {
    switch (e.kind) {
        case OptionError::Kind::Between:
            return "must be between " + number_text(e.min) + " and " + number_text(e.max);
        case OptionError::Kind::WholeNumber:
            return "must be a whole number";
        case OptionError::Kind::Number:
            return "must be a number";
        case OptionError::Kind::Bool:
            return "must be true or false";
        case OptionError::Kind::OneOf: {
            std::string list;
            for (std::size_t i = 0; i < e.choices.size(); ++i)
                list += (i ? ", " : "") + e.choices[i];
            return "must be one of " + list;
        }
        case OptionError::Kind::Text:
            return "must be some text";
    }
    return "invalid";
}

// Success carries no value: the trimmed or parsed form is not handed back, so the caller still
// holds the raw text as it was typed. The bounds of Int and Float rows are inclusive.
Result<void, OptionError> validate(const KataOption& option, std::string_view raw) {
    std::string_view value = text::trim(raw);
    // The branch is chosen at compile time by the type held in option.kind. The last else serves
    // kind::Text, and a new kind without a branch of its own would land there and accept any text
    // that is not empty.
    return std::visit(
        [&](const auto& k) -> Result<void, OptionError> {
            using K = std::decay_t<decltype(k)>;
            OptionError e;
            if constexpr (std::is_same_v<K, kind::Int>) {
                std::string_view digits = value;
                // from_chars reads a minus but no plus, so one plus is dropped here to let "+5"
                // pass as 5.
                if (!digits.empty() && digits.front() == '+')
                    digits.remove_prefix(1);
                std::int64_t n = 0;
                auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
                // The empty test must come first, since the later front() calls need at least one
                // character. Comparing p with the end refuses "12.0", where reading stops at the
                // point. The last two conditions refuse a second sign after the dropped plus, as
                // in "++5" and "+-5". Digits that overflow 64 bits set ec and are reported as
                // WholeNumber, not Between.
                bool ok = !digits.empty() && ec == std::errc() &&
                          p == digits.data() + digits.size() && digits.front() != '+' &&
                          !(digits.front() == '-' && value.front() == '+');
                if (!ok) {
                    e.kind = OptionError::Kind::WholeNumber;
                    return fail(e);
                }
                // For numAnalysisThreads, with bounds 1 and 16384, both ends pass, while 0 and
                // 16385 fail.
                if (n < k.min || n > k.max) {
                    e.kind = OptionError::Kind::Between;
                    e.min = static_cast<double>(k.min);
                    e.max = static_cast<double>(k.max);
                    return fail(e);
                }
                return {};
            } else if constexpr (std::is_same_v<K, kind::Float>) {
                auto d = parse_float(value);
                if (!d) {
                    e.kind = OptionError::Kind::Number;
                    return fail(e);
                }
                // The isfinite test is needed for "nan": every comparison with it is false, so the
                // two range tests alone would let it through.
                if (!std::isfinite(*d) || *d < k.min || *d > k.max) {
                    e.kind = OptionError::Kind::Between;
                    e.min = k.min;
                    e.max = k.max;
                    return fail(e);
                }
                return {};
            } else if constexpr (std::is_same_v<K, kind::Bool>) {
                // Unlike the choice words, these must be lower case: "True" is refused here, while
                // a Choice row with "true" in its list accepts it.
                if (value == "true" || value == "false")
                    return {};
                e.kind = OptionError::Kind::Bool;
                return fail(e);
            } else if constexpr (std::is_same_v<K, kind::Choice>) {
                for (auto c : k.choices) {
                    if (text::iequals_ascii(c, value))
                        return {};
                }
                e.kind = OptionError::Kind::OneOf;
                // The words are copied into the error, so that display can name them without the
                // row at hand.
                for (auto c : k.choices)
                    e.choices.emplace_back(c);
                return fail(e);
            } else {
                // Free text is checked only for being there after the trim; its content is not
                // judged.
                if (!value.empty())
                    return {};
                e.kind = OptionError::Kind::Text;
                return fail(e);
            }
        },
        option.kind);
}

// Tells whether a key may be set by hand, for a single query when per_query is true and for the
// launch otherwise. The table is not consulted, so a key that has no row can pass, and one that
// has a row can be refused, as maxVisits is.
bool is_overridable(bool per_query, std::string_view key) {
    if (key.empty())
        return false;
    // Only ASCII letters, digits and the underscore may stand in a key. A comma, an equals sign, a
    // space or a line break inside it refuses the whole key.
    for (char c : key) {
        bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    // Refused in both modes. The comparison is exact, so the names must be written here with the
    // same capitals as in the engine's configuration.
    static constexpr std::array<std::string_view, 11> ALWAYS = {"logDir",
                                                                "logFile",
                                                                "maxTime",
                                                                "numBots",
                                                                "maxVisits",
                                                                "homeDataDir",
                                                                "logDirDated",
                                                                "logToStdout",
                                                                "wideRootNoise",
                                                                "debugSkipNeuralNet",
                                                                "reportAnalysisWinratesAs"};
    for (auto k : ALWAYS) {
        if (k == key)
            return false;
    }
    // The two thread keys are mirror images: a query may set numSearchThreads but not
    // numSearchThreadsPerAnalysisThread, and for the launch it is the reverse. A key added to the
    // list here stays allowed at launch.
    if (per_query) {
        for (std::string_view k : {"nodeTableShardsPowerOfTwo", "useEvalCache",
                                   "evalCacheMinVisits", "numSearchThreadsPerAnalysisThread"}) {
            if (k == key)
                return false;
        }
    } else if (key == "numSearchThreads") {
        return false;
    }
    return true;
}

}  // namespace moriv::engine::options
