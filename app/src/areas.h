#pragma once
// Area kinds: what a docking area shows (`Editor`, editor.h) with each kind's id, name and
// body, the application's area record that a leaf of the area tree holds, and the
// conversions between that record and its layout-file form (`settings::AreaJson`).
//
// Thread contract: values; any thread (the bodies they name run on the UI thread).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/docking/tree.h"

#include "area_options.h"
#include "board/view.h"
#include "editor.h"
#include "settings/values.h"

namespace moriv::app::areas {

// What sets an area kind apart from the others.
struct KindOptions {
    bool shows_board = false;  // the area shows a board (the docking library asks)
    // The least room, in points, in which the panel's content still reads: a table its heading
    // and three rows, the chart a plot above its bar. The layout of a window grows it with the
    // interface scale and takes it from the areas that have room to spare.
    float min_width = 0;
    float min_height = 0;
};

// One area kind: its editor, the id layout files store, the message of its name, its body and
// its options. There is one registration per editor, in the order of `Editor`.
struct AreaKind {
    Editor editor;
    std::string_view id;
    std::string_view name_message;
    KindOptions options;
};

// The registration of an editor.
const AreaKind& kind(Editor editor);

// The stable id stored in layout files ("board", "graph_force", "blank").
std::string_view id(Editor editor);
// The editor of an id, compared byte for byte; none for an id no editor has.
std::optional<Editor> editor_from_id(std::string_view text);
// The editor a layout file's id stands for: the editor with exactly that id, else Blank (an id
// of no editor, another spelling, an empty text).
Editor editor_in_layout(std::string_view text);
// The localised name ("Board", "Darodavuz Nodes"); a missing message gives its id in
// square brackets.
std::string name(Editor editor);
// The accessible label of an area showing the editor ("Board area", "Coach area"): the
// message areas-area-label with the editor's id.
std::string area_label(Editor editor);

// The record one docking leaf holds: the editor and every option record, whatever the
// editor shows (only the editor's own reach a layout file), and the area's own background.
class Area final : public moriv::docking::AreaValue {
public:
    explicit Area(Editor editor_value) : editor(editor_value) {}

    std::unique_ptr<moriv::docking::AreaValue> clone() const override;
    bool same_kind(const moriv::docking::AreaValue& other) const override;

    bool shows_board() const override { return kind(editor).options.shows_board; }

    moriv::docking::Vec2 minimum_size() const override {
        return {kind(editor).options.min_width, kind(editor).options.min_height};
    }

    // The layout-file form written by area_to_json, as compact JSON text.
    std::string to_json() const override;

    Editor editor;
    board::ViewOptions view;
    ChartView chart;
    ForceView force;
    TreeOrientation tree_orientation = TreeOrientation::Auto;
    TreeOptions tree;
    MovesOptions moves;
    CandidatesOptions candidates;
    std::optional<settings::Background> background;  // none: the shared panel background
};

// The board's options in the settings' form and back.
settings::BoardView board_view_json(const board::ViewOptions& view);
board::ViewOptions board_view_of(const settings::BoardView& view);

// The layout-file record of an area: the editor's id, only the option records of its editor
// (board: view; chart: chart; the graphs: force; tree: tree_orientation and tree; moves;
// candidates) and the background when the area has its own.
settings::AreaJson area_to_json(const Area& area);
// The area a record describes: every record given is taken unchanged, whatever the editor;
// every one not given takes its defaults. Never fails.
Area area_from_json(const settings::AreaJson& record);

// A docking area holding a new record of the editor with default options.
moriv::docking::Area make_area(Editor editor);

// The layout reader's side: the area of one area node's JSON text; none for text that does
// not read as an area record.
std::optional<moriv::docking::Area> read_area(std::string_view area_json);

// One board area.
moriv::docking::DockTree single_board_layout();

// The names of the panels the tree's areas show, in leaf order, each name once, joined with
// ", " (what a window of its own is titled after).
std::string panel_names(const moriv::docking::DockTree& tree);

}  // namespace moriv::app::areas
