// Submitting translations against a loopback server of the test's own: the exact body sent,
// which messages a success stamps, the status line of every failure, the size limit, and the
// opening of the window from the interface language.
#include "app/translate_flow.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "moriv/base/version.h"

#include "app/app.h"
#include "app/events.h"
#include "i18n/i18n.h"
#include "i18n/overlay.h"
#include "support/fresh_app.h"
#include "support/poll.h"
#include "translate/overlays.h"
#include "translate/submission.h"

namespace moriv::app::translate {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Answers POSTs on /api with `status`, or holds the answer back until released; keeps what came.
class SubmitServer {
public:
    // Binding first fixes the port, so url() is valid as soon as the constructor returns.
    // listen_after_bind blocks until the server is stopped and therefore gets a thread of its own.
    explicit SubmitServer(int status) : status_(status) {
        server_.Post("/api", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The handler runs on a thread of the server while the test reads the lists, hence
                // the lock. It is released before the hook and the wait below, so the test can
                // still read what came in while an answer is held back.
                std::lock_guard lock(mutex_);
                bodies_.push_back(req.body);
                content_types_.push_back(req.get_header_value("Content-Type"));
                methods_.push_back(req.method);
            }
            if (before_answer)
                before_answer();
            while (hold_ && !released_)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.status = status_;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only acts on a running server. Without this wait, a destructor reached early
        // could stop nothing and then hang in join.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ~SubmitServer() {
        // Has to come first: a held request spins in the handler until this flag is set, and the
        // server's thread could not finish before that.
        released_ = true;
        server_.stop();
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }

    // Returns a copy made under the lock, so the caller can use it while further requests arrive.
    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

    std::vector<std::string> content_types() {
        std::lock_guard lock(mutex_);
        return content_types_;
    }

    std::vector<std::string> methods() {
        std::lock_guard lock(mutex_);
        return methods_;
    }

    void hold() { hold_ = true; }

    // Called on the server's thread once the request is stored and before it is answered, which
    // lets a test change things in the middle of a submission. Set it before sending, as no lock
    // guards it.
    std::function<void()> before_answer;

private:
    int status_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> content_types_;
    std::vector<std::string> methods_;
    std::atomic<bool> hold_{false};
    std::atomic<bool> released_{false};
};

// Accepts one connection after another and closes each at once, answering nothing.
class ClosingServer {
public:
    // The address is zeroed, so the port is 0 and the system picks a free one; getsockname then
    // reads back which. The client gets a connection that ends without any HTTP answer, unlike a
    // closed port, where connecting itself fails.
    ClosingServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 4);
        thread_ = std::thread([this] {
            while (!stop_) {
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c >= 0)
                    ::close(c);
            }
        });
    }

    ~ClosingServer() {
        // Set before the socket is shut down, so that the thread, once woken from accept, finds
        // the flag and leaves its loop. In the other order it could go round again.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A port nothing listens on.
std::string closed_port_url() {
    // Lets the system choose a free port, notes it and closes the socket without ever listening,
    // so a connection to the address is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/api";
}

class Submission : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-translate-flow-");
        auto opts = testing::data_folder_options(dir_);
        opts.settings.display.language = "de";
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        folder_ = *translations_folder(app_->shell.settings_path);
    }

    void TearDown() override {
        // The app goes first, so nothing of it still uses the folder when that is removed.
        app_.reset();
        fs::remove_all(dir_);
    }

    // Hashes the current English text of a message, the value an up-to-date entry carries as its
    // source. The editor must exist and the id must be in its English map, since the lookup is
    // dereferenced unchecked.
    std::string hash_of(std::string_view id) {
        return i18n::source_hash(id, app_->translation.editor->english_map.find(id)->second);
    }

    // An overlay with two messages to send and one already sent, read by the editor.
    void write_overlay() {
        // Opening the window creates the editor, which hash_of needs for the lines written below.
        // The editor exists before the file does, hence the reload at the end.
        toggle_window(*app_);
        ASSERT_TRUE(app_->translation.editor);
        fs::create_directories(folder_);
        // Two entries are due: menu-go-end, and menu-step-back, whose source hash does not match
        // the current English text and is sent as it stands. menu-go-start already has its
        // @submitted line, and gone-message must not appear in the document sent.
        std::ofstream(folder_ / "de.ftl", std::ios::binary)
            << "# @source " << hash_of("menu-go-end")
            << "\n# @by user\nmenu-go-end = Ans \"Ende\"\n"
            << "# @source " << hash_of("menu-go-start")
            << "\n# @by user\n# @submitted 2026-01-01\nmenu-go-start = Anfang\n"
            << "# @source 000000000000\n# @by user\nmenu-step-back = { $n ->\n"
            << "        [one] Zurück\n       *[other] Zurück\n    }\n"
            << "gone-message = Weg\n";
        reload(*app_->translation.editor);
    }

    // Sets the request flag as the window's button would and handles it at once, so `sending`
    // tells right after the call whether a submission has started.
    void send(const std::string& url) {
        app_->shell.settings.translate.submit_url = url;
        app_->translation.window.submit_requested = true;
        request_submission(*app_);
    }

    void wait_for_answer() {
        // The answer reaches the app as an event. Draining the queue on this thread while polling
        // is what lets `sending` drop back to false.
        ASSERT_TRUE(testing::poll_until([&] { return !app_->translation.window.sending; },
                                        [&] { events::drain(*app_); }));
    }

    fs::path dir_;
    fs::path folder_;
    std::unique_ptr<App> app_;
};

TEST_F(Submission, TheBodyIsTheCompactDocumentOfTheUnsentEntriesAndSuccessStampsThem) {
    write_overlay();
    app_->translation.editor->translator_name = "  Anna  ";
    SubmitServer server(201);
    send(server.url());
    EXPECT_TRUE(app_->translation.window.sending);
    wait_for_answer();
    ASSERT_EQ(server.bodies().size(), 1u);
    EXPECT_EQ(server.methods()[0], "POST");
    EXPECT_EQ(server.content_types()[0], "application/json");
    const std::string body = server.bodies()[0];
    // The time differs from run to run, so it is taken from the body and put into the expected
    // text. Its form, such as 2026-12-19T10:00:00Z, has 20 characters.
    const std::string at = nlohmann::json::parse(body)["submitted_at"];
    EXPECT_EQ(at.size(), 20u);
    // Comparing the whole string fixes more than parsed JSON would: the order of keys and
    // messages, the lack of extra spaces, the trimmed name and the line breaks inside a message.
    EXPECT_EQ(body,
              "{\"app_version\":\"" + std::string(moriv::APP_VERSION) +
                  "\",\"language\":\"de\",\"submitted_at\":\"" + at +
                  "\",\"translator\":{\"name\":\"Anna\",\"contact\":\"\"},\"messages\":["
                  "{\"file\":\"menu.ftl\",\"id\":\"menu-go-end\",\"source\":\"" +
                  hash_of("menu-go-end") +
                  "\",\"ftl\":\"menu-go-end = Ans \\\"Ende\\\"\",\"note\":\"\"},"
                  "{\"file\":\"menu.ftl\",\"id\":\"menu-step-back\",\"source\":\"000000000000\","
                  "\"ftl\":\"menu-step-back =\\n    { $n ->\\n        [one] Zurück\\n       "
                  "*[other] Zurück\\n    }\",\"note\":\"\"}]}");
    const std::string text = read_text(folder_ / "de.ftl");
    // The first ten characters of the time are the date. The stamp must stand directly above the
    // message it belongs to, and the older stamp of menu-go-start must keep its own date.
    const std::string stamp = "# @submitted " + at.substr(0, 10) + "\n";
    EXPECT_NE(text.find(stamp + "menu-go-end ="), std::string::npos) << text;
    EXPECT_NE(text.find(stamp + "menu-step-back ="), std::string::npos) << text;
    EXPECT_NE(text.find("# @submitted 2026-01-01\nmenu-go-start"), std::string::npos);
    EXPECT_TRUE(app_->translation.editor->unsubmitted.empty());
    EXPECT_FALSE(app_->translation.window.status);
    // Nothing more to send: Send does nothing and shows nothing.
    send(server.url());
    EXPECT_FALSE(app_->translation.window.sending);
    EXPECT_FALSE(app_->translation.window.status);
}

TEST_F(Submission, AnEntrySavedAgainWhileSendingStaysUnsubmitted) {
    write_overlay();
    SubmitServer server(200);
    const std::string hash = hash_of("menu-go-end");
    // Replaces the entry after its old text has been received and before the answer leaves, so the
    // file no longer holds what was sent when the success arrives. The hash is worked out
    // beforehand, so the server's thread does not read the editor.
    server.before_answer = [&] {
        i18n::ftl::Resource res = i18n::ftl::parse("menu-go-end = Bis zum Ende\n");
        ASSERT_TRUE(i18n::overlay::save_translation(folder_, "de", "menu-go-end",
                                                    res.messages[0].second, hash));
    };
    send(server.url());
    wait_for_answer();
    const std::string text = read_text(folder_ / "de.ftl");
    // The text must follow its @by line directly: a stamp between the two would mean the new
    // wording was marked as sent though the server only has the old one.
    EXPECT_NE(text.find("# @by user\nmenu-go-end = Bis zum Ende\n"), std::string::npos) << text;
    EXPECT_NE(text.find("@submitted"), std::string::npos);
    EXPECT_TRUE(app_->translation.editor->unsubmitted.contains("menu-go-end"));
    EXPECT_FALSE(app_->translation.editor->unsubmitted.contains("menu-step-back"));
}

TEST_F(Submission, EveryFailureShowsItsStatusLineAndStampsNothing) {
    write_overlay();
    const std::string before = read_text(folder_ / "de.ftl");
    SubmitServer not_found(404);
    SubmitServer broken(500);
    SubmitServer silent(200);
    silent.hold();
    ClosingServer closing;
    // Only the silent server's case waits out a short limit: a server that answers is given
    // the program's own, however long a loaded machine takes to carry its answer.
    const std::chrono::milliseconds patient = app_->translation.submit_timeout;
    const std::chrono::milliseconds brief(300);

    struct Case {
        const char* name;
        std::string url;
        std::string status;
        std::chrono::milliseconds timeout;
    };

    const Case cases[] = {
        {"404", not_found.url(), i18n::tr("translate-submit-failed", {{"status", "404"}}), patient},
        {"500", broken.url(), i18n::tr("translate-submit-failed", {{"status", "500"}}), patient},
        {"closed port", closed_port_url(), i18n::tr("translate-submit-unreachable"), patient},
        {"closes at once", closing.url(), i18n::tr("translate-submit-unreachable"), patient},
        {"never answers", silent.url(), i18n::tr("translate-submit-unreachable"), brief},
    };
    for (const Case& c : cases) {
        app_->translation.submit_timeout = c.timeout;
        send(c.url);
        EXPECT_TRUE(app_->translation.window.sending) << c.name;
        wait_for_answer();
        EXPECT_EQ(app_->translation.window.status, std::optional<std::string>(c.status)) << c.name;
        EXPECT_EQ(read_text(folder_ / "de.ftl"), before) << c.name;
        // Both due entries stay unsent after a failure, which also gives the next case something
        // to send.
        EXPECT_EQ(app_->translation.editor->unsubmitted.size(), 2u) << c.name;
    }
    // The cases build their expected line with the same tr call as this one, so only a literal
    // text shows that the status number really ends up in the message.
    EXPECT_EQ(i18n::tr("translate-submit-failed", {{"status", "500"}}), "Could not send: 500");
    // A failure that arrives while the window is closed, or after a switch to another
    // language, is not shown.
    app_->translation.submit_timeout = patient;
    // Clears the line left by the last case; otherwise the check after the answer would find that
    // old one.
    app_->translation.window.status.reset();
    app_->translation.window.open = false;
    send(broken.url());
    wait_for_answer();
    EXPECT_FALSE(app_->translation.window.status);
    app_->translation.window.open = true;
    send(broken.url());
    // The switch happens while the request is under way, and the status is cleared after it, so
    // only the late answer could set one again.
    ASSERT_TRUE(app_->translation.editor->set_language("es"));
    app_->translation.window.status.reset();
    wait_for_answer();
    EXPECT_FALSE(app_->translation.window.status);
}

TEST_F(Submission, ADocumentOverTheLimitIsRefusedAndOneAtTheLimitIsSent) {
    toggle_window(*app_);
    auto& editor = *app_->translation.editor;
    fs::create_directories(folder_);
    // Rewrites the overlay with a value of n letters and loads it. The stream is a temporary that
    // closes with its statement, so the editor reads the finished file. The letter 'a' needs no
    // escaping in JSON, so one more letter is one more byte.
    auto write_value = [&](std::size_t n) {
        std::ofstream(folder_ / "de.ftl", std::ios::binary | std::ios::trunc)
            << "# @source " << hash_of("menu-go-end") << "\nmenu-go-end = " << std::string(n, 'a')
            << "\n";
        editor.load();
    };
    write_value(1000);
    // The time text has a fixed width, so the size only moves with the value.
    const std::size_t base = to_json(*submission_record(editor)).size();
    SubmitServer server(201);
    // Measures once and corrects the length by the difference. If the document had 1200 bytes with
    // 1000 letters and the limit were 5000, 4801 letters would give 5001 bytes, one over.
    write_value(1000 + SUBMISSION_LIMIT + 1 - base);
    ASSERT_EQ(to_json(*submission_record(editor)).size(), SUBMISSION_LIMIT + 1);
    send(server.url());
    // The size is checked before anything is sent, so the refusal is there at once and the server
    // has seen no request; the count of one body at the end confirms it.
    EXPECT_FALSE(app_->translation.window.sending);
    EXPECT_EQ(app_->translation.window.status,
              std::optional<std::string>(i18n::tr("translate-submit-too-large")));
    write_value(1000 + SUBMISSION_LIMIT - base);
    send(server.url());
    EXPECT_TRUE(app_->translation.window.sending);
    EXPECT_FALSE(app_->translation.window.status);
    wait_for_answer();
    ASSERT_EQ(server.bodies().size(), 1u);
    // The bytes that arrived match the size measured with to_json, so the limit applies to the
    // body as sent.
    EXPECT_EQ(server.bodies()[0].size(), SUBMISSION_LIMIT);
}

TEST_F(Submission, TheWindowOpensInTheInterfaceLanguageOrTheCataloguesOwn) {
    toggle_window(*app_);
    EXPECT_TRUE(app_->translation.window.open);
    ASSERT_TRUE(app_->translation.editor);
    EXPECT_EQ(app_->translation.editor->language, "de");
    // A mark on the editor object: finding it after closing and reopening shows that the window
    // keeps its editor instead of making a new one.
    app_->translation.editor->search = "kept";
    toggle_window(*app_);
    EXPECT_FALSE(app_->translation.window.open);
    toggle_window(*app_);
    EXPECT_EQ(app_->translation.editor->search, "kept");

    // Dropping the editor makes the next opening create one and choose its language again; the
    // flag is cleared so that the toggle opens the window.
    app_->translation.editor.reset();
    app_->translation.window.open = false;
    // This text is not a valid language tag, so the editor cannot take it and falls back to the
    // language the catalogue is using.
    app_->shell.settings.display.language = "three words here";
    toggle_window(*app_);
    EXPECT_TRUE(app_->translation.window.open);
    ASSERT_TRUE(app_->translation.editor);
    EXPECT_EQ(app_->translation.editor->language, i18n::current_langid());
}

// The stamping rule by itself: an entry is stamped only while it reads as it was sent.
TEST(SubmissionRecord, OnlyMessagesThatStillReadAsSentAreStamped) {
    const fs::path folder = fs::temp_directory_path() / "moriv-mark-sent";
    // The folder has a fixed name, so whatever an earlier run left there is removed first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "de.ftl") << "a = Eins\nb = Zwei\n";
    const auto eins = i18n::ftl::parse("a = Eins\n").messages[0].second;
    const auto old_zwei = i18n::ftl::parse("b = Zwo\n").messages[0].second;
    // The hash for "a" matches the text in the file and the one for "b" was made from "Zwo" while
    // the file says "Zwei". Only "a" may get a stamp; the call still succeeds, and "b" is left as
    // it was.
    ASSERT_TRUE(i18n::overlay::mark_sent(
        folder, "de",
        {{"a", i18n::source_hash("a", eins)}, {"b", i18n::source_hash("b", old_zwei)}},
        "2026-12-19"));
    EXPECT_EQ(read_text(folder / "de.ftl"), "# @submitted 2026-12-19\na = Eins\nb = Zwei\n");
    EXPECT_EQ(stamp_of("2026-12-19T10:00:00Z"), "2026-12-19");
    // Text shorter than a date comes back whole instead of failing.
    EXPECT_EQ(stamp_of("short"), "short");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace moriv::app::translate
