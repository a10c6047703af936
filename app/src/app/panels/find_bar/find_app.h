#pragma once
// The find bar in the application: the commands Find, Find Next and Find Previous, the
// change stamp the matches are kept against, and the frame step that refreshes the matches,
// draws the bar and goes where it steps.
//
// Thread contract: UI thread only.
#include <cstdint>

#include <imgui.h>

namespace moriv::app {
struct App;
}

namespace moriv::app::search {

// Find (Ctrl+F): opens the bar with its box focused and its text selected.
void open_bar(App& app);

// Find Next (+1) and Find Previous (-1): with the bar closed they open it again with the last
// query; with it open they step through the up-to-date matches and go there.
void find_next(App& app, int direction);

// What the matches are kept against: the count of edits made by commands plus the count of
// rebuilds of the tree's layout (every change of the tree, every new record, every fold).
std::uint64_t change_stamp(const App& app);

// Brings the tree's layout and the matches up to date (nothing is searched when neither the
// query nor the stamp changed).
void refresh(App& app);

// Closes the bar: the matches go, the query stays.
void close_bar(App& app);

// Once per frame, while the bar is open: refreshes, draws the bar at the top right of the
// areas (`reference`) and carries out what it answered.
void frame_step(App& app, ImVec2 reference);

}  // namespace moriv::app::search
