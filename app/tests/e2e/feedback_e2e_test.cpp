// Report a Bug in the real program against a loopback endpoint of the test's own (named by
// MORIV_REPORT_ADDRESS): the text typed and the open game, attached, arrive in the envelope,
// with the home folder written as "~", and the window thanks the user once it arrived.
#include <mutex>

#include "e2e/loopback_server.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Keeps the body of every POST it receives, so a test can wait for one by its text. The server's
// handler adds bodies while the test's thread searches them, so both take `lock_`.
class ReportEndpoint {
public:
    ReportEndpoint() {
        // The pattern matches any path, so the test does not depend on which path under
        // `address()` the program posts to.
        server_.routes().Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard guard(lock_);
            bodies_.push_back(req.body);
            res.set_content("{}", "application/json");
        });
        server_.start();
    }

    std::string address() const { return server_.origin() + "/api/1/store/"; }

    // The first body holding `text`, once one arrived.
    std::optional<std::string> wait_body(const std::string& text, std::chrono::milliseconds limit) {
        // Polls every 100 ms. The lock is released before the sleep, or the handler could not add
        // a body meanwhile. A limit of zero returns nullopt without looking.
        for (auto end = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < end;) {
            {
                std::lock_guard guard(lock_);
                for (const auto& b : bodies_) {
                    if (b.find(text) != std::string::npos)
                        return b;
                }
            }
            std::this_thread::sleep_for(100ms);
        }
        return std::nullopt;
    }

private:
    std::mutex lock_;
    std::vector<std::string> bodies_;
    // Last: it stops serving before the bodies it keeps are gone.
    LoopbackServer server_;
};

TEST_F(WindowE2e, AProblemReportWithTheGameArrivesWithTheHomeFolderWrittenAsTilde) {
    const std::string home = std::getenv("HOME");
    const fs::path record = dir_ / "records" / "a.sgf";
    // The game's comment holds the real home path, which gives the report something to rewrite.
    ASSERT_TRUE(moriv::files::write_atomic(
        record, "(;GM[1]FF[4]SZ[9]C[kept in " + home + "/go-games];B[ee];W[cc])"));
    // Declared before the program, so it is destroyed after it and can answer for as long as the
    // program object lives.
    ReportEndpoint endpoint;
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    // Set only around the launch: the program inherits both variables, and later launches from
    // this test process do not.
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    setenv("MORIV_REPORT_ADDRESS", endpoint.address().c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), record.string()}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    unsetenv("MORIV_REPORT_ADDRESS");
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    const auto help = dump_steady(dump, "menu", "Help");
    ASSERT_TRUE(help) << read_text(dump);
    click_node(win, *help);
    const auto item = dump_steady(dump, "menu_item", "Report a Bug…");
    ASSERT_TRUE(item) << read_text(dump);
    click_node(win, *item);
    ASSERT_TRUE(dump_node(dump, "window", "Report a Bug")) << read_text(log);
    const auto field = dump_steady(dump, "text_input", "What went wrong?");
    ASSERT_TRUE(field) << read_text(dump);
    click_node(win, *field);
    type_text(win, "the board froze", 20);
    // Waits until the field holds the whole text, so that Send is not clicked while keystrokes are
    // still being handled.
    ASSERT_TRUE(dump_shows(dump, "text_input", "What went wrong?", "the board froze"))
        << read_text(dump);
    const auto attach = dump_steady(dump, "check_box", "Attach the open game");
    ASSERT_TRUE(attach) << read_text(dump);
    click_node(win, *attach);
    const auto send = dump_steady(dump, "button", "Send");
    ASSERT_TRUE(send);
    click_node(win, *send);
    // Picked by the typed text, so any other body posted earlier is passed over.
    const auto body = endpoint.wait_body("the board froze", 30s);
    ASSERT_TRUE(body) << read_text(log) << read_text(dump);
    EXPECT_NE(body->find("GM[1]"), std::string::npos) << *body;
    // With HOME=/home/u, "kept in /home/u/go-games" has to arrive as "kept in ~/go-games". The
    // next check searches the whole body, so one unrewritten copy elsewhere fails too.
    EXPECT_NE(body->find("kept in ~/go-games"), std::string::npos) << *body;
    EXPECT_EQ(body->find(home + "/go-games"), std::string::npos) << *body;
    EXPECT_TRUE(dump_node(dump, "text", "Thank you: your bug report has arrived.", 30s))
        << read_text(log);
}

}  // namespace
