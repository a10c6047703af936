#pragma once
// What an area shows: the editor values in the order of the editor list, the four
// arrangements of the graph of the engine's lines standing in the place of the one graph
// kind. Kept apart from the area record so that the per-area request record can name an
// editor without the record's dependencies.
//
// Thread contract: values; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace moriv::app::areas {

// The arrangement of a graph area, in this order.
enum class GraphLayout : std::uint8_t { Force, Layered, Radial, Board };

// The editor list. A graph area's arrangement is part of its editor: choosing another
// arrangement replaces the editor value, and each has its own id and name.
enum class Editor : std::uint8_t {
    Board,
    Moves,
    Candidates,
    Comment,
    Tree,
    Chart,
    GraphForce,
    GraphLayered,
    GraphRadial,
    GraphBoard,
    Coach,
    Tools,
    Summary,
    Properties,
    GameInfo,
    EngineStats,
    MoveControls,
    Players,
    Blank,
};

inline constexpr std::size_t EDITOR_COUNT = 19;
static_assert(static_cast<std::size_t>(Editor::Blank) + 1 == EDITOR_COUNT,
              "EDITOR_COUNT counts every editor");

// The arrangement of a graph editor; none for every other editor.
constexpr std::optional<GraphLayout> graph_layout(Editor editor) {
    switch (editor) {
        case Editor::GraphForce:
            return GraphLayout::Force;
        case Editor::GraphLayered:
            return GraphLayout::Layered;
        case Editor::GraphRadial:
            return GraphLayout::Radial;
        case Editor::GraphBoard:
            return GraphLayout::Board;
        case Editor::Board:
        case Editor::Moves:
        case Editor::Candidates:
        case Editor::Comment:
        case Editor::Tree:
        case Editor::Chart:
        case Editor::Coach:
        case Editor::Tools:
        case Editor::Summary:
        case Editor::Properties:
        case Editor::GameInfo:
        case Editor::EngineStats:
        case Editor::MoveControls:
        case Editor::Players:
        case Editor::Blank:
            return std::nullopt;
    }
    return std::nullopt;
}

constexpr bool is_graph(Editor editor) {
    return graph_layout(editor).has_value();
}

// The place of the editor's kind among the sixteen kinds (Board 0 … Blank 15), the four
// graph arrangements all counting as the graph kind, 6. Help pages are chosen by it.
constexpr std::size_t kind_index(Editor editor) {
    const auto i = static_cast<std::size_t>(editor);
    if (i <= static_cast<std::size_t>(Editor::Chart))
        return i;
    if (is_graph(editor))
        return 6;
    return i - 3;
}

static_assert(kind_index(Editor::Blank) == 15 && kind_index(Editor::Coach) == 7 &&
              kind_index(Editor::GraphBoard) == 6);

}  // namespace moriv::app::areas
