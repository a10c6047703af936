// The Open from Server window driven headless, as its user meets it: the sources pane, the
// games table, the add form and the bars, each frame's requests checked; the interface clock
// is the toolkit's, stepped by each frame's time.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/open_from_server/window.h"

namespace moriv::app::windows::open_from_server {
namespace {

sv::PlayerRef lee() {
    return sv::PlayerRef{sv::Server::Zorv, "41", "Lee"};
}

sv::PlayerRef kim() {
    return sv::PlayerRef{sv::Server::Fox, "77", "Kim"};
}

// Each index is one day further back from 1,700,000,000, which falls on Nov 14, 2023, so game(0)
// is the newest and game(1) reads Nov 13. White has no rank, so sides with and without one both
// occur.
sv::GameSummary game(int i) {
    sv::GameSummary g;
    g.id = "g" + std::to_string(i);
    g.ended = 1'700'000'000 - static_cast<std::int64_t>(i) * 86'400;
    g.black = {"Lee", std::string("3d")};
    g.white = {"Opponent" + std::to_string(i), std::nullopt};
    g.result = "B+R";
    g.komi = 6.5f;
    g.locator = g.id;
    return g;
}

SourceEntry entry(const sv::PlayerRef& p, std::size_t games = 0) {
    SourceEntry e;
    e.source.player = p;
    e.games = games;
    // The cursor says that older games remain to be fetched, so a list can ask for them without
    // more setup.
    e.source.older = std::string("cursor");
    return e;
}

// A view of Lee's `n` games, Lee the picked source.
ServerGamesView lee_view(int n) {
    ServerGamesView view;
    view.sources = {entry(lee(), static_cast<std::size_t>(n)), entry(kim())};
    std::vector<sv::GameSummary> rows;
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back(game(i));
    view.rows = std::make_shared<const std::vector<sv::GameSummary>>(std::move(rows));
    // Names the player the rows belong to. This is separate from the picked source in the window's
    // state, which the tests set to the same player.
    view.rows_source = lee();
    return view;
}

template <typename T>
std::vector<T> of_kind(const Requests& requests) {
    // Keeps the order and copies the matches, so the result outlives a request list passed in as a
    // temporary.
    std::vector<T> out;
    for (const auto& r : requests) {
        if (const T* t = std::get_if<T>(&r))
            out.push_back(*t);
    }
    return out;
}

// Draws the window body frame by frame and reads back what it recorded. A test sets up a state and
// a view, draws with frame, frames or click, looks at the requests returned, and finds drawn items
// through the access record of the last frame. The state carries over between frames while the
// view stays as the test left it, so a request has no effect until the test changes the view or
// applies an answer.
class OpenFromServer : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // One frame of the body in a window of the window's size; the requests of the frame.
    Requests frame(OpenFromServerState& state, const ServerGamesView& view, float dt = 1.0F / 60) {
        ImGui::GetIO().DeltaTime = dt;
        Requests out;
        // The record opens before the toolkit's frame and closes after it, so find sees only a
        // finished frame.
        access::begin_frame();
        ui_.frame([&] {
            // Position and size are set in each frame, so bounds stay put and a click worked out
            // from one frame hits the same item in the next.
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(WIDTH, HEIGHT));
            ImGui::Begin("ofs", nullptr, ImGuiWindowFlags_NoSavedSettings);
            out = body(state, view);
            ImGui::End();
        });
        access::end_frame();
        return out;
    }

    // All requests of `n` frames.
    Requests frames(OpenFromServerState& state,
                    const ServerGamesView& view,
                    int n,
                    float dt = 1.0F / 60) {
        Requests all;
        for (int i = 0; i < n; ++i) {
            for (auto& r : frame(state, view, dt))
                all.push_back(std::move(r));
        }
        return all;
    }

    // Returns the first exact match, or null. The pointer leads into the last frame's record, so
    // read what is needed from it before drawing again.
    static const access::Node* find(access::Role role, std::string_view name) {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    static std::size_t count(access::Role role) {
        const auto& nodes = access::last_frame();
        return static_cast<std::size_t>(std::count_if(
            nodes.begin(), nodes.end(), [&](const auto& n) { return n.role == role; }));
    }

    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& n : access::last_frame())
            out.push_back(n.name);
        return out;
    }

    // Clicks (or with `button` 1, right-clicks, or double-clicks) the node; the requests of
    // the frames of the click.
    Requests click(OpenFromServerState& state,
                   const ServerGamesView& view,
                   access::Role role,
                   std::string_view name,
                   int button = 0,
                   bool twice = false) {
        const access::Node* n = find(role, name);
        EXPECT_NE(n, nullptr) << name;
        // A missing node has already failed the test above; returning no requests lets the test go
        // on without reading a null pointer.
        if (n == nullptr || !n->bounds)
            return {};
        // The centre is worked out before any frame is drawn, because drawing replaces the record
        // that n points into.
        const ImVec2 at(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        Requests all;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        // The toolkit finds a click in the change of the button from one frame to the next, so
        // press and release need a frame each. A double click takes four frames, about 0.07
        // seconds, well inside the toolkit's default limit of 0.3. The pointer stays on the item
        // afterwards.
        for (int k = 0; k < (twice ? 2 : 1); ++k) {
            io.MouseDown[button] = true;
            for (auto& r : frame(state, view))
                all.push_back(std::move(r));
            io.MouseDown[button] = false;
            for (auto& r : frame(state, view))
                all.push_back(std::move(r));
        }
        return all;
    }

    testing::HeadlessImgui ui_{ImVec2(1280, 820)};
};

TEST_F(OpenFromServer, TheSourcesPaneShowsEachPlayersStateAndAsksForItsRequests) {
    OpenFromServerState state;
    ServerGamesView view;
    view.sources = {entry(lee()), entry(kim())};
    view.sources[0].busy = true;
    view.sources[0].problem = "the server answered 503";
    view.sources[1].fresh = 3;
    frames(state, view, 2);
    // Spinner then warning sign, in that order; a count only where there are new games.
    const auto all = names();
    // names() keeps the order in which items were recorded, so comparing two positions checks
    // which sign is drawn first.
    const auto at = [&](std::string_view name) {
        return std::find(all.begin(), all.end(), name) - all.begin();
    };
    ASSERT_NE(find(access::Role::ListItem, "Kelvara  Lee"), nullptr);
    ASSERT_NE(find(access::Role::ListItem, "FoxWQ  Kim"), nullptr);
    EXPECT_LT(at("busy"), at("\xe2\x9a\xa0"));
    EXPECT_NE(find(access::Role::Text, "3 new"), nullptr);
    EXPECT_EQ(std::count(all.begin(), all.end(), "0 new"), 0);
    EXPECT_NE(find(access::Role::Text, "Add a player to list their games."), nullptr);

    // A click picks the source; the context menu refreshes or removes it.
    click(state, view, access::Role::ListItem, "FoxWQ  Kim");
    EXPECT_EQ(state.selected, kim());
    click(state, view, access::Role::ListItem, "Kelvara  Lee", 1);
    frame(state, view);  // the menu is measured in its first frame, shown in the next
    auto refreshed =
        of_kind<request::RefreshSource>(click(state, view, access::Role::MenuItem, "Refresh"));
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].player, lee());
    EXPECT_EQ(state.selected, kim());  // the menu picks nothing
    click(state, view, access::Role::ListItem, "FoxWQ  Kim", 1);
    frame(state, view);
    auto removed =
        of_kind<request::RemoveSource>(click(state, view, access::Role::MenuItem, "Remove"));
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].player, kim());
}

TEST_F(OpenFromServer, AddOpensOnceAndKeepsWhatWasTyped) {
    OpenFromServerState state;
    // This field belongs to the sign-in row outside the add form; opening the form must clear what
    // was left in it.
    state.account = "someone";
    ServerGamesView view;
    frames(state, view, 2);
    click(state, view, access::Role::Button, "+ Add");
    ASSERT_TRUE(state.add_form);
    EXPECT_EQ(state.account, "");
    // Written straight into the form, so a second + Add that built a fresh form would lose it.
    state.add_form->query = "lee";
    click(state, view, access::Role::Button, "+ Add");
    ASSERT_TRUE(state.add_form);
    EXPECT_EQ(state.add_form->query, "lee");
    // Picking a source closes the form.
    select_server_source(state, lee());
    EXPECT_FALSE(state.add_form);
}

TEST_F(OpenFromServer, TheGamesTableLaysOutOnlyTheRowsInViewAndAsksForOlderNearItsEnd) {
    struct Case {
        const char* name;
        int rows;
        bool complete;
        bool asks;
    };

    // With 25 rows the end of the list is near enough to ask for older games; with 1000 it is far
    // away. A complete list has nothing older, and an empty one asks nothing even though its
    // cursor is set.
    const Case cases[] = {
        {"few_rows_all_in_view", 25, false, true},
        {"many_rows_far_from_the_end", 1000, false, false},
        {"complete_list", 25, true, false},
        {"empty_list", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFromServerState state;
        state.selected = lee();
        ServerGamesView view = lee_view(c.rows);
        view.sources[0].source.complete = c.complete;
        const Requests got = frames(state, view, 3);
        // The view never reports that older games are loading, so the request comes again in each
        // of the three frames. It goes out once a frame, not once a list.
        EXPECT_EQ(of_kind<request::LoadOlder>(got).size(), c.asks ? 3u : 0u);
        EXPECT_LT(count(access::Role::Row), 40u);
        // Holds only when the count is no more than the rows in the list, so the empty list must
        // draw no row at all.
        EXPECT_EQ(
            count(access::Role::Row),
            std::min<std::size_t>(count(access::Role::Row), static_cast<std::size_t>(c.rows)));
        // A list with games is marked seen once, after it was first drawn.
        EXPECT_EQ(of_kind<request::MarkSeen>(got).size(), c.rows > 0 ? 1u : 0u);
    }
}

// Every column is in view at the window's first size; a narrower table gives way in the
// player columns, a wider one gives them the room.
TEST_F(OpenFromServer, EveryColumnFitsTheTableAndThePlayersTakeWhatIsLeft) {
    const auto columns = [] {
        std::vector<access::Node> out;
        for (const auto& n : access::last_frame()) {
            // Header cells carry row -1. They are copied out because the wider frame below
            // replaces the record while these are still compared with it.
            if (n.role == access::Role::Cell && n.row == -1 && n.bounds)
                out.push_back(n);
        }
        return out;
    };
    OpenFromServerState state;
    state.selected = lee();
    const ServerGamesView view = lee_view(30);
    frames(state, view, 2);
    const access::Node* table = find(access::Role::Table, "Open from Server");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->bounds);
    const auto first = columns();
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first.back().name, "Komi");
    // Taken as a number now, since the table pointer is of no use once another frame is drawn.
    const float right = table->bounds->x + table->bounds->width;
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].name);
        EXPECT_LE(first[i].bounds->x + first[i].bounds->width, right);
        if (i > 0) {
            EXPECT_GE(first[i].bounds->x, first[i - 1].bounds->x + first[i - 1].bounds->width);
        }
    }
    // The same table in a wider window: only the player columns widen.
    access::begin_frame();
    // Drawn by hand because frame() fixes the width at WIDTH.
    ui_.frame([&] {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(WIDTH + 300, HEIGHT));
        ImGui::Begin("ofs", nullptr, ImGuiWindowFlags_NoSavedSettings);
        (void)body(state, view);
        ImGui::End();
    });
    access::end_frame();
    const auto wide = columns();
    ASSERT_EQ(wide.size(), 7u);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        SCOPED_TRACE(wide[i].name);
        // The extra 300 is shared by columns 1 and 2, the two players, at 150 each. The other
        // columns must keep their width, give or take one pixel.
        const float grown = i == 1 || i == 2 ? 150.0F : 0.0F;
        EXPECT_NEAR(wide[i].bounds->width, first[i].bounds->width + grown, 1.0F);
    }
}

TEST_F(OpenFromServer, RowsShowTheirCellsAndNewGamesAreMarkedUntilTheSeenOne) {
    OpenFromServerState state;
    state.selected = lee();
    ServerGamesView view = lee_view(4);
    // Rows run from newest to oldest, so g0 and g1, which stand above g2, are new, while g2 itself
    // is not.
    view.seen = "g2";
    frames(state, view, 2);
    EXPECT_NE(find(access::Role::Row, "Nov 14, 2023 Lee vs Opponent0 B+R new"), nullptr);
    EXPECT_NE(find(access::Role::Row, "Nov 13, 2023 Lee vs Opponent1 B+R new"), nullptr);
    EXPECT_NE(find(access::Role::Row, "Nov 12, 2023 Lee vs Opponent2 B+R"), nullptr);
    // A seen game no longer listed marks nothing.
    view.seen = "gone";
    frames(state, view, 1);
    EXPECT_NE(find(access::Role::Row, "Nov 14, 2023 Lee vs Opponent0 B+R"), nullptr);
    // The rank is shown as it stands, whether it is a grade or a word.
    EXPECT_EQ(side_text(sv::Side{"Lee", std::string("3d")}), "Lee (3d)");
    EXPECT_EQ(side_text(sv::Side{"Kim", std::string("amateur")}), "Kim (amateur)");
    EXPECT_EQ(date_text(std::nullopt), "");
}

TEST_F(OpenFromServer, OpenWaitsForAPickAndADoubleClickOrEnterOpens) {
    OpenFromServerState state;
    state.selected = lee();
    ServerGamesView view = lee_view(5);
    frames(state, view, 2);
    // The button is drawn but disabled until a row is picked, so the click below still finds it
    // and must send nothing.
    const access::Node* open = find(access::Role::Button, "Open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->disabled, true);
    EXPECT_TRUE(
        of_kind<request::OpenGame>(click(state, view, access::Role::Button, "Open")).empty());

    click(state, view, access::Role::Row, "Nov 13, 2023 Lee vs Opponent1 B+R");
    EXPECT_EQ(state.selected_game, "g1");
    auto opened = of_kind<request::OpenGame>(click(state, view, access::Role::Button, "Open"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].game.id, "g1");
    EXPECT_EQ(opened[0].source, lee());

    // The first click of the pair only picks and the second opens, so exactly one request is
    // expected, for g2 and not for the earlier pick g1.
    opened = of_kind<request::OpenGame>(
        click(state, view, access::Role::Row, "Nov 12, 2023 Lee vs Opponent2 B+R", 0, true));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].game.id, "g2");

    // Enter with the pointer over the table and nothing focused opens the picked game.
    ImGui::GetIO().MousePos = ImVec2(400, 150);
    ImGui::GetIO().MouseDown[0] = false;
    // One frame lets the toolkit take in the new pointer position before Enter arrives.
    frames(state, view, 1);
    ui_.press(GLFW_KEY_ENTER);
    opened = of_kind<request::OpenGame>(frame(state, view));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].game.id, "g2");

    // While a record waits behind the replace question, nothing opens.
    state.opening_held = true;
    frames(state, view, 1);
    EXPECT_EQ(find(access::Role::Button, "Open")->disabled, true);
    EXPECT_TRUE(of_kind<request::OpenGame>(click(state, view, access::Role::Row,
                                                 "Nov 12, 2023 Lee vs Opponent2 B+R", 0, true))
                    .empty());

    // Close clears the open flag.
    state.open = true;
    click(state, view, access::Role::Button, "Close");
    EXPECT_FALSE(state.open);
}

TEST_F(OpenFromServer, TheStatusLineShowsTheFirstCaseThatApplies) {
    struct Case {
        const char* name;
        std::function<void(ServerGamesView&)> set;
        std::string shown;  // empty: nothing but the bars' buttons
    };

    // The rows show what takes the line first: an opening of the picked source comes before that
    // source's problem, and loading older games is told apart from plain loading. Each case
    // changes only what it needs in a view of three games.
    const Case cases[] = {
        {"failed_opening",
         [](ServerGamesView& v) {
             // The last field holds the failure; nullopt there means that the opening is still
             // under way. The source's own problem is set as well and must not be the text shown.
             v.opening = ServerOpening{game(0), lee(), std::string("no record")};
             v.sources[0].problem = "hidden";
         },
         "no record"},
        {"opening_under_way",
         [](ServerGamesView& v) {
             v.opening = ServerOpening{game(0), lee(), std::nullopt};
         },
         "Opening Lee vs Opponent0\xe2\x80\xa6"},
        {"another_sources_opening_is_not_shown",
         [](ServerGamesView& v) {
             // Kim's failed opening is passed over because Lee is picked, so Lee's busy state
             // gives the text.
             v.opening = ServerOpening{game(0), kim(), std::string("no record")};
             v.sources[0].busy = true;
         },
         "Loading games\xe2\x80\xa6"},
        {"problem", [](ServerGamesView& v) { v.sources[0].problem = "the server answered 503"; },
         "the server answered 503"},
        {"loading_older",
         [](ServerGamesView& v) {
             v.sources[0].busy = true;
             v.sources[0].loading_older = true;
         },
         "Loading older games\xe2\x80\xa6"},
        {"complete", [](ServerGamesView& v) { v.sources[0].source.complete = true; },
         "That is every game on the server."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFromServerState state;
        state.selected = lee();
        ServerGamesView view = lee_view(3);
        c.set(view);
        frames(state, view, 2);
        EXPECT_NE(find(access::Role::Text, c.shown), nullptr);
    }
    // Retry of a problem refreshes; Retry of a failed opening asks for the same game again.
    OpenFromServerState state;
    state.selected = lee();
    ServerGamesView view = lee_view(3);
    view.sources[0].problem = "the server answered 503";
    frames(state, view, 2);
    EXPECT_EQ(
        of_kind<request::RefreshSource>(click(state, view, access::Role::Button, "Retry")).size(),
        1u);
    // The source's problem is still set, but the failed opening takes the line, so the same Retry
    // button now stands for the game.
    view.opening = ServerOpening{game(1), lee(), std::string("no record")};
    frames(state, view, 1);
    const auto again =
        of_kind<request::OpenGame>(click(state, view, access::Role::Button, "Retry"));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].game.id, "g1");
    // A complete source with no games shows an empty line.
    ServerGamesView empty = lee_view(0);
    empty.sources[0].source.complete = true;
    frames(state, empty, 2);
    EXPECT_EQ(find(access::Role::Text, "That is every game on the server."), nullptr);
}

TEST_F(OpenFromServer, TheMakersServerIsSearchedAfterTwoCharactersAndTheQuietTime) {
    OpenFromServerState state;
    ServerGamesView view;
    state.add_form = fresh_form(0);
    frames(state, view, 2);  // the query field takes the focus
    ui_.type("l");
    // 40 frames of 1/60 come to about 0.67 seconds, longer than the wait checked below, so it is
    // the single character and not the time that holds the search back.
    Requests got = frames(state, view, 40);
    EXPECT_TRUE(of_kind<request::Search>(got).empty());
    ui_.type("e");
    got = frame(state, view, 0.1F);
    ui_.type("e");
    // About 0.2 seconds after the last key nothing has gone out. Three more frames bring it to
    // about 0.5, and by then exactly one search has been sent, for the whole text and not for
    // "le".
    got = frames(state, view, 2, 0.1F);
    EXPECT_TRUE(of_kind<request::Search>(got).empty());
    // The wait can end without any input, so the state must name a time to draw again.
    EXPECT_TRUE(state.repaint_at);
    got = frames(state, view, 3, 0.1F);
    auto searches = of_kind<request::Search>(got);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].query, "lee");
    EXPECT_EQ(searches[0].server, sv::Server::Zorv);
    EXPECT_TRUE(state.add_form->busy);

    // A stale answer changes nothing; the answer to the last question with one hit chooses it
    // and its preview goes out on the next frame.
    apply_search(state, std::vector<sv::PlayerHit>{{kim(), std::nullopt}},
                 searches[0].generation - 1);
    // The generation sent with a question comes back with its answer, and only a match is taken,
    // so a slow answer cannot replace a newer one.
    EXPECT_TRUE(state.add_form->hits.empty());
    apply_search(state, std::vector<sv::PlayerHit>{{lee(), std::string("3d")}},
                 searches[0].generation);
    EXPECT_EQ(state.add_form->chosen, lee());
    got = frame(state, view);
    auto previews = of_kind<request::Preview>(got);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].player, lee());
    EXPECT_NE(find(access::Role::ListItem, "Lee (3d)"), nullptr);
    // Choosing the chosen one again sends nothing.
    click(state, view, access::Role::ListItem, "Lee (3d)");
    EXPECT_TRUE(of_kind<request::Preview>(frames(state, view, 2)).empty());

    frames(state, view, 1);
    // Choosing a player is not enough: Add stays disabled until the first page of games is there.
    EXPECT_EQ(find(access::Role::Button, "Add")->disabled, true);
    apply_preview(state, lee(), sv::GamesPage{{game(0), game(1)}, std::string("2"), std::nullopt},
                  state.add_form->generation);
    frames(state, view, 1);
    // An enabled button may leave the flag unset, so a missing value counts as not disabled.
    EXPECT_EQ(find(access::Role::Button, "Add")->disabled.value_or(false), false);
    EXPECT_NE(find(access::Role::Row, "Nov 14, 2023 Lee vs Opponent0 B+R"), nullptr);
    // The page fetched for the preview travels with the request, so the new source can start with
    // its two games.
    const auto added = of_kind<request::AddSource>(click(state, view, access::Role::Button, "Add"));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].player, lee());
    EXPECT_EQ(added[0].first_page.games.size(), 2u);
    EXPECT_FALSE(state.add_form);
}

TEST_F(OpenFromServer, AFollowedPlayerAndABlankQueryAskNothing) {
    OpenFromServerState state;
    ServerGamesView view;
    // Same server and same id as lee() under a different name: the player still counts as
    // followed, because the name plays no part in the match.
    view.sources = {entry(sv::PlayerRef{sv::Server::Zorv, "41", "Lee (old name)"})};
    state.add_form = fresh_form(0);
    state.add_form->query = "   ";
    frames(state, view, 2);
    Requests got = click(state, view, access::Role::Button, "Look up");
    EXPECT_TRUE(of_kind<request::Search>(got).empty());
    // The choice and its first page are set by hand, so nothing but the player already being
    // followed keeps Add disabled.
    state.add_form->chosen = lee();
    state.add_form->first_page = sv::GamesPage{{game(0)}, std::nullopt, std::nullopt};
    frames(state, view, 1);
    EXPECT_NE(find(access::Role::Text, "Already in your list"), nullptr);
    EXPECT_EQ(find(access::Role::Button, "Add")->disabled, true);
}

// Whether the toolkit's editing memory still holds `text` anywhere.
bool remembered(std::string_view text) {
    // The toolkit keeps its own copies of the text being edited, apart from the form's string, so
    // clearing the form alone would leave a password in memory here.
    const ImGuiInputTextState& st = ImGui::GetCurrentContext()->InputTextState;
    // Searches the buffer's whole length, not just up to the first null, so text left behind a
    // terminator is still found.
    const auto holds = [&](const char* data, int size) {
        return size > 0 && std::string_view(data, static_cast<std::size_t>(size)).find(text) !=
                               std::string_view::npos;
    };
    // Narrowing each wide character keeps ASCII intact, which is enough for the passwords typed in
    // these tests.
    std::string wide;
    for (int i = 0; i < st.TextW.Size; ++i)
        wide += static_cast<char>(st.TextW[i]);
    // InitialTextA keeps the text as it was when the field took the focus.
    return holds(st.TextA.Data, st.TextA.Size) ||
           holds(st.InitialTextA.Data, st.InitialTextA.Size) ||
           wide.find(text) != std::string::npos;
}

TEST_F(OpenFromServer, AKgsLoginIsCheckedAskedOnceAndLeavesNoTrace) {
    OpenFromServerState state;
    ServerGamesView view;
    state.add_form = fresh_form(0);
    state.add_form->login_lasts = false;
    frames(state, view, 2);
    const auto checks =
        of_kind<request::CheckLogin>(click(state, view, access::Role::ListItem, "KGS"));
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(state.add_form->server, sv::Server::Kgs);
    // A stale answer changes nothing; "none stored" shows the password row and its note.
    apply_login(state, false, checks[0].generation + 5);
    EXPECT_EQ(state.add_form->login, LoginState::Checking);
    // The matching generation moves the form out of Checking; false means that no login is stored,
    // so the password has to be typed.
    apply_login(state, false, checks[0].generation);
    EXPECT_EQ(state.add_form->login, LoginState::NotStored);
    state.add_form->query = "alice";
    frames(state, view, 1);
    ASSERT_NE(find(access::Role::TextInput, "Password"), nullptr);
    EXPECT_NE(find(access::Role::Text,
                   "No password store was found: the login is kept only until the program closes."),
              nullptr);
    // Look up without a password: no search, "a password is needed".
    EXPECT_TRUE(
        of_kind<request::Search>(click(state, view, access::Role::Button, "Look up")).empty());
    frame(state, view);
    EXPECT_NE(find(access::Role::Text, "a password is needed"), nullptr);

    state.add_form->account = "alice";
    click(state, view, access::Role::TextInput, "Password");
    ui_.type("hunter2");
    frames(state, view, 1);
    EXPECT_EQ(state.add_form->password, "hunter2");
    // The record holds one bullet a character, as the box shows it, never the characters.
    const access::Node* typed = find(access::Role::TextInput, "Password");
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->password);
    EXPECT_EQ(typed->value, access::bullets_for("hunter2"));
    ui_.press(GLFW_KEY_ENTER);
    Requests got = frames(state, view, 2);
    const auto signins = of_kind<request::SignIn>(got);
    ASSERT_EQ(signins.size(), 1u);
    EXPECT_EQ(signins[0].account, "alice");
    EXPECT_EQ(signins[0].password, "hunter2");
    // Once SignIn carries its copy, the password must be gone from the form, from the toolkit's
    // buffers and from the access record.
    EXPECT_EQ(state.add_form->password, "");
    EXPECT_FALSE(remembered("hunter2"));
    for (const auto& n : access::last_frame())
        EXPECT_EQ(n.value.find("hunter2"), std::string::npos);
    // The search waits for the login's answer, then goes out without another key.
    EXPECT_TRUE(of_kind<request::Search>(got).empty());
    // This answer releases the waiting search. It must carry the generation of the sign-in, since
    // another one would be ignored.
    apply_login(state, true, signins[0].generation);
    const auto searches = of_kind<request::Search>(frames(state, view, 1));
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].query, "alice");
}

TEST_F(OpenFromServer, TheSignInRowSendsTheLoginAndTheAnswerRefreshesItsSource) {
    const std::string kept_until_exit =
        "No password store was found: the login is kept only until the program closes.";
    OpenFromServerState state;
    const sv::PlayerRef alice{sv::Server::Kgs, "alice", "alice"};
    state.selected = alice;
    ServerGamesView view;
    view.sources = {entry(alice)};
    view.sources[0].problem = "a password is needed";
    // The picked source reports that it needs a login, which brings up the sign-in row in the main
    // window; no add form is open here.
    view.sources[0].needs_login = true;
    view.rows_source = alice;
    frames(state, view, 2);
    EXPECT_EQ(find(access::Role::Text, kept_until_exit), nullptr);
    // With no password store the row says the login lasts only this run.
    state.logins_last = false;
    frames(state, view, 1);
    EXPECT_NE(find(access::Role::Text, kept_until_exit), nullptr);
    state.account = "alice";
    click(state, view, access::Role::TextInput, "Password");
    ui_.type("pw");
    frames(state, view, 1);
    const auto signins =
        of_kind<request::SignIn>(click(state, view, access::Role::Button, "Sign in"));
    ASSERT_EQ(signins.size(), 1u);
    EXPECT_EQ(signins[0].password, "pw");
    // Only the password is cleared; the account stays, so another try needs just the password
    // again.
    EXPECT_EQ(state.password, "");
    EXPECT_EQ(state.account, "alice");
    EXPECT_FALSE(remembered("pw"));
    apply_login(state, true, signins[0].generation);
    // The accepted login is acted on in the next frame, which asks for a refresh of the source
    // that needed it.
    const auto refreshes = of_kind<request::RefreshSource>(frame(state, view));
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0].player, alice);
}

TEST(OpenFromServerTexts, LongTextsAreCutWithAnEllipsis) {
    // fitted and CalcTextSize measure with the current font, which the toolkit sets up for a
    // frame, so the checks run inside one.
    testing::HeadlessImgui ui;
    ui.frame([] {
        EXPECT_EQ(fitted("Lee", 200), "Lee");
        const std::string cut = fitted("A very long player name indeed", 60);
        EXPECT_LE(ImGui::CalcTextSize(cut.c_str()).x, 60);
        // The ellipsis is one character but three bytes in UTF-8.
        EXPECT_EQ(cut.substr(cut.size() - 3), "\xe2\x80\xa6");
        // Never inside a character.
        const std::string wide =
            fitted("\xe6\x9d\x8e\xe6\x98\x8c\xe9\x8e\xac\xe6\x9d\x8e\xe6\x98\x8c", 20);
        // Each of these characters takes three bytes, and so does the ellipsis. Keeping two
        // characters gives 9 bytes, and 9 - 3 = 6 divides by 3; a cut inside a character would
        // leave a remainder.
        EXPECT_EQ((wide.size() - 3) % 3, 0u);
    });
}

}  // namespace
}  // namespace moriv::app::windows::open_from_server
