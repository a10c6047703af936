#pragma once
// What the chapters' figure tables share: a page frame that draws one figure through the figure
// block's own entry on the injected clock, next to a live program whose record, review,
// settings, keys, clipboard, areas, data folder and document numbers the figures must never
// touch; the reader's view of the play strip (its dots and caption, as a screen reader has
// them); and the two table runs every chapter's figures pass.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/docking/tree.h"
#include "moriv/game/record.h"
#include "moriv/review/review.h"
#include "moriv/sgf/writer.h"

#include "app/app.h"
#include "document.h"
#include "help/examples/figures.h"
#include "help/examples/store.h"
#include "i18n/i18n.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "ui/kept_geometry.h"

namespace moriv::app::help::examples {

// A build whose installer brings an engine and that downloads others: every figure of the
// engine shows all it can.
inline constexpr EngineFacts WHOLE_BUILD{true, true};

}  // namespace moriv::app::help::examples

namespace moriv::app::help::examples::chapter_figures {

namespace fs = std::filesystem;

inline const ImVec2 PAGE{720, 1000};
// Where the pointer rests when it is not on the figure: the page's far corner.
inline const ImVec2 AWAY{715, 995};

// One built figure of a chapter: its frame's height, for a scripted one its steps, and the
// lines of caption a live figure writes under its frame.
struct Case {
    HelpFigure figure;
    float height;
    std::size_t steps = 0;
    int caption_lines = 0;
    // A still figure that moves by itself (the activity washes) asks for its next frame this
    // soon; any other still figure asks for none.
    std::optional<double> repaint = std::nullopt;
};

// What a figure could reach of the live program, taken whole.
struct Snapshot {
    std::string record;
    bool unsaved = false;
    game::NodeKey focus{};
    moriv::review::ReviewConfig config;
    std::size_t analyses = 0;
    settings::Settings settings;
    std::vector<input::keymap::KeyBinding> keys;
    std::string clipboard;
    std::map<std::string, std::string> files;  // the data folder, the layouts among them
    std::string areas;                         // the main window's area tree
    std::size_t popouts = 0;
    bool operator==(const Snapshot&) const = default;
};

class ChapterFigures : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::set_locales({"en"});
        access::set_listening(true);
        dir_ = testing::test_folder("moriv-chapter-figures-");
        app_ = testing::fresh_app(dir_);
        ASSERT_NE(app_, nullptr);
        ImGui::GetIO().DeltaTime = 0.1F;
        // As the help window hands its figures the program's own look and keys.
        env_.board_style = app_->sync.board_style;
        env_.mistake_classes = app_->doc.review().config.classes;
        env_.keymap = &app_->shell.keymap;
        env_.settings = &app_->shell.settings;
        env_.engine = WHOLE_BUILD;
    }

    void TearDown() override {
        access::set_listening(false);
        app_.reset();
        fs::remove_all(dir_);
    }

    Snapshot snapshot() const {
        Snapshot s;
        s.record = sgf::to_text(game::to_sgf(app_->doc.game()));
        s.unsaved = has_unsaved_edits(app_->doc);
        s.focus = app_->doc.review().focus;
        s.config = app_->doc.review().config;
        s.analyses = app_->doc.review().analyses.size();
        s.settings = app_->shell.settings;
        s.keys = app_->shell.keymap.bindings;
        const char* clip = ImGui::GetClipboardText();
        s.clipboard = clip != nullptr ? clip : "";
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            s.files[entry.path().string()] = bytes.str();
        }
        s.areas = moriv::docking::tree::to_json(app_->docking.layout);
        s.popouts = app_->docking.popouts.size();
        return s;
    }

    // One page frame with the figure, `above` points of page before it.
    void frame(HelpFigure figure, float above = 0) {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(PAGE);
            ImGui::Begin("page", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
            if (above > 0)
                ImGui::Dummy({10, above});
            const ImRect clip = ImGui::GetCurrentWindow()->ClipRect;
            figure_scope(figure, env_, store_);
            min_ = ImGui::GetItemRectMin();
            max_ = ImGui::GetItemRectMax();
            // The page after the figure is clipped as before it (a panel run inside the
            // figure must not leave its clip behind).
            const ImRect after = ImGui::GetCurrentWindow()->ClipRect;
            clip_kept_ = clip.Min.x == after.Min.x && clip.Min.y == after.Min.y &&
                         clip.Max.x == after.Max.x && clip.Max.y == after.Max.y;
            ImGui::End();
            access::end_frame();
        });
        repaint_ = store_.take_repaint();
    }

    void frames(HelpFigure figure, int n, float above = 0) {
        for (int i = 0; i < n; ++i)
            frame(figure, above);
    }

    // A figure's state in the store, under the key the figure itself derives in its area of
    // the page.
    template <class State>
    State& figure_state(HelpFigure figure, const char* key_text) {
        return store_.get_or_build<State>(key_of(figure, key_text)).state;
    }

    // An animated figure's clock, under the key the figure derives.
    anim::AnimClock& figure_clock(HelpFigure figure, const char* key_text) {
        return store_.clock(key_of(figure, key_text));
    }

    FigureKey key_of(HelpFigure figure, const char* key_text) {
        FigureKey key = 0;
        ui_.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize(PAGE);
            ImGui::Begin("page", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
            const int value = (static_cast<int>(figure.family) << 8) | figure.index;
            ImGui::PushID(reinterpret_cast<void*>(static_cast<std::intptr_t>(value + 1)));
            key = figure_key(figure_area_id(figure), key_text);
            ImGui::PopID();
            ImGui::End();
        });
        return key;
    }

    // The strip's current step (from 0), read from its dots as a screen reader would.
    std::optional<std::size_t> shown_step() const {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::ListItem && n.selected == true &&
                n.name.rfind("Step ", 0) == 0)
                return std::stoul(n.name.substr(5)) - 1;
        }
        return std::nullopt;
    }

    // The strip's caption: the first text after its dots (a panel inside the figure may have
    // texts of its own before them).
    std::optional<std::string> shown_caption() const {
        bool strip = false;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::ListItem && n.name.rfind("Step ", 0) == 0)
                strip = true;
            else if (strip && n.role == access::Role::Text)
                return n.name;
        }
        for (const access::Node& n : access::last_frame())
            if (n.role == access::Role::Text)
                return n.name;
        return std::nullopt;
    }

    void click_node(HelpFigure figure, access::Role role, const std::string& name) {
        const access::Node* found = nullptr;
        for (const access::Node& n : access::last_frame())
            if (n.role == role && n.name == name)
                found = &n;
        ASSERT_NE(found, nullptr) << name;
        ASSERT_TRUE(found->bounds);
        click(figure, {found->bounds->x + found->bounds->width / 2,
                       found->bounds->y + found->bounds->height / 2});
    }

    void click(HelpFigure figure, ImVec2 at) {
        ui_.pointer(at, false);
        frame(figure);
        ui_.pointer(at, true);
        frame(figure);
        ui_.pointer(at, false);
        frame(figure);
        ui_.pointer(AWAY, false);
        frame(figure);
    }

    // The box of everything the frame showed: each triangle's bounds cut to its clip.
    std::pair<ImVec2, ImVec2> drawn_extent() const {
        ImVec2 lo{1e9F, 1e9F};
        ImVec2 hi{-1e9F, -1e9F};
        ui::for_each_part(*ImGui::GetDrawData(), [&](const ui::DrawnPart& part) {
            for (unsigned i = 0; i + 2 < part.count; i += 3) {
                ImVec2 a{1e9F, 1e9F};
                ImVec2 b{-1e9F, -1e9F};
                for (unsigned k = 0; k < 3; ++k) {
                    const ImVec2 p = part.corner(i + k).pos;
                    a = {std::min(a.x, p.x), std::min(a.y, p.y)};
                    b = {std::max(b.x, p.x), std::max(b.y, p.y)};
                }
                a = {std::max(a.x, part.clip.x), std::max(a.y, part.clip.y)};
                b = {std::min(b.x, part.clip.z), std::min(b.y, part.clip.w)};
                if (a.x >= b.x || a.y >= b.y)
                    continue;
                lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
                hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
            }
        });
        return {lo, hi};
    }

    // Every figure of the table: it draws inside its frame (and under a scripted one its strip,
    // under a live one its caption); a scripted one shows the caption of each step, steps every
    // 3.2 s, holds under the pointer and while paused, asks no frame when hidden, and a dot
    // click sets its step. `captions` gives the texts the figure shows, in step order.
    void each_figure_draws_in_its_height_and_keeps_its_clock(
        std::span<const Case> cases,
        const std::function<std::vector<std::string>(HelpFigure)>& captions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.figure.family) * 100 + c.figure.index);
            store_ = DemoStore();
            const std::vector<std::string> texts = captions(c.figure);
            ASSERT_FALSE(texts.empty());
            // A message the catalogue lacks shows as its id in brackets ("[" can be a key).
            for (const std::string& caption : texts) {
                EXPECT_FALSE(caption.empty());
                EXPECT_FALSE(caption.front() == '[' && caption.back() == ']') << caption;
            }
            ui_.pointer(AWAY, false);
            frames(c.figure, 3);
            EXPECT_TRUE(clip_kept_);
            // The frame, and under a scripted figure its strip: nothing drawn beyond them.
            const float strip = c.steps > 0 ? 4 + 2 * ImGui::GetFrameHeightWithSpacing() : 0;
            const float caption = static_cast<float>(c.caption_lines) * ImGui::GetTextLineHeight();
            const float below = strip + caption;
            EXPECT_GE(max_.y - min_.y, c.height);
            const float gaps = c.caption_lines > 0 ? 2.0F : 1.0F;
            EXPECT_LE(max_.y - min_.y, c.height + below + gaps * ImGui::GetStyle().ItemSpacing.y);
            const auto [lo, hi] = drawn_extent();
            EXPECT_GE(lo.y, min_.y - 0.5F);
            // An italic caption's glyphs (under the frame, or the strip's) may reach a point
            // below its line.
            const float overhang = c.caption_lines > 0 || c.steps > 0 ? 1.5F : 0.5F;
            EXPECT_LE(hi.y, below > 0 ? max_.y + overhang : min_.y + c.height + 0.5F);
            if (c.steps == 0) {
                EXPECT_EQ(repaint_, c.repaint);
                continue;
            }

            ASSERT_EQ(texts.size(), c.steps);
            EXPECT_EQ(repaint_, std::optional<double>(anim::REPAINT_SECONDS));
            // The strip's dots lie on one row, however many steps there are.
            std::vector<float> dots;
            for (const access::Node& n : access::last_frame())
                if (n.role == access::Role::ListItem && n.bounds && n.name.rfind("Step ", 0) == 0)
                    dots.push_back(n.bounds->y);
            ASSERT_EQ(dots.size(), c.steps);
            EXPECT_EQ(*std::min_element(dots.begin(), dots.end()),
                      *std::max_element(dots.begin(), dots.end()));
            for (std::size_t step = 0; step < c.steps; ++step) {
                EXPECT_EQ(shown_step(), step);
                EXPECT_EQ(shown_caption(), texts[step]);
                frames(c.figure, 32);
            }
            EXPECT_EQ(shown_step(), 0u);
            // Under the pointer it holds and asks no frame of its own.
            ui_.pointer({(min_.x + max_.x) / 2, min_.y + 40}, false);
            frames(c.figure, 40);
            EXPECT_EQ(shown_step(), 0u);
            EXPECT_FALSE(repaint_);
            ui_.pointer(AWAY, false);
            frames(c.figure, 2);
            // Paused, then a dot: it shows that step and stays there.
            click_node(c.figure, access::Role::Button, "Pause");
            click_node(c.figure, access::Role::ListItem, "Step " + std::to_string(c.steps));
            frames(c.figure, 40);
            EXPECT_EQ(shown_step(), c.steps - 1);
            EXPECT_EQ(shown_caption(), texts.back());
            EXPECT_FALSE(repaint_);

            // Below the fold it stands and asks nothing.
            store_ = DemoStore();
            frames(c.figure, 40, 2 * PAGE.y);
            EXPECT_FALSE(repaint_);
            frames(c.figure, 2);
            EXPECT_EQ(shown_step(), 0u);
        }
    }

    // 200 frames for each figure, a click every fourth at points spread over the figure and
    // its strip: the program is as it was, and the next document made takes the next number
    // (no figure took one).
    void clicks_all_over_leave_the_program_as_it_was(std::span<const Case> cases) {
        ui_.frame([] {});
        const Snapshot before = snapshot();
        const std::uint64_t document_number = document::new_document().id;
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.figure.family) * 100 + c.figure.index);
            ui_.pointer(AWAY, false);
            frames(c.figure, 2);
            const ImVec2 lo = min_;
            const ImVec2 hi = max_;
            for (int i = 0; i < 50; ++i) {
                const float fx = static_cast<float>((i * 37) % 50) / 50.0F;
                const float fy = static_cast<float>((i * 23) % 50) / 50.0F;
                click(c.figure,
                      {lo.x + 4 + fx * (hi.x - lo.x - 8), lo.y + 4 + fy * (hi.y - lo.y - 8)});
            }
        }
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(document::new_document().id, document_number + 1);
    }

    testing::HeadlessImgui ui_{PAGE};
    fs::path dir_;
    std::unique_ptr<App> app_;
    FigureEnv env_;
    DemoStore store_;
    ImVec2 min_;
    ImVec2 max_;
    std::optional<double> repaint_;
    bool clip_kept_ = true;
};

}  // namespace moriv::app::help::examples::chapter_figures
