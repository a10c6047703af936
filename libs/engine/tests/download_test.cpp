// Downloads to a partial file with resume, restarts, checksums and cancellation, against a
// loopback server whose answers each case scripts.
#include "moriv/engine/download.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include "loopback_server.h"

namespace moriv::engine {
namespace {

namespace fs = std::filesystem;
using moriv_test::LoopbackServer;
using Headers = std::vector<std::pair<std::string, std::string>>;

// The digest is turned into text by the download code's own helper, so both sides of a checksum
// comparison use the same form.
std::string sha256_hex(std::string_view bytes) {
    unsigned char digest[32] = {};
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_sha256(), nullptr);
    return download::hex_digest(digest);
}

// The content is repeatable, yet shifts by one letter every 13 bytes: index 0 gives 'a' and index
// 13 gives 'o', from (91 + 1) % 26 = 14. The pattern repeats after 338 bytes, and the offsets used
// for resuming are not multiples of that, so data joined at the wrong place is noticed.
std::string payload(std::size_t n) {
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
    return out;
}

// Lower and upper case are 32 apart in ASCII. Digits pass unchanged, so a hexadecimal digest keeps
// its value.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

// A missing file reads as an empty string, so tests that care about absence check for it
// separately.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The parent folder is made first because SetUp does not create the one that holds the target. The
// temporary stream is closed when the statement ends, so the bytes are on hand for the next call.
void write(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Both ends are inclusive, as in HTTP: (1000, 1999, 2000) describes the last 1000 bytes of a
// 2000-byte file.
std::string content_range(std::size_t from, std::size_t to, std::size_t total) {
    return "bytes " + std::to_string(from) + "-" + std::to_string(to) + "/" + std::to_string(total);
}

class DownloadTest : public ::testing::Test {
protected:
    // Every test gets an empty folder of its own and a new client, so neither partial files nor
    // open connections carry over.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-download-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        client_ = http::make_client();
    }

    void TearDown() override { fs::remove_all(dir_); }

    // The defaults leave out progress, span and cancellation, so a test passes just what it is
    // about. No size limit can be given here.
    Result<void, DownloadError> fetch(
        const std::string& address,
        const std::optional<std::string>& sha,
        const std::optional<runtime::Sender<DownloadProgress>>& progress = std::nullopt,
        const std::optional<ProgressSpan>& span = std::nullopt,
        const std::atomic<bool>* cancel = nullptr) {
        // The span goes before the progress sender in this call, while the helper takes them the
        // other way round.
        return download::download_to_file(*client_, address, target(), sha, span, progress, cancel);
    }

    // The "sub" folder does not exist at the start, so a fresh download has to create it.
    fs::path target() const { return dir_ / "sub" / "katago.zip"; }

    fs::path part() const { return download::part_path(target()); }

    fs::path dir_;
    std::shared_ptr<http::Client> client_;
};

TEST(DownloadRange, AcceptsOnlyAContentRangeThatContinuesTheFile) {
    struct Case {
        std::string_view header;
        std::uint64_t offset;
        std::optional<std::uint64_t> length;
        std::optional<download::ResumeRange> accepted;
    };

    // An accepted range holds the file's total and the position just past the last byte:
    // "100-149/200" gives 200 and 150. The optional length is that of the body, which must be last
    // minus first plus one, so 100-199 fits 100 and not 99. The unit is matched without regard to
    // case, but signs and trailing characters are refused.
    const Case cases[] = {
        {"bytes 100-199/200", 100, std::nullopt, download::ResumeRange{200, 200}},
        {"BYTES 100-199/200", 100, 100, download::ResumeRange{200, 200}},
        {"bytes 100-149/200", 100, std::nullopt, download::ResumeRange{200, 150}},
        {"bytes 50-199/200", 100, std::nullopt, std::nullopt},   // starts elsewhere
        {"bytes 100-200/200", 100, std::nullopt, std::nullopt},  // ends at the total
        {"bytes 100-199/*", 100, std::nullopt, std::nullopt},    // unknown total
        {"bytes 100-199/200", 100, 99, std::nullopt},            // disagrees with its length
        {"bytes 100-99/200", 100, std::nullopt, std::nullopt},
        {"items 100-199/200", 100, std::nullopt, std::nullopt},
        {"bytes +100-199/200", 100, std::nullopt, std::nullopt},
        {"bytes 100-199/200\x01", 100, std::nullopt, std::nullopt},
        {"bytes 100-199", 100, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(download::resume_range(c.header, c.offset, c.length), c.accepted) << c.header;
}

TEST(DownloadProgressRecord, CountsThisAttemptsRateAndPlacesTheFileInItsSpan) {
    // Bytes already on disk do not count towards the rate: (3000 - 1000) / 2 seconds is 1000 per
    // second.
    auto p = download::progress_record(3000, 4000, 1000, 2.0, std::nullopt);
    EXPECT_EQ(p.received, 3000u);
    EXPECT_EQ(p.total, 4000u);
    EXPECT_DOUBLE_EQ(p.rate, 1000.0);
    // With a span, the file's 500 bytes are placed after the 1000 that came before it, and the
    // span's total of 5000 is reported in place of the file's own.
    p = download::progress_record(500, std::nullopt, 0, 0.0, ProgressSpan{1000, 5000});
    EXPECT_EQ(p.received, 1500u);
    EXPECT_EQ(p.total, 5000u);
    EXPECT_DOUBLE_EQ(p.rate, 500'000.0);  // the elapsed time is at least 1 ms
    // Adding 10 to a start 5 below the maximum would wrap round to a tiny number, so the sum stops
    // at the maximum.
    EXPECT_EQ(download::progress_record(10, 0, 0, 1, ProgressSpan{UINT64_MAX - 5, 1}).received,
              UINT64_MAX);
    EXPECT_EQ(download::part_path("/d/download.tar.xz"), fs::path("/d/download.tar.xz.part"));
}

TEST_F(DownloadTest, AFreshDownloadLandsWithItsDigestAndReportsProgress) {
    const std::string body = payload(300'000);
    LoopbackServer server;
    // The body is sent in two pieces, so it has to be put together in order.
    server.get("/ok",
               LoopbackServer::scripted(200, {}, {body.substr(0, 100'000), body.substr(100'000)}));
    server.get("/missing", LoopbackServer::scripted(404, {}, {"gone"}));
    server.get("/partial", LoopbackServer::scripted(206, {}, {body}));
    server.start();

    auto [tx, rx] = runtime::unbounded<DownloadProgress>();
    // Upper-case hexadecimal matches the computed lower-case digest.
    ASSERT_TRUE(fetch(server.url("/ok"), upper(sha256_hex(body)), tx, ProgressSpan{1000, 500'000}));
    EXPECT_EQ(read(target()), body);
    EXPECT_FALSE(fs::exists(part()));
    std::optional<DownloadProgress> last;
    // The download has returned by now, so draining the channel without waiting gives all its
    // reports, and the last one describes the finished file.
    while (auto p = rx.try_recv())
        last = p;
    ASSERT_TRUE(last);
    // The span starts at 1000, to which the file's 300,000 bytes are added.
    EXPECT_EQ(last->received, 301'000u);
    EXPECT_EQ(last->total, 500'000u);

    const auto missing = fetch(server.url("/missing"), std::nullopt);
    ASSERT_FALSE(missing);
    EXPECT_EQ(display(missing.error()), "http 404 Not Found for " + server.url("/missing"));
    // A partial answer to a request without a range is no answer to it.
    const auto partial = fetch(server.url("/partial"), std::nullopt);
    ASSERT_FALSE(partial);
    EXPECT_TRUE(display(partial.error()).starts_with("http 206 Partial Content for "));
    // Both failed calls had the same target, and the file from the earlier success must still be
    // there unchanged.
    EXPECT_EQ(read(target()), body);
}

TEST_F(DownloadTest, ACutConnectionKeepsItsBytesAndTheNextCallResumesWithARange) {
    const std::string body = payload(200'000);
    // The handler runs on the server's threads, hence the atomic counter.
    std::atomic<int> calls{0};
    LoopbackServer server;
    const auto first = LoopbackServer::scripted(200, {}, {body.substr(0, 120'000)}, true);
    const auto rest = LoopbackServer::scripted(
        206, {{"Content-Range", content_range(120'000, 199'999, 200'000)}}, {body.substr(120'000)});
    // The first request gets the answer that breaks off, and later ones get the remainder.
    server.get("/f", [&](const httplib::Request& req, httplib::Response& res) {
        (calls++ == 0 ? first : rest)(req, res);
    });
    server.start();

    const auto cut = fetch(server.url("/f"), sha256_hex(body));
    ASSERT_FALSE(cut);
    EXPECT_TRUE(display(cut.error()).starts_with("http stream interrupted: "))
        << display(cut.error());
    // What arrived before the break is kept exactly, because the next request starts at the length
    // of this file.
    EXPECT_EQ(read(part()), body.substr(0, 120'000));
    EXPECT_FALSE(fs::exists(target()));

    ASSERT_TRUE(fetch(server.url("/f"), sha256_hex(body)));
    EXPECT_EQ(read(target()), body);
    // The empty entry is a request without a Range header. The second asks from byte 120,000, the
    // size of the partial file.
    EXPECT_EQ(server.ranges(), (std::vector<std::string>{"", "bytes=120000-"}));
}

// An answer that announces its length and closes before it says how far it came.
TEST_F(DownloadTest, AnAnswerClosedBeforeItsLengthSaysHowManyBytesCame) {
    const std::string body = payload(100);
    LoopbackServer server;
    server.get("/short", [&](const httplib::Request&, httplib::Response& res) {
        // Giving a length makes the server announce 100 bytes before the provider is asked for
        // any.
        res.set_content_provider(100, "application/octet-stream",
                                 [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), 40);
                                     // Returning false ends the answer with 60 bytes still owed.
                                     return false;
                                 });
    });
    server.start();
    const auto cut = fetch(server.url("/short"), sha256_hex(body));
    ASSERT_FALSE(cut);
    // The message gives both numbers, which is what sets this case apart from a stream with no
    // known length.
    EXPECT_EQ(display(cut.error()), "http connection closed after 40 of 100 bytes");
    // The 40 bytes are good as far as they go and stay available for resuming.
    EXPECT_EQ(read(part()), body.substr(0, 40));
    EXPECT_FALSE(fs::exists(target()));
}

TEST_F(DownloadTest, AnswersThatDoNotContinueThePartialFileRestartFromNothing) {
    const std::string body = payload(50'000);
    const auto whole = LoopbackServer::scripted(200, {}, {body});

    struct Case {
        std::string name;
        LoopbackServer::Handler ranged;  // the answer to the request with a range
        std::vector<std::string> ranges;
    };

    // The last field lists the ranges the server should see. A 200 answer already brings the whole
    // file, so one request is enough. The other three answers cannot be used, so a second request
    // without a range follows.
    const std::vector<Case> cases = {
        {"range ignored", whole, {"bytes=1000-"}},
        {"not satisfiable", LoopbackServer::scripted(416, {}, {}), {"bytes=1000-", ""}},
        {"starts elsewhere",
         LoopbackServer::scripted(206, {{"Content-Range", content_range(0, 49'999, 50'000)}},
                                  {body}),
         {"bytes=1000-", ""}},
        {"unknown total",
         LoopbackServer::scripted(206, {{"Content-Range", "bytes 1000-49999/*"}},
                                  {body.substr(1000)}),
         {"bytes=1000-", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.get("/f", [&](const httplib::Request& req, httplib::Response& res) {
            (req.has_header("Range") ? c.ranged : whole)(req, res);
        });
        server.start();
        // The target of the previous case is removed, or the comparison below could succeed on an
        // old file.
        fs::remove(target());
        // These bytes differ from the real beginning, so if they were kept, both the checksum and
        // the comparison would fail.
        write(part(), std::string(1000, 'x'));  // not the file's first bytes
        ASSERT_TRUE(fetch(server.url("/f"), sha256_hex(body)));
        EXPECT_EQ(read(target()), body);
        EXPECT_EQ(server.ranges(), c.ranges);
    }
}

TEST_F(DownloadTest, AnEmptyPartialFileSendsNoRange) {
    const std::string body = payload(1000);
    LoopbackServer server;
    server.get("/f", LoopbackServer::scripted(200, {}, {body}));
    server.start();
    write(part(), "");
    ASSERT_TRUE(fetch(server.url("/f"), std::nullopt));
    // One request was made and it carried no range, as there is nothing to continue from.
    EXPECT_EQ(server.ranges(), std::vector<std::string>{""});
}

TEST_F(DownloadTest, ABodyPastItsRangeFailsKeepingTheGoodBytes) {
    const std::string body = payload(2000);
    LoopbackServer server;
    // The header promises bytes 1000 to 1999, but another 500 follow the promised 1000.
    server.get("/f",
               LoopbackServer::scripted(206, {{"Content-Range", content_range(1000, 1999, 2000)}},
                                        {body.substr(1000), std::string(500, 'z')}));
    server.start();
    write(part(), body.substr(0, 1000));
    const auto r = fetch(server.url("/f"), sha256_hex(body));
    ASSERT_FALSE(r);
    EXPECT_EQ(display(r.error()), "http response body exceeds its declared range");
    // The partial file ends at the declared 2000 bytes and none of the extra ones are stored.
    EXPECT_EQ(read(part()), body);
    EXPECT_FALSE(fs::exists(target()));
}

TEST_F(DownloadTest, AWrongChecksumDeletesThePartAndKeepsTheOlderTarget) {
    LoopbackServer server;
    server.get("/f", LoopbackServer::scripted(200, {}, {"new bytes"}));
    server.start();
    write(target(), "older");
    // The second value is the right digest with a space after it. It still fails, so the expected
    // text is compared without trimming.
    for (const std::string& expected : {sha256_hex("other"), sha256_hex("new bytes") + " "}) {
        const auto r = fetch(server.url("/f"), expected);
        ASSERT_FALSE(r);
        // The error carries the expected text as it was given and the digest that was computed.
        EXPECT_EQ(r.error(),
                  DownloadError(download_error::Checksum{expected, sha256_hex("new bytes")}));
        // A part that failed its checksum must go, or the next call would try to resume from bad
        // bytes.
        EXPECT_FALSE(fs::exists(part()));
        EXPECT_EQ(read(target()), "older");
    }
}

TEST_F(DownloadTest, ACancelDuringTheBodyLeavesNoTarget) {
    LoopbackServer server;
    std::atomic<bool>& released = server.released();
    server.get("/f", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/octet-stream", [&](size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                // The answer is held open after ten bytes, so the transfer cannot end by itself
                // and the flag has to stop it.
                while (!released)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
    });
    server.start();
    std::atomic<bool> cancel{false};
    auto [tx, rx] = runtime::unbounded<DownloadProgress>();
    // The optional gives the worker a place to store its result, which is read after the join.
    std::optional<Result<void, DownloadError>> result;
    // `tx` comes from a structured binding, and naming it through an init-capture gives the lambda
    // an ordinary reference to it.
    std::thread worker([&, &progress = tx] {
        result.emplace(fetch(server.url("/f"), std::nullopt, progress, {}, &cancel));
    });
    // The first piece is reported at once; then the transfer is told to stop.
    EXPECT_TRUE(rx.recv_for(std::chrono::seconds(30)).has_value());
    // The flag is set after the first report, which proves that the transfer had reached the body.
    cancel = true;
    // The join comes before the server is released. Otherwise the answer might end first, and the
    // error would be an interrupted stream instead of a cancellation.
    worker.join();
    released = true;
    ASSERT_TRUE(result && !*result);
    EXPECT_EQ(result->error(), DownloadError(download_error::Canceled{}));
    EXPECT_FALSE(fs::exists(target()));
    // A cancelled transfer keeps its bytes, so it can be resumed later.
    EXPECT_EQ(read(part()), "0123456789");

    // A flag that is already set creates nothing.
    fs::remove(part());
    // The flag is still set from above, so this call has to stop before it creates the partial
    // file.
    EXPECT_FALSE(fetch(server.url("/f"), std::nullopt, std::nullopt, {}, &cancel));
    EXPECT_FALSE(fs::exists(part()));
}

TEST_F(DownloadTest, AFileAddressIsCopiedWithItsSizeAsTheTotal) {
    const std::string body = payload(700'000);
    // The space in the folder's name has to survive being encoded in the address and decoded
    // again.
    const fs::path source = dir_ / "bundle dir" / "model.bin.gz";
    write(source, body);
    auto [tx, rx] = runtime::unbounded<DownloadProgress>();
    const std::string address = http::path_to_file_url(source);
    EXPECT_TRUE(address.starts_with("file:///")) << address;
    ASSERT_TRUE(fetch(address, sha256_hex(body), tx));
    EXPECT_EQ(read(target()), body);
    std::optional<DownloadProgress> last;
    while (auto p = rx.try_recv()) {
        // A local file's size is known before copying starts, so even the first report has the
        // total.
        EXPECT_EQ(p->total, 700'000u);
        last = p;
    }
    ASSERT_TRUE(last);
    EXPECT_EQ(last->received, 700'000u);
    // A file address naming another host is not a local file, and no web address either.
    EXPECT_FALSE(fetch("file://server/share/model.bin.gz", std::nullopt));
}

TEST_F(DownloadTest, AnswersLongerThanThePublishedSizeAreDamagedAndLeaveNoPartialFile) {
    constexpr std::uint64_t SIZE = 100'000;
    // It is declared before the server so that it is destroyed after it.
    std::atomic<std::uint64_t> sent{0};  // written by the server's threads until it goes
    LoopbackServer server;
    server.get("/endless", server.endless(16 * 1024, false, sent));
    server.get("/declared",
               LoopbackServer::scripted(200, {{"Content-Length", "200000"}}, {payload(200'000)}));
    server.start();
    // The download is called directly because the fixture's helper has no parameter for the size
    // limit, which is the last argument here.
    const auto too_long = [&](const std::string& path) {
        const auto r =
            download::download_to_file(*client_, server.url(path), target(), std::nullopt,
                                       std::nullopt, std::nullopt, nullptr, SIZE);
        // The error must carry the limit itself, not the number of bytes that came.
        return !r && r.error() == DownloadError(download_error::TooLong{SIZE});
    };
    // A body without end is stopped at the size, what came deleted.
    EXPECT_TRUE(too_long("/endless"));
    EXPECT_FALSE(fs::exists(part()));
    // A length declared past the size is refused before a byte is written.
    EXPECT_TRUE(too_long("/declared"));
    EXPECT_FALSE(fs::exists(part()));
    // A partial file already longer than the file can be no start of it.
    write(part(), payload(SIZE + 1));
    EXPECT_TRUE(too_long("/declared"));
    // The oversized part is deleted too, since keeping it would make every later attempt fail in
    // the same way.
    EXPECT_FALSE(fs::exists(part()));
    EXPECT_FALSE(fs::exists(target()));
}

TEST_F(DownloadTest, AServerThatFallsSilentEndsAtTheIdleLimitAndKeepsItsBytes) {
    std::atomic<std::uint64_t> sent{0};  // written by the server's threads until it goes
    LoopbackServer server;
    server.get("/silent", server.endless(1000, true, sent));
    server.start();
    // The client from SetUp is replaced by one with short limits, so that the silence ends the
    // transfer after about a second and not after the default time.
    client_ =
        http::make_client({}, http::TimeLimits{std::chrono::seconds(5), std::chrono::seconds(1)});
    const auto r = fetch(server.url("/silent"), std::nullopt);
    ASSERT_FALSE(r);
    // Just the kind of error is checked, and its text is printed if it is another one.
    EXPECT_TRUE(std::holds_alternative<download_error::Stalled>(r.error())) << display(r.error());
    EXPECT_EQ(fs::file_size(part()), 1000u);  // the next attempt resumes from here
    // The server's handler is let go once the checks are done, so that the server can shut down.
    server.released() = true;
}

}  // namespace
}  // namespace moriv::engine
