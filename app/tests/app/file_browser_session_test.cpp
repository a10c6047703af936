// The file browser's background road on real folders: the listing task and the prober run on
// the blocking pool of a real runtime, their results come back as events between frames.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "moriv/game/final_position.h"
#include "moriv/testing/fixtures.h"

#include "app/app.h"
#include "app/events.h"
#include "app/file_browser.h"
#include "app/startup.h"
#include "events/app_event.h"
#include "i18n/i18n.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "ui/access.h"
#include "windows/file_browser/window.h"
#include "windows/odd_files.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using file_browser::BrowserKind;

class BrowserSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-session-");
        fs::create_directories(dir_ / "records" / "sub");
        const fs::path corpus = fixtures::corpus_dir();
        for (const char* name : {"sabaki/sgf-pro_game.sgf", "sabaki/gib-utf8.gib",
                                 "sabaki/ngf-even.ngf", "katago/sampletest9x9.sgf"})
            fs::copy_file(corpus / name, dir_ / "records" / fs::path(name).filename());
        // A value that opens before the game and never closes: nothing of it can be read.
        std::ofstream(dir_ / "records" / "damaged.sgf") << "C[(;GM[1]SZ[19];B[pd";
        ASSERT_EQ(mkfifo((dir_ / "records" / "x.sgf").c_str(), 0600), 0);

        app_ = testing::fresh_app(dir_);
        ASSERT_TRUE(app_);
    }

    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    bool until(const std::function<bool()>& done) {
        return testing::poll_until(done, [&] { events::drain(*app_); });
    }

    browser_session::Session& session() { return *app_->browser; }

    bool all_probed() {
        if (!app_->browser ||
            !std::holds_alternative<file_browser::Listed>(session().browser.listing()))
            return false;
        for (const auto& e : std::get<file_browser::Listed>(session().browser.listing()).entries) {
            if (!e.is_folder && session().cache.get(e) == nullptr)
                return false;
        }
        return true;
    }

    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(BrowserSession, ListsProbesAndSortsARealFolderThenOpensARecord) {
    browser_session::open(*app_, BrowserKind::Record, dir_ / "records");
    ASSERT_TRUE(until([&] { return all_probed(); }));

    auto& b = session().browser;
    const auto visible = b.visible_entries(session().cache);
    ASSERT_FALSE(visible->empty());
    EXPECT_EQ(visible->front().name, "sub") << "folders first";
    ASSERT_EQ(visible->size(), 7u);

    // The prober's final position is the one libs/game computes for the file.
    const fs::path pro = dir_ / "records" / "sgf-pro_game.sgf";
    const auto* details = session().cache.get(*std::find_if(
        visible->begin(), visible->end(), [&](const auto& e) { return e.path == pro; }));
    ASSERT_NE(details, nullptr);
    const auto* record = std::get_if<file_browser::RecordDetails>(details);
    ASSERT_NE(record, nullptr);
    auto expected = game::final_position::of_file(pro);
    ASSERT_TRUE(expected);
    EXPECT_EQ(record->summary, expected->summary);
    ASSERT_TRUE(record->position && expected->position);
    EXPECT_EQ(record->position->board, expected->position->board);

    // The FIFO and the damaged record are listed and read as unreadable, without a hang.
    for (const char* name : {"x.sgf", "damaged.sgf"}) {
        auto it = std::find_if(visible->begin(), visible->end(),
                               [&](const auto& e) { return e.name == name; });
        ASSERT_NE(it, visible->end()) << name;
        const auto* d = session().cache.get(*it);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_FALSE(std::holds_alternative<file_browser::RecordDetails>(*d)) << name;
    }

    // Sorted by Black: folders, then named players in order, then the files without a name.
    b.sort_key = settings::SortKey::Black;
    const auto by_black = b.visible_entries(session().cache);
    std::vector<std::string> blacks;
    for (const auto& e : *by_black) {
        const auto* d = e.is_folder ? nullptr : session().cache.get(e);
        const auto* r = d ? std::get_if<file_browser::RecordDetails>(d) : nullptr;
        blacks.push_back(r && r->summary.black ? file_browser::lower_case(*r->summary.black) : "");
    }
    const auto named_end = std::find(blacks.begin() + 1, blacks.end(), std::string());
    EXPECT_TRUE(std::is_sorted(blacks.begin() + 1, named_end));
    EXPECT_TRUE(std::all_of(named_end, blacks.end(), [](const auto& s) { return s.empty(); }));

    browser_session::carry_out(*app_, file_browser::action::Confirm{pro});
    EXPECT_FALSE(app_->browser) << "confirming closes the browser";
    ASSERT_TRUE(until([&] { return app_->doc.document.path == pro; }));
}

// The value a file is ordered by, as the list shows it: a number, a date (a missing month or
// day before a present one) or a lower-cased text, in that order of kinds; none for a file
// without one.
using Ordered = std::
    variant<std::uint64_t, std::tuple<int, std::optional<int>, std::optional<int>>, std::string>;

std::optional<Ordered> ordered_by(const file_browser::BrowserEntry& e,
                                  settings::SortKey key,
                                  const file_browser::DetailsCache& cache) {
    const auto* d = cache.get(e);
    const auto* r = d != nullptr ? std::get_if<file_browser::RecordDetails>(d) : nullptr;
    const auto text = [](const std::optional<std::string>& t) -> std::optional<Ordered> {
        if (!t)
            return std::nullopt;
        return Ordered(file_browser::lower_case(*t));
    };
    switch (key) {
        case settings::SortKey::Name:
            return Ordered(file_browser::lower_case(e.name));
        case settings::SortKey::Size:
            return Ordered(e.size);
        case settings::SortKey::Modified:
            if (!e.modified || *e.modified < 0)
                return std::nullopt;
            return Ordered(static_cast<std::uint64_t>(*e.modified));
        case settings::SortKey::Black:
            return r != nullptr ? text(r->summary.black) : std::nullopt;
        case settings::SortKey::White:
            return r != nullptr ? text(r->summary.white) : std::nullopt;
        case settings::SortKey::Result:
            return r != nullptr ? text(r->summary.result) : std::nullopt;
        case settings::SortKey::Date: {
            if (r == nullptr || !r->summary.date)
                return std::nullopt;
            if (auto date = file_browser::parse_record_date(*r->summary.date))
                return Ordered(std::make_tuple(date->year, date->month, date->day));
            return text(r->summary.date);
        }
        case settings::SortKey::Network:
            return std::nullopt;  // records carry none
    }
    return std::nullopt;
}

TEST_F(BrowserSession, EverySortKeyBothWaysTheFiltersSearchAndAChangedFileOnARealFolder) {
    browser_session::open(*app_, BrowserKind::Record, dir_ / "records");
    ASSERT_TRUE(until([&] { return all_probed(); }));
    auto& b = session().browser;
    const auto& cache = session().cache;
    using settings::SortKey;
    for (SortKey key : {SortKey::Name, SortKey::Size, SortKey::Black, SortKey::White,
                        SortKey::Result, SortKey::Date, SortKey::Network, SortKey::Modified}) {
        for (bool ascending : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(key)) + (ascending ? " up" : " down"));
            b.sort_key = key;
            b.ascending = ascending;
            const auto v = b.visible_entries(cache);
            ASSERT_EQ(v->size(), 7U);
            EXPECT_TRUE(v->front().is_folder) << "folders first";
            // Files with a value in the direction asked, ties by lower-cased name, then the
            // files without one.
            bool without = false;
            for (std::size_t i = 2; i < v->size(); ++i) {
                const auto& p = (*v)[i - 1];
                const auto& q = (*v)[i];
                const auto a = ordered_by(p, key, cache);
                const auto c = ordered_by(q, key, cache);
                if (!c) {
                    without = true;
                    if (!a) {
                        EXPECT_LE(file_browser::lower_case(p.name),
                                  file_browser::lower_case(q.name));
                    }
                    continue;
                }
                EXPECT_FALSE(without) << q.name << " has a value after a file without one";
                ASSERT_TRUE(a) << p.name;
                if (*a == *c) {
                    EXPECT_LE(file_browser::lower_case(p.name), file_browser::lower_case(q.name));
                } else {
                    EXPECT_EQ(ascending, *a < *c) << p.name << " before " << q.name;
                }
            }
        }
    }
    b.sort_key = SortKey::Name;
    b.ascending = true;

    // Player search: Black's name keeps that record alone (a folder's name does not match).
    const fs::path pro = dir_ / "records" / "sgf-pro_game.sgf";
    const auto* r = std::get_if<file_browser::RecordDetails>(
        cache.get(*file_browser::entry_info(pro, BrowserKind::Record, false)));
    ASSERT_TRUE(r && r->summary.black);
    b.search = *r->summary.black;
    auto found = b.visible_entries(cache);
    ASSERT_EQ(found->size(), 1U);
    EXPECT_EQ(found->front().path, pro);
    b.search.clear();

    // All files and Show Hidden list the folder again with what they let in.
    std::ofstream(dir_ / "records" / "notes.txt") << "not a record";
    std::ofstream(dir_ / "records" / ".hidden.sgf") << "(;GM[1]SZ[9])";
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& e : *b.visible_entries(cache))
            out.push_back(e.name);
        return out;
    };
    const auto listed_with = [&](const std::string& name) {
        return until([&] {
            const auto n = names();
            return std::find(n.begin(), n.end(), name) != n.end();
        });
    };
    b.format_filter = file_browser::FormatFilter::AllFiles;
    browser_session::carry_out(*app_, file_browser::action::Relist{});
    EXPECT_TRUE(listed_with("notes.txt"));
    b.prefs.show_hidden = true;
    browser_session::carry_out(*app_, file_browser::action::Relist{});
    EXPECT_TRUE(listed_with(".hidden.sgf"));

    // A file changed since it was probed is probed again.
    const fs::path nine = dir_ / "records" / "sampletest9x9.sgf";
    std::ofstream(nine, std::ios::trunc) << "(;GM[1]FF[4]SZ[9]PB[Zed Newplayer];B[ee])";
    browser_session::carry_out(*app_, file_browser::action::Relist{});
    ASSERT_TRUE(until([&] {
        const auto e = file_browser::entry_info(nine, BrowserKind::Record, true);
        const auto* d = e ? cache.get(*e) : nullptr;
        const auto* rd = d != nullptr ? std::get_if<file_browser::RecordDetails>(d) : nullptr;
        return all_probed() && rd != nullptr && rd->summary.black == "Zed Newplayer";
    }));
}

TEST_F(BrowserSession, ResultsOfAFolderLeftBehindChangeNothing) {
    browser_session::open(*app_, BrowserKind::Record, dir_ / "records");
    const std::uint64_t first = session().browser.listing_token();
    browser_session::carry_out(*app_, file_browser::action::Navigate{dir_ / "records" / "sub"});
    ASSERT_TRUE(until(
        [&] { return std::holds_alternative<file_browser::Listed>(session().browser.listing()); }));
    EXPECT_NE(session().browser.listing_token(), first);
    EXPECT_TRUE(std::get<file_browser::Listed>(session().browser.listing()).entries.empty());
    // Anything of the first listing still arriving is dropped; Back lists it again.
    std::this_thread::sleep_for(50ms);
    events::drain(*app_);
    EXPECT_TRUE(std::get<file_browser::Listed>(session().browser.listing()).entries.empty());
    browser_session::carry_out(*app_, file_browser::action::Back{});
    ASSERT_TRUE(until([&] { return all_probed(); }));
    EXPECT_EQ(session().browser.folder(), dir_ / "records");

    // A folder deleted while it is shown: Refresh says so, and Back still works.
    browser_session::carry_out(*app_, file_browser::action::Navigate{dir_ / "records" / "sub"});
    ASSERT_TRUE(until(
        [&] { return std::holds_alternative<file_browser::Listed>(session().browser.listing()); }));
    fs::remove_all(dir_ / "records" / "sub");
    browser_session::carry_out(*app_, file_browser::action::Relist{});
    ASSERT_TRUE(until(
        [&] { return std::holds_alternative<file_browser::Failed>(session().browser.listing()); }));
    // The cause, which the window shows after "This folder could not be read: ".
    EXPECT_FALSE(std::get<file_browser::Failed>(session().browser.listing()).message.empty());
    browser_session::carry_out(*app_, file_browser::action::Back{});
    ASSERT_TRUE(until([&] { return all_probed(); })) << "Back still works";
    EXPECT_EQ(session().browser.folder(), dir_ / "records");
}

TEST_F(BrowserSession, ModelsAreReadFromTheirHeaders) {
    std::ofstream(dir_ / "records" / "fake.bin.gz") << "plain text, not gzip";
    browser_session::open(*app_, BrowserKind::Model, dir_ / "records");
    ASSERT_TRUE(until([&] { return all_probed(); }));
    const auto visible = session().browser.visible_entries(session().cache);
    ASSERT_EQ(visible->size(), 2u);  // the folder and the fake model
    const auto* d = session().cache.get(visible->back());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(std::holds_alternative<file_browser::Unreadable>(*d));
    EXPECT_EQ(std::get<file_browser::Unreadable>(*d).text, "not a model");
    session().browser.selected = visible->back().path;
    EXPECT_FALSE(session().browser.activate(visible->back(), session().cache));
}

// The prober on its own: a file whose read throws gets the unreadable text and the next file
// is still read; a browser that moved on while a file was being read gets that file's answer
// and nothing more, the rest staying queued.
TEST(PreviewWorker, AThrowingReadIsUnreadableAndAMovedOnBrowserStopsAfterTheFileInHand) {
    const auto entry = [](const char* name) {
        file_browser::BrowserEntry e;
        e.name = name;
        e.path = fs::path("/nowhere") / name;
        return e;
    };
    file_browser::ProbeQueue queue;
    for (const char* name : {"a.sgf", "bad.sgf", "c.sgf", "d.sgf"})
        queue.push(entry(name));
    std::atomic<std::uint64_t> counter{7};
    std::vector<event::PreviewDone> posted;
    browser_session::preview_worker(
        queue, counter, 7,
        [&](const file_browser::BrowserEntry& e) -> file_browser::Probed {
            if (e.name == "bad.sgf")
                throw std::runtime_error("cannot happen");
            if (e.name == "c.sgf")
                counter.store(8);
            return file_browser::Probed{};
        },
        [&](event::PreviewDone done) { posted.push_back(std::move(done)); });
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].path.filename(), "a.sgf");
    EXPECT_EQ(posted[1].path.filename(), "bad.sgf");
    ASSERT_TRUE(posted[1].probed);
    const auto* unreadable = std::get_if<file_browser::Unreadable>(&posted[1].probed->details);
    ASSERT_NE(unreadable, nullptr);
    EXPECT_EQ(unreadable->text, i18n::tr("files-preview-unreadable"));
    EXPECT_EQ(posted[2].path.filename(), "c.sgf");
    for (const auto& p : posted)
        EXPECT_EQ(p.token, 7u);
    EXPECT_EQ(queue.size(), 1u);
}

namespace fb = file_browser;
using testing::OddFiles;

// A pipe named like a record is found out at once by the prober, and shown as the window shows
// any file it could not read as a record.
TEST_F(OddFiles, APipeNamedLikeARecordIsProbedAtOnceAndShowsTheRecordIcon) {
    const fs::path pipe = dir_ / "pipe.sgf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto entry = fb::entry_info(pipe, fb::BrowserKind::Record, false);
    ASSERT_TRUE(entry);
    // Nobody ever writes to the pipe: a reader that opened it for reading would wait forever.
    auto probing = std::async(std::launch::async, [&] {
        return browser_session::load_preview(*entry, fb::BrowserKind::Record);
    });
    ASSERT_EQ(probing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    fb::Probed probed = probing.get();
    EXPECT_FALSE(std::holds_alternative<fb::RecordDetails>(probed.details));

    fb::DetailsCache cache;
    cache.put(pipe, std::move(probed));
    settings::BrowserPrefs prefs;
    prefs.view = settings::ViewMode::Thumbnails;
    fb::FileBrowser browser(fb::BrowserKind::Record, dir_, 1, prefs);
    (void)browser.apply_listing(1, std::vector<fb::BrowserEntry>{*entry}, cache);
    testing::HeadlessImgui ui;
    access::set_listening(true);
    const fb::Places places;
    for (int i = 0; i < 2; ++i)
        ui.frame([&] {
            access::begin_frame();
            (void)windows::file_browser::window(browser, cache, places);
            access::end_frame();
        });
    bool tile = false;
    for (const access::Node& n : access::last_frame()) {
        EXPECT_NE(n.role, access::Role::Image) << n.name;
        tile = tile || (n.role == access::Role::ListItem && n.name == "pipe.sgf");
    }
    access::set_listening(false);
    EXPECT_TRUE(tile);
}

}  // namespace
}  // namespace moriv::app
