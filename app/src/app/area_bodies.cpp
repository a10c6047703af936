#include "app/area_bodies.h"

#include <string>

#include "moriv/base/text.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/board_area.h"
#include "app/bodies/table.h"
#include "app/engine_status_ui.h"
#include "areas.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "widgets/spinner.h"

namespace moriv::app::area_bodies {
namespace {

// A faint line of text in the middle of the region.
void centred_hint(const BodyRegion& region, const std::string& text) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    const ImVec2 at((region.min.x + region.max.x - size.x) * 0.5F,
                    (region.min.y + region.max.y - size.y) * 0.5F);
    draw->AddText(at, ImGui::GetColorU32(ImGuiCol_TextDisabled), text.c_str());
    if (access::listening())
        access::add(access::Role::Text, text, {}, access::Bounds{at.x, at.y, size.x, size.y});
}

}  // namespace

void fill_unset_requests(AreaChanges& first, AreaChanges second) {
    auto fill = [](auto& mine, auto& theirs) {
        if (!mine)
            mine = std::move(theirs);
    };
    fill(first.editor, second.editor);
    fill(first.editor_preview, second.editor_preview);
    fill(first.view, second.view);
    fill(first.chart, second.chart);
    fill(first.force, second.force);
    fill(first.tree_orientation, second.tree_orientation);
    fill(first.tree, second.tree);
    fill(first.moves, second.moves);
    fill(first.candidates, second.candidates);
    fill(first.background, second.background);
    fill(first.background_preview, second.background_preview);
    fill(first.board_background, second.board_background);
    fill(first.board_theme, second.board_theme);
    fill(first.stone_theme, second.stone_theme);
    fill(first.last_move_mark, second.last_move_mark);
    fill(first.theme_preview, second.theme_preview);
    first.pick_background_image = first.pick_background_image || second.pick_background_image;
    first.pick_board_image = first.pick_board_image || second.pick_board_image;
    first.help_topic = first.help_topic || second.help_topic;
    first.commands.insert(first.commands.end(), second.commands.begin(), second.commands.end());
}

void begin_frame(BodiesState& state) {
    if (state.views_stale) {
        ++state.views_revision;
        state.views_stale = false;
    }
    state.candidates_reset = false;
    state.moves_reset = false;
    state.graph_reset = false;
    state.chart_reset = false;
}

bool claim_reset(BodiesState& state, ResetKind kind) {
    bool* flag = nullptr;
    switch (kind) {
        case ResetKind::Candidates:
            flag = &state.candidates_reset;
            break;
        case ResetKind::Moves:
            flag = &state.moves_reset;
            break;
        case ResetKind::Graph:
            flag = &state.graph_reset;
            break;
        case ResetKind::Chart:
            flag = &state.chart_reset;
            break;
    }
    const bool first = !*flag;
    *flag = true;
    return first;
}

void record_edit(App& app) {
    app.doc.document.unsaved_edits = true;
    BodiesState& state = app.areas.bodies;
    state.views_stale = true;
    state.chart_stale = true;
    state.tree_stale = true;
    ++state.analysis_revision;
    ++state.document_revision;
}

namespace {

// Over the board while a record is read: what is being opened, turning until it is there.
void loading_banner(const BodyRegion& region, const std::filesystem::path& path) {
    const std::string text =
        i18n::tr("files-loading-record", {{"name", moriv::text::path_to_utf8(path.filename())}});
    const float line = ImGui::GetTextLineHeight();
    const ImVec2 size(ImGui::CalcTextSize(text.c_str()).x + line * 2.5F, line * 2.0F);
    const ImVec2 min((region.min.x + region.max.x - size.x) / 2,
                     (region.min.y + region.max.y - size.y) / 2);
    const ImVec2 max(min.x + size.x, min.y + size.y);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_PopupBg), line * 0.4F);
    const ImVec2 saved = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ImVec2(min.x + line * 0.6F, min.y + line * 0.5F));
    panels::widgets::spinner_line(text);
    ImGui::SetCursorScreenPos(saved);
    access::add(access::Role::Text, text, {}, access::Bounds{min.x, min.y, size.x, size.y});
}

}  // namespace

void show_editor(
    App& app, const BodyRegion& region, ImGuiID id, const areas::Area& area, AreaChanges& changes) {
    bodies::body_of(area.editor)(app, region, id, area, changes);
}

void board(
    App& app, const BodyRegion& region, ImGuiID id, const areas::Area& area, AreaChanges& changes) {
    // A working copy of the area's switches: the board's own work may change it, and the area
    // takes it back when it differs.
    board::ViewOptions working = area.view;
    // The engine's layers come from the open document's review; its change counter advances
    // with every analysis taken in, so the per-area overlay is rebuilt only when it must be.
    // TODO: the settings' analysis display in place of its defaults.
    const review::Review& rv = app.doc.review();
    const board::AnalysisInput analysis{rv.analyses, rv.config.classes, app.doc.change_counter,
                                        true};
    app.areas.bodies.drawn_board = &area;
    const board::BoardResponse response = board_area::frame_step(
        app, id, board_area::view_of(app.doc, working, &analysis, {}, app.sync.board_style, id),
        board_area::Region{region.min, region.max});
    app.areas.bodies.drawn_board = nullptr;
    if (response.view)
        working = *response.view;
    if (app.loads.pending)
        loading_banner(region, app.loads.pending->path);
    // What the board's menus and keys asked while it was drawn joins the area's own changes.
    AreaChanges pending = std::move(app.areas.bodies.pending_area_changes);
    app.areas.bodies.pending_area_changes = AreaChanges{};
    fill_unset_requests(changes, std::move(pending));
    if (working != area.view)
        changes.view = working;
    // Until the position has an analysis, the board says what the engine is doing, in a
    // line at the foot of the area that takes no pointer input, so that every point stays
    // clickable; the engine's button is in the status popover.
    const review::NodeAnalysis* here = review::analysis_of(rv.analyses, app.doc.current);
    if (here == nullptr || !here->root) {
        const auto empty = engine_status_ui::empty_text(app, false);
        if (empty.text) {
            const ImVec2 size = ImGui::CalcTextSize(empty.text->c_str());
            const ImVec2 at((region.min.x + region.max.x - size.x) / 2, region.max.y - size.y - 4);
            ImDrawList& dl = *ImGui::GetWindowDrawList();
            dl.AddRectFilled(ImVec2(at.x - 6, at.y - 2),
                             ImVec2(at.x + size.x + 6, at.y + size.y + 2),
                             IM_COL32(20, 20, 24, 200), 4);
            dl.AddText(at, IM_COL32(235, 235, 235, 255), empty.text->c_str());
            access::add(access::Role::Text, "empty_message", *empty.text,
                        access::Bounds{at.x, at.y, size.x, size.y});
        }
    }
}

void blank(App&, const BodyRegion& region, ImGuiID, const areas::Area&, AreaChanges&) {
    centred_hint(region, i18n::tr("board-blank-hint"));
}

}  // namespace moriv::app::area_bodies
