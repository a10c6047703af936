#pragma once
// The Open from Server window (File › Open from Server…): the followed players at the left,
// the picked player's games at the right (date, players with ranks, result, size, handicap,
// komi; games that arrived since the player was last looked at marked), and under them the
// status line, the sign-in row when a server asks for a login, and Open and Close. "+ Add"
// puts the form that finds, previews and follows a player in the games' place.
//
// Each frame the window reads the program's view, changes its own state and hands back the
// requests the program then applies in order; a task's reply reaches the add form or the
// sign-in row only while its number is still the one expected, so a late answer to an
// earlier question changes nothing.
//
// A password typed here lives in the state only until it is sent; the field keeps no undo
// history of it, and its editing buffers are zeroed after Sign in and when the window closes.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <string>

#include "moriv/base/result.h"

#include "windows/open_from_server/state.h"

namespace moriv::app::windows::open_from_server {

inline constexpr float WIDTH = 900;
inline constexpr float HEIGHT = 560;
inline constexpr float SOURCES_WIDTH = 200;
// The quiet time after the last key before a name is looked up on the maker's server.
inline constexpr double QUIET_SECONDS = 0.3;
// Older games are asked for once the last row in view is this close to the list's end.
inline constexpr std::size_t NEAR_END_ROWS = 20;

// While the state's open flag is set: the frame and its body; the requests of this frame.
// While it is clear, the sign-in fields are emptied and the add form is dropped.
Requests window(OpenFromServerState& state, const ServerGamesView& view);

// The contents: the sources pane, then the add form, the empty message or the games.
Requests body(OpenFromServerState& state, const ServerGamesView& view);

// Makes `player` the picked source: the sign-in fields and the add form go; another source
// than the picked one also forgets the picked game and the seen and shown marks.
void select_server_source(OpenFromServerState& state, const sv::PlayerRef& player);

// A form as "+ Add" opens it at the interface clock `now`.
AddForm fresh_form(double now);

// The add form's steps that replies and clicks share.
void choose_hit(AddForm& form, const sv::PlayerRef& player);
void submit(AddForm& form, std::uint64_t& counter, Requests& out);

// Replies applied to the window; each changes nothing unless its number is the one expected.
void apply_search(OpenFromServerState& state,
                  Result<std::vector<sv::PlayerHit>, sv::Error> result,
                  std::uint64_t generation);
void apply_preview(OpenFromServerState& state,
                   const sv::PlayerRef& player,
                   Result<sv::GamesPage, sv::Error> result,
                   std::uint64_t generation);
// A login answer: the add form's login state, or the sign-in row's pending refresh.
void apply_login(OpenFromServerState& state,
                 Result<bool, sv::Error> result,
                 std::uint64_t generation);

// Empties a text that may hold a password, overwriting its bytes first.
void wipe(std::string& text);

// Forgets what the shared password field's editing memory holds: its undo history and, when
// `release` is set, its buffers (zeroed) and the keyboard focus it may hold.
void forget_password_history(bool release = false);

// The words of a date cell: the UTC date of `ended` in the language's form; empty without one.
std::string date_text(const std::optional<std::int64_t>& ended);
// A side's cell: the name, with its rank when the server gave one.
std::string side_text(const sv::Side& side);
// `text` cut to `width` points in the current font, ending in "…" when it was cut.
std::string fitted(const std::string& text, float width);

}  // namespace moriv::app::windows::open_from_server
