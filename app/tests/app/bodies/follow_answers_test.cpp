// The Moves table and the chart as the engine's answers come in while both are drawn: an
// answer writes again only the rows and points of the positions it changed, and after every
// kind of edit (answers, a new move, a deletion, an undo, another language, other classes)
// the table's rows and shape names and the chart's series are those made afresh from the
// record and its analyses.
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/history.h"
#include "moriv/review/line_pass.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/chart.h"
#include "app/bodies/moves.h"
#include "app/engine.h"
#include "i18n/scoped_languages.h"
#include "panels/chart/render.h"
#include "panels/chart/series.h"
#include "panels/moves/rows.h"
#include "panels/record_fixture.h"
#include "panels/record_panels.h"
#include "support/headless_imgui.h"

namespace moriv::app::panels {
namespace {

// What one step of the table is expected to make again: whole, or after the answers only.
struct Made {
    std::size_t rows_built = 0;
    std::size_t rows_followed = 0;
    std::size_t series_collected = 0;
    std::size_t series_followed = 0;

    bool operator==(const Made&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Made& m) {
    return os << "rows built " << m.rows_built << ", followed " << m.rows_followed
              << "; series collected " << m.series_collected << ", followed " << m.series_followed;
}

class FollowAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        testing::Line line(12);
        nodes_ = line.nodes;
        app_.doc.replace_review(
            std::make_unique<review::Review>(review::make(line.game, nullptr, {})));
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            app_.doc.review().analyses[nodes_[i]] = analysis_at(i, 0.5 * static_cast<double>(i));
    }

    void TearDown() override { languages_.reset(); }

    // An analysis of the position at `place` whose first candidate is elsewhere and whose
    // second is the move played next, so that the next row shows a share and the engine's
    // choice.
    review::NodeAnalysis analysis_at(std::size_t place, double lead) const {
        const review::Review& rv = app_.doc.review();
        std::vector<review::Candidate> candidates;
        const auto played = place + 1 < nodes_.size() && rv.game.is_attached(nodes_[place + 1])
                                ? rv.game.node_move(nodes_[place + 1])
                                : std::nullopt;
        // The engine's choice moves with the sign of the lead, and its shape with it.
        const game::Vertex other =
            game::Vertex::at(testing::walk_point(300 + place + (lead < 0 ? 40 : 0)));
        const auto visits = static_cast<std::uint32_t>(100 + 37 * place);
        candidates.push_back(testing::candidate(other, 0, lead + 1.0, visits));
        if (played)
            candidates.push_back(testing::candidate(played->vertex, 1, lead - 0.3, 250));
        review::NodeAnalysis a = testing::analysis(lead, candidates);
        if (place % 3 == 0) {
            // A few positions carry the area counts' ownership lists.
            std::vector<float> owned(19 * 19, 0.0F);
            for (std::size_t k = 0; k < owned.size(); ++k)
                owned[k] = static_cast<float>((k * 7 + place) % 11) / 5.0F - 1.0F;
            a.ownership = std::move(owned);
        }
        return a;
    }

    // The engine's answers at these places, merged as the program merges them, then a frame.
    void answer(const std::vector<std::pair<std::size_t, double>>& leads) {
        review::ReviewUpdate update;
        for (const auto& [place, lead] : leads) {
            app_.doc.review().analyses[nodes_[place]] = analysis_at(place, lead);
            update.changed.push_back(nodes_[place]);
        }
        engine::apply_analysis_update(app_, update);
    }

    void frame() {
        ui_.frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(600, 760));
            ImGui::Begin("areas", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
            moves::body(app_, ImVec2(0, 0), ImVec2(600, 440), {}, 11);
            chart::body(app_, ImVec2(0, 450), ImVec2(600, 750), areas::ChartView{}, 12);
            ImGui::End();
        });
    }

    Made made() const {
        return Made{app_.records.moves_rows.builds(), app_.records.moves_rows.follows(),
                    app_.chart.collected, app_.chart.followed};
    }

    std::shared_ptr<const moves::LineRows> shown_rows() {
        OpenDocument& doc = app_.doc;
        const review::Review& rv = doc.review();
        const game::NodeKey end = doc.game().line_end(doc.current);
        return app_.records.moves_rows.rows(doc.game(), rv.analyses, rv.config.classes, end,
                                            rows_revision(doc), line_pass(doc, end));
    }

    // The drawn rows, their shape names and the chart's series are those made afresh.
    void expect_fresh() {
        OpenDocument& doc = app_.doc;
        const review::Review& rv = doc.review();
        const game::Game& game = doc.game();
        const game::NodeKey end = game.line_end(doc.current);
        const auto fresh = std::make_shared<const review::LinePass>(
            review::line_pass(game, rv.analyses, game.shared_path_to(end), rv.config.classes));

        const Made before = made();
        const auto rows = shown_rows();
        EXPECT_EQ(made(), before) << "the rows drawn are the cache's";
        const moves::LineRows whole(game, fresh);
        const std::vector<moves::MoveRow> named =
            moves::build_rows(game, rv.analyses, rv.config.classes, end, app_.records.descriptions,
                              document_revision(doc));
        ASSERT_EQ(rows->size(), whole.size());
        ASSERT_EQ(named.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(rows->figures(i), whole.figures(i)) << "row " << i;
            EXPECT_EQ((*rows)[i], whole[i]) << "row " << i;
            const moves::RowShapes& shapes = app_.records.moves_rows.shapes(
                game, i, app_.records.descriptions, document_revision(doc));
            EXPECT_EQ(shapes.shape, named[i].shape) << "row " << i;
            EXPECT_EQ(shapes.best_shape, named[i].best_shape) << "row " << i;
        }

        ASSERT_TRUE(app_.chart.series);
        const chart::ChartOptions& options = app_.chart.key.options;
        const std::vector<review::Finding> found =
            review::findings(*fresh, game, rv.analyses, options.findings_settings, options.filter);
        EXPECT_EQ(*app_.chart.series,
                  chart::series::collect(game, rv.analyses, *fresh, found, options));
        EXPECT_EQ(*app_.chart.series,
                  chart::series::collect(game, rv.analyses, *fresh->line, options));
    }

    moriv::app::testing::HeadlessImgui ui_{ImVec2(600, 760)};
    App app_;
    std::vector<game::NodeKey> nodes_;  // the record's first line, root first
    std::optional<i18n::testing::ScopedLanguages> languages_;
};

TEST_F(FollowAnswers, EachEditGivesTheRowsAndTheSeriesMadeAfresh) {
    game::History& history = app_.doc.history;
    const auto edit = [&](auto command) {
        game::Game& game = app_.doc.review().game;
        ASSERT_TRUE(game::history::apply(history, game, app_.doc.current, std::move(command)));
    };

    struct Step {
        const char* what;
        std::function<void()> change;
        Made made;                 // what it makes again, whole or after the answers
        std::size_t rows_written;  // by the rows it leaves: all in view when made whole
    };

    const std::vector<Step> steps = {
        {"an answer at one position",
         [&] {
             answer({{5, 7.5}});
         },
         {0, 1, 0, 1},
         2},
        {"answers at two positions out of order",
         [&] {
             answer({{9, -2.0}, {2, 4.0}});
         },
         {0, 1, 0, 1},
         4},
        {"an answer at the last position",
         [&] {
             answer({{12, 1.0}});
         },
         {0, 1, 0, 1},
         1},
        {"an answer at the root",
         [&] {
             answer({{0, -3.0}});
         },
         {0, 1, 0, 1},
         1},
        {"a new move at the end",
         [&] {
             edit(game::command::Play{nodes_.back(), game::Color::Black,
                                      game::Vertex::at(testing::walk_point(200))});
             nodes_.push_back(app_.doc.game().line_end(nodes_.back()));
         },
         {1, 0, 1, 0},
         13},
        {"an answer at the new move",
         [&] {
             answer({{13, 2.5}});
         },
         {0, 1, 0, 1},
         1},
        {"a deletion", [&] { edit(game::command::DeleteNode{nodes_[10]}); }, {1, 0, 1, 0}, 9},
        {"an answer after the deletion",
         [&] {
             answer({{4, -1.5}});
         },
         {0, 1, 0, 1},
         2},
        {"an undo",
         [&] { ASSERT_TRUE(game::history::undo(history, app_.doc.review().game)); },
         {1, 0, 1, 0},
         13},
        {"another language",
         [&] {
             languages_.emplace(std::vector<std::pair<std::string, std::string>>{},
                                std::vector<std::string>{"de"});
         },
         {1, 0, 0, 0},
         13},
        {"an answer in that language",
         [&] {
             answer({{7, 9.0}, {8, -4.0}});
         },
         {0, 1, 0, 1},
         3},
        {"other classes",
         [&] {
             review::MistakeClasses& classes = app_.doc.review().config.classes;
             for (double& t : classes.thresholds)
                 t /= 2;
         },
         {1, 0, 1, 0},
         13},
        {"an answer under those classes",
         [&] {
             answer({{11, -6.0}});
         },
         {0, 1, 0, 1},
         2},
    };
    frame();
    frame();
    expect_fresh();
    // The chart's findings marks, as drawn, are recorded again only for other marks.
    std::size_t marks_kept = 0;
    std::size_t marks_moved = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Made before = made();
        const std::vector<chart::ChartMark> marks = app_.chart.series->marks;
        const std::uint64_t marks_revision = app_.chart.marks_revision;
        const std::size_t recorded = chart::render::marks_recorded();
        step.change();
        frame();
        if (app_.chart.series->marks != marks) {
            EXPECT_NE(app_.chart.marks_revision, marks_revision);
        }
        if (app_.chart.marks_revision == marks_revision) {
            EXPECT_EQ(chart::render::marks_recorded(), recorded);
            ++marks_kept;
        } else {
            EXPECT_GT(chart::render::marks_recorded(), recorded);
            marks_moved += step.made.series_followed > 0 ? 1 : 0;
        }
        const Made after = made();
        EXPECT_EQ(
            (Made{after.rows_built - before.rows_built, after.rows_followed - before.rows_followed,
                  after.series_collected - before.series_collected,
                  after.series_followed - before.series_followed}),
            step.made);
        // Every row is in view: a whole build writes them all, an answer only its own.
        EXPECT_EQ(shown_rows()->written(), step.rows_written);
        expect_fresh();
    }
    EXPECT_GT(marks_kept, 0u);
    EXPECT_GT(marks_moved, 0u) << "some answer moved a mark";
}

}  // namespace
}  // namespace moriv::app::panels
