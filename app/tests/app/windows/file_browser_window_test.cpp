// The file browser window as its user meets it: a headless App with the browser open on a
// real folder, driven by keys and clicks, read back through the accessibility record.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/testing/fixtures.h"

#include "app/app.h"
#include "app/file_browser.h"
#include "app/frame.h"
#include "app/startup.h"
#include "i18n/scoped_languages.h"
#include "support/draw_probe.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/headless_viewports.h"
#include "support/poll.h"
#include "support/queued_input.h"
#include "ui/access.h"
#include "widgets/frame.h"
#include "windows/file_browser/window.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
namespace fb = file_browser;
using namespace std::chrono_literals;

class BrowserWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-browser-window-");
        fs::create_directories(dir_ / "games" / "older");
        for (const char* name :
             {"sabaki/sgf-pro_game.sgf", "sabaki/ngf-even.ngf", "katago/sampletest9x9.sgf"})
            fs::copy_file(fixtures::corpus_dir() / name,
                          dir_ / "games" / fs::path(name).filename());
        fs::copy_file(fixtures::corpus_dir() / "sabaki/sgf-beginner_game.sgf", dir_ / "start.sgf");
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.file = dir_ / "start.sgf";
        app_ = testing::build_app(std::move(opts));
        ASSERT_TRUE(app_);
        access::set_listening(true);
    }

    void TearDown() override {
        access::set_listening(false);
        app_.reset();
        fs::remove_all(dir_);
    }

    void frame(std::vector<KeyPress> keys = {}) {
        FrameIo io;
        io.key_presses = std::move(keys);
        ui_.frame([&] { frame::update(*app_, io); });
    }

    bool frames_until(const std::function<bool()>& done) {
        return testing::poll_until(done, [&] { frame(); });
    }

    // The listed rows as the accessibility record shows them.
    std::vector<const access::Node*> rows() const {
        std::vector<const access::Node*> out;
        access::NodeId list = 0;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::List && n.name == "Files in this folder")
                list = n.id;
            else if (list != 0 && n.parent == list && n.role == access::Role::ListItem)
                out.push_back(&n);
        }
        return out;
    }

    // A copy: the record is replaced every frame.
    std::optional<access::Node> row_named(const std::string& name) const {
        for (const access::Node* n : rows()) {
            if (n->name == name)
                return *n;
        }
        return std::nullopt;
    }

    void click(access::Node n, int times) {  // a copy: the record is replaced every frame
        const ImVec2 at(n.bounds->x + n.bounds->width / 3, n.bounds->y + n.bounds->height / 2);
        for (int i = 0; i < times; ++i) {
            ui_.pointer(at, true);
            frame();
            ui_.pointer(at, false);
            frame();
        }
    }

    // A copy of the first node of this role and name in the last frame.
    static std::optional<access::Node> node_named(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return n;
        }
        return std::nullopt;
    }

    // The browser's own window of the toolkit.
    static ImGuiWindow* browser_window() {
        for (ImGuiWindow* w : GImGui->Windows) {
            const std::string_view name = w->Name;
            if (name.ends_with("###window/file_browser"))
                return w;
        }
        return nullptr;
    }

    // Whether a tooltip was shown in the last frame.
    static bool tooltip_shown() {
        const ImGuiWindow* t = ImGui::FindWindowByName("##Tooltip_00");
        return t != nullptr && t->Active;
    }

    bool probed() const {
        if (!app_->browser)
            return false;
        const auto& s = *app_->browser;
        const auto* listed = std::get_if<fb::Listed>(&s.browser.listing());
        if (listed == nullptr)
            return false;
        return std::all_of(listed->entries.begin(), listed->entries.end(),
                           [&](const auto& e) { return e.is_folder || s.cache.get(e) != nullptr; });
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(BrowserWindow, ListsTheFolderAndADoubleClickOpensTheGame) {
    ASSERT_TRUE(frames_until([&] { return app_->doc.document.path.has_value(); }));
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }))
        << "probed " << probed() << ", rows " << rows().size() << ", browser "
        << (app_->browser != nullptr);
    frame();
    EXPECT_EQ(rows().front()->name, "older") << "folders first";
    const auto pro = row_named("sgf-pro_game.sgf");
    ASSERT_TRUE(pro);
    EXPECT_NE(pro->value.find("sgf-pro_game.sgf · "), std::string::npos) << pro->value;
    // The record's date (DT[1976-01-28]) in the language's form, not as the record writes it.
    EXPECT_NE(pro->value.find(" · Jan 28, 1976"), std::string::npos) << pro->value;

    // A step key while the browser is open leaves the board alone.
    const auto node_before = app_->doc.current;
    frame({KeyPress{GLFW_KEY_RIGHT}});
    EXPECT_EQ(app_->doc.current, node_before);

    click(*pro, 2);
    EXPECT_FALSE(app_->browser) << "a double-click on a record confirms it";
    ASSERT_TRUE(frames_until(
        [&] { return app_->doc.document.path == dir_ / "games" / "sgf-pro_game.sgf"; }));
    EXPECT_EQ(app_->shell.settings.ui.recent_folders.record.front(), dir_ / "games");
}

TEST_F(BrowserWindow, KeysMoveTheSelectionAndEscapeEmptiesTheSearchThenCloses) {
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }));
    frame();
    auto& b = app_->browser->browser;
    ui_.press(GLFW_KEY_END);
    frame();
    const auto visible = b.visible_entries(app_->browser->cache);
    EXPECT_EQ(b.selected, visible->back().path);
    ui_.press(GLFW_KEY_HOME);
    frame();
    EXPECT_EQ(b.selected, visible->front().path);
    ui_.press(GLFW_KEY_DOWN);
    frame();
    EXPECT_EQ(b.selected, (*visible)[1].path);

    // Enter on the folder shows it, Backspace goes back up, Alt+Left steps back in history.
    ui_.press(GLFW_KEY_HOME);
    frame();
    ui_.press(GLFW_KEY_ENTER);
    frame();
    EXPECT_EQ(b.folder(), dir_ / "games" / "older");
    ASSERT_TRUE(frames_until([&] { return std::holds_alternative<fb::Listed>(b.listing()); }));
    ui_.press(GLFW_KEY_BACKSPACE);
    frame();
    EXPECT_EQ(b.folder(), dir_ / "games");

    // In the search box the first Escape empties the search and the second closes.
    const auto search = node_named(access::Role::TextInput, i18n::tr("files-browser-search"));
    ASSERT_TRUE(search && search->bounds);
    click(*search, 1);
    ui_.type("pro");
    frame();
    ASSERT_EQ(b.search, "pro");
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    ASSERT_TRUE(app_->browser) << "the first Escape only empties the search";
    EXPECT_EQ(app_->browser->browser.search, "");
    frame();  // the key is let go
    ASSERT_TRUE(app_->browser);
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_FALSE(app_->browser) << "the second Escape closes the browser";

    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    frame();
    app_->browser->browser.search = "zzz";
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_FALSE(app_->browser) << "Escape outside the search box closes the browser";
}

// The file list by keys: one stop of the window's Tab round, where the row Tab reaches takes the
// focus (a screen reader reads it: its name, then its kind and date); Down and Up move the focus
// and the selection together; Return on a folder's row enters the folder, the focus going on to
// its first row, and Return on a game's row opens the game.
TEST_F(BrowserWindow, TheFileListIsOneTabStopWhoseRowsTakeTheFocusAndReturnOpensTheRowReached) {
    fs::copy_file(fixtures::corpus_dir() / "katago/sampletest9x9.sgf",
                  dir_ / "games" / "older" / "inner.sgf");
    ui_.keyboard_navigation();
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }));
    frame();
    const auto focused_row = [&]() -> std::optional<access::Node> {
        for (const access::Node* n : rows()) {
            if (n->focused.value_or(false))
                return *n;
        }
        return std::nullopt;
    };
    const auto focused_node = [&]() -> std::optional<access::Node> {
        for (const access::Node& n : access::last_frame()) {
            if (n.focused.value_or(false))
                return n;
        }
        return std::nullopt;
    };
    const auto press = [&](int key) {
        ui_.press(key);
        frame();
        frame();
    };
    const auto tab_to_list = [&]() {
        for (int tab = 1; tab <= 40; ++tab) {
            press(GLFW_KEY_TAB);
            if (focused_row())
                return tab;
        }
        return 0;
    };
    // Every stop of the round is a control a screen reader is told of: the one before the list
    // is the toolbar's last, not a column's heading.
    std::optional<access::Node> before_list;
    for (int tab = 1; tab <= 40 && !focused_row(); ++tab) {
        before_list = focused_node();
        press(GLFW_KEY_TAB);
    }
    ASSERT_TRUE(focused_row()) << "Tab never reaches the file list";
    ASSERT_TRUE(before_list) << "a stop before the list that nothing reads";
    EXPECT_EQ(before_list->name, i18n::tr("files-browser-settings")) << before_list->name;
    EXPECT_EQ(focused_row()->name, "older") << "the first row while none is selected";
    EXPECT_TRUE(focused_row()->value.starts_with("older · ")) << focused_row()->value;
    // The next Tab leaves the list, and the list comes again once round the window.
    press(GLFW_KEY_TAB);
    EXPECT_FALSE(focused_row()) << "the rows are one stop";
    const int round = tab_to_list();
    EXPECT_GT(round, 1) << "Tab comes back to the list";
    auto& b = app_->browser->browser;
    for (const auto& [key, name] :
         {std::pair{GLFW_KEY_DOWN, "ngf-even.ngf"}, std::pair{GLFW_KEY_DOWN, "sampletest9x9.sgf"},
          std::pair{GLFW_KEY_UP, "ngf-even.ngf"}, std::pair{GLFW_KEY_UP, "older"}}) {
        press(key);
        const auto row = focused_row();
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->name, name);
        EXPECT_EQ(b.selected, dir_ / "games" / name) << "the selection follows the focus";
    }
    press(GLFW_KEY_ENTER);
    EXPECT_EQ(b.folder(), dir_ / "games" / "older");
    ASSERT_TRUE(frames_until([&] { return focused_row() && focused_row()->name == "inner.sgf"; }))
        << "the focus goes on in the folder entered";
    press(GLFW_KEY_ENTER);
    EXPECT_FALSE(app_->browser) << "Return on a game's row opens it";
    ASSERT_TRUE(frames_until(
        [&] { return app_->doc.document.path == dir_ / "games" / "older" / "inner.sgf"; }));
}

// In the Thumbnails view Tab goes from the toolbar's last control on to the window's buttons:
// the grid is no stop of the round that a screen reader would meet in silence.
TEST_F(BrowserWindow, InTheThumbnailsViewTabPassesNoSilentStop) {
    ui_.keyboard_navigation();
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    app_->browser->browser.prefs.view = settings::ViewMode::Thumbnails;
    ASSERT_TRUE(frames_until([&] { return probed(); }));
    frame();
    const auto focused = [&]() -> std::string {
        for (const access::Node& n : access::last_frame()) {
            if (n.focused.value_or(false))
                return n.name;
        }
        return {};
    };
    const std::string last_of_toolbar = i18n::tr("files-browser-settings");
    for (int tab = 0; tab < 30 && focused() != last_of_toolbar; ++tab) {
        ui_.press(GLFW_KEY_TAB);
        frame();
        frame();
    }
    ASSERT_EQ(focused(), last_of_toolbar);
    ui_.press(GLFW_KEY_TAB);
    frame();
    frame();
    EXPECT_EQ(focused(), i18n::tr("files-browser-cancel")) << "a stop that says nothing";
}

// In the Thumbnails grid Left and Right step the selection by one along the row, as Up and
// Down step it by a row; the list has no row to step along and leaves it.
TEST_F(BrowserWindow, LeftAndRightStepTheThumbnailsSelectionByOneAndLeaveTheListAlone) {
    struct Case {
        const char* name;
        settings::ViewMode view;
        int step;  // how far Right moves the selection; Left moves it back as far
    };

    const Case cases[] = {{"thumbnails", settings::ViewMode::Thumbnails, 1},
                          {"list", settings::ViewMode::List, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
        auto& b = app_->browser->browser;
        b.prefs.view = c.view;
        ASSERT_TRUE(frames_until([&] { return probed(); }));
        frame();
        // Where the selection stands in the entries as the browser shows them now.
        const auto at = [&]() -> std::optional<std::size_t> {
            const auto visible = b.visible_entries(app_->browser->cache);
            for (std::size_t i = 0; i < visible->size(); ++i) {
                if ((*visible)[i].path == b.selected)
                    return i;
            }
            return std::nullopt;
        };
        ui_.press(GLFW_KEY_HOME);
        frame();
        ASSERT_EQ(at(), 0u);
        for (const auto& [key, index] :
             {std::pair{GLFW_KEY_RIGHT, c.step}, std::pair{GLFW_KEY_RIGHT, 2 * c.step},
              std::pair{GLFW_KEY_LEFT, c.step}}) {
            ui_.press(key);
            frame();
            EXPECT_EQ(at(), static_cast<std::size_t>(index));
            frame();  // the key is let go
        }
        ui_.press(GLFW_KEY_ESCAPE);
        frame();
        frame();
        ASSERT_FALSE(app_->browser);
    }
}

// Ctrl+L takes the path field with its text selected; "~" and Enter show the home folder. The
// keys the browser uses never step the board behind it.
TEST_F(BrowserWindow, CtrlLTildeAndEnterShowHomeAndTheBoardNeverSteps) {
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    const char* old_home = std::getenv("HOME");
    const std::optional<std::string> saved =
        old_home != nullptr ? std::optional<std::string>(old_home) : std::nullopt;
    setenv("HOME", home.c_str(), 1);
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }));
    frame();
    auto& b = app_->browser->browser;
    const game::NodeKey node = app_->doc.current;
    // Each key as the window delivers it: to the toolkit and to the commands.
    const auto key = [&](int k, bool ctrl = false) {
        ImGui::GetIO().KeyCtrl = ctrl;
        ui_.press(k);
        frame({KeyPress{k, ctrl, false, false, false}});
        ImGui::GetIO().KeyCtrl = false;
    };
    for (int k : {GLFW_KEY_DOWN, GLFW_KEY_RIGHT, GLFW_KEY_END, GLFW_KEY_HOME, GLFW_KEY_PAGE_DOWN})
        key(k);
    EXPECT_EQ(app_->doc.current, node);
    key(GLFW_KEY_L, true);
    frame();
    ui_.type("~");
    frame();
    key(GLFW_KEY_ENTER);
    ASSERT_TRUE(frames_until([&] { return b.folder() == home; })) << b.path_text;
    EXPECT_EQ(app_->doc.current, node);
    if (saved)
        setenv("HOME", saved->c_str(), 1);
    else
        unsetenv("HOME");
}

// Ctrl went down a frame before; L is pressed and let go and Ctrl let go before the next
// frame (a quick chord on a slow frame): the path field still takes the keyboard, and "~"
// and Enter show the home folder.
TEST_F(BrowserWindow, CtrlLLetGoWithItsCtrlBetweenTwoFramesTakesThePathField) {
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    const char* old_home = std::getenv("HOME");
    const std::optional<std::string> saved =
        old_home != nullptr ? std::optional<std::string>(old_home) : std::nullopt;
    setenv("HOME", home.c_str(), 1);
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }));
    auto& b = app_->browser->browser;
    testing::QueuedInput input;
    const auto queued_frames = [&](int count) {
        for (int i = 0; i < count || input.waiting(); ++i) {
            ASSERT_LT(i, 100) << "the input never settles";
            input.before_frame();
            FrameIo io;
            ui_.frame([&] {
                input.frame_started();
                io.key_presses = input.take_presses();
                frame::update(*app_, io);
            });
            input.frame_drawn();
        }
    };
    queued_frames(2);
    input.arrive(window::RawKey{GLFW_KEY_LEFT_CONTROL, 0, GLFW_PRESS, 0});
    queued_frames(2);
    input.tap(GLFW_KEY_L, GLFW_MOD_CONTROL);
    input.arrive(window::RawKey{GLFW_KEY_LEFT_CONTROL, 0, GLFW_RELEASE, GLFW_MOD_CONTROL});
    queued_frames(2);
    input.arrive(window::RawChar{'~'});
    queued_frames(2);
    input.tap(GLFW_KEY_ENTER);
    queued_frames(2);
    EXPECT_TRUE(frames_until([&] { return b.folder() == home; })) << b.path_text;
    if (saved)
        setenv("HOME", saved->c_str(), 1);
    else
        unsetenv("HOME");
}

// With separate windows the browser is an OS window of its own: 820 × 560, titled by its
// purpose, the keys pressed there are its own, and a close by the OS cancels it.
TEST_F(BrowserWindow, InAWindowOfItsOwnItTakesItsOwnKeysAndTheOsCloseCancels) {
    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    app_->shell.settings.display.separate_windows = true;
    const auto id = windows::frame::viewport_id("file_browser");
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] {
        os.end_frame();
        return probed() && rows().size() == 4;
    }));
    ASSERT_TRUE(os.is_open(id));
    EXPECT_EQ(os.size(id).x, 820);
    EXPECT_EQ(os.size(id).y, 560);
    EXPECT_EQ(os.title(id), "Open a Game");
    EXPECT_EQ(ImGui::FindWindowByID(windows::frame::window_id("file_browser")), nullptr);

    auto& b = app_->browser->browser;
    const auto visible = b.visible_entries(app_->browser->cache);
    // The pointer rests in it, so its keys reach the list.
    os.give(id, [](ImGuiIO& io) { io.MousePos = ImVec2(400, 300); });
    frame();
    os.end_frame();
    os.give(id, [](ImGuiIO& io) {
        io.MousePos = ImVec2(400, 300);
        io.KeysDown[GLFW_KEY_END] = true;
    });
    frame();
    os.end_frame();
    frame();
    os.end_frame();
    EXPECT_EQ(b.selected, visible->back().path);

    os.ask_to_close(id);
    frame();
    os.end_frame();
    EXPECT_FALSE(app_->browser);
    frame();
    os.end_frame();
    EXPECT_FALSE(os.is_open(id));
    windows::frame::set_viewports(nullptr);
}

TEST_F(BrowserWindow, ATypedPathIsCheckedAndAGamePathOpensAtOnce) {
    using windows::file_browser::check_typed_path;
    namespace typed = windows::file_browser::typed;
    EXPECT_EQ(
        check_typed_path(fb::BrowserKind::Record, "  " + (dir_ / "games").string() + " ", false),
        (windows::file_browser::TypedPath{typed::Folder{dir_ / "games"}}));
    EXPECT_EQ(check_typed_path(fb::BrowserKind::Record, (dir_ / "games" / "ngf-even.ngf").string(),
                               false),
              (windows::file_browser::TypedPath{
                  typed::File{dir_ / "games", dir_ / "games" / "ngf-even.ngf"}}));
    EXPECT_EQ(check_typed_path(fb::BrowserKind::Record, (dir_ / "nothing.sgf").string(), false),
              (windows::file_browser::TypedPath{typed::Problem{"No such file or folder"}}));
    EXPECT_EQ(check_typed_path(fb::BrowserKind::Model, (dir_ / "start.sgf").string(), false),
              (windows::file_browser::TypedPath{typed::Problem{"Not a file this picker can use"}}));
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        EXPECT_EQ(windows::file_browser::expand_tilde(" ~ "), fs::path(home));
    }
}

TEST_F(BrowserWindow, TheViewAndFilterTogglesAreSquareIconsThatShowTheirChoice) {
    ASSERT_TRUE(frames_until([&] { return app_->doc.document.path.has_value(); }));
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }));
    frame();
    for (const char* name : {"List", "Thumbnails", "Filter by format", "Browser settings"}) {
        SCOPED_TRACE(name);
        const auto toggle = node_named(access::Role::Button, name);
        ASSERT_TRUE(toggle);
        ASSERT_TRUE(toggle->bounds);
        EXPECT_FLOAT_EQ(toggle->bounds->width, 22.0F);
        EXPECT_FLOAT_EQ(toggle->bounds->height, 22.0F);
    }
    EXPECT_TRUE(node_named(access::Role::Button, "List")->selected.value_or(false));
    EXPECT_FALSE(node_named(access::Role::Button, "Thumbnails")->selected.value_or(false));
    EXPECT_FALSE(node_named(access::Role::Button, "Filter by format")->selected.value_or(false));

    click(*node_named(access::Role::Button, "Thumbnails"), 1);
    frame();
    EXPECT_EQ(app_->browser->browser.prefs.view, settings::ViewMode::Thumbnails);
    EXPECT_TRUE(node_named(access::Role::Button, "Thumbnails")->selected.value_or(false));
    EXPECT_FALSE(node_named(access::Role::Button, "List")->selected.value_or(false));

    click(*node_named(access::Role::Button, "Filter by format"), 1);
    frame();
    EXPECT_EQ(app_->browser->browser.format_filter, fb::FormatFilter::Sgf);
    EXPECT_TRUE(node_named(access::Role::Button, "Filter by format")->selected.value_or(false));
    ASSERT_TRUE(node_named(access::Role::Button, "Format"));
    // The history pair joins into one group: Forward starts one point after Back ends.
    const auto back = node_named(access::Role::Button, "Back");
    const auto forward = node_named(access::Role::Button, "Forward");
    ASSERT_TRUE(back && forward);
    EXPECT_TRUE(back->disabled.value_or(false));
    EXPECT_FLOAT_EQ(forward->bounds->x, back->bounds->x + back->bounds->width + 1);
}

// The settings popup's thumbnail size answers a screen reader with its size in points and the
// range the slider moves in.
TEST_F(BrowserWindow, TheThumbnailSizeSliderRecordsItsSizeAndRange) {
    ASSERT_TRUE(frames_until([&] { return app_->doc.document.path.has_value(); }));
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }));
    app_->browser->browser.prefs.thumb_size = 100.0F;
    frame();
    click(*node_named(access::Role::Button, "Browser settings"), 1);
    frame();
    const auto slider = node_named(access::Role::Slider, "Thumbnail size");
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->value, "100");
    EXPECT_EQ(slider->number, std::optional<double>(100));
    EXPECT_EQ(slider->minimum, std::optional<double>(64));
    EXPECT_EQ(slider->maximum, std::optional<double>(256));
}

TEST_F(BrowserWindow, PlaceRowsShowTheirKindsIcon) {
    ASSERT_TRUE(frames_until([&] { return app_->doc.document.path.has_value(); }));
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }));
    frame();
    frame();
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    const ImU32 folder_body = IM_COL32(196, 160, 98, 255);
    const float pad = ImGui::GetStyle().FramePadding.x;
    const float side = ImGui::GetTextLineHeight();
    // A point of the icon square in units of half its side, from its centre.
    auto at = [&](const access::Node& row, float u, float v) {
        const ImVec2 c(row.bounds->x + pad + side / 2, row.bounds->y + row.bounds->height / 2);
        return ImVec2(c.x + u * side / 2, c.y + v * side / 2);
    };
    const ImDrawData& data = *ImGui::GetDrawData();
    const auto home = node_named(access::Role::ListItem, "Home");
    ASSERT_TRUE(home && home->bounds);
    EXPECT_TRUE(testing::drawn_at(data, at(*home, 0, -0.22F), text)) << "the house's roof";
    EXPECT_TRUE(testing::drawn_at(data, at(*home, 0, -0.7F), text)) << "near the roof's top";
    const auto computer = node_named(access::Role::ListItem, "Computer");
    ASSERT_TRUE(computer && computer->bounds);
    EXPECT_TRUE(testing::drawn_at(data, at(*computer, 0.55F, 0.23F), text)) << "the drive's light";
    EXPECT_FALSE(testing::drawn_at(data, at(*computer, 0, -0.7F), text)) << "above the box";
    EXPECT_FALSE(testing::drawn_at(data, at(*home, 0, -0.22F), folder_body));
    // A folder among the places: the recent folder of this test's own games.
    app_->browser.reset();
    app_->shell.settings.ui.recent_folders.record = {dir_ / "games"};
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 4; }));
    frame();
    const auto recent = node_named(access::Role::ListItem, "games");
    ASSERT_TRUE(recent && recent->bounds);
    EXPECT_TRUE(recent->selected.value_or(false)) << "the folder shown";
    EXPECT_TRUE(testing::drawn_at(*ImGui::GetDrawData(), at(*recent, 0, 0.2F), folder_body));
}

TEST_F(BrowserWindow, ALongNameIsCutOnlyInANarrowColumnAndShowsWholeOnHover) {
    const std::string name = "club-league-round-seven-board-three-final.sgf";
    fs::copy_file(dir_ / "start.sgf", dir_ / "games" / name);
    ASSERT_TRUE(frames_until([&] { return app_->doc.document.path.has_value(); }));
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 5; }));
    frame();
    auto hover = [&](const std::string& row_name) {
        const auto row = row_named(row_name);
        EXPECT_TRUE(row);
        if (!row)
            return false;
        ui_.pointer(ImVec2(row->bounds->x + 40, row->bounds->y + row->bounds->height / 2), false);
        frame();
        frame();
        return tooltip_shown();
    };
    // At the window's default size the name column is its minimum: the name is cut.
    EXPECT_TRUE(hover(name));
    EXPECT_FALSE(hover("older")) << "a short name is whole and needs no tooltip";
    ImGuiWindow* w = browser_window();
    ASSERT_NE(w, nullptr);
    ImGui::SetWindowPos(w, ImVec2(0, 0));
    ImGui::SetWindowSize(w, ImVec2(1270, 700));
    frame();
    EXPECT_FALSE(hover(name)) << "a wide column shows the name whole";
}

// At the window's default size a name as long as "fox-sgf-works.sgf" shows whole: the columns
// beside it whose texts are shorter than their width (the date's) give it their room.
TEST_F(BrowserWindow, TheColumnsGiveANameTheRoomTheirTextsLeave) {
    fs::copy_file(fixtures::corpus_dir() / "katrain/fox-sgf-works.sgf",
                  dir_ / "games" / "fox-sgf-works.sgf");
    ASSERT_TRUE(frames_until([&] { return app_->doc.document.path.has_value(); }));
    browser_session::open(*app_, fb::BrowserKind::Record, dir_ / "games");
    ASSERT_TRUE(frames_until([&] { return probed() && rows().size() == 5; }));
    frame();
    const auto row = row_named("fox-sgf-works.sgf");
    ASSERT_TRUE(row);
    ui_.pointer(ImVec2(row->bounds->x + 40, row->bounds->y + row->bounds->height / 2), false);
    frame();
    frame();
    EXPECT_FALSE(tooltip_shown()) << "the name is cut";
    // Every cell's text stays whole: the row reads the players, the result and the date.
    EXPECT_NE(row->value.find("fox-sgf-works.sgf"), std::string::npos) << row->value;
}

TEST_F(BrowserWindow, DetailsTextsSayWhatTheFileIs) {
    fb::BrowserEntry game{"/g/game.sgf", "game.sgf", 100, 0, false};
    fb::RecordDetails r;
    r.summary.komi = 6.5;
    r.summary.move_count = 212;
    EXPECT_EQ(windows::file_browser::details_text(game, nullptr), "game.sgf");
    fb::Details d = r;
    EXPECT_EQ(windows::file_browser::details_text(game, &d),
              "game.sgf · komi 6.5 · handicap 0 · 19×19 · 212 moves");
    r.summary.komi.reset();
    r.summary.move_count = 1;
    d = r;
    EXPECT_EQ(windows::file_browser::details_text(game, &d),
              "game.sgf · handicap 0 · 19×19 · 1 move");
    EXPECT_EQ(windows::file_browser::player_cell("Lee", "9p"), "Lee 9p");
    EXPECT_EQ(windows::file_browser::player_cell("Lee", std::nullopt), "Lee");
    EXPECT_EQ(windows::file_browser::player_cell(std::nullopt, "9p"), "");
    fb::BrowserEntry late = game;
    late.modified = 1700000000;  // 2023-11-14 22:13:20 UTC
    // In the language's date form, as the server games table shows its dates.
    EXPECT_EQ(windows::file_browser::modified_cell(late), "Nov 14, 2023");
    {
        i18n::testing::ScopedLanguages german({}, {"de"});
        EXPECT_EQ(windows::file_browser::modified_cell(late), "14. Nov. 2023");
    }
    late.modified = -1;
    EXPECT_EQ(windows::file_browser::modified_cell(late), "");
    late.modified = std::numeric_limits<std::int64_t>::max();
    EXPECT_FALSE(windows::file_browser::modified_cell(late).empty());
}

// A model's details tell its training run, network, steps and rows when its name gives them,
// and only its name, format and size when it gives none.
TEST_F(BrowserWindow, AModelsDetailsTellItsTrainingRunNetworkStepsAndRows) {
    fb::BrowserEntry net{"/m/net.bin.gz", "net.bin.gz", 97000000, 0, false};
    fb::ModelDetails m{18, 384, "kata1-b18c384nbt-s9996604416-d4316597426", 11, {}};
    m.training = moriv::engine::model_info::read(m.name);
    fb::Details d = m;
    EXPECT_EQ(windows::file_browser::details_text(net, &d),
              "net.bin.gz · kata1-b18c384nbt-s9996604416-d4316597426 · format v11 · run kata1 · "
              "b18c384nbt · s9996604416 (10.0B steps) · d4316597426 (4.3B rows) · 97.0 MB");
    d = fb::ModelDetails{6, 96, "mine", 8, {}};
    EXPECT_EQ(windows::file_browser::details_text(net, &d),
              "net.bin.gz · mine · format v8 · 97.0 MB");
}

}  // namespace
}  // namespace moriv::app
