// While the user plays the engine or has a guess open, no kind of area gives away how the
// engine judges the game, neither in what it draws nor in what it tells a screen reader, and
// each shows why; once the game or the guess ends, each shows what it showed before. Every
// registered kind of area is drawn in turn, so a kind added later is held to the same rule.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/docking/tree.h"
#include "moriv/review/classes.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/opinion.h"
#include "areas.h"
#include "board/analysed_game.h"
#include "editor.h"
#include "support/drawn_text.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace dk = moriv::docking;
using board::testing::candidate;
using board::testing::play;
using board::testing::rooted;

// What one kind of area showed over a few frames: the words it drew and the words of its
// accessibility record (names and values).
struct AreaWords {
    std::set<std::string> words;
    std::string all;  // for the failure messages
};

// A word that carries a figure of the engine's (a score, a rate, a loss, a count of visits)
// or one of its classes' names.
bool judging_word(const std::string& word, const std::set<std::string>& class_names) {
    return class_names.count(word) > 0 ||
           std::any_of(word.begin(), word.end(),
                       [](char c) {
                           return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '%';
                       }) ||
           word.find("\xc2\xb1") != std::string::npos;
}

void add_area_words(AreaWords& seen, const std::string& text) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const auto strip = [](char c) {
            return std::string(",.;:()[]\"'").find(c) != std::string::npos;
        };
        while (!word.empty() && strip(word.back()))
            word.pop_back();
        while (!word.empty() && strip(word.front()))
            word.erase(word.begin());
        if (!word.empty())
            seen.words.insert(word);
    }
    seen.all += text + "\n";
}

class OpinionHidden : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        for (std::size_t i = 0; i < review::classes::defaults().thresholds.size(); ++i)
            class_names_.insert(review::classes::class_name(review::classes::defaults(), i));
    }

    void TearDown() override { access::set_listening(false); }

    // Four moves, the second of which (White's) lost three points; the position on the board
    // has the engine's candidates, and the game goes on from it.
    static void analysed_record(App& app, bool analysed) {
        game::Game& g = app.doc.game();
        std::vector<game::NodeKey> line{g.root()};
        for (const auto& [colour, at] :
             {std::pair{"B", "dd"}, {"W", "pp"}, {"B", "dp"}, {"W", "pd"}})
            line.push_back(play(g, line.back(), colour, at));
        play(g, line.back(), "B", "km");
        app.doc.current = line.back();
        if (!analysed)
            return;
        const double leads[] = {0.0, 0.5, 3.5, 1.0, 1.0};
        review::Review& rv = app.doc.review();
        for (std::size_t i = 0; i < line.size(); ++i)
            rv.analyses[line[i]] = rooted(leads[i], 777);
        review::NodeAnalysis& a = rv.analyses[line.back()];
        for (const review::Candidate& c :
             {candidate({2, 5}, 0, 1.0, 400), candidate({13, 7}, 1, -1.5, 300)})
            a.candidates[c.mv] = c;
        a.root->winrate = 0.731;
    }

    // Draws the App's one area as `kind` for a few frames with the pointer over its middle: at
    // the position before the board's first, so that each look holds a step (and its
    // announcement); the first two frames, which settle the area's layout, are not read.
    AreaWords look(App& app, testing::HeadlessImgui& ui, areas::Editor kind) {
        dk::DockTree& tree = app.docking.layout;
        const auto leaves = dk::tree::leaves(tree);
        EXPECT_EQ(leaves.size(), 1u);
        tree.area(leaves.front())->as<areas::Area>()->editor = kind;
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        ui.pointer({size.x / 2, size.y / 2}, false);
        AreaWords seen;
        const game::NodeKey node = app.doc.current;
        for (int i = 0; i < 6; ++i) {
            app.doc.current = i < 3 ? *app.doc.game().parent(node) : node;
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
            if (i < 2)
                continue;
            add_area_words(seen, testing::drawn_text(*ImGui::GetDrawData()));
            for (const access::Node& n : access::last_frame())
                add_area_words(seen, n.name + " " + n.value);
        }
        return seen;
    }

    std::set<std::string> class_names_;
};

TEST_F(OpinionHidden, NoKindOfAreaShowsTheEnginesViewWhilePlayingOrGuessingAndEachComesBack) {
    struct Case {
        const char* name;
        opinion::Hidden why;
        const char* note;
    };

    const Case cases[] = {
        {"playing Black", opinion::Hidden::Play, "Hidden while you play"},
        {"a guess open", opinion::Hidden::Guess, "Hidden while you guess"},
    };
    for (std::size_t k = 0; k < areas::EDITOR_COUNT; ++k) {
        const auto kind = static_cast<areas::Editor>(k);
        SCOPED_TRACE(areas::name(kind));
        // The same moves with no analysis: what the area shows without the engine's view.
        std::set<std::string> plain;
        {
            testing::HeadlessImgui ui;
            App app;
            analysed_record(app, false);
            plain = look(app, ui, kind).words;
        }
        testing::HeadlessImgui ui;
        App app;
        analysed_record(app, true);
        const AreaWords shown = look(app, ui, kind);
        const bool judging = std::any_of(
            shown.words.begin(), shown.words.end(),
            [&](const auto& w) { return judging_word(w, class_names_) && plain.count(w) == 0; });
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.why == opinion::Hidden::Play) {
                app.commands.play.colour = game::Color::Black;
            } else {
                board::GuessState& guess = app.commands.guess;
                guess.on = true;
                guess.state = board::GuessState::WAITING;
                guess.node = app.doc.current;
                guess.document = app.doc.document.id;
            }
            ASSERT_EQ(opinion::hidden(app), c.why);
            const AreaWords held = look(app, ui, kind);
            for (const std::string& w : held.words) {
                EXPECT_FALSE(judging_word(w, class_names_) && plain.count(w) == 0)
                    << "\"" << w << "\" shows in\n"
                    << held.all;
            }
            if (judging) {
                EXPECT_NE(held.all.find(c.note), std::string::npos) << held.all;
            }
            app.commands.play.colour.reset();
            app.commands.guess = board::GuessState{};
            ASSERT_EQ(opinion::hidden(app), opinion::Hidden::Visible);
            const AreaWords back = look(app, ui, kind);
            std::vector<std::string> lost;
            std::set_difference(shown.words.begin(), shown.words.end(), back.words.begin(),
                                back.words.end(), std::back_inserter(lost));
            EXPECT_TRUE(lost.empty()) << "not back: " << ::testing::PrintToString(lost) << "\n"
                                      << back.all;
        }
    }
}

}  // namespace
}  // namespace moriv::app
