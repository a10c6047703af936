#pragma once
// What the Open from Server window reads and keeps: the view of the followed players and
// their games that the program rebuilds from the games cache, the window's own state (the
// picked source and game, the sign-in fields, the add form) and the requests it hands back
// each frame. The window never talks to a server and never touches the cache: the program
// applies its requests right after the window was drawn, and its tasks' replies change the
// view and, by their numbers, the add form and the sign-in row.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "moriv/servers/error.h"
#include "moriv/servers/lists.h"
#include "moriv/servers/records.h"
#include "moriv/servers/search.h"

namespace moriv::app::windows::open_from_server {

namespace sv = moriv::servers;

// ---- the view ------------------------------------------------------------------------

// The game being opened, and why its opening failed (it then stays until the next open).
struct ServerOpening {
    sv::GameSummary game;
    sv::PlayerRef source;
    std::optional<std::string> failure;
    bool operator==(const ServerOpening&) const = default;
};

// One followed player as the sources pane and the bars show it.
struct SourceEntry {
    sv::Source source;
    std::size_t games = 0;
    std::size_t fresh = 0;  // the games in front of the one last seen
    bool busy = false;      // a fetch of its games is under way
    bool loading_older = false;
    std::optional<std::string> problem;  // the last refusal or failed write, in the user's words
    bool needs_login = false;            // that refusal asks for a password
};

// What the window reads of the server state; rebuilt, never patched.
struct ServerGamesView {
    std::vector<SourceEntry> sources;
    std::optional<sv::PlayerRef> rows_source;
    std::shared_ptr<const std::vector<sv::GameSummary>> rows =
        std::make_shared<const std::vector<sv::GameSummary>>();
    std::optional<std::string> seen;  // splits new rows from old while one source is shown
    std::optional<ServerOpening> opening;
};

// ---- the requests --------------------------------------------------------------------

namespace request {
struct Search {
    sv::Server server = sv::Server::Zorv;
    std::string query;
    std::uint64_t generation = 0;
};

struct Preview {
    sv::PlayerRef player;
    std::uint64_t generation = 0;
};

// The password travels only inside this request, to the task that stores it.
struct SignIn {
    std::string account;
    std::string password;
    std::uint64_t generation = 0;
};

struct CheckLogin {
    std::uint64_t generation = 0;
};

struct AddSource {
    sv::PlayerRef player;
    sv::GamesPage first_page;
};

struct RemoveSource {
    sv::PlayerRef player;
};

struct RefreshSource {
    sv::PlayerRef player;
};

struct LoadOlder {
    sv::PlayerRef player;
};

struct MarkSeen {
    sv::PlayerRef player;
};

struct OpenGame {
    sv::GameSummary game;
    sv::PlayerRef source;
};
}  // namespace request

using ServerRequest = std::variant<request::Search,
                                   request::Preview,
                                   request::SignIn,
                                   request::CheckLogin,
                                   request::AddSource,
                                   request::RemoveSource,
                                   request::RefreshSource,
                                   request::LoadOlder,
                                   request::MarkSeen,
                                   request::OpenGame>;
using Requests = std::vector<ServerRequest>;

// ---- the window's state --------------------------------------------------------------

// What the add form knows of the stored KGS login.
enum class LoginState : std::uint8_t { NotStored, Stored, Checking };

// The form that finds a player on a server and follows them.
struct AddForm {
    sv::Server server = sv::Server::Zorv;
    std::string query;
    std::string account;
    std::string password;
    std::vector<sv::PlayerHit> hits;
    std::optional<sv::PlayerRef> chosen;
    std::optional<sv::GamesPage> first_page;
    std::optional<std::string> last_query;
    std::optional<sv::Error> error;
    std::uint64_t generation = 0;     // stamped on Search and Preview
    std::uint64_t login_request = 0;  // of the last SignIn or CheckLogin, from the window's counter
    double last_edit = 0;             // the interface clock at the query's last edit
    bool busy = false;
    bool search_due = false;
    bool chosen_changed = false;
    bool login_check_due = false;
    bool focus_query = true;
    LoginState login = LoginState::Checking;
    // Whether a stored login outlasts the program (none: not known yet).
    std::optional<bool> login_lasts;
};

struct PendingSignIn {
    sv::PlayerRef source;
    std::uint64_t generation = 0;
};

struct OpenFromServerState {
    std::string account;
    std::string password;
    std::optional<PendingSignIn> pending_sign_in;
    std::optional<sv::PlayerRef> selected;
    std::optional<sv::PlayerRef> shown;  // the source last drawn with at least one game
    std::optional<sv::PlayerRef> seen;   // the source last asked to be marked seen
    std::optional<std::string> selected_game;
    std::optional<AddForm> add_form;
    std::optional<sv::PlayerRef> pending_refresh;
    std::uint64_t generation = 0;  // counts SignIn and CheckLogin of the window
    bool open = false;
    // A loaded record waits for "Replace this game?": Open stays disabled meanwhile.
    bool opening_held = false;
    // Whether the login store keeps a login past the program's end (none: not known yet).
    std::optional<bool> logins_last;
    // Out of each frame: the interface clock at which a frame is wanted without input (the end
    // of the quiet time before a search), and whether the next frame is wanted at once (a
    // spinner turns, the focus moves).
    std::optional<double> repaint_at;
    bool animating = false;
};

// Two references are the same source when server, id and name are all equal.
inline bool same_source(const std::optional<sv::PlayerRef>& a, const sv::PlayerRef& b) {
    return a && a->server == b.server && a->id == b.id && a->name == b.name;
}

}  // namespace moriv::app::windows::open_from_server
