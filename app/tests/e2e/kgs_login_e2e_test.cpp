// A KGS player's archive in the real program, against a stand-in of KGS's web pages on this
// machine (MORIV_SERVER_ORIGINS): the archive asks for a login, so the window's sign-in row
// shows; a wrong password is said to be refused and the row stays; the right one lists the
// month. With a password store (gnome-keyring on a private session bus, its keyring in a
// folder of the test's own) the next start asks nothing and the password is in no file of the
// program's. With no password store the row says the login lasts only until the program closes.
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e/loopback_server.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The first executable `name` in the folders of PATH, or `name` itself: found before a fork,
// since the search of execvp is not among what a forked child of a threaded process may call.
std::string on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return name;
}

constexpr const char* KGS_RIGHT_PASSWORD = "right pw";
constexpr const char* KGS_WRONG_PASSWORD = "wrongpw";

// One month of alice's archive, in the archive page's form: its heading, one row per game.
const std::string KGS_ARCHIVE = R"(<html><head><title>KGS Game Archives</title></head><body>
<h2>Games of KGS player alice, Mar 2024, times in UTC 2024</h2>
<table><tr><th>Viewable?</th><th>White</th></tr>
<tr><td><a href="https://files.example/games/2024/3/15/alice-bob.sgf">Yes</a></td>
<td><a href="gameArchives.jsp?user=alice">alice [3k]</a></td><td><a href="gameArchives.jsp?user=bob">bob [2k]</a></td>
<td>19)"
                                "\xc3\x97"
                                R"(19</td><td>3/15/24 10:30 AM</td><td>Free</td><td>W+Res.</td></tr>
</table></body></html>)";

const std::string KGS_LOGIN_PAGE = "<html><head><title>KGS Web Login</title></head></html>";

struct KgsRequest {
    std::string method;
    std::string target;
    std::string body;
};

// The archive answers only a signed-in session; the login takes "me" with the right password.
class KgsPages {
public:
    KgsPages() {
        httplib::Server& routes = server_.routes();
        server_.on_request([this](const httplib::Request& req) {
            const std::lock_guard lock(mutex_);
            log_.push_back({req.method, req.target, req.body});
        });
        routes.Get("/gameArchives.jsp", [](const httplib::Request& req, httplib::Response& res) {
            const bool in =
                req.get_header_value("Cookie").find("JSESSIONID=ok") != std::string::npos;
            res.set_content(in ? KGS_ARCHIVE : KGS_LOGIN_PAGE, "text/html");
        });
        routes.Post("/login.jsp", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The form's body is read after the routing: kept here.
                const std::lock_guard lock(mutex_);
                for (auto it = log_.rbegin(); it != log_.rend(); ++it) {
                    if (it->method == "POST" && it->body.empty()) {
                        it->body = req.body;
                        break;
                    }
                }
            }
            if (req.body == "user=me&password=right%20pw") {
                res.set_header("Set-Cookie", "JSESSIONID=ok; Path=/");
                res.set_content(KGS_ARCHIVE, "text/html");
            } else {
                res.set_content(KGS_LOGIN_PAGE, "text/html");
            }
        });
        routes.Get("/index.jsp", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("bye", "text/html");
        });
        server_.start();
    }

    std::string origin() const { return server_.origin(); }

    std::vector<KgsRequest> log() const {
        const std::lock_guard lock(mutex_);
        return log_;
    }

    // Every request as "METHOD target body", for a failure's message.
    std::string described() const {
        std::string out;
        for (const auto& r : log())
            out += r.method + " " + r.target + " " + r.body + "\n";
        return out;
    }

    std::size_t logins_with(const std::string& body) const {
        const auto l = log();
        return static_cast<std::size_t>(std::count_if(l.begin(), l.end(), [&](const auto& r) {
            return r.method == "POST" && r.body == body;
        }));
    }

private:
    mutable std::mutex mutex_;
    std::vector<KgsRequest> log_;
    // Last: it stops serving before the log it writes is gone.
    LoopbackServer server_;
};

// Whether any file under `dir` holds `text` (folders named `skip` left out).
bool kgs_any_file_holds(const fs::path& dir, const std::string& text, const fs::path& skip) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        if (it->path() == skip) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && read_text(it->path()).find(text) != std::string::npos)
            return true;
    }
    return false;
}

class KgsLoginE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        dump_ = dir_ / "access.json";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        setenv("MORIV_SERVER_ORIGINS", ("kgs_web=" + pages_.origin()).c_str(), 1);
    }

    void TearDown() override {
        unsetenv("MORIV_ACCESS_DUMP");
        unsetenv("MORIV_SERVER_ORIGINS");
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        for (const pid_t pid : {keyring_pid_, bus_pid_}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
        if (!run_.empty()) {
            std::error_code ec;
            fs::remove_all(run_, ec);
        }
        WindowE2e::TearDown();
    }

    // A private session bus with gnome-keyring on it, unlocked, its unencrypted keyring in
    // the test's own home folder (so no keyring of the user's is touched and no prompt asks).
    bool start_keyring() {
        home_ = dir_ / "home";
        const fs::path keyrings = home_ / "data" / "keyrings";
        fs::create_directories(keyrings);
        // The daemon's sockets go into its runtime folder, and a socket's path is cut at 107
        // bytes: under a build folder's temporary folder and the test's long name it would be
        // cut to the name of a folder that exists, and the daemon could not listen.
        std::string run = "/tmp/moriv-run-XXXXXX";
        if (mkdtemp(run.data()) == nullptr)
            return false;
        run_ = run;
        std::ofstream(keyrings / "login.keyring")
            << "[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\n"
               "lock-after=false\n";
        std::ofstream(keyrings / "default") << "login";
        // Both daemons are started here, by fork and exec, so that their ids are known and
        // no pipe of a shell is held open by them.
        int address[2];
        if (pipe(address) != 0)
            return false;
        const std::string bus_program = on_path("dbus-daemon");
        bus_pid_ = fork();
        if (bus_pid_ == 0) {
            close(address[0]);
            dup2(address[1], 1);
            const int null = ::open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 2);
            execl(bus_program.c_str(), "dbus-daemon", "--session", "--nofork", "--nopidfile",
                  "--print-address=1", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(address[1]);
        std::string line;
        char c = 0;
        while (read(address[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(address[0]);
        if (line.empty())
            return false;
        bus_address_ = line;
        ExecStrings daemon_env(child_environment({{"HOME", home_.string()},
                                                  {"XDG_DATA_HOME", (home_ / "data").string()},
                                                  {"XDG_RUNTIME_DIR", run_.string()},
                                                  {"DBUS_SESSION_BUS_ADDRESS", bus_address_}},
                                                 {"DISPLAY"}));
        ExecStrings argv(std::vector<std::string>{"gnome-keyring-daemon", "--foreground",
                                                  "--unlock", "--components=secrets"});
        const std::string keyring_program = on_path("gnome-keyring-daemon");
        keyring_pid_ = fork();
        if (keyring_pid_ == 0) {
            // An empty password on standard input unlocks the keyring.
            const int null = ::open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execve(keyring_program.c_str(), argv.get(), daemon_env.get());
            _exit(127);
        }
        const std::string env = "env DBUS_SESSION_BUS_ADDRESS='" + bus_address_ + "' ";
        // The store is asked for only once its name is on the bus.
        for (auto end = std::chrono::steady_clock::now() + 20s;
             std::chrono::steady_clock::now() < end;) {
            if (sh(env +
                   "dbus-send --session --print-reply --dest=org.freedesktop.DBus "
                   "/org/freedesktop/DBus "
                   "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null")
                    .find("boolean true") != std::string::npos) {
                setenv("DBUS_SESSION_BUS_ADDRESS", bus_address_.c_str(), 1);
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // A games cache that follows alice on KGS, never refreshed.
    static void follow_alice(const fs::path& data) {
        fs::create_directories(data / "servers");
        std::ofstream(data / "servers" / "sources.json")
            << R"([{"player": {"server": "kgs", "id": "alice", "name": "alice"}, "complete": false}])";
    }

    // File › Open from Server…, alice picked.
    void open_alice(const std::string& win, const fs::path& log) {
        ASSERT_TRUE(dump_node(dump_, "button", "Engine status")) << read_text(log);
        keys(win, "alt+f");
        const auto row = dump_node(dump_, "menu_item", "Open from Server\u2026");
        ASSERT_TRUE(row) << read_text(log);
        click_node(win, *row);
        const auto alice = dump_steady(dump_, "list_item", "KGS  alice");
        ASSERT_TRUE(alice) << read_text(log);
        click_node(win, *alice);
    }

    // Types the account and a password into the sign-in row and presses Enter.
    void sign_in(const std::string& win, const std::string& password, bool account) {
        if (account) {
            const auto field = dump_steady(dump_, "text_input", "KGS account");
            ASSERT_TRUE(field);
            click_node(win, *field);
            type_text(win, "me", 40);
        }
        const auto field = dump_steady(dump_, "text_input", "Password");
        ASSERT_TRUE(field);
        click_node(win, *field);
        type_text(win, password, 40);
        keys(win, "Return");
    }

    KgsPages pages_;
    fs::path dump_;
    fs::path home_;
    fs::path run_;
    std::string bus_address_;
    pid_t bus_pid_ = -1;
    pid_t keyring_pid_ = -1;
};

TEST_F(KgsLoginE2e, TheArchivesLoginIsAskedOnceKeptInTheKeyringAndWrittenNowhereElse) {
    ASSERT_TRUE(start_keyring()) << "no Secret Service came up on the private bus";
    const fs::path data = dir_ / "data";
    follow_alice(data);
    const fs::path log = dir_ / "kgs.log";
    const std::string month_row = "Mar 15, 2024 bob vs alice W+R";
    {
        Program prog({"--data-dir", data.string()}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        open_alice(win, log);
        // No login is stored: the archive is not asked, the sign-in row is shown.
        ASSERT_TRUE(dump_node(dump_, "text", "a password is needed")) << read_text(log);
        ASSERT_TRUE(dump_node(dump_, "button", "Sign in"));
        EXPECT_FALSE(dump_node(dump_, "text",
                               "No password store was found: the login is kept only until the "
                               "program closes.",
                               1s));
        sign_in(win, KGS_WRONG_PASSWORD, true);
        ASSERT_TRUE(dump_node(dump_, "text", "the server refused the password")) << read_text(log);
        // The form stays, with its account; the field for the password is empty again.
        ASSERT_TRUE(dump_shows(dump_, "text_input", "KGS account", "me"));
        ASSERT_TRUE(dump_node(dump_, "button", "Sign in"));
        sign_in(win, KGS_RIGHT_PASSWORD, false);
        ASSERT_TRUE(dump_node(dump_, "row", month_row)) << read_text(log);
        EXPECT_FALSE(dump_node(dump_, "button", "Sign in", 1s));
        screenshot("kgs-signed-in");
        // Nothing was asked before the sign-in; each sign-in is one form post, signed out after.
        EXPECT_EQ(pages_.described(),
                  "GET /gameArchives.jsp?user=alice \n"
                  "POST /login.jsp user=me&password=wrongpw\n"
                  "GET /index.jsp?logout=true \n"
                  "GET /gameArchives.jsp?user=alice \n"
                  "POST /login.jsp user=me&password=right%20pw\n"
                  "GET /index.jsp?logout=true \n");
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    }
    // The next start reads the login from the keyring: a refresh signs in by itself.
    {
        Program prog({"--data-dir", data.string()}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        open_alice(win, log);
        ASSERT_TRUE(dump_node(dump_, "row", month_row)) << read_text(log);
        const auto alice = dump_steady(dump_, "list_item", "KGS  alice");
        ASSERT_TRUE(alice);
        const auto& b = (*alice)["bounds"];
        click_at(win, static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2),
                 static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2), 3);
        const auto refresh = dump_steady(dump_, "menu_item", "Refresh");
        ASSERT_TRUE(refresh) << read_text(log);
        click_node(win, *refresh);
        for (auto end = std::chrono::steady_clock::now() + 20s;
             pages_.logins_with("user=me&password=right%20pw") < 2 &&
             std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(100ms);
        EXPECT_EQ(pages_.logins_with("user=me&password=right%20pw"), 2u) << pages_.described();
        ASSERT_TRUE(dump_node(dump_, "row", month_row)) << read_text(log);
        EXPECT_FALSE(dump_node(dump_, "button", "Sign in", 1s));
        EXPECT_FALSE(dump_node(dump_, "text", "a password is needed", 1s));
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    }
    // The keyring holds the password; no log, settings, cache file or accessibility record
    // of the program does.
    EXPECT_TRUE(kgs_any_file_holds(home_ / "data" / "keyrings", KGS_RIGHT_PASSWORD, {}));
    for (const char* password : {KGS_RIGHT_PASSWORD, KGS_WRONG_PASSWORD, "right%20pw"}) {
        SCOPED_TRACE(password);
        EXPECT_FALSE(kgs_any_file_holds(dir_, password, home_));
    }
}

TEST_F(KgsLoginE2e, WithNoPasswordStoreTheSignInRowSaysTheLoginLastsThisRunOnly) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const fs::path data = dir_ / "data";
    follow_alice(data);
    const fs::path log = dir_ / "kgs.log";
    Program prog({"--data-dir", data.string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    open_alice(win, log);
    ASSERT_TRUE(dump_node(dump_, "text", "a password is needed")) << read_text(log);
    EXPECT_TRUE(dump_node(dump_, "text",
                          "No password store was found: the login is kept only until the program "
                          "closes."))
        << read_text(log);
    sign_in(win, KGS_RIGHT_PASSWORD, true);
    ASSERT_TRUE(dump_node(dump_, "row", "Mar 15, 2024 bob vs alice W+R")) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    EXPECT_FALSE(kgs_any_file_holds(dir_, KGS_RIGHT_PASSWORD, {}));
}

}  // namespace
