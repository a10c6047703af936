#pragma once
// Area kinds: what a docking area shows (`Editor`), the application's area record that a
// leaf of the area tree holds, and its layout-file form.
//
// Thread contract: values; any thread (the bodies they name run on the UI thread).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/docking/tree.h"

#include "app/area_bodies.h"

namespace moriv::app::areas {

// What an area shows.
// TODO: the other panels (moves, candidates, comment, tree, chart, graphs, …) join as they
// are built.
enum class Editor : std::uint8_t { Board, Blank };

inline constexpr std::size_t EDITOR_COUNT = 2;
static_assert(static_cast<std::size_t>(Editor::Blank) + 1 == EDITOR_COUNT,
              "EDITOR_COUNT counts every editor");

// What sets an area kind apart from the others.
struct KindOptions {
    bool shows_board = false;  // the area shows a board (the docking library asks)
};

// One area kind: its editor, the id layout files store, the message of its name, its body and
// its options. There is one registration per kind, in the order of `Editor`.
struct AreaKind {
    Editor editor;
    std::string_view id;
    std::string_view name_message;
    area_bodies::AreaOutcome (*body)(App& app,
                                     const area_bodies::BodyRegion& region,
                                     const Area& area);
    KindOptions options;
};

// The registration of an editor.
const AreaKind& kind(Editor editor);

// The stable id stored in layout files ("board", "blank").
std::string_view id(Editor editor);
// The editor of an id; none for an id no editor has.
std::optional<Editor> editor_from_id(std::string_view text);
// The editor a layout file's id stands for: the editor with exactly that id, else Blank (an id
// of a kind this program does not show, another spelling, an empty text).
Editor editor_in_layout(std::string_view text);
// The localised name ("Board").
std::string name(Editor editor);

// The record one docking leaf holds.
class Area final : public moriv::docking::AreaValue {
public:
    explicit Area(Editor editor_value) : editor(editor_value) {}

    std::unique_ptr<moriv::docking::AreaValue> clone() const override;
    bool same_kind(const moriv::docking::AreaValue& other) const override;

    bool shows_board() const override { return kind(editor).options.shows_board; }

    // {"editor": "<id>"}, with "view" (every field, in the file's order) for a board.
    std::string to_json() const override;

    Editor editor;
    // The board's own switches; every area holds them, only a board's reach a layout file.
    board::ViewOptions view;
};

// The board options' layout-file form: an object of every field in order, and its reader
// (missing keys take their defaults; a wrong type or an out-of-range number gives none).
std::string view_to_json(const board::ViewOptions& view);
std::optional<board::ViewOptions> view_from_json(std::string_view json);

// A docking area holding a new record of the editor with default options.
moriv::docking::Area make_area(Editor editor);

// The layout reader's side: the area of one layout-file object; none for text that is no JSON
// object, whose editor is missing or no text, or whose "view" cannot be read. An editor id no
// kind has reads as a Blank area.
std::optional<moriv::docking::Area> read_area(std::string_view area_json);

// The main window's layout at first start: one board area.
moriv::docking::DockTree single_board_layout();

}  // namespace moriv::app::areas
