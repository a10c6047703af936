// The Open from URL window driven through a whole App, headless, against a loopback server of
// records: the clipboard's link fills a blank field when the window opens; Open downloads the
// game on the background pool and offers it (at once, or behind "Replace this game?" over
// edits); a text that is no address, a missing page or a page that is no record ends on the
// window's line with the open game as it was; Cancel closes the window.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/frame.h"
#include "app/input/commands.h"
#include "app/links.h"
#include "app/requests.h"
#include "app/startup.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/record_server.h"
#include "ui/access.h"
#include "windows/open_from_url/window.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
namespace ou = windows::open_from_url;
using moriv_test::RecordServer;
using namespace std::chrono_literals;

TEST(OpenFromUrlPaste, ABlankFieldTakesOnlyALinkThatArrivesWithinASecond) {
    struct Case {
        const char* name;
        std::string address;
        std::optional<std::string> delivered;
        double now;
        std::string after;
        bool still_armed;
    };

    const Case cases[] = {
        {"link_into_an_empty_field", "", " https://example.org/g.sgf\n", 0.5,
         "https://example.org/g.sgf", false},
        {"link_into_a_field_of_spaces", "  ", "https://example.org/g.sgf", 0.9,
         "https://example.org/g.sgf", false},
        {"field_already_typed_into", "https://a.org/x", "https://example.org/g.sgf", 0.5,
         "https://a.org/x", false},
        {"a_record_is_no_link", "", "(;GM[1]SZ[9];B[ee])", 0.5, "", false},
        {"a_link_not_downloaded_is_left_out", "", "ftp://example.org/g.sgf", 0.5, "", false},
        {"arrives_too_late", "", "https://example.org/g.sgf", 1.5, "", false},
        {"not_yet_arrived_waits", "", std::nullopt, 0.5, "", true},
        {"never_arrived_lapses", "", std::nullopt, 1.01, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ou::OpenFromUrlState state;
        state.address = c.address;
        state.paste = ou::AddressPaste{true, 0.0, c.delivered};
        frame::prefill_address_from_paste(state, c.now);
        EXPECT_EQ(state.address, c.after);
        EXPECT_EQ(state.paste.armed, c.still_armed);
    }
    ou::OpenFromUrlState idle;
    idle.paste.delivered = "https://example.org/g.sgf";
    frame::prefill_address_from_paste(idle, 0);
    EXPECT_EQ(idle.address, "");
}

constexpr const char* RECORD = "(;GM[1]FF[4]SZ[19]PB[Lee];B[pd];W[dp];B[pp])";

class OpenFromUrlWindow : public ::testing::Test {
protected:
    OpenFromUrlWindow()
        : server_({{"/g.sgf", RecordServer::record(RECORD)},
                   {"/missing", RecordServer::status(404)},
                   {"/page.html", [](const httplib::Request&, httplib::Response& res) {
                        res.set_content("<html>no game here</html>", "text/html");
                    }}}) {}

    void SetUp() override {
        dir_ = testing::test_folder("moriv-open-from-url-" + std::to_string(::getpid()) + "-");
        std::ofstream(dir_ / "g.sgf") << "(;GM[1]FF[4]SZ[9];B[ee];W[cc])";
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings.engine.executable = dir_ / "no-such-katago";
        opts.settings.analysis.analyze_on_load = false;
        opts.file = dir_ / "g.sgf";
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        access::set_listening(true);
        frames(2);
    }

    void TearDown() override {
        access::set_listening(false);
        app_.reset();
        fs::remove_all(dir_);
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            FrameIo io;
            io.main_window.inner_width = 1280;
            io.main_window.inner_height = 820;
            ui_.frame([&]() { frame::update(*app_, io); });
        }
    }

    bool frames_until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            frames();
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    // The node of the role and name drawn inside the Open from URL window in the last frame.
    static const access::Node* find(access::Role role, std::string_view name) {
        const auto& nodes = access::last_frame();
        std::map<access::NodeId, const access::Node*> by_id;
        for (const auto& n : nodes)
            by_id[n.id] = &n;
        for (const auto& n : nodes) {
            if (n.role != role || n.name != name)
                continue;
            for (access::NodeId up = n.parent; up != 0;) {
                const access::Node* p = by_id[up];
                if (p == nullptr)
                    break;
                if (p->role == access::Role::Window && p->name == "Open from URL")
                    return &n;
                up = p->parent;
            }
        }
        return nullptr;
    }

    bool click(std::string_view button) {
        const access::Node* n = find(access::Role::Button, button);
        if (n == nullptr || !n->bounds)
            return false;
        const ImVec2 at(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        ui_.pointer(at, true);
        frames();
        ui_.pointer(at, false);
        frames(2);
        return true;
    }

    void open_window() {
        input::command(input::actions::Action::OpenFromUrl).on_app(*app_);
        frames(2);
    }

    // The address field as the window shows it.
    std::optional<std::string> field() const {
        const access::Node* n = find(access::Role::TextInput, "Paste a link to the game");
        return n != nullptr ? std::optional<std::string>(n->value) : std::nullopt;
    }

    bool line_shows(const std::string& text) const {
        return find(access::Role::Text, text) != nullptr;
    }

    RecordServer server_;
    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(OpenFromUrlWindow, TheClipboardsLinkFillsTheFieldAndOpenOffersTheGame) {
    App& app = *app_;
    ImGui::SetClipboardText(server_.url("/g.sgf").c_str());
    open_window();
    EXPECT_EQ(field(), server_.url("/g.sgf"));
    ASSERT_TRUE(click("Open"));
    ASSERT_TRUE(frames_until([&]() { return !app.open_from_url.downloading; }));
    frames();
    // Without edits the game opens at once, named by the site and its players.
    const auto* server = std::get_if<document::origin::Server>(&*app.doc.document.origin);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->server, "127.0.0.1");
    EXPECT_EQ(server->black, "Lee");
    EXPECT_EQ(server->white, "White");
    EXPECT_EQ(app.doc.game().node_count(), 4u);
    EXPECT_FALSE(app.open_from_url.error_line);

    // Over unsaved edits the next one waits behind "Replace this game?".
    app.doc.document.unsaved_edits = true;
    const auto id = app.doc.document.id;
    ASSERT_TRUE(click("Open"));
    ASSERT_TRUE(frames_until([&]() { return app.window_requests.replacement.has_value(); }));
    EXPECT_EQ(app.window_requests.replacement->source.origin, windows::ReplaceOrigin::ServerGame);
    EXPECT_EQ(app.window_requests.replacement->source.server, "127.0.0.1");
    EXPECT_EQ(app.doc.document.id, id);
    // While it waits, Open is disabled and another link starts nothing.
    frames();
    const access::Node* open = find(access::Role::Button, "Open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->disabled, true);
    links::open_link(app, server_.url("/g.sgf"));
    EXPECT_FALSE(app.open_from_url.downloading);
}

TEST_F(OpenFromUrlWindow, WhatCannotBeOpenedIsTheWindowsLineAndTheGameStays) {
    App& app = *app_;
    const auto id = app.doc.document.id;
    // A record on the clipboard is no link: the field stays blank and Open does nothing.
    ImGui::SetClipboardText("(;GM[1]FF[4]SZ[9];B[ee])");
    open_window();
    EXPECT_EQ(field(), "");
    ASSERT_TRUE(click("Open"));
    EXPECT_FALSE(app.open_from_url.downloading);
    EXPECT_FALSE(app.open_from_url.error_line);

    struct Case {
        const char* name;
        std::string typed;
        std::string line;
    };

    const Case cases[] = {
        {"no_address", "  hello ", "hello is not a web address"},
        {"file_transfer", "ftp://127.0.0.1/g.sgf", "ftp://127.0.0.1/g.sgf is not a web address"},
        {"missing", " " + server_.url("/missing"), "nothing was found at that address"},
        {"no_record", server_.url("/page.html"),
         "Could not load page.html: the file contains no games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.open_from_url.address = c.typed;
        ASSERT_TRUE(click("Open"));
        ASSERT_TRUE(frames_until([&]() { return !app.open_from_url.downloading; }));
        frames();
        EXPECT_EQ(app.open_from_url.error_line, c.line);
        EXPECT_TRUE(line_shows(c.line));
        // The field keeps what was typed, spaces and all.
        EXPECT_EQ(field(), c.typed);
    }
    EXPECT_EQ(app.doc.document.id, id);
    EXPECT_EQ(app.doc.game().node_count(), 3u);
    EXPECT_TRUE(app.shell.notices.items().empty());

    // Cancel closes the window; opened again over a typed address it asks for no paste.
    ASSERT_TRUE(click("Cancel"));
    EXPECT_FALSE(app.commands.windows.open_from_url);
    ImGui::SetClipboardText(server_.url("/g.sgf").c_str());
    open_window();
    EXPECT_EQ(field(), server_.url("/page.html"));
}

TEST(OpenFromUrlLaunch, ALinkNamedAtLaunchOpensTheWindowWithItsLine) {
    const fs::path dir = testing::test_folder("moriv-open-from-url-launch-");
    startup::StartupOptions opts = testing::data_folder_options(dir);
    opts.settings.engine.executable = dir / "no-such-katago";
    opts.link = "hello";
    auto app = testing::build_app(std::move(opts));
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->commands.windows.open_from_url);
    EXPECT_EQ(app->open_from_url.address, "hello");
    EXPECT_EQ(app->open_from_url.error_line, "hello is not a web address");
    app.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app
