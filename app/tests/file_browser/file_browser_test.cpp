/*
 * Checks the file browser from the folder on disk up to what the user confirms. The listing tests
 * read real temporary folders, while most tests of the browser feed it made-up entries under /f,
 * which need not exist. A FileBrowser takes a listing only with the number of its latest load,
 * then builds the visible list from that listing, the search, the filter and a DetailsCache that
 * the caller owns and passes in. The tests fill that cache by hand, so no file is probed in the
 * background. The last tests cover the side list of places, built from the user's folder list and
 * the environment.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_browser/browser.h"
#include "file_browser/details.h"
#include "file_browser/entries.h"
#include "file_browser/places.h"
#include "support/scoped_variable.h"

namespace moriv::app::file_browser {
namespace {

namespace fs = std::filesystem;
using settings::SortKey;

// A folder on disk that lives as long as the object. The process id and the test's name are in its
// path, so tests running at the same time in several processes don't share one. It must be made
// inside a running test, since the name comes from current_test_info.
class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("moriv-browser-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of a run that ended early under the same process id would otherwise show up in
        // the listings.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }

    ~TempFolder() {
        // The error code versions are used so that a failed clean-up does not throw out of the
        // destructor.
        std::error_code ec;
        fs::permissions(path_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }

    const fs::path& path() const { return path_; }

    // The stream is a temporary, closed at the end of its statement, so the text is written before
    // the path is returned. The default text is the smallest record; the listing tests go by the
    // name.
    fs::path file(const std::string& name, const std::string& text = "(;)") const {
        std::ofstream(path_ / name) << text;
        return path_ / name;
    }

private:
    fs::path path_;
};

std::vector<std::string> names(const std::vector<BrowserEntry>& entries) {
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& e : entries)
        out.push_back(e.name);
    return out;
}

// Entries share one modified time, 100, so a test that needs a changed file has to alter the size
// or the time itself.
BrowserEntry file_entry(const std::string& name, std::uint64_t size = 1) {
    return {fs::path("/f") / name, name, size, 100, false};
}

BrowserEntry folder_entry(const std::string& name) {
    return {fs::path("/f") / name, name, 0, 100, true};
}

// Stores the details under the entry's path together with its size and time. A lookup finds them
// only while both still match, so entries made again by file_entry with the same name and size hit
// the same record.
void put_record(DetailsCache& cache,
                const BrowserEntry& e,
                std::optional<std::string> black,
                std::optional<std::string> date = std::nullopt) {
    RecordDetails r;
    r.summary.black = std::move(black);
    r.summary.date = std::move(date);
    cache.put(e.path, {e.size, e.modified, r});
}

TEST(FileBrowserNames, KindsByNameIgnoreAsciiCase) {
    struct Case {
        const char* name;
        bool record;
        bool model;
    };

    // A leading dot does not start an extension, so ".sgf" is no record, yet ".bin.gz" counts as a
    // model because the whole name is its ending. "b18.bin" fails since a model has to be
    // compressed, and "x.gz" since the part before .gz must end in .bin or .txt.
    const Case cases[] = {
        {"game.SGF", true, false},   {"game.ugi", true, false}, {"notes.txt", false, false},
        {"sgf", false, false},       {".sgf", false, false},    {"b18.BIN.GZ", false, true},
        {"b18.txt.gz", false, true}, {"b18.bin", false, false}, {".bin.gz", false, true},
        {"x.gz", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_record_file(c.name), c.record) << c.name;
        EXPECT_EQ(is_model_file(c.name), c.model) << c.name;
    }
    EXPECT_EQ(search_words("  Lee\tSEDOL  "), (std::vector<std::string>{"lee", "sedol"}));
    // Unlike the file kinds above, lower-casing for the search goes beyond ASCII.
    EXPECT_EQ(lower_case("ÉCOLE"), "école");
}

TEST(FileBrowserListing, EachKindKeepsItsFilesAndHiddenOnesOnlyWhenAsked) {
    TempFolder dir;
    dir.file("b.SGF");
    dir.file("a.ugi");
    dir.file("readme.txt");
    dir.file(".hidden.sgf");
    dir.file("net.BIN.GZ");
    dir.file("net.bin");
    const fs::path exe = dir.file("katago", "#!/bin/sh\n");
    fs::permissions(exe, fs::perms::owner_exec, fs::perm_options::add);
    dir.file("tool.exe");
    fs::create_directories(dir.path() / "Zfolder");
    // A named pipe called like a record. Opening one for reading waits for a writer, so a listing
    // that looked inside its files would hang here.
    ASSERT_EQ(mkfifo((dir.path() / "x.sgf").c_str(), 0600), 0);
    // The byte 0xFF is never valid in UTF-8. The shown name gets U+FFFD in its place, the bytes EF
    // BF BD expected below.
    dir.file(std::string("bad\xff name.sgf"));
    // A link to nowhere has no metadata to read, so it is left out.
    fs::create_symlink(dir.path() / "nowhere.sgf", dir.path() / "dangling.sgf");

    auto records = list_directory(dir.path(), BrowserKind::Record, false, false);
    ASSERT_TRUE(records);
    // The order ignores case, as by bytes "Zfolder" would come first. Folders stand among the
    // files here; putting them first is the work of sorted_entries.
    EXPECT_EQ(names(*records),
              (std::vector<std::string>{"a.ugi", "b.SGF", "bad\xEF\xBF\xBD name.sgf", "x.sgf",
                                        "Zfolder"}));
    auto every = list_directory(dir.path(), BrowserKind::Record, true, true);
    ASSERT_TRUE(every);
    EXPECT_EQ(every->front().name, ".hidden.sgf");
    // Ten files, counting the pipe and the hidden one, and one folder; the dangling link is the
    // only name missing.
    EXPECT_EQ(every->size(), 11u);

    auto models = list_directory(dir.path(), BrowserKind::Model, false, false);
    ASSERT_TRUE(models);
    EXPECT_EQ(names(*models), (std::vector<std::string>{"net.BIN.GZ", "Zfolder"}));

    // KataGo has no extension here: a file with an execute bit is an executable.
    auto exes = list_directory(dir.path(), BrowserKind::Executable, false, false);
    ASSERT_TRUE(exes);
    // tool.exe was never given an execute bit, so its extension alone brings it in.
    EXPECT_EQ(names(*exes), (std::vector<std::string>{"katago", "tool.exe", "Zfolder"}));
    // The narrower filter works on entries already listed: katago passes and tool.exe, also an
    // executable, does not.
    KindFilter only_katago{BrowserKind::Executable, true, FormatFilter::AllRecords};
    EXPECT_TRUE(kind_matches(only_katago, (*exes)[0]));
    EXPECT_FALSE(kind_matches(only_katago, (*exes)[1]));

    auto missing = list_directory(dir.path() / "gone", BrowserKind::Record, false, false);
    ASSERT_FALSE(missing);
    EXPECT_FALSE(missing.error().empty());
    // A single path goes through the same choice as a whole listing: readme.txt only when all
    // files are asked for, and the dangling link not even then.
    EXPECT_FALSE(entry_info(dir.path() / "readme.txt", BrowserKind::Record, false));
    EXPECT_TRUE(entry_info(dir.path() / "readme.txt", BrowserKind::Record, true));
    EXPECT_FALSE(entry_info(dir.path() / "dangling.sgf", BrowserKind::Record, true));
}

TEST(FileBrowserSort, FoldersFirstThenValuesThenFilesWithoutOne) {
    DetailsCache cache;
    // The names are chosen against the expected order: 0.sgf would be first by name, but it has no
    // details and so must come last. Ann before bob also holds when case is ignored.
    const auto ann = file_entry("1.sgf");
    const auto bob = file_entry("2.sgf");
    const auto none = file_entry("0.sgf");
    put_record(cache, ann, "Ann", "2020-05-01");
    put_record(cache, bob, "bob", "spring 2019");
    const std::vector<BrowserEntry> entries = {none, bob, folder_entry("b"), ann,
                                               folder_entry("A")};

    EXPECT_EQ(names(sorted_entries(entries, SortKey::Black, true, &cache)),
              (std::vector<std::string>{"A", "b", "1.sgf", "2.sgf", "0.sgf"}));
    // Descending turns round only the files that have a value. The folders stay in front in their
    // own ascending order, and 0.sgf stays at the end.
    EXPECT_EQ(names(sorted_entries(entries, SortKey::Black, false, &cache)),
              (std::vector<std::string>{"A", "b", "2.sgf", "1.sgf", "0.sgf"}));
    // A date that does not parse sorts as text, after every parsed date (before when
    // descending); no date at all stays last.
    EXPECT_EQ(names(sorted_entries(entries, SortKey::Date, true, &cache)),
              (std::vector<std::string>{"A", "b", "1.sgf", "2.sgf", "0.sgf"}));
    EXPECT_EQ(names(sorted_entries(entries, SortKey::Date, false, &cache)),
              (std::vector<std::string>{"A", "b", "2.sgf", "1.sgf", "0.sgf"}));
    EXPECT_EQ(parse_record_date("2021-03"), (RecordDate{2021, 3, std::nullopt}));
    // What follows a full date is dropped, be it a time or, as in the next line, a further day.
    // The day may be missing, but the year needs four digits and the month must be in range.
    EXPECT_EQ(parse_record_date("2021-03-04T10:00"), (RecordDate{2021, 3, 4}));
    EXPECT_EQ(parse_record_date("2021-03-04,05"), (RecordDate{2021, 3, 4}));
    EXPECT_FALSE(parse_record_date("21-03-04"));
    EXPECT_FALSE(parse_record_date("2021-13"));
}

TEST(FileBrowserCache, AChangedFileCountsAsNotProbed) {
    DetailsCache cache;
    auto e = file_entry("a.sgf", 10);
    put_record(cache, e, "Ann");
    EXPECT_NE(cache.get(e), nullptr);
    auto grown = e;
    grown.size = 11;
    // A size of 11 against the stored 10 is a miss, as is a time that can no longer be read. Old
    // details are then not shown for a file that has changed.
    EXPECT_EQ(cache.get(grown), nullptr);
    auto touched = e;
    touched.modified = std::nullopt;
    EXPECT_EQ(cache.get(touched), nullptr);
}

class Browser : public ::testing::Test {
protected:
    // The browser starts with load 1, and the listing must carry that number or it would be
    // refused and the browser would stay loading.
    FileBrowser make(BrowserKind kind, std::vector<BrowserEntry> entries) {
        FileBrowser b(kind, "/f", 1, settings::BrowserPrefs{});
        b.apply_listing(1, std::move(entries), cache_);
        return b;
    }

    DetailsCache cache_;
};

TEST_F(Browser, TypeAheadGrowsWithinASecondAndStartsAnewAfterAPause) {
    auto b = make(BrowserKind::Record, {file_entry("abc.sgf"), file_entry("abd.sgf"),
                                        file_entry("b.sgf"), file_entry("cat.sgf")});
    auto visible = b.visible_entries(cache_);
    // The typed prefix grows to "a", "ab", "abd" and "abdx", as each key comes within a second of
    // the one before. The "c" comes 1.5 seconds after the "x", so it starts a new prefix and finds
    // cat.sgf.
    b.type_to_select(*visible, "a", 10.0);
    b.type_to_select(*visible, "B", 10.5);
    EXPECT_EQ(b.selected, fs::path("/f/abc.sgf"));
    b.type_to_select(*visible, "d", 11.5);  // exactly a second: still the same prefix
    EXPECT_EQ(b.selected, fs::path("/f/abd.sgf"));
    b.type_to_select(*visible, "x", 12.0);  // no name: selection stays
    EXPECT_EQ(b.selected, fs::path("/f/abd.sgf"));
    b.type_to_select(*visible, "c", 13.5);
    EXPECT_EQ(b.selected, fs::path("/f/cat.sgf"));
    EXPECT_TRUE(b.scroll_to_selection);
    // The target is a row in the visible list, counted from zero: cat.sgf is the fourth.
    EXPECT_EQ(b.scroll_target(*visible), (ScrollTarget{std::size_t{3}}));
}

TEST_F(Browser, KeysInAnEmptyFolderChangeNothingAndMovesWrapIntoTheList) {
    auto empty = make(BrowserKind::Record, {});
    auto none = empty.visible_entries(cache_);
    empty.select_first(*none);
    empty.select_last(*none);
    empty.move_selection(*none, 1);
    empty.type_to_select(*none, "a", 1.0);
    EXPECT_FALSE(empty.selected);
    EXPECT_EQ(empty.scroll_target(*none), (ScrollTarget{NoScroll{}}));

    auto b =
        make(BrowserKind::Record, {file_entry("a.sgf"), file_entry("b.sgf"), file_entry("c.sgf")});
    auto v = b.visible_entries(cache_);
    // With nothing selected, a step down enters at the first row and a step up at the last.
    b.move_selection(*v, 1);
    EXPECT_EQ(b.selected, fs::path("/f/a.sgf"));
    b.selected.reset();
    b.move_selection(*v, -1);
    EXPECT_EQ(b.selected, fs::path("/f/c.sgf"));
    // Steps of extreme size stop at the first or last row. The smallest 64-bit value has no
    // positive counterpart, so the code can't simply negate a step to find its length.
    b.move_selection(*v, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(b.selected, fs::path("/f/a.sgf"));
    b.move_selection(*v, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(b.selected, fs::path("/f/c.sgf"));
}

TEST_F(Browser, VisibleListIsSharedUntilItsInputsChangeAndSearchDropsTheSelection) {
    auto b = make(BrowserKind::Record, {file_entry("lee.sgf"), file_entry("other.sgf")});
    auto first = b.visible_entries(cache_);
    const auto version = b.visible_version();
    // The same pointer, not just an equal list: nothing is rebuilt while the inputs stay the same,
    // and the version tells callers so.
    EXPECT_EQ(b.visible_entries(cache_).get(), first.get());
    EXPECT_EQ(b.visible_version(), version);

    b.selected = fs::path("/f/other.sgf");
    b.search = "LEE";
    // Setting the search does nothing by itself. The next visible_entries call filters again and
    // drops the selection that is no longer in the list.
    EXPECT_EQ(names(*b.visible_entries(cache_)), (std::vector<std::string>{"lee.sgf"}));
    EXPECT_FALSE(b.selected);
    b.search.clear();
    EXPECT_EQ(b.visible_entries(cache_)->size(), 2u);
    EXPECT_FALSE(b.selected) << "clearing the search does not bring the selection back";

    // A player's name found by the search needs the cache, and a new probe result reaches it.
    b.search = "sedol";
    EXPECT_TRUE(b.visible_entries(cache_)->empty());
    // No field of the browser changes here, only the cache, so the shared list has to notice new
    // details as well. The file is then found by Black's name, as its own name doesn't hold the
    // word.
    put_record(cache_, file_entry("other.sgf"), "Lee Sedol");
    EXPECT_EQ(names(*b.visible_entries(cache_)), (std::vector<std::string>{"other.sgf"}));
}

TEST_F(Browser, AModelStillBeingReadOrUnreadableIsNotConfirmed) {
    // Three states of a model: absent from the cache while it is being read, stored as Unreadable,
    // and stored with details.
    const auto reading = file_entry("a.bin.gz");
    const auto broken = file_entry("b.bin.gz");
    const auto good = file_entry("c.bin.gz");
    cache_.put(broken.path, {broken.size, broken.modified, Unreadable{}});
    cache_.put(good.path, {good.size, good.modified, ModelDetails{18, 384, "b18", 11, {}}});
    auto b = make(BrowserKind::Model, {reading, broken, good, folder_entry("sub")});
    b.visible_entries(cache_);

    // A refused activate still selects the file, which is why the status right after it speaks of
    // that file.
    EXPECT_FALSE(b.activate(reading, cache_));
    EXPECT_EQ(std::get<std::string>(b.selection_status(cache_)), "Reading…");
    EXPECT_FALSE(b.activate(broken, cache_));
    EXPECT_EQ(std::get<std::string>(b.selection_status(cache_)), "Not a KataGo model");
    EXPECT_EQ(b.activate(good, cache_), (std::optional<BrowserAction>{action::Confirm{good.path}}));
    b.selected = fs::path("/f/sub");
    EXPECT_EQ(std::get<std::string>(b.selection_status(cache_)), "");
    EXPECT_EQ(b.activate(folder_entry("sub"), cache_),
              (std::optional<BrowserAction>{action::Navigate{fs::path("/f/sub")}}));
    EXPECT_EQ(b.confirm_label(), "files-browser-choose");
}

TEST_F(Browser, StaleListingsChangeNothingAndHistoryStepsBothWays) {
    FileBrowser b(BrowserKind::Record, "/a", 1, settings::BrowserPrefs{});
    // Moving to /b starts load 2, so the late answer to load 1 holds files of the wrong folder. It
    // is refused and the browser goes on loading.
    b.go_to("/b", 2);
    EXPECT_FALSE(b.apply_listing(1, std::vector<BrowserEntry>{file_entry("old.sgf")}, cache_));
    EXPECT_TRUE(std::holds_alternative<Loading>(b.listing()));
    EXPECT_TRUE(b.apply_listing(2, std::vector<BrowserEntry>{file_entry("new.sgf")}, cache_));
    EXPECT_EQ(b.probe_queue()->size(), 1u);

    // After one step from /a to /b, back reaches /a and a second back has nowhere to go; forward
    // returns to /b and then also ends. A step that succeeds starts a load with its number, and
    // one that fails returns false.
    EXPECT_TRUE(b.back(3));
    EXPECT_EQ(b.folder(), fs::path("/a"));
    EXPECT_EQ(b.probe_queue()->size(), 0u) << "a folder load empties the queue";
    EXPECT_FALSE(b.back(4));
    EXPECT_TRUE(b.forward(5));
    EXPECT_EQ(b.folder(), fs::path("/b"));
    EXPECT_FALSE(b.forward(6));
    b.go_to("/b", 7);  // the same folder: reloaded, no history step
    EXPECT_EQ(b.back_history(), (std::vector<fs::path>{"/a"}));

    // A failed load goes through apply_listing under its number like any other, and its message is
    // kept for display.
    b.apply_listing(7, Result<std::vector<BrowserEntry>, std::string>(fail(std::string("gone"))),
                    cache_);
    ASSERT_TRUE(std::holds_alternative<Failed>(b.listing()));
    EXPECT_EQ(std::get<Failed>(b.listing()).message, "gone");
}

TEST_F(Browser, RefreshKeepsAVisibleSelectionAndRevealWidensTheFilter) {
    TempFolder dir;
    const fs::path kept = dir.file("kept.sgf");
    const fs::path hidden_by_filter = dir.file("game.gib");
    FileBrowser b(BrowserKind::Record, dir.path(), 1, settings::BrowserPrefs{});
    b.apply_listing(1, list_directory(dir.path(), BrowserKind::Record, false, false), cache_);
    b.selected = kept;
    // The selection has to outlast the time between refresh and the new listing, when there are no
    // rows to find it in.
    b.refresh(2);
    b.apply_listing(2, list_directory(dir.path(), BrowserKind::Record, false, false), cache_);
    EXPECT_EQ(b.selected, kept);

    // game.gib is a record but not SGF, and its name lacks the search word, so both the filter and
    // the search hide it.
    b.format_filter = FormatFilter::Sgf;
    b.search = "kept";
    EXPECT_EQ(names(*b.visible_entries(cache_)), (std::vector<std::string>{"kept.sgf"}));
    // Selecting the file alone would not do: the next visible_entries would drop a selection that
    // the filter or search still hides. That is why both are reset along with it.
    b.reveal(hidden_by_filter);
    EXPECT_EQ(b.format_filter, FormatFilter::AllRecords);
    EXPECT_TRUE(b.search.empty());
    EXPECT_EQ(b.selected, hidden_by_filter);
    EXPECT_EQ(names(*b.visible_entries(cache_)),
              (std::vector<std::string>{"game.gib", "kept.sgf"}));
}

TEST_F(Browser, RowsOnScreenAreProbedFirstInDisplayOrder) {
    auto b = make(BrowserKind::Record, {file_entry("1.sgf"), file_entry("2.sgf"),
                                        file_entry("3.sgf"), file_entry("4.sgf")});
    // The listing has queued 1 to 4 in order. The rows on screen, 4 and 3, move to the front in
    // the order given, the folder is skipped, and neither file is queued twice.
    b.request_probes(cache_, {file_entry("4.sgf"), folder_entry("x"), file_entry("3.sgf")});
    std::vector<std::string> order;
    while (auto e = b.probe_queue()->take())
        order.push_back(e->name);
    EXPECT_EQ(order, (std::vector<std::string>{"4.sgf", "3.sgf", "1.sgf", "2.sgf"}));
}

TEST(FileBrowserPlaces, UserDirsAreParsedNeverRun) {
    // Only $HOME at the start is replaced, and everything else is taken literally. A relative path
    // gives no folder, and neither does $HOMEX, which is another variable's name. The last line
    // ends in a carriage return, which must not become part of the path.
    const std::string text =
        "# written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Desk top\"\n"
        "XDG_DOCUMENTS_DIR=\"/data/docs\"\n"
        "XDG_DOWNLOAD_DIR=\"$HOME/$(rm -rf x)\"\n"
        "XDG_MUSIC_DIR=relative\n"
        "XDG_PICTURES_DIR=\"$HOMEX/pics\"\n"
        "XDG_VIDEOS_DIR=\"$HOME\"\r\n";
    const UserDirs d = parse_user_dirs(text, "/home/u");
    EXPECT_EQ(d.desktop, fs::path("/home/u/Desk top"));
    EXPECT_EQ(d.documents, fs::path("/data/docs"));
    EXPECT_EQ(d.downloads, fs::path("/home/u/$(rm -rf x)")) << "a literal name, not a command";
    EXPECT_FALSE(d.music);
    EXPECT_FALSE(d.pictures);
    EXPECT_EQ(d.videos, fs::path("/home/u"));

    // A root with no last part needs a label of its own: "/" is called Computer and "C:\" loses
    // its backslash.
    const std::vector<fs::path> roots = {"/", "C:\\", "/media/usb", "//"};
    const auto labels = place_labels(roots);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].label, "Computer");
    EXPECT_EQ(labels[1].label, "C:");
    EXPECT_EQ(labels[2].label, "usb");
    EXPECT_EQ(labels[3].label, "");
}

TEST(FileBrowserPlaces, StandardFoldersThatExistAndRecentOnesStillThere) {
    TempFolder home;
    fs::create_directories(home.path() / "Documents");
    // A folder named like the desktop that the user's folder list does not name.
    fs::create_directories(home.path() / "Desktop");
    fs::create_directories(home.path() / ".config");
    std::ofstream(home.path() / ".config" / "user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_DOWNLOAD_DIR=\"$HOME\"\n";
    const std::vector<fs::path> recent = {home.path() / "Documents", home.path() / "deleted"};
    // The lambda keeps both variables changed only for the one call. With no XDG_CONFIG_HOME, the
    // list is read from .config under HOME, where it was just written.
    const Places p = [&] {
        const testing::ScopedVariable home_variable("HOME", home.path().c_str());
        const testing::ScopedVariable config("XDG_CONFIG_HOME", nullptr);
        return build_places(recent);
    }();

    // The deleted folder is dropped from the recent ones. Documents is kept there although it is
    // also among the system places.
    ASSERT_EQ(p.recent.size(), 1u);
    EXPECT_EQ(p.recent[0].label, "Documents");
    ASSERT_EQ(p.system.size(), 2u)
        << "Home and Documents; Downloads is home, and the desktop is not named";
    EXPECT_EQ(p.system[0].icon, PlaceIcon::Home);
    EXPECT_EQ(p.system[1].path, home.path() / "Documents");
    ASSERT_EQ(p.drives.size(), 1u);
    EXPECT_EQ(p.drives[0].label, "Computer");
}

}  // namespace
}  // namespace moriv::app::file_browser
