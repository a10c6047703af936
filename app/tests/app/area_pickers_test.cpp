// Choose File… in an area's menu, on a whole App drawn headlessly: the App is never attached
// to a window, so the picture dialog is the program's own, answered on later frames through
// the toolkit's keys. Asking changes nothing; a chosen picture goes into the area's own
// background (a copy of the shared one when it has none) or the board background, colour,
// opacity and tiling kept, and its folder is remembered; a cancel changes nothing; an area
// whose layout was replaced while the dialog was open takes nothing.
#include "app/area_pickers.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/frame.h"
#include "app/layouts/experience.h"
#include "areas.h"
#include "layouts/experience.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"
#include "windows/settings/image_chooser.h"

namespace moriv::app::area_pickers {
namespace {

namespace dk = moriv::docking;
namespace fs = std::filesystem;
using areas::Editor;

// Drives a whole App by mouse and keys, one headless frame at a time, and observes it through the
// accessibility nodes of the last frame and through its settings. Helpers build on each other:
// choose_file opens the dialog from a context menu, dialog reads what it shows, and answer or
// cancel closes it. The tests need listening switched on before the first frame, because menu rows
// are found by role and name. One test hands paths straight to area_pickers::answer, and the final
// one checks the start folder and filters without an App.
class AreaPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // find and dialog depend on the recorded nodes. The switch is shared beyond this object,
        // so TearDown turns it off again.
        access::set_listening(true);
        dir_ = testing::test_folder("moriv-pictures-");
        // The folders come first because opening an output stream does not create missing
        // directories. "elsewhere" stays empty and serves as a remembered folder that no picture
        // is in.
        for (const char* folder : {"walls", "boards", "elsewhere"})
            fs::create_directories(dir_ / folder);
        for (const char* file : {"walls/stone.png", "boards/kaya.jpg", "boards/slate.jpg"})
            std::ofstream(dir_ / file) << "not looked at";
        // A Blank area on the left, the board on the right.
        const auto key = dk::tree::insert_beside(app.docking.layout, app.docking.layout.root,
                                                 areas::make_area(Editor::Blank),
                                                 dk::Orientation::Vertical, 0.4F, true);
        // The insertion can fail, and blank_ is needed by blank(), so set-up stops here without a
        // key.
        ASSERT_TRUE(key);
        blank_ = *key;
        // Draws the new layout before a test clicks into it.
        frames(2);
    }

    // GoogleTest calls this even when set-up failed fatally. The members, app included, are still
    // alive while the folder is removed.
    void TearDown() override {
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Each frame gets a new FrameIo, so nothing held in it carries over to the next one.
            FrameIo io;
            ui.frame([&]() { frame::update(app, io); });
        }
    }

    // Returns the first exact match as a copy, which stays usable after later frames are drawn.
    // Nodes without bounds are skipped because centre dereferences them.
    std::optional<access::Node> find(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name && n.bounds)
                return n;
        }
        return std::nullopt;
    }

    // Requires a node with bounds, which find guarantees. An x of 100 with a width of 40 gives
    // 120.
    static ImVec2 centre(const access::Node& n) {
        return {n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2};
    }

    // The pointer arrives one frame before the press, so the item under it is hovered first. Press
    // and release need separate frames because ImGui detects clicks from changes in MouseDown
    // between frames. The last two frames let whatever the click opened be drawn. Button 0 is the
    // left one, 1 the right.
    void click(ImVec2 at, int button = 0) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        frames(1);
        io.MouseDown[button] = true;
        frames(1);
        io.MouseDown[button] = false;
        frames(2);
    }

    // Right-clicks at `at` and walks the submenus down to Choose File…, which it clicks.
    void choose_file(ImVec2 at, std::initializer_list<const char*> submenus) {
        click(at, 1);
        for (const char* title : submenus) {
            // Each row is looked up only after the previous level has been hovered, since a
            // submenu has no nodes until it is open.
            const auto row = find(access::Role::Menu, title);
            ASSERT_TRUE(row) << title;
            ImGui::GetIO().MousePos = centre(*row);
            // Hovering alone opens the submenu, and it gets a few frames to appear. No click is
            // sent.
            frames(3);
        }
        const auto row = find(access::Role::MenuItem, "Choose File…");
        // A failed assertion leaves only this helper, so the tests check that the dialog is busy
        // after calling it.
        ASSERT_TRUE(row);
        click(centre(*row));
    }

    // What the open dialog shows: its title, its folder and its file type.
    struct Shown {
        bool title = false;
        std::string folder;
        std::string type;
    };

    // Fields keep their defaults when no node matches, so with no dialog open the title is false
    // and both texts are empty.
    Shown dialog(const std::string& title) {
        Shown shown;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Text && n.name == title)
                shown.title = true;
            if (n.role == access::Role::Text && n.name == "Folder")
                shown.folder = n.value;
            if (n.role == access::Role::Button && n.name == "Type")
                shown.type = n.value;
        }
        return shown;
    }

    // Types a name into the dialog's name box and accepts it.
    void answer(const std::string& name) {
        // There is no click first, so the name box must already have the focus. The frame after
        // the typing lets the box take the text before Enter accepts it. A bare name counts from
        // the dialog's folder: "stone.png" in walls becomes walls/stone.png.
        ui.type(name.c_str());
        frames(1);
        ui.press(GLFW_KEY_ENTER);
        frames(2);
    }

    void cancel() {
        ui.press(GLFW_KEY_ESCAPE);
        frames(2);
    }

    // Dereferences without a check, so it is valid only while blank_ still names an area in the
    // layout. The test that replaces the layout walks the leaves instead.
    const areas::Area& blank() { return *app.docking.layout.area(blank_)->as<areas::Area>(); }

    bool noted_not_available() {
        for (const auto& item : app.shell.notices.items()) {
            if (item.text.find("not available yet") != std::string::npos)
                return true;
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse, so the headless toolkit exists
    // before app and outlives it. On a display 1200 wide, the 0.4 split leaves x = 200 in the left
    // area and x = 900 in the right one, which is where the tests click.
    testing::HeadlessImgui ui{ImVec2(1200, 800)};
    App app;
    fs::path dir_;
    dk::DockNodeKey blank_;
};

TEST_F(AreaPictures, AnAreasPictureComesOnALaterFrameOverACopyOfTheSharedBackground) {
    settings::DisplaySection& display = app.shell.settings.display;
    // Distinct values make it visible later that the area's background began as a copy of this one
    // and not as a default.
    display.panel_background.color = "#112233";
    display.panel_background.opacity = 0.5F;
    app.shell.settings.ui.last_directory = dir_ / "walls";

    choose_file({200, 400}, {"Theme", "Background"});
    // Fatal, because the keys sent later would otherwise go to no dialog.
    ASSERT_TRUE(app.dialogs.files.busy());
    const Shown shown = dialog("Choose a background image");
    EXPECT_TRUE(shown.title);
    // Without a picture the dialog starts in the remembered folder.
    EXPECT_EQ(shown.folder, (dir_ / "walls").string());
    EXPECT_EQ(shown.type, "Images");
    EXPECT_FALSE(blank().background) << "asking changes nothing";
    EXPECT_FALSE(noted_not_available());

    frames(3);
    EXPECT_FALSE(blank().background) << "nothing until the dialog answers";
    answer("stone.png");
    EXPECT_FALSE(app.dialogs.files.busy());
    // Both levels are optional: first the area's own background, then the image within it. Each is
    // asserted before it is dereferenced.
    ASSERT_TRUE(blank().background);
    ASSERT_TRUE(blank().background->image);
    EXPECT_EQ(blank().background->image->file, dir_ / "walls" / "stone.png");
    EXPECT_EQ(blank().background->color, "#112233") << "the shared colour is kept";
    EXPECT_EQ(blank().background->opacity, 0.5F);
    EXPECT_FALSE(display.panel_background.image) << "the shared background is left alone";
    EXPECT_EQ(app.shell.settings.ui.last_directory, dir_ / "walls");

    // The next dialog starts at the area's own picture, wherever the remembered folder is.
    app.shell.settings.ui.last_directory = dir_ / "elsewhere";
    choose_file({200, 400}, {"Theme", "Background"});
    EXPECT_EQ(dialog("Choose a background image").folder, (dir_ / "walls").string());
    cancel();
    EXPECT_FALSE(app.dialogs.files.busy());
    EXPECT_EQ(blank().background->image->file, dir_ / "walls" / "stone.png");
    EXPECT_EQ(app.shell.settings.ui.last_directory, dir_ / "elsewhere")
        << "a cancel remembers nothing";
}

TEST_F(AreaPictures, TheBoardsPictureKeepsItsColourTileAndOpacityAndACancelChangesNothing) {
    settings::Background& wood = app.shell.settings.display.board_background;
    // The picture lies in boards while the remembered folder is elsewhere, so the two possible
    // starting points can be told apart.
    wood.image = settings::ImageSource{dir_ / "boards" / "kaya.jpg"};
    wood.tile = true;
    wood.opacity = 0.75F;
    // wood refers to the live settings, so this has to be a copy for the comparison after the
    // cancel to mean anything.
    const settings::Background before = wood;
    app.shell.settings.ui.last_directory = dir_ / "elsewhere";

    choose_file({900, 400}, {"Theme", "Board"});
    ASSERT_TRUE(app.dialogs.files.busy());
    // The dialog starts in the folder of the board's picture.
    EXPECT_EQ(dialog("Choose a board image").folder, (dir_ / "boards").string());
    cancel();
    EXPECT_FALSE(app.dialogs.files.busy());
    EXPECT_EQ(wood, before);
    EXPECT_EQ(app.shell.settings.ui.last_directory, dir_ / "elsewhere");

    choose_file({900, 400}, {"Theme", "Board"});
    answer("slate.jpg");
    // Only the file has changed. The tiling and the opacity were set before the dialog opened and
    // must survive the replacement.
    EXPECT_EQ(wood.image->file, dir_ / "boards" / "slate.jpg");
    EXPECT_TRUE(wood.tile);
    EXPECT_EQ(wood.opacity, 0.75F);
    // Accepting moves the remembered folder from elsewhere to boards, whereas the cancel above
    // left it alone.
    EXPECT_EQ(app.shell.settings.ui.last_directory, dir_ / "boards");
    EXPECT_FALSE(blank().background) << "no area took it";
    EXPECT_FALSE(noted_not_available());
}

// Passes paths directly to the picker, without a dialog. The call is qualified because the
// fixture's own answer would otherwise hide the namespace's function.
TEST_F(AreaPictures, APictureWhoseNameIsNotUtf8IsRefusedWithOneNoticeAndTheSettingsStillSave) {
    struct Case {
        DialogPurpose purpose;
        // A pointer to member lets one loop body work on whichever background the purpose stands
        // for.
        settings::Background settings::DisplaySection::*field;
    };

    const Case cases[] = {
        {DialogPurpose::BoardPicture, &settings::DisplaySection::board_background},
        {DialogPurpose::WindowPicture, &settings::DisplaySection::window_background},
        {DialogPurpose::PanelPicture, &settings::DisplaySection::panel_background},
    };
    for (const Case& c : cases) {
        settings::Background& b = app.shell.settings.display.*c.field;
        // Gives each row a known picture to keep. Only its path matters here, as old.png is never
        // created.
        b.image = settings::ImageSource{dir_ / "old.png"};
        const settings::Background before = b;
        const auto folder = app.shell.settings.ui.last_directory;
        const std::size_t notices = app.shell.notices.items().size();
        // The byte 0xFF never occurs in UTF-8, so the name cannot be valid. The escape ends at the
        // hyphen, which is no hex digit. With the stem "old" and the purpose's number n, the name
        // is "bild-", the bad byte, then "-oldn.png".
        area_pickers::answer(app, PendingDialog{1, c.purpose, app.doc.document.id},
                             dir_ / (std::string("bild-\xff-") + b.image->file.stem().string() +
                                     std::to_string(static_cast<int>(c.purpose)) + ".png"));
        EXPECT_EQ(b, before);
        EXPECT_EQ(app.shell.settings.ui.last_directory, folder);
        // Exactly one notice more than before. The assertion also guarantees that back() has an
        // element to return.
        ASSERT_EQ(app.shell.notices.items().size(), notices + 1);
        EXPECT_NE(app.shell.notices.items().back().text.find("not valid UTF-8"), std::string::npos);
        // Writes out the whole settings, so a refused path that had been stored anyway would have
        // a chance to surface here.
        EXPECT_NO_THROW((void)settings::to_file_text(app.shell.settings));
        // A picture with a name the file can hold is taken, whichever background it is for.
        area_pickers::answer(app, PendingDialog{2, c.purpose, app.doc.document.id},
                             dir_ / "Bäume.png");
        EXPECT_EQ(b.image->file, dir_ / "Bäume.png");
    }
}

TEST_F(AreaPictures, ALayoutPutInTheAreasPlaceWhileTheDialogIsOpenTakesNothing) {
    app.shell.settings.ui.last_directory = dir_ / "walls";
    choose_file({200, 400}, {"Theme", "Background"});
    ASSERT_TRUE(app.dialogs.files.busy());
    // A standard layout takes the window's place; its keys may name other areas.
    experience::apply_standard_layout(app, settings::Experience::Simple);
    // The new layout is drawn while the dialog is still open, so the answer arrives after the area
    // that asked has gone.
    frames(2);
    answer("stone.png");
    EXPECT_FALSE(app.dialogs.files.busy());
    const dk::DockTree& tree = app.docking.layout;
    // Every leaf is examined, because blank_ may now name a different area or none.
    for (const dk::DockNodeKey key : dk::tree::leaves(tree)) {
        const auto* area = tree.area(key)->as<areas::Area>();
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->background) << areas::id(area->editor);
    }
    // The picture must not fall back to the shared background when its area is gone.
    EXPECT_FALSE(app.shell.settings.display.panel_background.image);
}

TEST(ImageStartFolder, ThePicturesFolderElseTheRememberedOneElseNone) {
    // Only this folder is expected to exist. "remembered" is never created, yet it is the expected
    // result in two rows, so a remembered folder is passed on without a check for existence. A
    // picture's folder is checked: here/gone gives way to the remembered one.
    const fs::path here = testing::test_folder("moriv-picture-start-");
    const fs::path remembered = here / "remembered";

    struct Case {
        const char* name;
        std::optional<fs::path> picture;
        std::optional<fs::path> remembered;
        std::optional<fs::path> expected;
    };

    const Case cases[] = {
        {"a picture in an existing folder", here / "a.png", remembered, here},
        {"a picture whose folder is gone", here / "gone" / "a.png", remembered, remembered},
        {"no picture", std::nullopt, remembered, remembered},
        {"an empty remembered folder", std::nullopt, fs::path(), std::nullopt},
        {"nothing at all", std::nullopt, std::nullopt, std::nullopt},
    };
    // An empty remembered path counts as none, so that row expects nullopt and not an empty path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(windows::settings_window::image_start_folder(c.picture, c.remembered),
                  c.expected);
    }
    const auto filters = windows::settings_window::image_filters();
    // Guards the indexing below. The extensions are compared in order and carry no leading dot.
    ASSERT_EQ(filters.size(), 1U);
    EXPECT_EQ(filters[0].name, "Images");
    EXPECT_EQ(filters[0].extensions, (std::vector<std::string>{"png", "jpg", "jpeg"}));
    fs::remove_all(here);
}

}  // namespace
}  // namespace moriv::app::area_pickers
