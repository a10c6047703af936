#pragma once
// The record panels' figures that edit texts: the real Comment panel and the real SGF
// Properties panel under a strip of the Tree panel, each on a record copy of its own
// (panels_record.h), and the real Game Info form on a small record of its own. What the reader
// types goes through that copy's own undo history and reaches nothing else: not the open
// record, not the other figures' copies.
//
// Thread contract: UI thread only (the records' texts come from the catalogue; the figures
// draw).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/game/history.h"

#include "help/examples/demo.h"
#include "help/examples/figures.h"
#include "help/examples/panels_record.h"
#include "help/examples/store.h"
#include "panels/comment/panel.h"
#include "panels/node_props/rows.h"
#include "panels/node_props/state.h"
#include "windows/game_info/form.h"

namespace moriv::app::help::examples::panels::record {

inline constexpr float COMMENT_HEIGHT = 250;
inline constexpr float PROPERTIES_HEIGHT = 300;
inline constexpr float GAME_INFO_HEIGHT = 400;
// Between the tree strip and the panel under it.
inline constexpr float PANEL_GAP = 6;

// ---- The Comment figure.

// The copy and the Comment boxes, which load for the copy's node on the board when first
// needed.
struct CommentLive {
    std::optional<FigureRecordCopy> copy;
    std::optional<app::panels::comment::CommentEditorState> editor;
};

// When the board has left the boxes' node (a click in the strip), what they hold is written to
// the node they were typed on, each edit one step of the copy's history, and they load the
// node on the board. A node that left the tree keeps nothing.
void comment_follows_board(FigureRecordCopy& copy,
                           app::panels::comment::CommentEditorState& editor);

// ---- The SGF Properties figure.

// The copy and the panel's state: the node it shows (none until first drawn) and the values
// being typed.
struct PropertiesLive {
    std::optional<FigureRecordCopy> copy;
    app::panels::node_props::NodePropsState editor;
};

// The edits to the node of the copy, as one step of its history. A node not in the tree, no
// edit, or an edit the game refuses (a board size once there are moves) changes nothing.
// Answers whether the copy changed.
bool apply_property_edits(FigureRecordCopy& copy,
                          game::NodeKey node,
                          const std::vector<app::panels::node_props::PropertyEdit>& edits);

// When the board has left the panel's node (the strip or the buttons over the figure), the
// values typed there are written to that node first; then the panel shows the node on the
// board with nothing typed.
void properties_follow_board(FigureRecordCopy& copy,
                             app::panels::node_props::NodePropsState& editor);

// ---- The Game Info figure.

// The figure's record: a root of game information only, with its own history and the form.
struct GameInfoRecord {
    std::string language;
    game::Game game;
    game::History history;
    app::windows::game_info::GameInfoForm form;
};

struct GameInfoLive {
    std::optional<GameInfoRecord> record;
};

// The SGF text of a figure's record: the players, their ranks 3k and 2k, result B+10.5, the
// date, the komi, Japanese rules and the event; the Game Info panel's figure plays its game
// at komi 7 on 2026-09-20. Every text is escaped as an SGF value, so no name or translation
// can end its property early.
std::string game_info_text(std::string_view black,
                           std::string_view white,
                           std::string_view event,
                           std::string_view komi = "7",
                           std::string_view date = "2026-09-20");

// A fresh record in the interface language, with the sample game's players and the sample
// event, its form loaded, its history empty and numbered on its own.
GameInfoRecord game_info_sample(const demo::Demo& demo);

// Writes an Apply's changes into the record through its history and loads the form from the
// new information; a refused change leaves both as they were.
void apply_game_info(GameInfoRecord& record,
                     const app::windows::game_info::GameInfoChanges& changes);

// ---- Drawn by the dispatch (panels_record.cpp), each with its caption under it.

void comment_figure(const FigureEnv& env, DemoStore& store);
void properties_figure(const FigureEnv& env, DemoStore& store);
void game_info_figure(DemoStore& store);

}  // namespace moriv::app::help::examples::panels::record
