// The Advanced tab's editor of KataGo options: the stored text of a number (small in-range
// values kept), the value an unset option starts from and what counts as its default, the
// search over keys, sections and values, and the kinds' own controls, Set, Reset and the keys
// the catalogue does not list, driven headlessly.
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/engine/options.h"

#include "support/headless_imgui.h"
#include "support/options_editor_driver.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "windows/engine_setup/katago/options_editor.h"

namespace moriv::app::windows::engine_setup::katago {
namespace {

namespace opt = moriv::engine::options;

const opt::KataOption& option(std::string_view key) {
    const opt::KataOption* o = opt::find(key);
    EXPECT_NE(o, nullptr) << key;
    return *o;
}

TEST(KataGoOptions, NumbersKeepThreeDecimalsUnlessThatLeavesTheRangeOrLosesTheValue) {
    struct Case {
        double value;
        opt::kind::Float range;
        const char* text;
    };

    const Case cases[] = {
        {0.25, {0, 1}, "0.25"},
        {1.0, {0, 10}, "1"},
        {10.8304, {0, 100}, "10.83"},
        {100.0, {0, 1000}, "100"},
        {0.0, {0, 1}, "0"},
        {-0.0001, {-1, 1}, "-0.0001"},     // three decimals would turn it into zero
        {1e-8, {1e-8, 10}, "0.00000001"},  // the smallest value of its range
        {0.9996, {0, 0.9996}, "0.9996"},   // "1" would read above the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = float_text(c.value, c.range);
        EXPECT_EQ(text, c.text);
    }
    // The catalogue takes the smallest value back as it was written.
    const opt::KataOption& prior = option("cpuctUtilityStdevPrior");
    EXPECT_TRUE(opt::validate(prior, float_text(1e-8, std::get<opt::kind::Float>(prior.kind))));
}

TEST(KataGoOptions, AnUnsetOptionStartsFromItsDefaultOrTheNearestValueInRange) {
    struct Case {
        const char* key;
        const char* start;
    };

    const Case starts[] = {
        {"numAnalysisThreads", "1"},               // a literal default
        {"maxPlayouts", "1"},                      // "no limit": 0 held into 1 ..
        {"futileVisitsThreshold", "0.01"},         // "off": 0.0 held into 0.01 ..
        {"playoutDoublingAdvantagePla", "BLACK"},  // the first word
        {"nnRandSeed", ""},                        // text starts empty
        {"useFP16", "auto"},
    };
    for (const Case& c : starts) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(starting_value(option(c.key)), c.start);
    }

    struct Same {
        const char* key;
        const char* text;
        bool equal;
    };

    const Same same[] = {
        {"cpuctExploration", " 1 ", true},
        {"cpuctExploration", "1.0000000000001", true},
        {"cpuctExploration", "1.01", false},
        {"numAnalysisThreads", "+1", true},
        {"numAnalysisThreads", "one", false},
        {"warnUnusedFields", "TRUE", true},
        {"useFP16", "Auto", true},
        {"nnRandSeed", "", true},
        {"nnRandSeed", "42", false},
        {"maxPlayouts", "5", false},  // words are never equal to a number
    };
    for (const Same& c : same) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        EXPECT_EQ(equals_default(option(c.key), c.text), c.equal);
    }
}

TEST(KataGoOptions, TheSearchWantsEveryWordInTheKeySectionOrValueShown) {
    settings::EngineSection engine;

    struct Case {
        const char* key;
        const char* search;
        bool shown;
    };

    const Case cases[] = {
        {"cudaUseFP16", "fp16 cuda", true},
        {"useFP16", "cuda fp16", false},
        {"useFP16", "   ", true},
        {"useFP16", "AUTO", true},  // the default shown
        {"cpuctExploration", "0.77", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.search);
        EXPECT_EQ(matches_search(option(c.key), c.search, engine), c.shown);
    }
    engine.query_options["cpuctExploration"] = "0.77";
    EXPECT_TRUE(matches_search(option("cpuctExploration"), "0.77", engine));
}

using moriv::app::testing::OptionsEditorDriver;

TEST(KataGoOptions, EachKindHasItsControlAndAnOptionBackAtItsDefaultIsUnset) {
    OptionsEditorDriver d;
    d.search("ignoreAllHistory");
    d.draw();
    // A check box: ticking stores "true"; unticking is the default again and unsets it.
    d.click("Ignore all history");
    EXPECT_EQ(d.engine.query_options.at("ignoreAllHistory"), "true");
    d.click("Ignore all history");
    EXPECT_FALSE(d.engine.query_options.contains("ignoreAllHistory"));

    // Words for a default: Set stores the first value in range, Reset takes it out.
    d.search("maxPlayouts");
    d.draw();
    EXPECT_TRUE(d.shows("no limit"));
    d.click("Set");
    EXPECT_EQ(d.engine.query_options.at("maxPlayouts"), "1");
    d.draw();
    ASSERT_TRUE(d.shows("Search limits"));
    EXPECT_EQ(d.named("Search limits")->value, "Search limits · 1 set");
    d.click("Reset");
    EXPECT_FALSE(d.engine.query_options.contains("maxPlayouts"));

    // A managed key the settings hold anyway is marked as never passed on.
    d.search("maxVisits");
    d.engine.query_options["maxVisits"] = "10";
    d.draw();
    EXPECT_TRUE(d.shows("not a key Moriv.AI passes on this way"));

    // A section that does not apply to the engine chosen says why.
    d.search("eigen");
    d.engine.backend = settings::BackendChoice::Cuda;
    d.draw();
    EXPECT_TRUE(d.shows("Only for the CPU build; this engine is the CUDA build."));

    d.search("no such option anywhere");
    d.draw();
    EXPECT_TRUE(d.shows("No options match"));
    EXPECT_TRUE(d.shows("Other keys"));
}

TEST(KataGoOptions, ALaunchValueBeingTypedReachesTheSettingsOnceTheFieldIsLeft) {
    // The engine starts again at each change of a launch option: no start per key.
    OptionsEditorDriver d;
    d.search("nnRandSeed");
    d.draw();
    d.click("Random seed");
    d.type("ab");
    d.type("c");
    EXPECT_FALSE(d.engine.launch_options.contains("nnRandSeed"));
    d.click("Search");
    EXPECT_EQ(d.engine.launch_options.at("nnRandSeed"), "abc");
}

TEST(KataGoOptions, OtherKeysAreListedAddedAndRemoved) {
    OptionsEditorDriver d;
    d.engine.launch_options = {
        {"cudaDeviceToUseThread1", "1"}, {"logDir", "/tmp/x"}, {"numAnalysisThreads", "2"}};
    d.draw();
    d.click("Other keys");
    EXPECT_TRUE(d.shows("cudaDeviceToUseThread1"));
    // A key the program sets itself is kept but marked; a catalogue key is not listed here.
    EXPECT_TRUE(d.shows("not a key Moriv.AI passes on this way"));
    const access::Node* first_remove = d.named("Remove");
    ASSERT_NE(first_remove, nullptr);
    EXPECT_EQ(first_remove->value, "cudaDeviceToUseThread1");
    d.click("Remove");
    EXPECT_FALSE(d.engine.launch_options.contains("cudaDeviceToUseThread1"));
    EXPECT_TRUE(d.engine.launch_options.contains("numAnalysisThreads"));

    // Add waits for a key that may be passed and a value.
    const access::Node* add = d.named("Add");
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->disabled.value_or(false));
    d.click("Any KataGo key");
    d.type(" openclDeviceToUseThread0 ");
    d.click("Value");
    d.type("2");
    d.click("Add");
    EXPECT_EQ(d.engine.launch_options.at("openclDeviceToUseThread0"), "2");
}

// A human-imitation key written under Other keys › Read at launch is never passed on (the
// program loads no human model): it is marked so there, and the Human imitation section shows
// the profile written, marked the same, rather than its default.
TEST(KataGoOptions, AHumanModelKeyUnderOtherKeysIsMarkedAndItsSectionShowsIt) {
    const std::string mark =
        "needs a human-imitation model, which Moriv.AI does not load, so this key is not passed "
        "on";
    OptionsEditorDriver d;
    d.engine.launch_options = {{"humanSLProfile", "rank_5k"}};
    d.draw();
    EXPECT_FALSE(d.shows(mark));
    d.click("Other keys");
    EXPECT_TRUE(d.shows("humanSLProfile"));
    EXPECT_TRUE(d.shows(mark));
    d.click("Human imitation");
    const access::Node* profile = d.control("Human profile");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->value, "rank_5k");
    std::size_t marks = 0;
    for (const access::Node& n : access::last_frame())
        marks += n.name == mark ? 1 : 0;
    EXPECT_EQ(marks, 2u) << "the section's row and the Other keys row";
    EXPECT_EQ(d.engine.launch_options.at("humanSLProfile"), "rank_5k");
    EXPECT_FALSE(d.engine.query_options.contains("humanSLProfile"));
}

}  // namespace
}  // namespace moriv::app::windows::engine_setup::katago
