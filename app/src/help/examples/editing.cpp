#include "help/examples/editing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "moriv/base/assert.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/rules.h"

#include "areas.h"
#include "board/figure.h"
#include "board/frame_paint.h"
#include "board/marks.h"
#include "help/examples/anim.h"
#include "help/examples/controls.h"
#include "help/examples/demo.h"
#include "help/examples/kit.h"
#include "help/examples/lists.h"
#include "help/examples/panels_text.h"
#include "help/examples/regions.h"
#include "i18n/choices.h"
#include "i18n/i18n.h"
#include "panels/comment/panel.h"
#include "settings/settings.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "windows/game_info/window.h"

namespace moriv::app::help::examples::editing {

namespace tree = app::panels::tree;
using game::MarkKind;
using game::command::MarkValue;
using input::actions::Action;

namespace {

FigureKey key_of(EditingFigure figure, std::string_view text) {
    return figure_key(figure_area_id({static_cast<std::uint8_t>(Family::Editing),
                                      static_cast<std::uint8_t>(figure)}),
                      text);
}

game::Point point_of(std::string_view letters) {
    MORIV_ASSERT(letters.size() == 2 && letters[0] >= 'a' && letters[1] >= 'a' &&
                 "a figure's point is two SGF letters");
    return {static_cast<std::uint8_t>(letters[0] - 'a'),
            static_cast<std::uint8_t>(letters[1] - 'a')};
}

// What the history answers selected, or the node the scene stood on when it answers none.
void follow(EditScene& scene, game::Command command) {
    auto applied =
        game::history::apply(scene.history, scene.game, scene.current, std::move(command));
    if (applied)
        scene.current = applied.value();
}

// Whether the line from the root to `current` leaves `node` through a later child.
bool leaves_by_variation(const game::Game& game, game::NodeKey node, game::NodeKey current) {
    const std::vector<game::NodeKey> path = game.path_to(current);
    const auto at = std::find(path.begin(), path.end(), node);
    if (at == path.end() || at + 1 == path.end())
        return false;
    return game.first_child(node) != *(at + 1);
}

const moriv::review::Analyses& no_analyses() {
    static const moriv::review::Analyses none;
    return none;
}

ImU32 text_colour() {
    return ImGui::GetColorU32(ImGuiCol_Text);
}

ImVec2 screen(const game::BoardGeometry& g, game::Vec2 board) {
    const game::Vec2 s = game::geometry::to_screen(g, board);
    return {s.x, s.y};
}

ImVec2 centre(const game::BoardGeometry& g, std::string_view letters) {
    const game::Vec2 c = game::geometry::point_center(g, point_of(letters));
    return {c.x, c.y};
}

// Where the pointer rests: just beyond the last point toward the lower right.
ImVec2 rest(const game::BoardGeometry& g) {
    return screen(g, {static_cast<float>(g.columns) - 0.4F, static_cast<float>(g.rows) - 0.4F});
}

std::optional<game::Point> point_under(const game::BoardGeometry& g, ImVec2 at) {
    return game::geometry::point_at(g, {at.x, at.y});
}

// A text the figure paints, for the screen reader (and the tests that read as it does).
void access_text(const std::string& text) {
    if (!access::listening())
        return;
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    access::add(access::Role::Text, text, {}, access::Bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

}  // namespace

std::vector<game::DrawPoint> pen_stroke(float progress, std::size_t last) {
    std::vector<game::DrawPoint> out;
    out.reserve(last + 1);
    for (std::size_t i = 0; i <= last; ++i) {
        const float u =
            std::min(progress, static_cast<float>(i) / 40.0F) * 6.2831855F * 0.97F - 2.2F;
        out.push_back({4.4F + 1.25F * std::cos(u), 6.0F + 0.95F * std::sin(u)});
    }
    return out;
}

std::string first_characters(const std::string& text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            if (seen == n)
                return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

std::string typed_text(const std::string& text, float t, float d) {
    if (t < 0.15F)
        return {};
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    return first_characters(
        text, static_cast<std::size_t>(
                  std::lround(std::min((t - 0.15F) / d, 1.0F) * static_cast<float>(characters))));
}

namespace {

// [c]: 1 when c holds.
std::size_t one_if(bool c) {
    return c ? 1 : 0;
}

// The stage list of a figure, built once in its store state.
struct Stages {
    std::vector<SceneStage> list;
};

const std::vector<SceneStage>& stages_of(DemoStore& store,
                                         FigureKey key,
                                         std::string_view sgf,
                                         std::span<const EditStep> steps) {
    auto found = store.get_or_build<Stages>(key);
    if (found.state.list.empty())
        found.state.list = build_stages(sgf, steps, steps.size());
    return found.state.list;
}

// ---- steps, as the scripts write them

EditStep go_to(std::size_t n) {
    return {.kind = StepKind::GoTo, .n = n};
}

EditStep select_path(std::vector<std::uint8_t> path) {
    return {.kind = StepKind::Select, .path = std::move(path)};
}

EditStep play_at(std::string_view point) {
    return {.kind = StepKind::Play, .point = point};
}

EditStep setup_at(std::string_view point, std::uint8_t stone) {
    return {.kind = StepKind::Setup, .point = point, .stone = stone};
}

EditStep mark_at(std::string_view point, std::optional<MarkValue> value) {
    return {.kind = StepKind::Mark, .point = point, .mark = std::move(value)};
}

MarkValue mark_shape(MarkKind kind) {
    return {kind, {}};
}

MarkValue label_text(std::string text) {
    return {MarkKind::Label, std::move(text)};
}

EditStep tree_edit(std::vector<std::uint8_t> path, TreeEditKind edit) {
    return {.kind = StepKind::TreeEdit, .path = std::move(path), .edit = edit};
}

EditStep only(StepKind kind) {
    return {.kind = kind};
}

}  // namespace

// ---- the scene

EditScene kit_game(std::string_view sgf) {
    EditScene scene{kit::figure_game(sgf), game::history::make(), {}, {}};
    // The figure's steps are numbered on their own: they are never ordered against the
    // program's histories.
    scene.history.set_numbering([n = std::uint64_t{0}]() mutable { return ++n; });
    scene.current = scene.game.root();
    return scene;
}

game::NodeKey walk_path(const game::Game& game, std::span<const std::uint8_t> path) {
    game::NodeKey at = game.root();
    for (const std::uint8_t i : path) {
        const std::span<const game::NodeKey> children = game.entry(at).children();
        if (i >= children.size())
            break;
        at = children[i];
    }
    return at;
}

void EditScene::apply(const EditStep& step) {
    switch (step.kind) {
        case StepKind::GoTo: {
            const std::vector<game::NodeKey> line = game.main_line();
            current = line[std::min(step.n, line.size() - 1)];
            return;
        }
        case StepKind::Select:
            current = walk_path(game, step.path);
            return;
        case StepKind::Play:
            follow(*this, game::command::Play{current, game.to_play(current),
                                              game::Vertex::at(point_of(step.point))});
            return;
        case StepKind::Setup:
            follow(*this, game::command::SetSetupPoint{current, point_of(step.point), step.stone});
            return;
        case StepKind::Mark:
            follow(*this, game::command::SetMark{current, point_of(step.point), step.mark});
            return;
        case StepKind::ClearMarks: {
            game::command::Batch batch;
            for (const game::Mark& m : game::node_markup(game.entry(current)))
                batch.commands.emplace_back(game::command::SetMark{current, m.point, std::nullopt});
            if (!batch.commands.empty())
                follow(*this, std::move(batch));
            return;
        }
        case StepKind::TreeEdit: {
            const game::NodeKey node = walk_path(game, step.path);
            game::Command command = game::command::DeleteNode{node};
            if (step.edit == TreeEditKind::DeleteOthers)
                command = game::command::PruneSiblings{node};
            else if (step.edit == TreeEditKind::Promote)
                command = game::command::PromoteToMain{node};
            const game::NodeKey before = current;
            auto applied = game::history::apply(history, game, current, std::move(command));
            if (applied && !game.is_attached(before))
                current = applied.value();
            return;
        }
        case StepKind::Collapse: {
            const game::NodeKey node = walk_path(game, step.path);
            if (collapsed.erase(node) > 0)
                return;
            collapsed.insert(node);
            if (leaves_by_variation(game, node, current))
                current = node;
            return;
        }
        case StepKind::SetName: {
            const game::NodeKey node = walk_path(game, step.path);
            (void)game::history::apply(history, game, current,
                                       game::command::SetProperty{node, "N", {step.text}});
            return;
        }
        case StepKind::SetComment: {
            const game::NodeKey node = walk_path(game, step.path);
            (void)game::history::apply(history, game, current,
                                       game::command::SetComment{node, step.text});
            return;
        }
        case StepKind::Undo:
            if (const auto node = game::history::undo(history, game))
                current = *node;
            return;
        case StepKind::Redo:
            if (const auto node = game::history::redo(history, game))
                current = *node;
            return;
    }
}

std::vector<SceneStage> build_stages(std::string_view sgf,
                                     std::span<const EditStep> steps,
                                     std::size_t last) {
    MORIV_ASSERT(last <= steps.size() && "a stage is made of the script's own steps");
    std::vector<SceneStage> out;
    out.reserve(last + 1);
    for (std::size_t k = 0; k <= last; ++k) {
        EditScene scene = kit_game(sgf);
        for (std::size_t i = 0; i < k; ++i)
            scene.apply(steps[i]);
        tree::TreeCache cache;
        tree::refresh(cache, scene.game, scene.collapsed, scene.current, std::nullopt);
        out.push_back({std::move(scene.game), std::move(*cache.layout), scene.current});
    }
    return out;
}

// ---- scene parts

std::optional<game::BoardGeometry> board_scene(ImDrawList& painter,
                                               ImVec2 min,
                                               ImVec2 max,
                                               const game::Game& game,
                                               game::NodeKey node,
                                               const BoardSceneOptions& options,
                                               const FigureEnv& env) {
    if (max.x - min.x < 1 || max.y - min.y < 1)
        return std::nullopt;
    app::board::BoardWidget request(game, no_analyses(), node);
    request.variation_letters = options.letters;
    request.dead_stones = options.dead;
    request.drawings = options.drawings;
    request.board = options.board;
    std::pair<std::vector<game::Point>, std::vector<game::Point>> territory;
    if (options.score != nullptr) {
        territory = {options.score->black_territory, options.score->white_territory};
        request.territory = &territory;
    }
    app::board::FigureStyle style;
    style.board = env.board_style;
    style.classes = env.mistake_classes;
    return app::board::paint_board_widget(painter, min, max, request, style);
}

void title_strip(ImVec2 min, ImVec2 max, const std::string& text) {
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const ImVec2 strip_max{max.x, min.y + 18};
    painter.PushClipRect(min, strip_max, true);
    painter.AddRectFilled(min, strip_max, ui::to_draw(settings_sync::chrome_in_force().raised), 3);
    kit::text_at(painter, 12, {min.x + 8, min.y + 9}, text_colour(), text, 0, 0.5F);
    painter.PopClipRect();
}

std::optional<tree::TreeResponse> tree_panel(
    ImVec2 min, ImVec2 max, ImGuiID id, const SceneStage& stage, const FigureEnv& env) {
    title_strip(min, max, areas::name(areas::Editor::Tree));
    const ImVec2 top{min.x, min.y + 22};
    if (max.x - top.x < 2 * tree::CELL || max.y - top.y < 2 * tree::CELL)
        return std::nullopt;
    const tree::TreeInput input{.game = stage.game,
                                .analyses = no_analyses(),
                                .layout = stage.layout,
                                .current = stage.current,
                                .matches = {},
                                .active_match = std::nullopt,
                                .reveal = std::nullopt,
                                .hidden_move = std::nullopt,
                                .thresholds = env.mistake_classes.thresholds,
                                .style = env.board_style,
                                .line_style = env.settings->display.tree_line_style,
                                .orientation = areas::TreeOrientation::Horizontal,
                                .options = areas::TreeOptions{},
                                .recentre = false,
                                .accent = settings_sync::chrome_in_force().accent};
    return tree_region(top, max, id, input);
}

void tool_chip(ImDrawList& painter,
               ImVec2 min,
               ImVec2 max,
               ui::Icon icon,
               const std::string& label,
               const std::optional<std::string>& badge) {
    const ui::Rgba accent = settings_sync::chrome_in_force().accent;
    const ImVec2 chip_min{min.x, min.y + 6};
    const ImVec2 chip_max{max.x, min.y + 36};
    const float cy = (chip_min.y + chip_max.y) * 0.5F;
    painter.AddRectFilled(chip_min, chip_max, ui::to_draw(ui::scaled(accent, 0.35F)), 5);
    painter.AddRect({chip_min.x + 0.5F, chip_min.y + 0.5F}, {chip_max.x - 0.5F, chip_max.y - 0.5F},
                    ui::to_draw(accent), 5);
    ui::paint(painter, {min.x + 7, cy - 9}, {min.x + 25, cy + 9}, icon,
              ui::from_style(ImGui::GetStyleColorVec4(ImGuiCol_Text)));
    kit::text_at(painter, 12.5F, {min.x + 32, cy}, text_colour(), label, 0, 0.5F);
    if (!badge)
        return;
    const float mid = (min.x + max.x) * 0.5F;
    const ImVec2 b_min{mid - 30, min.y + 45};
    const ImVec2 b_max{mid + 30, min.y + 67};
    painter.AddRectFilled(b_min, b_max, ImGui::GetColorU32(ImGuiCol_FrameBg), 3);
    painter.AddRect({b_min.x + 0.5F, b_min.y + 0.5F}, {b_max.x - 0.5F, b_max.y - 0.5F},
                    ImGui::GetColorU32(ImGuiCol_Border), 3);
    kit::text_at(painter, 13, {mid, min.y + 56}, text_colour(), *badge, 0.5F, 0.5F);
}

void draw_cross(ImDrawList& painter,
                const game::BoardGeometry& g,
                const app::board::BoardStyle& style,
                const game::Board& board,
                std::uint8_t x,
                std::uint8_t y) {
    const game::Point p{x, y};
    MORIV_ASSERT(board.on_board(p) && "a cross marks a point of the board");
    const game::Vec2 c = game::geometry::point_center(g, p);
    const float h = 0.24F * g.cell;
    const float w = std::max(0.06F * g.cell, 1.5F);
    // As the board's own marks: the white stone's colour on a black stone, else the black's.
    const ImU32 colour = board.at(p) == 1 ? style.white_stone : style.black_stone;
    painter.AddLine({c.x - h, c.y - h}, {c.x + h, c.y + h}, colour, w);
    painter.AddLine({c.x - h, c.y + h}, {c.x + h, c.y - h}, colour, w);
}

float ease(float u) {
    const float v = std::clamp(u, 0.0F, 1.0F);
    return v * v * (3 - 2 * v);
}

PointerAt pointer_at(std::span<const PointerKey> keys, float t) {
    MORIV_ASSERT(!keys.empty() && "a pointer path has its start");
    if (keys.size() == 1 || t < keys.front().t)
        return {keys.front().at, keys.front().pressed};
    PointerAt out{keys.front().at, keys.front().pressed};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const PointerKey& a = keys[i - 1];
        const PointerKey& b = keys[i];
        if (t >= b.t) {
            out = {b.at, b.pressed};
            continue;
        }
        const float e = ease((t - a.t) / std::max(b.t - a.t, 0.001F));
        return {{a.at.x + e * (b.at.x - a.at.x), a.at.y + e * (b.at.y - a.at.y)}, a.pressed};
    }
    return out;
}

// ---- the Move tool

game::Board moved_board(const game::Board& board,
                        std::span<const app::move_tool::LiftedStone> stones,
                        std::span<const game::Region> regions,
                        std::int32_t dx,
                        std::int32_t dy) {
    std::vector<app::move_tool::LiftedStone> kept;
    for (const app::move_tool::LiftedStone& s : stones)
        if (board.on_board({s.x, s.y}))
            kept.push_back(s);
    app::move_tool::MoveDrag drag;
    drag.stones = kept;
    for (std::size_t i = 0; i < regions.size(); ++i)
        drag.regions.push_back(i);
    const auto [ox, oy] =
        app::move_tool::clamp_offset(drag, regions, board.width(), board.height(), dx, dy);
    game::Board out = board;
    for (const board_edits::PointEdit& e : app::move_tool::shifted_points(kept, ox, oy)) {
        const game::Point p{e.x, e.y};
        MORIV_ASSERT(board.on_board(p) && "a kept offset lands every stone on the board");
        out = game::board::set_point(out, p, e.value);
    }
    return out;
}

// ---- the Count figure

namespace {

constexpr std::string_view COUNT_SGF =
    "(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese]AB[ea][eb][dc][dd][ee][ef][fg][fh][fi][de][hg][hh]"
    "AW[fa][fb][ec][ed][fe][ff][gg][gh][gi][ge][bc])";

std::vector<game::Point> preset_dead() {
    return {point_of("bc"), point_of("hg"), point_of("hh")};
}

}  // namespace

void count_setup(CountFigureState& state) {
    state.game = kit::figure_game(COUNT_SGF);
    state.dead = preset_dead();
    state.score.reset();
}

const game::Score* count_score(CountFigureState& state) {
    if (!state.game)
        return nullptr;
    if (!state.score) {
        const game::Game& g = *state.game;
        const auto position = g.position(g.root());
        ++state.counts_made;
        state.score =
            !state.choice
                ? game::board::score(*position, state.dead, g.rules(), g.komi(), g.handicap())
                : game::board::score_with(
                      *position, state.dead, *state.choice == game::ScoringMethod::Territory,
                      g.komi(), game::rules::white_handicap_bonus(g.rules(), g.handicap()));
    }
    return &*state.score;
}

void toggle_dead(CountFigureState& state, game::Point point, bool chain_alone) {
    if (!state.game)
        return;
    const auto position = state.game->position(state.game->root());
    if (!position->on_board(point) || position->at(point) == 0)
        return;
    const std::vector<game::Point> stones = chain_alone
                                                ? game::board::chain_at(*position, point)
                                                : game::board::region_stones_at(*position, point);
    const auto is_dead = [&](game::Point p) {
        return std::find(state.dead.begin(), state.dead.end(), p) != state.dead.end();
    };
    if (is_dead(point)) {
        std::erase_if(state.dead, [&](game::Point p) {
            return std::find(stones.begin(), stones.end(), p) != stones.end();
        });
    } else {
        std::vector<game::Point> joining;
        for (const game::Point p : stones)
            if (!is_dead(p))
                joining.push_back(p);
        state.dead = app::board::merge_points(state.dead, joining);
    }
    state.score.reset();
}

void count_commands(CountFigureState& state, std::span<const Action> commands) {
    for (const Action a : commands) {
        if (a == Action::ClearDead) {
            state.dead.clear();
            state.score.reset();
        } else if (a == Action::AutoMarkDead) {
            state.dead = preset_dead();
            state.score.reset();
        } else if (a == Action::SetResult) {
            if (const game::Score* s = count_score(state))
                state.result = game::board::result_text(*s);
        }
    }
}

// ---- the game information figure

std::string info_record(std::string_view black, std::string_view white) {
    // Its own game, not the Game Info panel's: komi 6.5, played on 2026-09-12.
    return panels::record::game_info_text(black, white, i18n::tr("help-editing-fig-info-event"),
                                          "6.5", "2026-09-12");
}

void info_sync(GameInfoFigureState& state) {
    const std::string language = i18n::current_langid();
    if (state.game && state.language == language)
        return;
    state.game = kit::figure_game(info_record(demo::BLACK_NAME, demo::WHITE_NAME));
    state.form = {};
    state.form.load(game::game_info(*state.game));
    state.language = language;
}

// ---- the figures

namespace {

// The stage shown from a table of switch times: `first` plus one for each time passed.
std::size_t stage_at(std::size_t first, float t, std::initializer_list<float> times) {
    std::size_t k = first;
    for (const float at : times)
        k += one_if(t >= at);
    return k;
}

void pointer(ImDrawList& painter, const PointerAt& p) {
    anim::draw_pointer(painter, p.at.x, p.at.y, p.pressed);
}

// The key cap of a command in the reader's keys.
void command_cap(ImDrawList& painter, float x, float y, const FigureEnv& env, Action a, bool down) {
    const std::string text = navigate::key_text(env, a);
    anim::draw_key_cap(painter, x, y, text.c_str(), down);
}

// Paints over the panels a figure runs in child areas of their own (drawn after the frame's
// own shapes): in a child area over the rectangle that takes no pointer.
void over_panels(ImVec2 min,
                 ImVec2 max,
                 const char* id,
                 const std::function<void(ImDrawList&)>& paint) {
    in_region(min, max, [&] {
        ImGui::BeginChild(id, {max.x - min.x, max.y - min.y}, false,
                          ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground |
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings);
        paint(*ImGui::GetWindowDrawList());
        ImGui::EndChild();
    });
}

// The layout of the figures with a tool column, a board and a Tree area.
struct TreeLayoutRects {
    ImVec2 tools_min, tools_max;
    ImVec2 board_min, board_max;
    ImVec2 tree_min, tree_max;
};

TreeLayoutRects tool_board_tree(const kit::Frame& f, float reserve) {
    const ImVec2 a = f.inner_min;
    const ImVec2 b = f.inner_max;
    const float w = b.x - a.x;
    const float h = b.y - a.y;
    const float side = std::max(40.0F, std::min(w - reserve, h));
    const ImVec2 board_min{a.x + 124, a.y + (h - side) / 2};
    return {a,
            {a.x + 116, b.y},
            board_min,
            {board_min.x + side, board_min.y + side},
            {board_min.x + side + 12, a.y},
            b};
}

// The layout of the figures with a tool column and a board centred beside it.
TreeLayoutRects tool_board(const kit::Frame& f) {
    const float w = f.max.x - f.min.x;
    const float h = f.max.y - f.min.y;
    const float side = std::max(40.0F, std::min(w - 140, h - 16));
    const ImVec2 board_min{f.min.x + 132 + (w - 140 - side) / 2, f.min.y + (h - side) / 2};
    return {f.inner_min, {f.min.x + 124, f.inner_max.y},
            board_min,   {board_min.x + side, board_min.y + side},
            {},          {}};
}

// What a scripted figure paints over its board, once the stage is shown.
struct StageScene {
    const anim::StepAt& at;
    const kit::Frame& frame;
    const TreeLayoutRects& rects;
    const SceneStage& stage;
    const game::BoardGeometry& board;
    ImDrawList& painter;
};

// The figures the clock walks through stages of a script: a tool column, the board of the
// stage `stage_of` picks and, when `tree_reserve` is set, the Tree area of that stage beside it
// (the board square leaves that much of the width); `over` paints the tool, keys and pointer.
struct ScriptedFigure {
    EditingFigure figure;
    const char* key;
    std::string_view sgf;
    std::vector<EditStep> script;
    float height;
    std::optional<float> tree_reserve;
    bool letters = false;
    std::size_t (*stage_of)(std::size_t step, float t);
};

void scripted_figure(const ScriptedFigure& fig,
                     const std::vector<std::string>& captions,
                     const FigureEnv& env,
                     DemoStore& store,
                     const std::function<void(const StageScene&)>& over) {
    const std::vector<SceneStage>& stages =
        stages_of(store, key_of(fig.figure, std::string(fig.key) + "-stages"), fig.sgf, fig.script);
    kit::animated_figure(
        store, key_of(fig.figure, fig.key), fig.height, captions.size(), captions,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const SceneStage& stage =
                stages[std::min(fig.stage_of(at.step, at.fraction), stages.size() - 1)];
            const TreeLayoutRects r =
                fig.tree_reserve ? tool_board_tree(f, *fig.tree_reserve) : tool_board(f);
            if (fig.tree_reserve)
                (void)tree_panel(r.tree_min, r.tree_max, ImGui::GetID("tree"), stage, env);
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const auto g = board_scene(painter, r.board_min, r.board_max, stage.game, stage.current,
                                       {.letters = fig.letters}, env);
            if (g)
                over({at, f, r, stage, *g, painter});
        });
}

// ---- 0: Play

constexpr std::string_view PLAY_SGF =
    "(;GM[1]FF[4]SZ[9]KM[6.5];B[ee];W[gc];B[cc];W[cg];B[ge];W[hd];B[he];W[fc];B[dg];W[ch])";

std::vector<EditStep> play_script() {
    return {go_to(10),     go_to(9),      go_to(8),      go_to(7), go_to(6),     go_to(5),
            play_at("gg"), play_at("fg"), play_at("gh"), go_to(5), play_at("hd")};
}

std::vector<std::string> play_captions() {
    return {i18n::tr("help-editing-fig-play-back"), i18n::tr("help-editing-fig-play-click"),
            i18n::tr("help-editing-fig-play-continue"), i18n::tr("help-editing-fig-play-existing"),
            i18n::tr("help-editing-fig-play-stone")};
}

std::size_t play_stage(std::size_t s, float t) {
    switch (s) {
        case 0:
            if (t < 0.1F)
                return 1;
            return std::min<std::size_t>(2 + static_cast<std::size_t>(std::floor(
                                                 5 * std::clamp((t - 0.1F) / 0.7F, 0.0F, 1.0F))),
                                         6);
        case 1:
            return stage_at(6, t, {0.55F});
        case 2:
            return stage_at(7, t, {0.35F, 0.75F});
        case 3:
            return stage_at(10, t, {0.6F});
        default:
            return 11;
    }
}

std::vector<PointerKey> play_pointer(std::size_t s, const game::BoardGeometry& g) {
    const ImVec2 p = rest(g);
    switch (s) {
        case 0:
            return {{p, 0}};
        case 1:
            return {{p, 0},
                    {p, 0.1F},
                    {centre(g, "gg"), 0.45F},
                    {centre(g, "gg"), 0.5F, true},
                    {centre(g, "gg"), 0.6F}};
        case 2:
            return {{centre(g, "gg"), 0},
                    {centre(g, "fg"), 0.28F, true},
                    {centre(g, "fg"), 0.38F},
                    {centre(g, "gh"), 0.68F, true},
                    {centre(g, "gh"), 0.78F}};
        case 3:
            return {{p, 0},
                    {p, 0.1F},
                    {centre(g, "hd"), 0.5F},
                    {centre(g, "hd"), 0.55F, true},
                    {centre(g, "hd"), 0.65F}};
        default:
            return {{centre(g, "hd"), 0},
                    {centre(g, "hd"), 0.05F},
                    {centre(g, "ge"), 0.3F},
                    {centre(g, "ge"), 0.35F, true},
                    {centre(g, "ge"), 0.45F}};
    }
}

void play_figure(const FigureEnv& env, DemoStore& store) {
    scripted_figure(
        {EditingFigure::Play, "play", PLAY_SGF, play_script(), PLAY_HEIGHT, 326.0F, true,
         play_stage},
        play_captions(), env, store, [&](const StageScene& sc) {
            const float t = sc.at.fraction;
            tool_chip(sc.painter, sc.rects.tools_min, sc.rects.tools_max, ui::Icon::Stones,
                      i18n::tr("board-shelf-play"), std::nullopt);
            if (sc.at.step == 0) {
                float whole = 0;
                const bool down = t > 0.1F && std::modf(5 * t, &whole) < 0.4F && t < 0.85F;
                command_cap(sc.painter, sc.rects.tools_min.x + 58, sc.rects.tools_min.y + 70, env,
                            Action::StepBack, down);
            }
            const std::vector<PointerKey> keys = play_pointer(sc.at.step, sc.board);
            const PointerAt p = pointer_at(keys, t);
            if (const auto under = point_under(sc.board, p.at); under && !p.pressed) {
                const auto position = sc.stage.game.position(sc.stage.current);
                if (position->at(*under) == 0)
                    app::board::paint_ghost_stone(sc.painter, sc.board, env.board_style, *under,
                                                  sc.stage.game.to_play(sc.stage.current), false);
            }
            pointer(sc.painter, p);
        });
}

// ---- 1: Setup

constexpr std::string_view SETUP_SGF = "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg])";

std::vector<EditStep> setup_script() {
    return {go_to(4),          setup_at("gg", 1), setup_at("bh", 1), setup_at("ch", 1),
            setup_at("dh", 1), setup_at("eh", 1), setup_at("fh", 1), setup_at("cb", 2),
            setup_at("db", 2), setup_at("eb", 2), setup_at("fb", 2), setup_at("bh", 0),
            setup_at("ch", 0), setup_at("dh", 0), setup_at("eb", 0)};
}

std::vector<std::string> setup_captions() {
    return {i18n::tr("help-editing-fig-setup-click"), i18n::tr("help-editing-fig-setup-drag"),
            i18n::tr("help-editing-fig-setup-shift"), i18n::tr("help-editing-fig-setup-clear"),
            i18n::tr("help-editing-fig-setup-erase")};
}

std::size_t setup_stage(std::size_t s, float t) {
    const float c = std::clamp((t - 0.25F) / 0.55F, 0.0F, 1.0F);
    const auto dragged = [&](std::size_t from, std::size_t n) {
        if (t < 0.25F)
            return from;
        const auto done = static_cast<std::size_t>(std::floor(static_cast<float>(n) * c)) + 1;
        return from + std::min(done, n);
    };
    switch (s) {
        case 0:
            return stage_at(1, t, {0.5F});
        case 1:
            return dragged(2, 5);
        case 2:
            return dragged(7, 4);
        case 3:
            return dragged(11, 3);
        default:
            return stage_at(14, t, {0.5F});
    }
}

std::vector<PointerKey> setup_pointer(std::size_t s, const game::BoardGeometry& g) {
    const ImVec2 p = rest(g);
    const auto click = [&](std::string_view at) {
        const ImVec2 c = centre(g, at);
        return std::vector<PointerKey>{{p, 0}, {p, 0.1F}, {c, 0.45F}, {c, 0.48F, true}, {c, 0.58F}};
    };
    const auto drag = [&](std::string_view from, std::string_view to) {
        return std::vector<PointerKey>{
            {p, 0}, {p, 0.05F}, {centre(g, from), 0.2F, true}, {centre(g, to), 0.8F}};
    };
    switch (s) {
        case 0:
            return click("gg");
        case 1:
            return drag("bh", "fh");
        case 2:
            return drag("cb", "fb");
        case 3:
            return drag("bh", "dh");
        default:
            return click("eb");
    }
}

void setup_figure(const FigureEnv& env, DemoStore& store) {
    scripted_figure({EditingFigure::Setup, "setup", SETUP_SGF, setup_script(), SETUP_HEIGHT, 306.0F,
                     false, setup_stage},
                    setup_captions(), env, store, [&](const StageScene& sc) {
                        const float t = sc.at.fraction;
                        const bool erase = sc.at.step == 4;
                        tool_chip(sc.painter, sc.rects.tools_min, sc.rects.tools_max,
                                  erase ? ui::Icon::NoEntry : ui::Icon::BlackStone,
                                  i18n::tr(erase ? "board-shelf-erase" : "board-shelf-add-black"),
                                  std::nullopt);
                        const bool shift = sc.at.step == 2 && t > 0.1F && t < 0.9F;
                        if (sc.at.step == 2)
                            anim::draw_key_cap(sc.painter, sc.rects.tools_min.x + 58,
                                               sc.rects.tools_min.y + 70, "Shift", shift);
                        const std::vector<PointerKey> keys = setup_pointer(sc.at.step, sc.board);
                        const PointerAt p = pointer_at(keys, t);
                        if (const auto under = point_under(sc.board, p.at); under && !p.pressed) {
                            const auto position = sc.stage.game.position(sc.stage.current);
                            const bool empty = position->at(*under) == 0;
                            if (!erase && empty)
                                app::board::paint_ghost_stone(
                                    sc.painter, sc.board, env.board_style, *under,
                                    shift ? game::Color::White : game::Color::Black, true);
                            else if (erase && !empty)
                                draw_cross(sc.painter, sc.board, env.board_style, *position,
                                           under->x, under->y);
                        }
                        pointer(sc.painter, p);
                    });
}

// ---- 2: Marks

constexpr std::string_view MARKS_SGF =
    "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg];B[gg];W[eg];B[fg])";

std::vector<EditStep> marks_script() {
    return {go_to(7),
            mark_at("ee", mark_shape(MarkKind::Triangle)),
            mark_at("gc", mark_shape(MarkKind::Triangle)),
            mark_at("eh", mark_shape(MarkKind::Cross)),
            mark_at("fh", mark_shape(MarkKind::Cross)),
            mark_at("gh", mark_shape(MarkKind::Cross)),
            mark_at("ee", mark_shape(MarkKind::Square)),
            mark_at("hc", label_text("A")),
            mark_at("hf", label_text("B")),
            mark_at("cd", label_text("C")),
            mark_at("hf", std::nullopt),
            only(StepKind::ClearMarks)};
}

std::vector<std::string> marks_captions() {
    return {i18n::tr("help-editing-fig-marks-click"),
            i18n::tr("help-editing-fig-marks-drag"),
            i18n::tr("help-editing-fig-marks-replace"),
            i18n::tr("help-editing-fig-marks-labels"),
            i18n::tr("help-editing-fig-marks-unlabel"),
            i18n::tr("help-editing-fig-marks-clear",
                     {{"clear", navigate::menu_label(Action::ClearMarks)}})};
}

std::size_t marks_stage(std::size_t s, float t) {
    switch (s) {
        case 0:
            return stage_at(1, t, {0.35F, 0.75F});
        case 1: {
            if (t < 0.25F)
                return 3;
            const auto k = static_cast<std::size_t>(
                std::floor(3 * std::clamp((t - 0.25F) / 0.55F, 0.0F, 1.0F)));
            return std::min<std::size_t>(4 + k, 6);
        }
        case 2:
            return stage_at(6, t, {0.5F});
        case 3:
            return stage_at(7, t, {0.25F, 0.5F, 0.75F});
        case 4:
            return stage_at(10, t, {0.5F});
        default:
            return stage_at(11, t, {0.35F});
    }
}

struct MarkTool {
    ui::Icon icon;
    const char* label;
    std::optional<std::string> badge;
    std::optional<game::Mark> held;  // its point is set where it is previewed
};

MarkTool mark_tool(std::size_t s, std::size_t stage) {
    static constexpr const char* LETTERS[] = {"A", "B", "C", "D"};
    const auto letter = [](const char* text) {
        return MarkTool{ui::Icon::LabelUpper, "board-shelf-label", std::string(text),
                        game::Mark{MarkKind::Label, {}, text}};
    };
    switch (s) {
        case 0:
            return {ui::Icon::Triangle, "board-shelf-triangle", std::nullopt,
                    game::Mark{MarkKind::Triangle, {}, {}}};
        case 1:
            return {ui::Icon::Cross, "board-shelf-cross", std::nullopt,
                    game::Mark{MarkKind::Cross, {}, {}}};
        case 2:
            return {ui::Icon::Square, "board-shelf-square", std::nullopt,
                    game::Mark{MarkKind::Square, {}, {}}};
        case 3:
            return letter(LETTERS[std::clamp<std::size_t>(stage, 7, 10) - 7]);
        case 4:
            return letter(stage < 11 ? "D" : "B");
        default: {
            MarkTool out = letter("D");
            out.held.reset();
            return out;
        }
    }
}

std::vector<PointerKey> marks_pointer(std::size_t s, const game::BoardGeometry& g) {
    const ImVec2 p = rest(g);
    std::vector<PointerKey> keys{{p, 0}};
    const auto click = [&](std::string_view at, float t0) {
        const ImVec2 c = centre(g, at);
        keys.push_back({c, t0});
        keys.push_back({c, t0 + 0.23F, true});
        keys.push_back({c, t0 + 0.31F});
    };
    switch (s) {
        case 0:
            click("ee", 0.1F);
            click("gc", 0.5F);
            break;
        case 1: {
            const ImVec2 a = centre(g, "eh");
            const ImVec2 b = centre(g, "gh");
            return {{p, 0}, {p, 0.05F}, {a, 0.2F, true}, {b, 0.8F}};
        }
        case 2:
            click("ee", 0.25F);
            break;
        case 3:
            click("hc", 0.0F);
            click("hf", 0.25F);
            click("cd", 0.5F);
            break;
        case 4:
            click("hf", 0.25F);
            break;
        default:
            break;
    }
    return keys;
}

void marks_figure(const FigureEnv& env, DemoStore& store) {
    scripted_figure(
        {EditingFigure::Marks, "marks", MARKS_SGF, marks_script(), MARKS_HEIGHT, std::nullopt,
         false, marks_stage},
        marks_captions(), env, store, [&](const StageScene& sc) {
            const float t = sc.at.fraction;
            // The stage shown (the script's last is 12): its labels set the Label tool's box.
            const std::size_t k = std::min<std::size_t>(marks_stage(sc.at.step, t), 12);
            const MarkTool tool = mark_tool(sc.at.step, k);
            tool_chip(sc.painter, sc.rects.tools_min, sc.rects.tools_max, tool.icon,
                      i18n::tr(tool.label), tool.badge);
            if (sc.at.step == 5)
                command_cap(sc.painter, sc.frame.min.x + 66, sc.frame.min.y + 108, env,
                            Action::ClearMarks, t > 0.25F && t < 0.45F);
            const std::vector<PointerKey> keys = marks_pointer(sc.at.step, sc.board);
            const PointerAt p = pointer_at(keys, t);
            if (const auto under = point_under(sc.board, p.at); under && !p.pressed && tool.held) {
                const game::Markup markup =
                    game::node_markup(sc.stage.game.entry(sc.stage.current));
                const bool marked =
                    std::any_of(markup.begin(), markup.end(),
                                [&](const game::Mark& m) { return m.point == *under; });
                if (!marked) {
                    game::Mark preview = *tool.held;
                    preview.point = *under;
                    app::board::mark(sc.painter, sc.board, env.board_style,
                                     *sc.stage.game.position(sc.stage.current), preview, 0.55F);
                }
            }
            pointer(sc.painter, p);
        });
}

// ---- 3: drawings

constexpr std::string_view DRAW_SGF =
    "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg];B[gg];W[eg];B[fg];W[dc])";

std::vector<std::string> drawing_captions() {
    return {i18n::tr("help-editing-fig-draw-pen"),  i18n::tr("help-editing-fig-draw-arrow"),
            i18n::tr("help-editing-fig-draw-rect"), i18n::tr("help-editing-fig-draw-shade"),
            i18n::tr("help-editing-fig-draw-text"), i18n::tr("help-editing-fig-draw-remove")};
}

// The reader's drawing colours, those that read as colours; the program's six when none does.
std::vector<game::Rgb> drawing_colours(const app::settings::Settings& settings) {
    std::vector<game::Rgb> out;
    for (const std::string& text : settings.display.drawing_colors)
        if (const auto c = app::settings::parse_hex_color(text))
            out.push_back({c->r, c->g, c->b});
    if (out.empty()) {
        for (const char* text : {"#3070e0", "#30b050", "#9050d0", "#e03030", "#202020", "#f4f4f4"})
            if (const auto c = app::settings::parse_hex_color(text))
                out.push_back({c->r, c->g, c->b});
    }
    return out;
}

struct DrawState {
    std::optional<game::Game> game;
};

game::Drawing drawing(game::Rgb colour, game::Shape shape) {
    return {colour, std::move(shape)};
}

// The point a drag of the Shift-held arrow takes: the nearest whole point, on the board.
game::DrawPoint on_point(game::DrawPoint p) {
    return {std::clamp(std::round(p.x), 0.0F, 8.0F), std::clamp(std::round(p.y), 0.0F, 8.0F)};
}

// The shelf's colour swatches, three a row, the one in use ringed.
void drawing_swatches(ImDrawList& painter,
                      ImVec2 origin,
                      const std::vector<game::Rgb>& colours,
                      std::size_t ringed) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::size_t row = i / 3;
        const ImVec2 centre_at{origin.x + 28 + 36 * static_cast<float>(i % 3),
                               origin.y + 64 + 22 * static_cast<float>(row)};
        const game::Rgb col = colours[i];
        painter.AddRectFilled({centre_at.x - 13, centre_at.y - 7},
                              {centre_at.x + 13, centre_at.y + 7},
                              IM_COL32(col.r, col.g, col.b, 255), 2);
        if (i == ringed)
            painter.AddRect({centre_at.x - 15, centre_at.y - 9},
                            {centre_at.x + 15, centre_at.y + 9}, IM_COL32_WHITE, 3, 0, 1.5F);
    }
}

void drawings_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<DrawState>(key_of(EditingFigure::Drawings, "draw-game"));
    if (!found.state.game)
        found.state.game = kit::figure_game(DRAW_SGF);
    const game::Game& game = *found.state.game;
    const game::NodeKey last = game.main_line().back();
    const std::vector<game::Rgb> colours = drawing_colours(*env.settings);
    const auto c = [&](std::size_t i) {
        return colours[i % colours.size()];
    };
    const game::Drawing targets[] = {
        drawing(c(0), game::shape::Pen{pen_stroke(1, 40)}),
        drawing(c(3), game::shape::Arrow{{7, 8}, {5, 6}}),
        drawing(c(1), game::shape::Rectangle{{0.5F, 0.5F}, {3.5F, 3.5F}}),
        drawing(c(2), game::shape::Shade{{5.5F, 0.5F}, {8.5F, 3.5F}}),
    };
    const std::string sample = i18n::tr("help-editing-fig-draw-sample");
    const std::vector<std::string> captions = drawing_captions();
    kit::animated_figure(
        store, key_of(EditingFigure::Drawings, "draw"), DRAWINGS_HEIGHT, captions.size(), captions,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const float t = at.fraction;
            const std::size_t s = at.step;
            const TreeLayoutRects r = tool_board(f);
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const auto fit =
                game::geometry::fit({r.board_min.x, r.board_min.y, r.board_max.x, r.board_max.y},
                                    game.width(), game.height(), false);
            if (!fit)
                return;
            std::vector<game::Drawing> finished;
            for (std::size_t i = 0; i < std::min<std::size_t>(s, 4); ++i)
                finished.push_back(targets[i]);
            const float e = ease((t - 0.2F) / 0.6F);
            const bool dragging = t >= 0.2F && t < 0.82F;
            std::optional<game::Drawing> drawn;
            ImVec2 at_point;
            bool pressed = false;
            const ImVec2 p = rest(*fit);
            const auto glide = [&](ImVec2 to) {
                const float u = ease(t / 0.18F);
                return ImVec2{p.x + u * (to.x - p.x), p.y + u * (to.y - p.y)};
            };
            std::size_t typed_letters = 0;
            if (s == 0) {
                const float progress = std::max(e, 0.01F);
                const auto m = static_cast<std::size_t>(std::ceil(progress * 40));
                const std::vector<game::DrawPoint> stroke = pen_stroke(progress, m);
                const ImVec2 tip = screen(*fit, {stroke.back().x, stroke.back().y});
                if (dragging)
                    drawn = drawing(c(0), game::shape::Pen{stroke});
                else if (t >= 0.82F)
                    finished.push_back(targets[0]);
                at_point = t < 0.2F ? glide(tip) : tip;
                pressed = dragging;
            } else if (s <= 3) {
                const game::DrawPoint starts[] = {{7.3F, 7.8F}, {0.5F, 0.5F}, {5.5F, 0.5F}};
                const game::DrawPoint ends[] = {{5.2F, 5.8F}, {3.5F, 3.5F}, {8.5F, 3.5F}};
                const game::DrawPoint a = starts[s - 1];
                const game::DrawPoint b = ends[s - 1];
                const game::DrawPoint now{a.x + e * (b.x - a.x), a.y + e * (b.y - a.y)};
                if (dragging) {
                    const game::Rgb colour = targets[s].color;
                    if (s == 1)
                        drawn = drawing(colour, game::shape::Arrow{on_point(a), on_point(now)});
                    else if (s == 2)
                        drawn = drawing(colour, game::shape::Rectangle{a, now});
                    else
                        drawn = drawing(colour, game::shape::Shade{a, now});
                } else if (t >= 0.82F) {
                    finished.push_back(targets[s]);
                }
                at_point =
                    t < 0.2F ? glide(screen(*fit, {a.x, a.y})) : screen(*fit, {now.x, now.y});
                pressed = dragging;
            } else if (s == 4) {
                std::size_t letters = 0;
                for (const char ch : sample)
                    letters += (static_cast<unsigned char>(ch) & 0xC0U) != 0x80U ? 1 : 0;
                typed_letters =
                    t <= 0.3F
                        ? 0
                        : std::min(letters, static_cast<std::size_t>(std::ceil(
                                                (t - 0.3F) / 0.4F * static_cast<float>(letters))));
                finished.push_back(drawing(
                    c(4), game::shape::Text{{2, 5}, first_characters(sample, typed_letters)}));
                const ImVec2 anchor = screen(*fit, {2, 5});
                at_point = {anchor.x + 0.9F * fit->cell, anchor.y + 0.5F * fit->cell};
                pressed = t > 0.12F && t < 0.2F;
            } else {
                finished.push_back(drawing(c(4), game::shape::Text{{2, 5}, sample}));
                if (t >= 0.5F)
                    finished.erase(finished.begin());
                const ImVec2 a = screen(*fit, {3.6643736F, 5.2319283F});
                const float u = ease((t - 0.05F) / 0.35F);
                at_point = {p.x + u * (a.x - p.x), p.y + u * (a.y - p.y)};
                pressed = t >= 0.45F && t < 0.55F;
            }
            BoardSceneOptions options;
            options.drawings = finished;
            if (drawn && std::holds_alternative<game::shape::Shade>(drawn->shape))
                options.drawings.push_back(*drawn);
            const auto g = board_scene(painter, r.board_min, r.board_max, game, last, options, env);
            if (!g)
                return;
            if (drawn)
                app::board::drawings(painter, *g, {*drawn}, 0.6F);
            static constexpr ui::Icon ICONS[] = {ui::Icon::Wave,      ui::Icon::Arrow,
                                                 ui::Icon::Rectangle, ui::Icon::Shade,
                                                 ui::Icon::Text,      ui::Icon::Wave};
            static constexpr const char* LABELS[] = {"board-shelf-pen",       "board-shelf-arrow",
                                                     "board-shelf-rectangle", "board-shelf-shade",
                                                     "board-shelf-text",      "board-shelf-pen"};
            static constexpr std::size_t RINGED[] = {0, 3, 1, 2, 4, 0};
            const std::size_t k = std::min<std::size_t>(s, 5);
            tool_chip(painter, r.tools_min, r.tools_max, ICONS[k], i18n::tr(LABELS[k]),
                      std::nullopt);
            drawing_swatches(painter, f.min, colours, RINGED[k]);
            if (s == 1 && dragging)
                anim::draw_key_cap(painter, f.min.x + 66, f.min.y + 138, "Shift", true);
            if (s == 4) {
                anim::draw_key_cap(painter, f.min.x + 66, f.min.y + 138, "Enter",
                                   t > 0.8F && t < 0.92F);
                float whole = 0;
                if (t < 0.8F && std::modf(3 * t, &whole) < 0.6F) {
                    const ImVec2 anchor = screen(*g, {2, 5});
                    float x = anchor.x;
                    if (typed_letters > 0)
                        x = app::board::label_rect(*g, {2, 5},
                                                   first_characters(sample, typed_letters))
                                .max_x;
                    painter.AddLine({x, anchor.y - 0.3F * g->cell}, {x, anchor.y + 0.3F * g->cell},
                                    IM_COL32(0x1e, 0x1e, 0x1e, 255), 1.5F);
                }
            }
            pointer(painter, {at_point, pressed});
        });
}

// ---- 4: the Move tool

constexpr std::string_view MOVE_SGF = "(;GM[1]FF[4]SZ[9]AB[cc][dc][cd][hb]AW[gg][fg][gf][ee])";

std::vector<std::string> move_captions() {
    return {i18n::tr("help-editing-fig-move-stone"), i18n::tr("help-editing-fig-move-region"),
            i18n::tr("help-editing-fig-move-text")};
}

struct MoveState {
    std::optional<game::Game> game;
};

void move_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<MoveState>(key_of(EditingFigure::MoveTool, "move-game"));
    if (!found.state.game)
        found.state.game = kit::figure_game(MOVE_SGF);
    const game::Game& game = *found.state.game;
    using app::move_tool::LiftedStone;
    const std::vector<LiftedStone> first{{7, 1, 0}};
    const std::vector<LiftedStone> second{{2, 2, 0}, {3, 2, 0}, {2, 3, 0}};
    constexpr std::int32_t DX = -1;
    constexpr std::int32_t DY = 2;
    const game::Region region{1, 1, 3, 3};
    const game::Region carried[] = {region};
    const game::Board b0 = *game.position(game.root());
    const game::Board b1 = moved_board(b0, first, {}, DX, DY);
    const game::Board b2 = moved_board(b1, second, {}, DX, DY);
    const std::vector<std::string> captions = move_captions();
    const std::string sample = i18n::tr("help-editing-fig-move-sample");
    kit::animated_figure(
        store, key_of(EditingFigure::MoveTool, "move"), MOVE_HEIGHT, captions.size(), captions,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const float t = at.fraction;
            const TreeLayoutRects r = tool_board(f);
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            const bool region_step = at.step == 1;
            const bool text_step = at.step == 2;
            const game::Board& base = text_step ? b2 : (region_step ? b1 : b0);
            static const std::vector<LiftedStone> NONE;
            const std::vector<LiftedStone>& lifted =
                text_step ? NONE : (region_step ? second : first);
            const float e = ease(2 * (t - 0.25F));
            const bool pressed = t >= 0.2F && t < 0.8F;
            // The text goes where the pointer takes it, not from point to point.
            const game::DrawPoint anchor = text_step
                                               ? game::DrawPoint{6.0F - 0.4F * e, 4.0F + 3.4F * e}
                                               : game::DrawPoint{6.0F, 4.0F};
            const game::Drawing text{{0xe0, 0x30, 0x30}, game::shape::Text{anchor, sample}};
            const auto whole = [](float v) {
                return static_cast<std::int32_t>(std::round(v));
            };
            std::int32_t ox = 0;
            std::int32_t oy = 0;
            if (text_step) {
                ox = DX;
                oy = DY;
            } else if (pressed) {
                ox = whole(e * DX);
                oy = whole(e * DY);
            } else if (t >= 0.8F) {
                ox = DX;
                oy = DY;
            }
            game::Board shown = base;
            if (pressed && !text_step) {
                for (const LiftedStone& s : lifted)
                    shown = game::board::set_point(shown, {s.x, s.y}, 0);
            } else if (t >= 0.8F && !text_step) {
                shown = region_step ? moved_board(base, lifted, carried, DX, DY)
                                    : moved_board(base, lifted, {}, DX, DY);
            }
            tool_chip(painter, r.tools_min, r.tools_max, ui::Icon::MoveArrows,
                      i18n::tr("board-shelf-move"), std::nullopt);
            const auto g = board_scene(painter, r.board_min, r.board_max, game, game.root(),
                                       {.drawings = {text}, .board = &shown}, env);
            if (!g)
                return;
            if (region_step || text_step) {
                const game::Vec2 a =
                    game::geometry::point_center(*g, {static_cast<std::uint8_t>(region.x0 + ox),
                                                      static_cast<std::uint8_t>(region.y0 + oy)});
                const game::Vec2 b =
                    game::geometry::point_center(*g, {static_cast<std::uint8_t>(region.x1 + ox),
                                                      static_cast<std::uint8_t>(region.y1 + oy)});
                const float half = g->cell * 0.5F;
                painter.AddRect({std::min(a.x, b.x) - half, std::min(a.y, b.y) - half},
                                {std::max(a.x, b.x) + half, std::max(a.y, b.y) + half},
                                IM_COL32(0x5a, 0x96, 0xe6, 255), 0, 0, 2);
            }
            if (pressed) {
                for (const LiftedStone& s : lifted)
                    app::board::paint_ghost_stone(
                        painter, *g, env.board_style,
                        {static_cast<std::uint8_t>(s.x + ox), static_cast<std::uint8_t>(s.y + oy)},
                        s.colour == 0 ? game::Color::Black : game::Color::White, false);
            }
            const game::Vec2 on_text = game::geometry::to_screen(*g, {anchor.x, anchor.y});
            const ImVec2 press =
                text_step ? ImVec2{on_text.x, on_text.y} : centre(*g, region_step ? "dd" : "hb");
            const ImVec2 p = rest(*g);
            ImVec2 at_point;
            if (t < 0.2F) {
                const float u = ease(t / 0.18F);
                at_point = {p.x + u * (press.x - p.x), p.y + u * (press.y - p.y)};
            } else if (text_step) {
                at_point = press;
            } else {
                at_point = {press.x + e * DX * g->cell, press.y + e * DY * g->cell};
            }
            pointer(painter, {at_point, pressed});
        });
}

// ---- 5: Count

void count_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<CountFigureState>(key_of(EditingFigure::Count, "count"));
    CountFigureState& state = found.state;
    if (!state.game)
        count_setup(state);
    const kit::Frame f = kit::begin_frame(COUNT_HEIGHT);
    // The board and the Count window's controls lie on the frame: they take the pointer first.
    ImGui::SetItemAllowOverlap();
    const ImVec2 i0 = f.inner_min;
    const ImVec2 i1 = f.inner_max;
    const float side = std::min(0.5F * (i1.x - i0.x), i1.y - i0.y);
    const ImVec2 board_max{i0.x + side, i0.y + side};
    const game::Score* score = count_score(state);
    std::optional<game::BoardGeometry> g;
    if (score != nullptr) {
        BoardSceneOptions options;
        options.dead = state.dead;
        options.score = score;
        g = board_scene(*ImGui::GetWindowDrawList(), i0, board_max, *state.game, state.game->root(),
                        options, env);
    }
    kit::end_frame();
    if (!g) {
        app::board::figure_caption(i18n::tr("help-editing-fig-count-hint"));
        return;
    }
    std::optional<std::pair<game::Point, bool>> clicked;
    in_region(i0, board_max, [&] {
        ImGui::InvisibleButton("board", {side, side});
        if (ImGui::IsItemHovered())
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        if (ImGui::IsItemClicked(ImGuiMouseButton_Left))
            if (const auto p = point_under(*g, ImGui::GetIO().MousePos))
                clicked = std::pair{*p, ImGui::GetIO().KeyShift};
    });
    const game::Game& game = *state.game;
    app::count::CountContent content;
    content.rules_name = i18n::rules_name(game.rules());
    content.record_result = state.result;
    content.score = *score;
    content.own_method = game::rules::scoring_method(game.rules());
    const ImVec2 area_min{board_max.x + 12 + 6, i0.y + 6};
    const ImVec2 area_max{i1.x - 6, i1.y - 6};
    std::vector<Action> commands;
    const app::CountingChoice before = state.choice;
    in_region(area_min, area_max, [&] {
        ImGui::BeginChild("count", {area_max.x - area_min.x, area_max.y - area_min.y}, false,
                          ImGuiWindowFlags_NoScrollbar);
        const std::string title = app::count::window_title(*score);
        ImGui::TextUnformatted(title.c_str());
        access_text(title);
        ImGui::Separator();
        static const input::keymap::Keymap NO_KEYS{};
        commands = app::count::window_body(content, state.choice,
                                           env.keymap != nullptr ? *env.keymap : NO_KEYS);
        if (state.result) {
            const std::string line = i18n::tr("files-result-set", {{"result", *state.result}});
            kit::text_at(*ImGui::GetWindowDrawList(), 12, {area_min.x - 2, area_max.y},
                         text_colour(), line, 0, 1);
            access_text(line);
        }
        ImGui::EndChild();
    });
    if (state.choice != before)
        state.score.reset();
    if (clicked) {
        toggle_dead(state, clicked->first, clicked->second);
        state.result.reset();
    }
    count_commands(state, commands);
    app::board::figure_caption(i18n::tr("help-editing-fig-count-hint"));
}

// ---- 6: tree edits

constexpr std::string_view TREE_SGF =
    "(;GM[1]FF[4]SZ[9];B[ee];W[gc](;B[cc];W[cg](;B[gg];W[eg];B[fg];W[dc];B[dd])(;B[fg];W[gg];"
    "B[eg]))(;B[gd];W[hd];B[he]))";

std::vector<EditStep> tree_script() {
    return {select_path({0, 0, 0, 0}), tree_edit({0, 0, 0, 0, 1}, TreeEditKind::Promote),
            tree_edit({0, 0, 0, 0, 1, 0, 0}, TreeEditKind::DeleteBranch),
            tree_edit({0, 0, 0}, TreeEditKind::DeleteOthers),
            EditStep{.kind = StepKind::Collapse, .path = {0, 0, 0, 0}}};
}

constexpr const char* MENU_ROWS[] = {"board-tree-collapse",       "board-tree-promote",
                                     "board-tree-prune-siblings", "board-tree-cut-branch",
                                     "board-tree-copy-branch",    "board-tree-paste-branch",
                                     "board-tree-delete-branch"};

struct TreeMove {
    std::vector<std::uint8_t> clicked;
    std::size_t row;
    std::vector<std::uint8_t> ringed;
};

const TreeMove& tree_move(std::size_t s) {
    static const TreeMove MOVES[] = {{{0, 0, 0, 0, 1}, 1, {0, 0, 0, 0, 0}},
                                     {{0, 0, 0, 0, 1, 0, 0}, 6, {0, 0, 0, 0, 1, 0}},
                                     {{0, 0, 0}, 2, {0, 0, 0}},
                                     {{0, 0, 0, 0}, 0, {0, 0, 0, 0}}};
    return MOVES[std::min<std::size_t>(s, 3)];
}

std::vector<std::string> tree_captions() {
    const auto with = [](const char* id, const char* item) {
        return i18n::tr(id, {{"item", i18n::tr(item)}});
    };
    return {with("help-editing-fig-tree-promote", "board-tree-promote"),
            with("help-editing-fig-tree-delete", "board-tree-delete-branch"),
            with("help-editing-fig-tree-prune", "board-tree-prune-siblings"),
            with("help-editing-fig-tree-collapse", "board-tree-collapse")};
}

std::optional<ImVec2> cell_of(const SceneStage& stage,
                              std::span<const std::uint8_t> path,
                              const tree::TreeResponse& shown) {
    const game::NodeKey node = walk_path(stage.game, path);
    for (const tree::TreeCell& c : stage.layout.grid.cells)
        if (c.node == node)
            return tree::cell_centre(shown.origin, c.column, c.row, shown.vertical);
    return std::nullopt;
}

void tree_edits_figure(const FigureEnv& env, DemoStore& store) {
    const std::vector<EditStep> script = tree_script();
    const std::vector<SceneStage>& stages =
        stages_of(store, key_of(EditingFigure::TreeEdits, "tree-edits-stages"), TREE_SGF, script);
    const std::vector<std::string> captions = tree_captions();
    kit::animated_figure(
        store, key_of(EditingFigure::TreeEdits, "tree-edits"), TREE_EDITS_HEIGHT, captions.size(),
        captions, [&](const anim::StepAt& at, const kit::Frame& f) {
            const float t = at.fraction;
            const std::size_t shown_k = std::min<std::size_t>(at.step + 1 + one_if(t >= 0.72F), 5);
            const std::size_t before_k = std::min<std::size_t>(at.step + 1, 5);
            const SceneStage& shown = stages[shown_k];
            const SceneStage& before = stages[before_k];
            const float side = std::min(f.max.y - f.min.y - 16, 0.4F * (f.max.x - f.min.x - 16));
            const ImVec2 board_min = f.inner_min;
            const ImVec2 board_max{board_min.x + side, board_min.y + side};
            const ImVec2 tree_min{board_max.x + 12, f.inner_min.y};
            const auto drawn = tree_panel(tree_min, f.inner_max, ImGui::GetID("tree"), shown, env);
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            (void)board_scene(painter, board_min, board_max, shown.game, shown.current, {}, env);
            if (!drawn)
                return;
            const TreeMove& move = tree_move(at.step);
            const auto n = cell_of(before, move.clicked, *drawn);
            if (!n)
                return;
            float top = n->y + 4;
            top -= std::max(0.0F, top + 156 - (f.max.y - 4));
            top = std::min(top, n->y + 4);
            const float left = n->x + 6;
            const ImVec2 m{left + 60, top + 8 + (static_cast<float>(move.row) + 0.5F) * 20};
            const ImVec2 p{(tree_min.x + f.inner_max.x) / 2 - 40, f.inner_max.y - 10};
            const ui::Rgba accent = settings_sync::chrome_in_force().accent;
            // Over the Tree panel, which paints in a child area of its own on top of the frame.
            over_panels({f.min.x + 1, f.min.y + 1}, {f.max.x - 1, f.max.y - 1}, "over",
                        [&](ImDrawList& over) {
                            if (t >= 0.3F && t < 0.72F) {
                                over.AddRectFilled({left, top}, {left + 150, top + 156},
                                                   ImGui::GetColorU32(ImGuiCol_PopupBg), 5);
                                over.AddRect({left, top}, {left + 150, top + 156},
                                             ImGui::GetColorU32(ImGuiCol_Border), 5);
                                for (std::size_t i = 0; i < std::size(MENU_ROWS); ++i) {
                                    const float y0 = top + 8 + 20 * static_cast<float>(i);
                                    const bool lit = i == move.row && t > 0.55F;
                                    if (lit)
                                        over.AddRectFilled({left + 4, y0}, {left + 146, y0 + 20},
                                                           ui::to_draw(accent), 3);
                                    kit::text_at(over, 12.5F, {left + 12, y0 + 10},
                                                 lit ? IM_COL32_WHITE : text_colour(),
                                                 i18n::tr(MENU_ROWS[i]), 0, 0.5F);
                                }
                            }
                            if (t >= 0.72F) {
                                if (const auto ring = cell_of(shown, move.ringed, *drawn)) {
                                    const float k = 1 - 0.7F * ease((t - 0.8F) / 0.2F);
                                    over.AddCircle(*ring, 11, ui::to_draw(ui::scaled(accent, k)),
                                                   24, 3);
                                }
                            }
                            const PointerKey keys[] = {{p, 0},      {*n, 0.25F}, {*n, 0.28F, true},
                                                       {*n, 0.33F}, {m, 0.6F},   {m, 0.66F, true},
                                                       {m, 0.72F}};
                            pointer(over, pointer_at(keys, t));
                        });
        });
}

// ---- 7: comment

std::vector<std::string> comment_captions() {
    return {i18n::tr("help-editing-fig-comment-title"), i18n::tr("help-editing-fig-comment-note"),
            i18n::tr("help-editing-fig-comment-next",
                     {{"next", navigate::menu_label(Action::NextComment)}})};
}

struct CommentFigureState {
    std::string language;
    std::vector<SceneStage> stages;
};

constexpr std::string_view COMMENT_SGF =
    "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg];B[gg];W[eg];B[fg];W[dc])";

std::vector<EditStep> comment_script() {
    return {{.kind = StepKind::SetComment,
             .path = {0, 0, 0, 0, 0, 0, 0},
             .text = i18n::tr("help-editing-fig-comment-later")},
            go_to(3),
            {.kind = StepKind::SetName,
             .path = {0, 0, 0},
             .text = i18n::tr("help-editing-fig-comment-sample-title")},
            {.kind = StepKind::SetComment,
             .path = {0, 0, 0},
             .text = i18n::tr("help-editing-fig-comment-sample-note")},
            go_to(7)};
}

void comment_figure(const FigureEnv& env, DemoStore& store) {
    auto found = store.get_or_build<CommentFigureState>(key_of(EditingFigure::Comment, "comment"));
    CommentFigureState& state = found.state;
    const std::string language = i18n::current_langid();
    if (state.stages.empty() || state.language != language) {
        const std::vector<EditStep> script = comment_script();
        state.stages = build_stages(COMMENT_SGF, script, script.size());
        state.language = language;
    }
    const std::vector<SceneStage>& stages = state.stages;
    const std::vector<std::string> captions = comment_captions();
    const std::string title = i18n::tr("help-editing-fig-comment-sample-title");
    const std::string note = i18n::tr("help-editing-fig-comment-sample-note");
    kit::animated_figure(
        store, key_of(EditingFigure::Comment, "comment"), COMMENT_HEIGHT, captions.size(), captions,
        [&](const anim::StepAt& at, const kit::Frame& f) {
            const float t = at.fraction;
            const std::size_t k = std::min<std::size_t>(at.step == 0   ? stage_at(2, t, {0.85F})
                                                        : at.step == 1 ? stage_at(3, t, {0.15F})
                                                                       : stage_at(4, t, {0.4F}),
                                                        stages.size() - 1);
            const SceneStage& stage = stages[k];
            const float h = f.max.y - f.min.y;
            const float side = std::min(h - 16, 0.45F * (f.max.x - f.min.x - 16));
            const ImVec2 board_min = f.inner_min;
            const ImVec2 board_max{board_min.x + side, board_min.y + side};
            const float right_x = board_max.x + 12;
            const ImVec2 panel_min{right_x, f.inner_min.y};
            const ImVec2 panel_max{f.inner_max.x, f.inner_min.y + 0.58F * (h - 16)};
            const ImVec2 tree_min{right_x, panel_max.y + 6};
            ImDrawList& painter = *ImGui::GetWindowDrawList();
            (void)board_scene(painter, board_min, board_max, stage.game, stage.current, {}, env);
            (void)tree_panel(tree_min, f.inner_max, ImGui::GetID("tree"), stage, env);
            // The Comment area's own body on the stage's node, the typed texts in its boxes
            // while they are typed; what the reader types there is dropped.
            title_strip(panel_min, panel_max, areas::name(areas::Editor::Comment));
            app::panels::comment::CommentEditorState boxes;
            const game::Node& node = stage.game.entry(stage.current);
            boxes.node = stage.current;
            boxes.title = game::name_of(node).value_or("");
            boxes.note = game::comment_of(node).value_or("");
            if (at.step == 0) {
                boxes.title = typed_text(title, t, 0.45F);
                boxes.note.clear();
            } else if (at.step == 1) {
                boxes.title = title;
                boxes.note = typed_text(note, t, 0.65F);
            }
            // In a child area of its own, as in an area: the body's lines start at its left.
            const ImVec2 body_min{panel_min.x, panel_min.y + 22};
            in_region(body_min, panel_max, [&] {
                ImGui::BeginChild("comment-body",
                                  {panel_max.x - body_min.x, panel_max.y - body_min.y}, false,
                                  ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground);
                (void)app::panels::comment::show(body_min, panel_max, ImGui::GetID("panel"), boxes,
                                                 {boxes.title, {}});
                ImGui::EndChild();
            });
            const ImVec2 rest_at{f.max.x - 38, f.max.y - 58};
            const ImVec2 box{right_x + 90, f.min.y + (at.step == 0 ? 43.0F : 90.0F)};
            const float cap_x = (right_x + f.inner_max.x) / 2;
            over_panels({f.min.x + 1, f.min.y + 1}, {f.max.x - 1, f.max.y - 1}, "over",
                        [&](ImDrawList& over) {
                            if (at.step == 0)
                                anim::draw_key_cap(over, cap_x, f.max.y - 30, "Enter",
                                                   t > 0.75F && t < 0.85F);
                            else if (at.step == 2)
                                command_cap(over, cap_x, f.max.y - 30, env, Action::NextComment,
                                            t > 0.3F && t < 0.45F);
                            if (at.step == 2) {
                                pointer(over, {rest_at, false});
                                return;
                            }
                            const PointerKey keys[] = {
                                {rest_at, 0}, {box, 0.1F}, {box, 0.12F, true}, {box, 0.16F}};
                            pointer(over, pointer_at(keys, t));
                        });
        });
}

// ---- 8: game information

void info_figure(DemoStore& store) {
    auto found = store.get_or_build<GameInfoFigureState>(key_of(EditingFigure::GameInfo, "info"));
    GameInfoFigureState& state = found.state;
    info_sync(state);
    const kit::Frame f = kit::begin_frame(INFO_HEIGHT);
    ImGui::SetItemAllowOverlap();
    kit::end_frame();
    std::optional<app::windows::game_info::GameInfoChanges> changes;
    in_region(f.inner_min, f.inner_max, [&] {
        ImGui::BeginChild("info", {f.inner_max.x - f.inner_min.x, f.inner_max.y - f.inner_min.y},
                          false);
        ImGui::SetCursorPos({4, 4});
        ImGui::BeginChild("fields",
                          {f.inner_max.x - f.inner_min.x - 8, f.inner_max.y - f.inner_min.y - 8},
                          false);
        changes =
            app::windows::game_info::form(state.form, game::game_info(*state.game), "help-info");
        ImGui::EndChild();
        ImGui::EndChild();
    });
    if (changes) {
        // The figure keeps no undo: the inverse is dropped with the result.
        if (game::execute(*state.game, app::windows::game_info::to_command(*changes)))
            state.form.load(game::game_info(*state.game));
    }
    app::board::figure_caption(i18n::tr("help-editing-fig-info-hint"));
}

// ---- 9: undo and redo

constexpr std::string_view UNDO_SGF = "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg])";

std::vector<EditStep> undo_script() {
    return {go_to(4),
            play_at("gg"),
            mark_at("gg", mark_shape(MarkKind::Triangle)),
            only(StepKind::Undo),
            only(StepKind::Undo),
            only(StepKind::Redo),
            only(StepKind::Redo),
            only(StepKind::Undo),
            mark_at("gg", mark_shape(MarkKind::Circle)),
            only(StepKind::Redo)};
}

std::vector<std::string> undo_captions() {
    return {i18n::tr("help-editing-fig-undo-edits"), i18n::tr("help-editing-fig-undo-undo"),
            i18n::tr("help-editing-fig-undo-redo"), i18n::tr("help-editing-fig-undo-new")};
}

std::size_t undo_stage(std::size_t s, float t) {
    switch (s) {
        case 0:
            return stage_at(1, t, {0.35F, 0.75F});
        case 1:
            return stage_at(3, t, {0.3F, 0.7F});
        case 2:
            return stage_at(5, t, {0.3F, 0.7F});
        default:
            return stage_at(7, t, {0.25F, 0.6F});
    }
}

void undo_figure(const FigureEnv& env, DemoStore& store) {
    scripted_figure(
        {EditingFigure::Undo, "undo", UNDO_SGF, undo_script(), UNDO_HEIGHT, 306.0F, false,
         undo_stage},
        undo_captions(), env, store, [&](const StageScene& sc) {
            const float t = sc.at.fraction;
            const ImVec2 gg = centre(sc.board, "gg");
            const ImVec2 p = rest(sc.board);
            const float mid = (sc.rects.tools_min.x + sc.rects.tools_max.x) / 2;
            const float first = sc.frame.min.y + 38;
            const float second = sc.frame.min.y + 138;
            const auto twice = [t] {
                return (t > 0.25F && t < 0.4F) || (t > 0.65F && t < 0.8F);
            };
            std::vector<PointerKey> keys{{p, 0}};
            switch (sc.at.step) {
                case 0: {
                    const bool play_tool = t < 0.5F;
                    tool_chip(sc.painter, sc.rects.tools_min, sc.rects.tools_max,
                              play_tool ? ui::Icon::Stones : ui::Icon::Triangle,
                              i18n::tr(play_tool ? "board-shelf-play" : "board-shelf-triangle"),
                              std::nullopt);
                    keys = {{p, 0.05F}, {gg, 0.3F, true}, {gg, 0.4F}, {gg, 0.7F, true}, {gg, 0.8F}};
                    break;
                }
                case 1:
                    command_cap(sc.painter, mid, first, env, Action::Undo, twice());
                    break;
                case 2:
                    command_cap(sc.painter, mid, first, env, Action::Redo, twice());
                    break;
                default:
                    command_cap(sc.painter, mid, first, env, Action::Undo, t > 0.2F && t < 0.35F);
                    if (t > 0.35F)
                        tool_chip(sc.painter, {sc.rects.tools_min.x, sc.rects.tools_min.y + 44},
                                  {sc.rects.tools_max.x, sc.rects.tools_max.y + 44},
                                  ui::Icon::Circle, i18n::tr("board-shelf-circle"), std::nullopt);
                    command_cap(sc.painter, mid, second, env, Action::Redo, t > 0.8F && t < 0.95F);
                    keys = {{p, 0.3F}, {gg, 0.55F, true}, {gg, 0.65F}, {p, 0.8F}};
                    break;
            }
            pointer(sc.painter, pointer_at(keys, t));
        });
}

}  // namespace

// ---- the chapter

void draw(std::uint8_t index, const FigureEnv& env, DemoStore& store) {
    if (index >= FIGURE_COUNT)
        return;
    switch (static_cast<EditingFigure>(index)) {
        case EditingFigure::Play:
            play_figure(env, store);
            return;
        case EditingFigure::Setup:
            setup_figure(env, store);
            return;
        case EditingFigure::Marks:
            marks_figure(env, store);
            return;
        case EditingFigure::MoveTool:
            move_figure(env, store);
            return;
        case EditingFigure::Count:
            count_figure(env, store);
            return;
        case EditingFigure::TreeEdits:
            tree_edits_figure(env, store);
            return;
        case EditingFigure::GameInfo:
            info_figure(store);
            return;
        case EditingFigure::Undo:
            undo_figure(env, store);
            return;
        case EditingFigure::Comment:
            comment_figure(env, store);
            return;
        case EditingFigure::Drawings:
            drawings_figure(env, store);
            return;
    }
}

std::vector<std::string> captions(std::uint8_t index) {
    if (index >= FIGURE_COUNT)
        return {};
    switch (static_cast<EditingFigure>(index)) {
        case EditingFigure::Play:
            return play_captions();
        case EditingFigure::Setup:
            return setup_captions();
        case EditingFigure::Marks:
            return marks_captions();
        case EditingFigure::MoveTool:
            return move_captions();
        case EditingFigure::Count:
            return {i18n::tr("help-editing-fig-count-hint")};
        case EditingFigure::TreeEdits:
            return tree_captions();
        case EditingFigure::GameInfo:
            return {i18n::tr("help-editing-fig-info-hint")};
        case EditingFigure::Undo:
            return undo_captions();
        case EditingFigure::Comment:
            return comment_captions();
        case EditingFigure::Drawings:
            return drawing_captions();
    }
    return {};
}

}  // namespace moriv::app::help::examples::editing
