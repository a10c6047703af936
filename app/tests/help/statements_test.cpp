// What the book says of the program, read against the program's own values: where the engine's
// status icon stands, which class a loss falls in, from which policy rank a best move counts
// as surprising, and how the default layout's Moves panel starts.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

#include "areas.h"
#include "help/book.h"
#include "help/page_checks.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "input/keymap.h"
#include "layouts/experience.h"
#include "notices.h"
#include "settings/settings.h"

namespace moriv::app::help::statements_test {
namespace {

namespace km = input::keymap;

class Statements : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_locales({"en"}); }

    std::string text(HelpPage page) const { return page_checks::page_text(page, {&keys_, false}); }

    km::Keymap keys_ = km::keymap_for(km::KeyPreset::Katrain, {});
};

// The bar ends with the status icon, after the game's name (MenuFrames checks the drawn bar):
// every page that says where the icon is says so.
TEST_F(Statements, TheStatusIconIsPlacedAtTheBarsRightEnd) {
    for (HelpPage page : {HelpPage::Welcome, HelpPage::EngineSetup, HelpPage::EngineStatus,
                          HelpPage::Troubleshooting, HelpPage::ScreenReaders}) {
        SCOPED_TRACE(page_title(page));
        const std::string t = text(page);
        const bool placed =
            t.find("icon at the right end of the menu bar") != std::string::npos ||
            t.find(
                "at the right end, the game's name (followed by a dot while there are "
                "unsaved changes) and the engine's status icon") != std::string::npos;
        EXPECT_TRUE(placed) << t;
        EXPECT_EQ(t.find("icon just after"), std::string::npos);
    }
}

// The engine's setup page, the Engine & Model page, Choosing a model and Troubleshooting say
// what this build does: the installer's engine set up, a download offered, or KataGo brought by
// hand, as the setup windows say; none promises what the build lacks.
TEST_F(Statements, TheEngineSetupPagesSayWhatThisBuildDoes) {
    struct Said {
        std::vector<std::string> says;
        std::vector<std::string> never;
    };

    struct Case {
        const char* name;
        EngineFacts facts;
        Said setup;    // Getting started › Setting up the engine
        Said window;   // Engine and model › the Engine & Model window
        Said trouble;  // Engine and model › Troubleshooting
        Said models;   // Engine and model › Choosing a model
    };

    const std::string by_hand = i18n::tr("wizard-no-server-how");
    const std::string download_button = pages::label_span(i18n::tr("wizard-download"));
    const std::string channel = i18n::tr("wizard-field-channel");
    const std::string failed_download = i18n::tr("help-engine-trouble-download");
    const std::string comes_with = "which is what Moriv.AI comes with";
    const std::string newer_download = "Download a newer build";
    const Said models_by_file{{"This build downloads no models"},
                              {"every model that can be downloaded", "Downloads a model"}};
    const Said models_downloaded{{"every model that can be downloaded", "Downloads a model"},
                                 {"This build downloads no models"}};
    const std::vector<Case> cases = {
        {"from source",
         {false, false},
         {{"comes with neither and downloads neither", "At the first launch the board says",
           "Set up an engine…", "No engine is set up.", "at its Engine tab, which says what to do",
           by_hand, "Choose builds and models"},
          {"installer", "Press Download", "Choose or download"}},
         {{"This build comes without KataGo", "No engine is set up.", by_hand},
          {"comes with KataGo", "came with", "offers a download", "What a download does",
           download_button, "starts downloading", "stays downloaded", channel, "catalog build",
           "update strip", "Every model in the catalog"}},
         {{"get a KataGo made for it and choose it with My own KataGo", "Get a newer KataGo"},
          {comes_with, failed_download, "cannot download", "metered", newer_download}},
         models_by_file},
        {"download only",
         {false, true},
         {{"Moriv.AI downloads both",
           "When no engine is found at the first launch, Set Up "
           "Analysis opens",
           "Press Download"},
          {"installer", by_hand}},
         {{"This build comes without KataGo", "offers the KataGo build chosen for this computer",
           "What a download does", download_button, channel},
          {"comes with KataGo", "came with", by_hand}},
         {{failed_download, "cannot download", "metered", newer_download}, {comes_with}},
         models_downloaded},
        {"bundle only",
         {true, false},
         {{"came with both", "the KataGo build that came with its installer", by_hand},
          {"Press Download", "can be downloaded", "Choose or download"}},
         {{"comes with KataGo and the recommended model", "This build downloads nothing",
           "says where to get KataGo and a network yourself"},
          {"offers a download", "What a download does", download_button, "starts downloading",
           channel, "update strip"}},
         {{comes_with, "Get a newer KataGo"},
          {failed_download, "cannot download", "metered", newer_download}},
         models_by_file},
        {"bundle and downloads",
         {true, true},
         {{"The Moriv.AI installers include both", "came with its installer", "Press Download",
           "faster than the installer's"},
          {by_hand}},
         {{"comes with KataGo and the recommended model", "offers a download instead",
           "update strip", "What a download does", download_button, channel},
          {by_hand}},
         {{comes_with, failed_download, "cannot download", "metered", newer_download}, {}},
         models_downloaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [page, said] : {std::pair{HelpPage::EngineSetup, &c.setup},
                                         {HelpPage::EngineWindow, &c.window},
                                         {HelpPage::Troubleshooting, &c.trouble},
                                         {HelpPage::Models, &c.models}}) {
            SCOPED_TRACE(page_title(page));
            const std::string t = page_checks::page_text(page, {&keys_, false, c.facts});
            for (const std::string& s : said->says)
                EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
            for (const std::string& s : said->never)
                EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
        }
    }
}

// A loss reaches every class from the mildest up to some class; it goes in the worst of them.
TEST_F(Statements, ALossGoesInTheWorstClassItReaches) {
    const review::MistakeClasses classes = review::classes::defaults();
    const std::vector<double>& th = classes.thresholds;
    for (double loss : {0.0, 0.7, 2.0, 7.0, 30.0}) {
        SCOPED_TRACE(loss);
        std::size_t worst_reached = th.size() - 1;
        for (std::size_t i = th.size(); i-- > 0;) {
            if (th[i] <= loss)
                worst_reached = i;
        }
        EXPECT_EQ(review::classes::classify(th, loss), worst_reached);
    }
    EXPECT_NE(text(HelpPage::SettingsAnalysis).find("the worst class whose threshold"),
              std::string::npos);
    // The Settings window says the same above the scale it edits.
    EXPECT_NE(i18n::tr("settings-analysis-description").find("the worst class whose threshold"),
              std::string::npos);
}

// With the default rank r, a best move is surprising once r moves of the policy come before it,
// that is from the instinct's choice r + 1 on.
TEST_F(Statements, TheSurprisingRankIsTheChoiceAfterTheDefault) {
    const std::uint64_t r = settings::Settings{}.analysis.highlight_prior_rank;
    const review::FindingSettings findings{.highlight_prior_rank = r};
    const game::Move played{game::Color::Black, game::Vertex::at({0, 0})};
    auto surprising_with_above = [&](std::uint64_t above) {
        review::NodeAnalysis before;
        before.root = review::RootInfo{};
        review::Candidate top;
        top.mv = played.vertex;
        top.order = 0;
        before.candidates.emplace(played.vertex, top);
        // A 4 × 4 board and a pass: the played point's policy under `above` others.
        std::vector<float> policy(17, 0.0F);
        policy[0] = 0.1F;
        for (std::uint64_t i = 0; i < above; ++i)
            policy[1 + i] = 0.2F;
        before.policy = policy;
        return review::highlight_test(4, before, played, findings).highlight;
    };
    EXPECT_FALSE(surprising_with_above(r - 1));
    EXPECT_TRUE(surprising_with_above(r));
    const std::string t = text(HelpPage::SettingsAnalysis);
    EXPECT_NE(
        t.find("at least this many other moves ahead of it: at " + std::to_string(r) +
               ", the move was at best the instinct's choice number " + std::to_string(r + 1)),
        std::string::npos)
        << t;
    EXPECT_EQ(text(HelpPage::Findings).find("or lower"), std::string::npos);
}

// The default layout's Moves panel shows the hovered move's position; a panel chosen afresh
// does not: the page says both.
TEST_F(Statements, TheHoveredPositionRowSaysHowEachMovesPanelStarts) {
    const moriv::docking::DockTree tree =
        experience::standard_layout(settings::Experience::Advanced).tree;
    const moriv::docking::Area like(std::make_unique<areas::Area>(areas::Editor::Moves));
    const auto leaf = moriv::docking::tree::find_leaf_of_kind(tree, like);
    ASSERT_TRUE(leaf);
    const bool standard = tree.area(*leaf)->as<areas::Area>()->moves.hover_position;
    const bool fresh = areas::MovesOptions{}.hover_position;
    const auto on = [](bool b) {
        return std::string(b ? "on" : "off");
    };
    const std::string t = text(HelpPage::PanelMoves);
    EXPECT_NE(t.find("It starts " + on(standard) + " in the Moves panel of the " +
                     pages::label_span(i18n::tr("welcome-advanced")) + " layout, and " + on(fresh) +
                     " in a Moves panel you choose for an area."),
              std::string::npos)
        << t;
}

// A save that went well is only logged; the page tells the reader what does change.
TEST_F(Statements, ASaveThatWentWellIsSeenInTheTitleNotInANotice) {
    Notices notices;
    notices.info(i18n::tr("files-saved", {{"path", std::string("g.sgf")}}));
    EXPECT_TRUE(notices.items().empty());
    const std::string t = text(HelpPage::Saving);
    EXPECT_NE(t.find("A save that goes well shows no notice"), std::string::npos);
    EXPECT_EQ(t.find("confirms each save"), std::string::npos);
}

// Sentences mended to say what the program does, each with the words it lost: what stops
// autoplay, what of a stderr line is orange, the keys that zoom, how a screen reader moves
// between areas, and three rows worded as their menus and settings are.
TEST_F(Statements, MendedSentencesSayWhatTheProgramDoes) {
    using input::actions::Action;
    auto key = [&](Action a) {
        return pages::chord_span(*pages::first_chord({&keys_, false}, a));
    };
    const std::string fast = std::to_string(settings::Settings{}.engine.fast_visits);

    struct Case {
        HelpPage page;
        std::string says;
        std::string not_says;
    };

    const Case cases[] = {
        {HelpPage::Autoplay, "such as a mark or a comment, leaves it running", "or an edit."},
        {HelpPage::EngineLogs, "The tag at the start of these lines is orange",
         "These lines are marked in orange"},
        {HelpPage::SettingsDisplay,
         "Their keys, in that order: " +
             i18n::render::list(
                 {key(Action::ZoomIn), key(Action::ZoomOut), key(Action::ActualSize)}) +
             ".",
         "[help-"},
        {HelpPage::ScreenReaders, "Moriv.AI has no key of its own for going from one area",
         "one area at a time"},
        {HelpPage::BoardMenu, "the board's and stones' look", "the look of the board and stones"},
        {HelpPage::HowAnalysisWorks, "gets. " + fast + " by default.", "line gets. 25 visits"},
        {HelpPage::PanelTree, "Delete this move and everything after it.", "Deletes this move"},
        {HelpPage::MoveTool, "a drag that starts on a text takes the text, not the stone under it",
         "lifts the stone under it"},
        {HelpPage::PanelEngineStats, "Questions sent to the engine and not yet answered.",
         "not answered yet"},
        {HelpPage::PanelEngineStats, "Report interval", "Update interval"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(page_title(c.page));
        const std::string t = text(c.page);
        EXPECT_NE(t.find(c.says), std::string::npos) << t;
        EXPECT_EQ(t.find(c.not_says), std::string::npos);
    }
}

}  // namespace
}  // namespace moriv::app::help::statements_test

namespace moriv::app::help::statements_test {
namespace {

// Updates and Choosing a model keep the words of a build with downloads there, and say what a
// build without a download server does: no daily check, Check for Updates… answering that there
// is no server, and a Model tab without catalog, filter or search.
TEST_F(Statements, UpdatesAndModelsSayWhetherThisBuildHasADownloadServer) {
    const std::string check = pages::menu_path(input::actions::Action::CheckForUpdates);
    const std::string channel = pages::label_span(i18n::tr("wizard-field-channel"));
    const std::string filter = i18n::tr("wizard-filter-suggested-only");
    for (const bool downloads : {true, false}) {
        SCOPED_TRACE(downloads ? "downloads" : "no download server");
        const PageContext ctx{&keys_, false, {false, downloads}};
        const std::string updates = page_checks::page_text(HelpPage::Updates, ctx);
        EXPECT_EQ(updates.find("Once a day") != std::string::npos, downloads) << updates;
        EXPECT_EQ(updates.find(channel) != std::string::npos, downloads) << updates;
        EXPECT_EQ(updates.find("This build has no download server") != std::string::npos,
                  !downloads)
            << updates;
        EXPECT_NE(updates.find(check), std::string::npos) << updates;
        const std::string models = page_checks::page_text(HelpPage::Models, ctx);
        EXPECT_EQ(models.find(filter) != std::string::npos, downloads) << models;
        EXPECT_EQ(models.find("Downloading and adding") != std::string::npos, downloads);
        EXPECT_EQ(models.find("Adding and removing") != std::string::npos, !downloads);
    }
}

}  // namespace
}  // namespace moriv::app::help::statements_test
