// The texts of KataGo's options in the Advanced tab: every option's name and summary in every
// language, default words exactly where the catalogue has no value for the default, the
// sentences of sections that do not apply and of refused values, and a row and a search as the
// user meets them.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/engine/manifest/records.h"
#include "moriv/engine/option_helpers.h"
#include "moriv/engine/options.h"

#include "i18n/assets.h"
#include "i18n/ftl.h"
#include "i18n/katago_option.h"
#include "i18n/scoped_languages.h"
#include "support/headless_imgui.h"
#include "support/options_editor_driver.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "windows/engine_setup/katago/options_editor.h"
#include "windows/engine_setup/katago/texts.h"

namespace moriv::app::windows::engine_setup::katago {
namespace {

namespace opt = moriv::engine::options;

// A language missing from this list is not checked by the first test below, so a new translation
// has to be entered here.
const std::vector<std::string> LANGUAGES = {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"};

// The options whose default is words rather than a value.
const std::set<std::string> DEFAULT_WORDS = {"numSearchThreads",
                                             "maxVisits",
                                             "maxPlayouts",
                                             "futileVisitsThreshold",
                                             "noisePruningCap",
                                             "rootPolicyTemperatureEarly",
                                             "rootFpuLossProp",
                                             "playoutDoublingAdvantagePla",
                                             "nnRandSeed",
                                             "nnForcedSymmetry",
                                             "nnCacheSizePowerOfTwo",
                                             "inputsUseNHWC",
                                             "deviceToUse",
                                             "cudaDeviceToUse",
                                             "trtDeviceToUse",
                                             "trtDumpDebugPlanToDir",
                                             "openclDeviceToUse",
                                             "openclTunerFile",
                                             "rocmDeviceToUse",
                                             "onnxDeviceToUse",
                                             "onnxProvider",
                                             "onnxOpenVINOCacheDir",
                                             "onnxOpenVINOPrecision",
                                             "onnxOpenVINONumStreams",
                                             "numEigenThreadsPerModel",
                                             "humanSLProfile"};

// Looks up an option the tests name by key. The key must be in the catalogue, because the pointer
// found is dereferenced to return a reference.
const opt::KataOption& catalogue_entry(std::string_view key) {
    const opt::KataOption* o = opt::find(key);
    EXPECT_NE(o, nullptr) << key;
    return *o;
}

TEST(KataGoTexts, EveryOptionHasANameAndSummaryInEveryLanguageAndDefaultWordsWhereListed) {
    // A set drops duplicates, so a key entered twice would show up here as a smaller size. Giving
    // one more option default words means changing both the list and this number.
    ASSERT_EQ(DEFAULT_WORDS.size(), 26U);
    for (const std::string& tag : LANGUAGES) {
        SCOPED_TRACE(tag);
        // Each language's own files: a translation falling back on English would pass the
        // lookups below unnoticed.
        std::map<std::string, i18n::ftl::Message> own;
        // The messages of all the language's files go into one map. emplace keeps the first
        // message stored under an id, so a repeat in a later file does not replace it.
        for (const auto& [file, text] : i18n::assets::locale_sources(tag))
            for (auto& [id, m] : i18n::ftl::parse(text).messages)
                own.emplace(id, std::move(m));
        for (const opt::KataOption& o : opt::all()) {
            const std::string key(o.key);
            SCOPED_TRACE(key);
            const auto m = own.find("katago-" + key);
            // ASSERT rather than EXPECT, since the iterator is dereferenced on the next lines; the
            // first missing message therefore ends the whole test.
            ASSERT_NE(m, own.end());
            EXPECT_TRUE(m->second.attributes.contains("name"));
            EXPECT_TRUE(m->second.attributes.contains("summary"));
            // Compared for equality, so it fails both ways: maxPlayouts is listed and must have a
            // "default" attribute, while numAnalysisThreads is not listed and must have none.
            EXPECT_EQ(m->second.attributes.contains("default"), DEFAULT_WORDS.contains(key));
        }
        // A section's id is itself the id of its message, with no prefix added as there is for
        // options.
        for (const std::string_view id : opt::section_ids())
            EXPECT_TRUE(own.contains(std::string(id))) << id;
        for (const char* id :
             {"katago-must-be", "katago-unavailable-wrong-build-unknown",
              "katago-unavailable-gpu-build-unknown", "settings-katago-reset-tooltip",
              "settings-katago-reset-tooltip-words"})
            EXPECT_TRUE(own.contains(id)) << id;

        // Nothing shown in this language falls back on a bracketed id.
        i18n::testing::ScopedLanguages langs({}, {tag});
        // The same texts again, now through the renderer the program uses. A leading '[' marks a
        // message that was not found, as in "[katago-noSuchKey.name]"; empty() is tested first
        // because front() needs at least one character.
        for (const opt::KataOption& o : opt::all()) {
            const auto texts = i18n::render::katago_option(o.key);
            EXPECT_FALSE(texts.name.empty() || texts.name.front() == '[') << o.key;
            EXPECT_FALSE(texts.summary.empty() || texts.summary.front() == '[') << o.key;
            EXPECT_EQ(texts.default_words.has_value(), DEFAULT_WORDS.contains(std::string(o.key)));
        }
        for (std::size_t s = 0; s < opt::section_ids().size(); ++s)
            EXPECT_NE(section_label(s).front(), '[') << s;
    }
}

TEST(KataGoTexts, AKeyWithoutMessagesShowsItsIdsInBracketsAndNoDefaultWords) {
    const auto texts = i18n::render::katago_option("noSuchKey");
    EXPECT_EQ(texts.name, "[katago-noSuchKey.name]");
    EXPECT_EQ(texts.summary, "[katago-noSuchKey.summary]");
    // Missing default words come back as an empty optional, not as a bracketed id, because having
    // none is normal for an option whose default is a value.
    EXPECT_FALSE(texts.default_words);
    EXPECT_EQ(i18n::render::katago_option("numAnalysisThreads").name, "Positions searched at once");
    EXPECT_EQ(*i18n::render::katago_option("nnCacheSizePowerOfTwo").default_words,
              "set by Memory on the Engine tab");
}

TEST(KataGoTexts, ARefusedValueSaysWhatItMustBe) {
    struct Case {
        const char* key;
        const char* value;
        const char* sentence;
    };

    // The sentence depends on which check fails. For numAnalysisThreads "0" is a whole number but
    // lies below 1, so the range is named; "1.5" is not a whole number, so the kind is named
    // instead.
    const Case cases[] = {
        {"numAnalysisThreads", "0", "must be between 1 and 16,384"},
        {"numAnalysisThreads", "1.5", "must be a whole number"},
        {"cpuctExplorationLog", "11", "must be between 0 and 10"},
        {"cpuctExplorationLog", "lots", "must be a number"},
        {"cudaUseFP16", "maybe", "must be one of auto, true, false"},
        {"logToStderr", "yes", "must be true or false"},
        {"nnRandSeed", "", "must be some text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        const auto checked = opt::validate(catalogue_entry(c.key), c.value);
        // The result is false for a refused value, and error() may be read only then, hence the
        // ASSERT.
        ASSERT_FALSE(checked);
        EXPECT_EQ(value_kind_text(checked.error()), c.sentence);
    }
    // Switches the language until the end of the test, so it has to come after the loop, whose
    // sentences are English.
    i18n::testing::ScopedLanguages german({}, {"de"});
    const auto checked = opt::validate(catalogue_entry("numAnalysisThreads"), "0");
    ASSERT_FALSE(checked);
    // German groups thousands with a dot, so 16,384 must read 16.384. Looking only for the number
    // leaves the translators free to reword the sentence.
    EXPECT_NE(value_kind_text(checked.error()).find("16.384"), std::string::npos)
        << value_kind_text(checked.error());
}

TEST(KataGoTexts, ASectionThatDoesNotApplySaysWhy) {
    using moriv::engine::manifest::BuildBackend;
    // A reason holds builds as plain bytes in the same fields as constants such as MAC_ONLY, so a
    // build has to be cast before it can stand there.
    const auto code = [](BuildBackend b) {
        return static_cast<std::uint8_t>(b);
    };

    struct Case {
        opt::Availability reason;
        const char* sentence;
    };

    // The first entry of a pair is the obstacle, either a constant or the build of the engine in
    // use; the second is the one build the section wants, or APPLIES when no single build is
    // named. So {Cuda, Tensorrt} reads "Only for the TensorRT build; this engine is the CUDA
    // build.", and {Eigenavx2, APPLIES} asks for any GPU build. Two APPLIES give an empty
    // sentence.
    const Case cases[] = {
        {{opt::APPLIES, opt::APPLIES}, ""},
        {{opt::NEEDS_HUMAN_MODEL, opt::APPLIES},
         "Needs a human-imitation model, which Moriv.AI does not load."},
        {{opt::MAC_ONLY, opt::APPLIES}, "Only on macOS."},
        {{opt::NVIDIA_ON_MAC, opt::APPLIES}, "Needs an NVIDIA GPU, which a Mac does not have."},
        {{opt::NO_NVIDIA, opt::APPLIES}, "Needs an NVIDIA GPU, and none was found."},
        {{code(BuildBackend::Eigenavx2), opt::APPLIES},
         "Only for a GPU build; this engine is the CPU build."},
        {{code(BuildBackend::Cuda), code(BuildBackend::Tensorrt)},
         "Only for the TensorRT build; this engine is the CUDA build."},
        {{code(BuildBackend::Cuda), code(BuildBackend::Directml)},
         "Only for the DirectML build; this engine is the CUDA build."},
        {{code(BuildBackend::Unknown), code(BuildBackend::Opencl)},
         "Only for the OpenCL build; this engine is a build this version does not know."},
        {{code(BuildBackend::Unknown), opt::APPLIES},
         "Only for a GPU build; this engine is a build this version does not know."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(unavailable_reason(c.reason), c.sentence);
    }
    // What the tab asks for the engine the settings choose.
    EXPECT_EQ(unavailable_reason(section_reason(11, settings::BackendChoice::EigenAvx2)),
              "Only for a GPU build; this engine is the CPU build.");
}

using moriv::app::testing::OptionsEditorDriver;

TEST(KataGoTexts, ARowShowsItsNameSummaryDefaultWordsRefusalAndResetTooltip) {
    OptionsEditorDriver d;
    // Narrows the list to the option under test, since Set and Reset are looked up below by those
    // bare names.
    d.search("playouts per position");
    d.draw();
    // The default's words stand where a default value would.
    EXPECT_TRUE(d.shows("Playouts per position"));
    EXPECT_EQ(d.named("Playouts per position")->value, "with the next query");
    EXPECT_TRUE(d.shows(
        "The most new playouts a search adds before it stops, not counting what it reuses."));
    EXPECT_TRUE(d.shows("maxPlayouts"));
    EXPECT_TRUE(d.shows("no limit"));
    // The button's value is the option's name, which shows that this Set belongs to the row
    // searched for.
    EXPECT_EQ(d.named("Set")->value, "Playouts per position");

    // A refused value: the sentence under the editor, and Reset naming the words of the default.
    d.engine.query_options["maxPlayouts"] = "0";
    d.draw();
    EXPECT_TRUE(d.shows("must be between 1 and 1,125,899,906,842,624"));
    EXPECT_EQ(d.named("Reset")->value, "Playouts per position");
    d.hover("Reset");
    // Words for a default stand on a line of their own, whereas a default that is a value follows
    // the colon on the same line, as in the 0.45 below.
    EXPECT_TRUE(d.shows("Back to the default:\nno limit"));

    // An option whose default is a value names it.
    d.search("cpuctExplorationLog");
    // Any accepted value other than the default 0.45 would do; it gives the row something to
    // reset.
    d.engine.query_options["cpuctExplorationLog"] = "0.5";
    d.draw();
    d.hover("Reset");
    EXPECT_TRUE(d.shows("Back to the default: 0.45"));
}

TEST(KataGoTexts, ALaunchValueTheCommandLineCannotCarryIsSaidToBeLeftOut) {
    // KataGo's -override-config is a list of key=value items split at commas: such a value is
    // dropped from the launch, and the row says so rather than showing it as taken.
    const std::string left_out =
        "KataGo's command line cannot carry a comma, an equals sign or "
        "a line break, so this value is not passed on";

    const struct {
        const char* name;
        const char* key;
        const char* value;
        bool said;
    } cases[] = {
        {"plain text", "nnRandSeed", "seed7", false},
        {"a comma", "nnRandSeed", "a,b", true},
        {"an equals sign", "nnRandSeed", "a=b", true},
        {"an unknown key's comma", "myOwnKey", "1,2", true},
        {"an unknown key's plain value", "myOwnKey", "12", false},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new driver for each case, so that neither the stored options nor the search of one
        // case reach the next.
        OptionsEditorDriver d;
        d.search(c.key);
        d.engine.launch_options[c.key] = c.value;
        d.draw();
        // A key the catalogue does not know, here myOwnKey, has its row under Other keys, which
        // must be opened before the row is drawn.
        if (opt::find(c.key) == nullptr)
            d.click("Other keys");
        // Without this, the cases that expect no sentence would also pass if the row were not
        // drawn at all.
        ASSERT_TRUE(d.shows(c.key));
        EXPECT_EQ(d.shows(left_out), c.said);
    }
    // A query option travels in the query's JSON, where a comma is only a character.
    OptionsEditorDriver d;
    d.search("humanSLProfile");
    // What decides is the map the value is stored in: the comma that is reported under
    // launch_options must bring no message under query_options.
    d.engine.query_options["humanSLProfile"] = "rank_9d,x";
    d.draw();
    ASSERT_TRUE(d.shows("humanSLProfile"));
    EXPECT_FALSE(d.shows(left_out));
}

TEST(KataGoTexts, TheSearchFindsOptionsByNameAndSummaryInTheUsersLanguage) {
    // No option is set in this section, so a match can come only from an option's key, texts,
    // section or default.
    const settings::EngineSection engine;
    const opt::KataOption& threads = catalogue_entry("numAnalysisThreads");
    EXPECT_TRUE(matches_search(threads, "searched AT once", engine));
    EXPECT_TRUE(matches_search(threads, "side by side", engine));  // the summary
    // "no limit" is the wording of the default, which the row shows while maxPlayouts is unset.
    EXPECT_TRUE(matches_search(catalogue_entry("maxPlayouts"), "no limit", engine));

    i18n::testing::ScopedLanguages german({}, {"de"});
    // Read from the translation instead of being written out here, so rewording the German name
    // does not break the test.
    const std::string name = i18n::render::katago_option("numAnalysisThreads").name;
    // Makes sure the name really is translated; with a fallback on English the next search would
    // succeed and prove nothing.
    EXPECT_NE(name, "Positions searched at once");
    EXPECT_TRUE(matches_search(threads, name, engine)) << name;
    // Texts are searched in the current language only: the same words matched before the switch to
    // German.
    EXPECT_FALSE(matches_search(threads, "searched at once", engine));

    OptionsEditorDriver d;
    d.search(name);
    d.draw();
    EXPECT_TRUE(d.shows(name));
    EXPECT_TRUE(d.shows("numAnalysisThreads"));
    // An option that also has to do with threads must be gone, which shows that the search
    // narrowed the list and did not merely leave the wanted row in it.
    EXPECT_FALSE(d.shows("numSearchThreadsPerAnalysisThread"));
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup::katago
