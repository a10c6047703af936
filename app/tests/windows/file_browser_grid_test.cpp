// The file browser's thumbnail grid, headless: how tiles stand in rows, how the keys step
// through them, and what a tile shows for each kind of entry.
#include <chrono>
#include <filesystem>
#include <future>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/game/final_position.h"

#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/file_browser/thumbs.h"
#include "windows/file_browser/window.h"
#include "windows/odd_files.h"

namespace moriv::app {
namespace {

namespace fb = file_browser;
namespace fs = std::filesystem;
namespace grid = windows::file_browser::grid;

TEST(ThumbnailGridLayout, RowsFollowTheWidthAndTheThumbnailSize) {
    struct Case {
        const char* name;
        float width;
        float size;
        std::uint64_t tiles;
        float slot;
    };

    const Case cases[] = {
        {"exact fit", 700, 128, 5, 140},
        {"wider slots", 750, 128, 5, 150},
        {"narrower than one slot", 100, 128, 1, 140},
        {"no width at all", 0, 64, 1, 76},
        {"largest thumbnails", 1000, 256, 3, 1000.0F / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const grid::Layout l = grid::layout(c.width, c.size, 16);
        EXPECT_EQ(l.tiles_per_row, c.tiles);
        EXPECT_FLOAT_EQ(l.slot_width, c.slot);
        EXPECT_FLOAT_EQ(l.tile_height, c.size + 16 + 12);
    }
    // A page is the tiles of the whole rows on screen, never less than one row.
    EXPECT_EQ(grid::tiles_per_page(4, 3 * 160 + 50, 160), 12U);
    EXPECT_EQ(grid::tiles_per_page(4, 100, 160), 4U);
    EXPECT_EQ(grid::picture_pixels(128, 2), 256);
    EXPECT_EQ(grid::picture_pixels(128, 0), 128);
}

class ThumbnailGrid : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        prefs_.view = settings::ViewMode::Thumbnails;
        prefs_.thumb_size = 96;
        browser_.emplace(fb::BrowserKind::Record, "/games", 1, prefs_);
        std::vector<fb::BrowserEntry> entries;
        entries.push_back({"/games/older", "older", 0, 1, true});
        for (int i = 0; i < 60; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "game-%02d.sgf", i);
            entries.push_back({std::string("/games/") + name, name, 100, 1700000000, false});
        }
        // One probed record with its final position, one damaged.
        auto preview = game::final_position::of_bytes("sgf", "(;GM[1]SZ[9];B[ee];W[cc])");
        ASSERT_TRUE(preview && preview->position);
        cache_.put("/games/game-00.sgf",
                   {100, 1700000000, fb::RecordDetails{preview->summary, preview->position}});
        cache_.put("/games/game-01.sgf", {100, 1700000000, fb::Unreadable{"broken"}});
        (void)browser_->apply_listing(1, std::move(entries), cache_);
    }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        ui_.frame([&] {
            access::begin_frame();
            (void)windows::file_browser::window(*browser_, cache_, places_);
            access::end_frame();
        });
    }

    std::vector<access::Node> tiles() const {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::ListItem && n.row >= 0)
                out.push_back(n);
        }
        return out;
    }

    std::optional<access::Node> named(access::Role role, const std::string& name) const {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return n;
        }
        return std::nullopt;
    }

    std::size_t selected_index() {
        const auto visible = browser_->visible_entries(cache_);
        for (std::size_t i = 0; i < visible->size(); ++i) {
            if (browser_->selected && (*visible)[i].path == *browser_->selected)
                return i;
        }
        return SIZE_MAX;
    }

    testing::HeadlessImgui ui_;
    settings::BrowserPrefs prefs_;
    std::optional<fb::FileBrowser> browser_;
    fb::DetailsCache cache_;
    fb::Places places_;
};

TEST_F(ThumbnailGrid, TilesFlowInRowsOfTheWidthAndKeysStepByRowsAndPages) {
    frame();
    frame();
    const std::uint64_t n = browser_->tiles_per_row;
    ASSERT_GT(n, 1U);
    EXPECT_EQ(browser_->rows_per_page % n, 0U);
    EXPECT_GE(browser_->rows_per_page, n);
    // The first row holds n tiles side by side at one height, the next row starts below.
    const auto shown = tiles();
    ASSERT_GT(shown.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(shown[i].row, 0);
        EXPECT_EQ(shown[i].column, static_cast<std::int32_t>(i));
        EXPECT_FLOAT_EQ(shown[i].bounds->y, shown[0].bounds->y);
        if (i > 0) {
            EXPECT_FLOAT_EQ(shown[i].bounds->x, shown[i - 1].bounds->x + shown[0].bounds->width);
        }
    }
    EXPECT_EQ(shown[n].row, 1);
    EXPECT_GT(shown[n].bounds->y, shown[0].bounds->y);
    EXPECT_FLOAT_EQ(shown[0].bounds->height, 96 + ImGui::GetTextLineHeight() + 12);

    browser_->selected = "/games/game-00.sgf";  // index 1, after the folder
    browser_->keys_active = true;
    ui_.press(GLFW_KEY_DOWN);
    frame();
    EXPECT_EQ(selected_index(), 1 + n);
    const std::uint64_t page = browser_->rows_per_page;
    browser_->keys_active = true;
    ui_.press(GLFW_KEY_PAGE_DOWN);
    frame();
    EXPECT_EQ(selected_index(), std::min<std::size_t>(1 + n + page, 60));
    browser_->keys_active = true;
    ui_.press(GLFW_KEY_UP);
    frame();
    EXPECT_EQ(selected_index(), std::min<std::size_t>(1 + n + page, 60) - n);
}

TEST_F(ThumbnailGrid, APictureForAFinalPositionIconsForTheRest) {
    frame();
    frame();
    // Only the record with a final position gets a picture square of its own.
    EXPECT_TRUE(named(access::Role::Image, "Thumbnail of game-00.sgf"));
    EXPECT_FALSE(named(access::Role::Image, "Thumbnail of game-01.sgf"));
    EXPECT_FALSE(named(access::Role::Image, "Thumbnail of older"));
    ASSERT_TRUE(browser_->thumbnails);
    browser_->thumbnails->wait_idle();
    // Headless, nothing is uploaded, but the picture is there at the thumbnail's pixel size.
    const auto visible = browser_->visible_entries(cache_);
    const fb::BrowserEntry& e = (*visible)[1];
    const auto* record = std::get_if<fb::RecordDetails>(cache_.get(e));
    ASSERT_NE(record, nullptr);
    const board::BoardStyle style;
    const fb::ThumbnailKey key{e.path, e.size, e.modified, 96, fb::style_key(style)};
    fb::ThumbnailCache::Entry* entry = browser_->thumbnails->find(key, *record->position, style);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->picture);
    EXPECT_EQ(entry->picture->width, 96);
    EXPECT_EQ(entry->texture, 0U);
}

TEST_F(ThumbnailGrid, PicturesFinishedTogetherBecomeTexturesAFewAFrame) {
    // Thirteen records with final positions on screen, their pictures painted at once.
    auto preview = game::final_position::of_bytes("sgf", "(;GM[1]SZ[9];B[ee];W[cc];B[gg])");
    ASSERT_TRUE(preview && preview->position);
    for (int i = 2; i < 14; ++i) {
        char path[32];
        std::snprintf(path, sizeof path, "/games/game-%02d.sgf", i);
        cache_.put(path, {100, 1700000000, fb::RecordDetails{preview->summary, preview->position}});
    }
    browser_->thumbnails = std::make_shared<fb::ThumbnailCache>();
    // The pictures a frame draws.
    const auto images = [] {
        std::set<std::uintptr_t> ids;
        const ImDrawData* d = ImGui::GetDrawData();
        for (int l = 0; l < d->CmdListsCount; ++l) {
            for (const ImDrawCmd& c : d->CmdLists[l]->CmdBuffer) {
                const auto id = reinterpret_cast<std::uintptr_t>(c.TextureId);
                if (id >= 1000)
                    ids.insert(id);
            }
        }
        return ids.size();
    };
    frame();
    frame();
    browser_->thumbnails->wait_idle();
    // Then a renderer of our own: numbers from 1000 on, counted.
    std::uint64_t made = 0;
    browser_->thumbnails->set_upload([&made](const fb::Picture&) { return 1000 + made++; });
    browser_->thumbnails->set_release([](std::uint64_t) {});
    // The picture places the record reports as still being painted.
    const auto busy = [] {
        std::size_t n = 0;
        for (const access::Node& node : access::last_frame())
            n += node.role == access::Role::Image && node.busy == true ? 1 : 0;
        return n;
    };
    std::vector<std::size_t> drawn;
    std::vector<std::size_t> waiting;
    for (int i = 0; i < 6; ++i) {
        frame();
        drawn.push_back(images());
        waiting.push_back(busy());
        if (i == 0) {
            EXPECT_TRUE(browser_->thumbnails->uploads_waiting());
        }
    }
    // Four textures a frame until every picture has one; then nothing waits, and the record
    // calls busy exactly the places that show no picture yet.
    EXPECT_EQ(drawn, (std::vector<std::size_t>{4, 8, 12, 13, 13, 13}));
    EXPECT_EQ(waiting, (std::vector<std::size_t>{9, 5, 1, 0, 0, 0}));
    EXPECT_EQ(made, 13U);
    EXPECT_FALSE(browser_->thumbnails->uploads_waiting());
}

TEST_F(ThumbnailGrid, ClickingATileSelectsItAndDoubleClickingAFolderEntersIt) {
    frame();
    frame();
    const auto folder = named(access::Role::ListItem, "older");
    ASSERT_TRUE(folder && folder->bounds);
    const ImVec2 at(folder->bounds->x + 10, folder->bounds->y + 10);
    std::optional<fb::BrowserAction> action;
    const auto step = [&](bool down) {
        ui_.pointer(at, down);
        ui_.frame([&] {
            access::begin_frame();
            if (auto a = windows::file_browser::window(*browser_, cache_, places_))
                action = a;
            access::end_frame();
        });
    };
    step(true);
    step(false);
    EXPECT_EQ(browser_->selected, std::filesystem::path("/games/older"));
    step(true);
    step(false);
    ASSERT_TRUE(action);
    EXPECT_EQ(std::get<fb::action::Navigate>(*action).path, std::filesystem::path("/games/older"));
}

TEST_F(ThumbnailGrid, APlaceIsMarkedCurrentWhateverSeparatorsItsPathCarries) {
    struct Case {
        const char* path;
        bool current;
    };

    const Case cases[] = {{"/games", true},        {"/games/", true}, {"//games//", true},
                          {"/games/older", false}, {"/gam", false},   {"/", false}};
    for (const Case& c : cases)
        places_.recent.push_back(fb::Place{c.path, c.path});
    frame();
    frame();
    for (const Case& c : cases) {
        const auto row = named(access::Role::ListItem, c.path);
        ASSERT_TRUE(row) << c.path;
        EXPECT_EQ(row->selected, c.current) << c.path;
    }
}

// Files that are not what they seem: a time at the end of the 64-bit range may not leave a
// cell without a date (the pipe named like a record is the prober's, with its tests).
using testing::OddFiles;

TEST_F(OddFiles, TheLatestTimeAFileCanCarryStillShowsADate) {
    const fs::path file = dir_ / "late.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(file, "(;GM[1]SZ[9])"));
    const struct timespec times[2] = {{0, UTIME_OMIT}, {std::numeric_limits<time_t>::max(), 0}};
    // Some file systems refuse or clamp such a time; whatever they keep must show a date.
    const int set = utimensat(AT_FDCWD, file.c_str(), times, 0);
    SCOPED_TRACE("utimensat gave " + std::to_string(set));
    const auto entry = fb::entry_info(file, fb::BrowserKind::Record, false);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->modified);
    SCOPED_TRACE("modified " + std::to_string(*entry->modified));
    const std::string cell = windows::file_browser::modified_cell(*entry);
    // In the language's form when the calendar has the year, as written past it: a year shows.
    EXPECT_TRUE(std::regex_search(cell, std::regex("[0-9]{4,}"))) << cell;
}

}  // namespace
}  // namespace moriv::app
