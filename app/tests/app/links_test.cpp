// Downloading a game from a web address against a loopback server: what comes back is the
// record with its label, or one line saying why not (a refused address, a missing page, a
// page that is no record, a redirect to a place not downloaded, too many redirects, a body
// past the cap, a server that does not answer in time), with nothing else changed.
#include "app/links.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

#include <gtest/gtest.h>

#include "moriv/base/log.h"
#include "moriv/game/node_properties.h"

#include "i18n/scoped_languages.h"
#include "support/record_server.h"

namespace moriv::app::links {
namespace {

using moriv_test::RecordServer;
using namespace std::chrono_literals;

constexpr const char* RECORD = "(;GM[1]FF[4]SZ[19]PB[Lee]PW[   ];B[pd];W[dp])";

// A body of `size` bytes, sent whole (with its length) or in chunks of unknown total.
RecordServer::Handler big(std::size_t size, bool chunked) {
    return [size, chunked](const httplib::Request&, httplib::Response& res) {
        if (!chunked) {
            res.set_content(std::string(size, 'x'), "text/plain");
            return;
        }
        res.set_chunked_content_provider(
            "text/plain",
            [size, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                const std::string chunk(64 * 1024, 'x');
                if (sent >= size) {
                    sink.done();
                    return true;
                }
                sent += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
    };
}

class LinkLoads : public ::testing::Test {
protected:
    LinkLoads()
        : server_({{"/g.sgf", RecordServer::record(RECORD)},
                   {"/hop", RecordServer::redirect("/g.sgf")},
                   {"/missing", RecordServer::status(404)},
                   {"/forbidden", RecordServer::status(403)},
                   {"/page.html",
                    [](const httplib::Request&, httplib::Response& res) {
                        res.set_content("<html><body>Games</body></html>", "text/html");
                    }},
                   {"/to-file", RecordServer::redirect("file:///etc/passwd")},
                   {"/to-ftp", RecordServer::redirect("ftp://127.0.0.1/g.sgf")},
                   {"/to-plain", RecordServer::redirect("http://example.org/g.sgf")},
                   {"/to-user", RecordServer::redirect("https://joe:hunter2@example.org/g.sgf")},
                   {"/loop", RecordServer::redirect("/loop")},
                   {"/huge", big(3u << 20, false)},
                   {"/huge-chunked", big(3u << 20, true)},
                   {"/slow", [this](const httplib::Request&, httplib::Response& res) {
                        // Held back far beyond the loads' time limits, till the end.
                        for (int i = 0; i < 1500 && !server_.released(); ++i)
                            std::this_thread::sleep_for(20ms);
                        res.set_content(RECORD, "application/x-go-sgf");
                    }}}) {}

    RecordServer server_;
};

// What a load answered: the record's label, or the window's line.
struct Answer {
    std::string line;
    event::ServerLocator where;
    std::uint32_t nodes = 0;
};

Answer answer_of(const event::LinkLoaded& loaded) {
    Answer out;
    if (const auto* got = std::get_if<event::LinkRecord>(&loaded.result)) {
        out.where = got->locator;
        out.nodes = static_cast<std::uint32_t>(got->record.game.node_count());
        return out;
    }
    out.line = std::get<std::string>(loaded.result);
    return out;
}

TEST_F(LinkLoads, ARecordComesWithItsLabelAndEveryOtherAnswerIsOneLine) {
    FetchLimits limits;
    limits.body_cap = std::size_t{1} << 20;

    struct Case {
        const char* name;
        std::string address;
        std::string line;  // empty: the record
    };

    const Case cases[] = {
        {"record", server_.url("/g.sgf"), ""},
        {"redirect_within_the_site", server_.url("/hop"), ""},
        {"missing", server_.url("/missing"), "nothing was found at that address"},
        {"forbidden", server_.url("/forbidden"), "the server answered 403"},
        {"no_record", server_.url("/page.html"),
         "Could not load page.html: the file contains no games"},
        {"redirect_to_a_local_file", server_.url("/to-file"),
         "the address sent Moriv.AI on to file:///etc/passwd, which it does not open"},
        {"redirect_to_file_transfer", server_.url("/to-ftp"),
         "the address sent Moriv.AI on to ftp://127.0.0.1/g.sgf, which it does not open"},
        {"redirect_to_plain_http_elsewhere", server_.url("/to-plain"),
         "the address sent Moriv.AI on to http://example.org/g.sgf, which it does not open"},
        {"redirect_loop", server_.url("/loop"), "the address sent Moriv.AI on too many times"},
        {"body_past_the_cap", server_.url("/huge"),
         "the answer is larger than 1 MiB, too large for a game record"},
        {"chunked_body_past_the_cap", server_.url("/huge-chunked"),
         "the answer is larger than 1 MiB, too large for a game record"},
        {"not_an_address", "hello", "hello is not a web address"},
        {"a_user_and_password_before_the_host", "https://joe:hunter2@127.0.0.1/g.sgf",
         "the address holds a user name or password; Moriv.AI does not open such addresses"},
        {"file_transfer", "ftp://127.0.0.1/g.sgf",
         "ftp://127.0.0.1/g.sgf is not an https address; Moriv.AI downloads games over https "
         "only"},
        {"plain_http_elsewhere", "http://example.org/g.sgf",
         "http://example.org/g.sgf is not an https address; Moriv.AI downloads games over "
         "https only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = answer_of(load(c.address, limits));
        EXPECT_EQ(a.line, c.line);
        if (!c.line.empty())
            continue;
        EXPECT_EQ(a.nodes, 3u);
        // A blank name is no name: the label says White.
        EXPECT_EQ(a.where.server, "127.0.0.1");
        EXPECT_EQ(a.where.black, "Lee");
        EXPECT_EQ(a.where.white, "White");
    }
}

// A refused redirect may name a user and a password: the window's line and the log show the
// place without them.
TEST_F(LinkLoads, ARefusedRedirectShowsAndLogsItsPlaceWithoutUserInformation) {
    std::mutex mutex;
    std::string logged;
    auto old = moriv::log::set_sink([&](const moriv::log::Record& r) {
        std::lock_guard lock(mutex);
        logged += std::string(r.message) + "\n";
    });
    const Answer a = answer_of(load(server_.url("/to-user"), FetchLimits{}));
    moriv::log::set_sink(std::move(old));
    EXPECT_EQ(a.line,
              "the address sent Moriv.AI on to https://example.org/g.sgf, which it does not open");
    std::lock_guard lock(mutex);
    EXPECT_NE(logged.find("sent on to https://example.org/g.sgf"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("hunter2"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("joe"), std::string::npos) << logged;
}

TEST_F(LinkLoads, AServerThatDoesNotAnswerInTimeOrAClosedPortIsUnreachable) {
    FetchLimits limits;
    limits.total = 300ms;
    const std::string reach = "the server could not be reached: ";
    const std::string slow = answer_of(load(server_.url("/slow"), limits)).line;
    EXPECT_EQ(slow, reach + "it took too long to answer");
    const std::string closed = answer_of(load("http://127.0.0.1:1/g.sgf", limits)).line;
    EXPECT_EQ(closed, reach + "nothing answered at that address");
    // A program that is closing gives up at once.
    const std::atomic<bool> stop{true};
    EXPECT_EQ(answer_of(load(server_.url("/slow"), FetchLimits{}, &stop)).line,
              reach + "the program is closing");
}

// Under Japanese a failed download is worded in Japanese: the program's own reasons are the
// catalogue's, not libcurl's English.
TEST_F(LinkLoads, UnderJapaneseAFailedDownloadSaysWhyInJapanese) {
    i18n::testing::ScopedLanguages japanese({}, {"ja"});
    FetchLimits limits;
    limits.total = 300ms;

    struct Case {
        std::string address;
        const char* line;
    };

    const std::atomic<bool> stop{true};
    EXPECT_EQ(answer_of(load(server_.url("/slow"), FetchLimits{}, &stop)).line,
              "サーバーに接続できませんでした: プログラムを終了しています");
    for (const Case& c : {
             Case{server_.url("/slow"),
                  "サーバーに接続できませんでした: 応答に時間がかかりすぎました"},
             Case{"http://127.0.0.1:1/g.sgf",
                  "サーバーに接続できませんでした: そのアドレスからは応答がありません"},
             Case{server_.url("/to-user"),
                  "そのアドレスは Moriv.AI を https://example.org/g.sgf "
                  "へ転送しましたが、そこは開きません"},
         }) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(answer_of(load(c.address, limits)).line, c.line);
    }
}

}  // namespace
}  // namespace moriv::app::links
