/*
 * Keeps one constant table of area kinds and builds on it the lookups between editors, ids and
 * names, and the conversion of an area to and from its layout record. An area's path out is
 * to_json, then area_to_json, which picks the option records by editor; its path back is
 * read_area, then area_from_json, which maps the stored id to an editor and lays the given options
 * over the defaults. The table is indexed by the editor's numeric value, so its order has to
 * follow the enumeration, which is checked at compile time. The functions here keep no changing
 * state between calls.
 */
#include "areas.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "i18n/i18n.h"
#include "settings/settings.h"

namespace moriv::app::areas {
namespace {

// One registration per editor.
constexpr AreaKind AREA_KINDS[] = {
    {Editor::Board,
     "board",
     "areas-board",
     {.shows_board = true, .min_width = 120, .min_height = 120}},
    // Its heading and four rows of moves.
    {Editor::Moves, "moves", "areas-moves", {.min_width = 200, .min_height = 120}},
    {Editor::Candidates, "candidates", "areas-candidates", {.min_width = 160, .min_height = 136}},
    {Editor::Comment, "comment", "areas-comment", {.min_width = 120, .min_height = 62}},
    {Editor::Tree, "tree", "areas-tree", {.min_width = 120, .min_height = 48}},
    // The plot's least room above a bar of two rows, the legend in the second.
    {Editor::Chart, "chart", "areas-chart", {.min_width = 160, .min_height = 120}},
    {Editor::GraphForce, "graph_force", "areas-graph-force", {.min_width = 80, .min_height = 80}},
    // The graphs give way to the lists where a column is short: a few lines of a shape still
    // read at 50 points, two rows of moves do not.
    {Editor::GraphLayered,
     "graph_layered",
     "areas-graph-layered",
     {.min_width = 80, .min_height = 50}},
    {Editor::GraphRadial,
     "graph_radial",
     "areas-graph-radial",
     {.min_width = 80, .min_height = 80}},
    {Editor::GraphBoard, "graph_board", "areas-graph-board", {.min_width = 80, .min_height = 50}},
    {Editor::Coach, "coach", "areas-coach", {.min_width = 160, .min_height = 100}},
    {Editor::Tools, "tools", "areas-tools", {}},
    {Editor::Summary, "summary", "areas-summary", {.min_width = 150, .min_height = 100}},
    {Editor::Properties, "properties", "areas-properties", {.min_width = 160, .min_height = 90}},
    {Editor::GameInfo, "game_info", "areas-game-info", {.min_width = 160, .min_height = 90}},
    {Editor::EngineStats,
     "engine_stats",
     "areas-engine-stats",
     {.min_width = 160, .min_height = 90}},
    {Editor::MoveControls, "move_controls", "areas-move-controls", {}},
    {Editor::Players, "players", "areas-players", {.min_width = 200}},
    {Editor::Blank, "blank", "areas-blank", {}},
};

// Compares each row's editor value with its index: the row at index 2 has to hold the editor whose
// value is 2. Being constexpr, it can run inside the static_assert below and costs nothing at run
// time.
constexpr bool kinds_in_editor_order() {
    for (std::size_t i = 0; i < std::size(AREA_KINDS); ++i) {
        if (static_cast<std::size_t>(AREA_KINDS[i].editor) != i)
            return false;
    }
    return true;
}

// Needed beside the order check, which walks only the rows present: a table lacking its last row
// would still be in order, and kind() would then read past its end.
static_assert(std::size(AREA_KINDS) == EDITOR_COUNT, "one registration per area kind");
static_assert(kinds_in_editor_order(), "registration i is the kind of editor i");

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when one is added. The return after it covers a value outside the enumerators and gives Off.
settings::MoveNumbers numbers_json(board::MoveNumbers n) {
    switch (n) {
        case board::MoveNumbers::Off:
            return settings::MoveNumbers::Off;
        case board::MoveNumbers::Last:
            return settings::MoveNumbers::Last;
        case board::MoveNumbers::All:
            return settings::MoveNumbers::All;
    }
    return settings::MoveNumbers::Off;
}

// The inverse of numbers_json; a new enumerator needs a case in both, or it comes back from a
// layout as Off.
board::MoveNumbers numbers_of(settings::MoveNumbers n) {
    switch (n) {
        case settings::MoveNumbers::Off:
            return board::MoveNumbers::Off;
        case settings::MoveNumbers::Last:
            return board::MoveNumbers::Last;
        case settings::MoveNumbers::All:
            return board::MoveNumbers::All;
    }
    return board::MoveNumbers::Off;
}

}  // namespace

// Indexes without a bounds check, so the editor must be a real enumerator. The reference is to
// constant static storage and stays valid for the whole run.
const AreaKind& kind(Editor editor) {
    return AREA_KINDS[static_cast<std::size_t>(editor)];
}

std::string_view id(Editor editor) {
    return kind(editor).id;
}

// A linear scan of the table that stops at the first equal id.
std::optional<Editor> editor_from_id(std::string_view text) {
    for (const AreaKind& k : AREA_KINDS) {
        if (k.id == text)
            return k.editor;
    }
    return std::nullopt;
}

// Unlike editor_from_id, always yields an editor, so one unknown id does not cost the layout the
// area: "Board" with a capital gives Blank, "board" gives Board.
Editor editor_in_layout(std::string_view text) {
    const auto editor = editor_from_id(text);
    if (!editor)
        return Editor::Blank;
    return *editor;
}

std::string name(Editor editor) {
    return i18n::tr(kind(editor).name_message);
}

// Passes the untranslated id, not name(), so the message can choose its wording by a key that is
// the same in every language.
std::string area_label(Editor editor) {
    return i18n::tr("areas-area-label", {{"editor", std::string(id(editor))}});
}

// Copies through the implicit copy constructor, so a field added to Area is cloned without a
// change here.
std::unique_ptr<moriv::docking::AreaValue> Area::clone() const {
    return std::make_unique<Area>(*this);
}

// The cast gives null for another AreaValue type, which counts as a different kind. Only the
// editor is compared: two boards with different view options are the same kind.
bool Area::same_kind(const moriv::docking::AreaValue& other) const {
    const auto* mine = dynamic_cast<const Area*>(&other);
    return mine != nullptr && mine->editor == editor;
}

std::string Area::to_json() const {
    return settings::area_json_value(area_to_json(*this));
}

// Copied field by field, so a new view option has to be added both here and in board_view_of to
// survive saving and loading. Turns and mirroring, separate fields in the view, travel together as
// one orientation.
settings::BoardView board_view_json(const board::ViewOptions& v) {
    settings::BoardView out;
    out.buttons = v.buttons;
    out.next_move = v.next_move;
    out.hover_pv = v.hover_pv;
    out.candidates = v.candidates;
    out.eval_dots = v.eval_dots;
    out.ownership = v.ownership;
    out.policy = v.policy;
    out.death_marks = v.death_marks;
    out.coordinates = v.coordinates;
    out.numbers = numbers_json(v.numbers);
    out.numbers_last = v.numbers_last;
    out.variation_letters = v.variation_letters;
    out.margin = v.margin;
    out.orientation = settings::ViewOrientation{v.turns, v.mirrored};
    return out;
}

board::ViewOptions board_view_of(const settings::BoardView& v) {
    board::ViewOptions out;
    out.buttons = v.buttons;
    out.next_move = v.next_move;
    out.hover_pv = v.hover_pv;
    out.candidates = v.candidates;
    out.eval_dots = v.eval_dots;
    out.ownership = v.ownership;
    out.policy = v.policy;
    out.death_marks = v.death_marks;
    out.coordinates = v.coordinates;
    out.numbers = numbers_of(v.numbers);
    out.numbers_last = v.numbers_last;
    out.variation_letters = v.variation_letters;
    out.margin = v.margin;
    out.turns = v.orientation.turns;
    out.mirrored = v.orientation.mirrored;
    return out;
}

// Options of other editors that the area still carries in memory are left out. The cases that only
// break are listed by name instead of falling under a default, so a new editor calls for a
// decision here.
settings::AreaJson area_to_json(const Area& area) {
    settings::AreaJson out;
    out.editor = std::string(id(area.editor));
    switch (area.editor) {
        case Editor::Board:
            out.view = board_view_json(area.view);
            break;
        case Editor::Chart:
            out.chart = area.chart;
            break;
        case Editor::GraphForce:
        case Editor::GraphLayered:
        case Editor::GraphRadial:
        case Editor::GraphBoard:
            out.force = area.force;
            break;
        case Editor::Tree:
            out.tree_orientation = area.tree_orientation;
            out.tree = area.tree;
            break;
        case Editor::Moves:
            out.moves = area.moves;
            break;
        case Editor::Candidates:
            out.candidates = area.candidates;
            break;
        case Editor::Comment:
        case Editor::Coach:
        case Editor::Tools:
        case Editor::Summary:
        case Editor::Properties:
        case Editor::GameInfo:
        case Editor::EngineStats:
        case Editor::MoveControls:
        case Editor::Players:
        case Editor::Blank:
            break;
    }
    // Outside the switch because an area of any kind can have its own background.
    out.background = area.background;
    return out;
}

// An unknown id loses its options on the next save: a record with id "chart2" and a chart gives a
// Blank area that still holds the chart, but area_to_json then writes "blank" and no chart.
Area area_from_json(const settings::AreaJson& record) {
    Area area(editor_in_layout(record.editor));
    if (record.view)
        area.view = board_view_of(*record.view);
    if (record.chart)
        area.chart = *record.chart;
    if (record.force)
        area.force = *record.force;
    if (record.tree_orientation)
        area.tree_orientation = *record.tree_orientation;
    if (record.tree)
        area.tree = *record.tree;
    if (record.moves)
        area.moves = *record.moves;
    if (record.candidates)
        area.candidates = *record.candidates;
    // Assigned without a test since both sides may be empty, and empty already means the shared
    // background.
    area.background = record.background;
    return area;
}

moriv::docking::Area make_area(Editor editor) {
    return moriv::docking::Area(std::make_unique<Area>(editor));
}

// Two failures end differently: text that does not parse as a record gives no area, while a record
// that parses but has an unknown id gives a Blank one.
std::optional<moriv::docking::Area> read_area(std::string_view area_json) {
    // The layout reader hands over any JSON object that is not a split; nothing is trusted.
    auto record = settings::read_area_json(area_json);
    if (!record)
        return std::nullopt;
    return moriv::docking::Area(std::make_unique<Area>(area_from_json(*record)));
}

moriv::docking::DockTree single_board_layout() {
    return moriv::docking::tree::create(make_area(Editor::Board));
}

// Leaves showing A, B and A give "A, B". Names are compared as displayed, so two editors whose
// translations coincide are listed once, and the result changes with the language. A tree with
// nothing to name gives an empty string.
std::string panel_names(const moriv::docking::DockTree& tree) {
    std::vector<std::string> names;
    for (const moriv::docking::DockNodeKey key : moriv::docking::tree::leaves(tree)) {
        const moriv::docking::Area* area = tree.area(key);
        // A leaf without an area, or whose area does not yield this application's record, is
        // skipped.
        const auto* record = area == nullptr ? nullptr : area->as<Area>();
        if (record == nullptr)
            continue;
        std::string shown = name(record->editor);
        if (std::find(names.begin(), names.end(), shown) == names.end())
            names.push_back(std::move(shown));
    }
    std::string joined;
    for (const std::string& n : names)
        joined += (joined.empty() ? "" : ", ") + n;
    return joined;
}

}  // namespace moriv::app::areas
