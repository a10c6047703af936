// The Help Translate window driven frame by frame as its user meets it: the pickers and the
// new-language form, the counts line, the list and the editor pane with Save and Revert, and
// the foot's Open folder, Reload, Reset and Submit with their questions.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "i18n/i18n.h"
#include "i18n/scoped_languages.h"
#include "logs.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "translate/overlays.h"
#include "ui/access.h"
#include "windows/translate/window.h"

namespace moriv::app::windows::translate {
namespace {

namespace fs = std::filesystem;
namespace tr = app::translate;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class RecordingOpener final : public platform::Opener {
public:
    Result<void, std::string> open(const std::string& url) override {
        opened.push_back(url);
        return {};
    }

    std::vector<std::string> opened;
};

class TranslateWindow : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        dir_ = app::testing::test_folder("moriv-translate-window-");
        folder_ = dir_ / "a #%20 \"b\" 'c'" / "translations";
        auto made = tr::TranslateEditor::create(folder_, "9.9.9", "de");
        ASSERT_TRUE(made);
        editor_.emplace(std::move(*made));
        state_.open = true;
        frame();
        frame();
    }

    void TearDown() override {
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    void frame() {
        ui_.frame([&] {
            access::begin_frame();
            changed_ = open(*editor_, state_, "http://127.0.0.1:9/api", opener_) || changed_;
            access::end_frame();
        });
    }

    const access::Node* find(access::Role role, const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    void click_at(const access::Node* n) {
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->bounds);
        const ImVec2 at(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        ui_.pointer(at, false);
        frame();
        ui_.pointer(at, true);
        frame();
        ui_.pointer(at, false);
        frame();
    }

    // A person clicks what stands still: a part that just appeared (a question, a popup's list)
    // takes its place once the window knows its height, a frame or two later.
    void click_item(access::Role role, const std::string& name) {
        frame();
        frame();
        const access::Node* n = find(role, name);
        ASSERT_NE(n, nullptr) << name;
        click_at(n);
    }

    void click(const std::string& button) { click_item(access::Role::Button, button); }

    void type_into(const std::string& box, const char* text) {
        click_item(access::Role::TextInput, box);
        ui_.type(text);
        frame();
        frame();
    }

    // The names of the picker's open list.
    std::vector<std::string> menu_items() {
        std::vector<std::string> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::MenuItem)
                out.push_back(n.name);
        }
        return out;
    }

    std::vector<std::string> list_items() {
        std::vector<std::string> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::ListItem)
                out.push_back(n.name);
        }
        return out;
    }

    i18n::testing::ScopedLanguages english_{{}, {"en"}};
    app::testing::HeadlessImgui ui_;
    fs::path dir_;
    fs::path folder_;
    std::optional<tr::TranslateEditor> editor_;
    TranslateWindowState state_;
    RecordingOpener opener_;
    bool changed_ = false;
};

TEST(TranslateWindowParts, TheEditorPanelKeepsWithinItsBoundsAndRowsShowTheirFirstLine) {
    struct Case {
        std::optional<float> stored;
        float free;
        float height;
    };

    const Case cases[] = {
        {std::nullopt, 200, 120},
        {std::nullopt, 600, 300},
        {1000, 600, 500},
        {50, 600, 120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor_panel_height(c.stored, c.free), c.height) << c.free;
    EXPECT_EQ(first_line("one\r\ntwo"), "one");
    EXPECT_EQ(first_line("one\ntwo"), "one");
    EXPECT_EQ(first_line("alone"), "alone");
    // Every byte outside the unreserved set and "/" is encoded.
    EXPECT_EQ(app::logs::file_url("/tmp/a #%20 \"b\" 'c'/ü?x"),
              "file:///tmp/a%20%23%2520%20%22b%22%20%27c%27/%C3%BC%3Fx");
    EXPECT_EQ(app::logs::file_url("C:\\Users\\x"), "file:///C%3A/Users/x");
}

TEST_F(TranslateWindow, ThePickersTheNewLanguageFormAndTheCountsLine) {
    const access::Node* language = find(access::Role::Button, "Language");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->value, "Deutsch");
    click_at(language);
    EXPECT_EQ(menu_items(),
              (std::vector<std::string>{"English", "Deutsch", "Español", "日本語", "한국어",
                                        "简体中文", "繁體中文", "New language…"}));
    click_item(access::Role::MenuItem, "New language…");
    ASSERT_TRUE(state_.new_language);
    type_into("Language code (such as ko or pt-BR)", "not a tag");
    click("Start");
    EXPECT_TRUE(state_.tag_error);
    EXPECT_NE(find(access::Role::Text, i18n::tr("translate-error-tag")), nullptr);
    EXPECT_EQ(editor_->language, "de");
    // New language… again empties the form and hides the error.
    click("Language");
    click_item(access::Role::MenuItem, "New language…");
    EXPECT_EQ(state_.new_language, std::optional<std::string>(""));
    EXPECT_EQ(find(access::Role::Text, i18n::tr("translate-error-tag")), nullptr);
    type_into("Language code (such as ko or pt-BR)", "pt-br");
    state_.status = "old";
    click("Start");
    EXPECT_EQ(editor_->language, "pt-BR");
    EXPECT_FALSE(state_.new_language);
    EXPECT_FALSE(state_.status);
    frame();
    EXPECT_EQ(find(access::Role::Button, "Language")->value, "pt-BR");
    EXPECT_FALSE(changed_);

    // The counts cover every row whatever the filter and the search hide.
    const auto total = static_cast<double>(editor_->rows.size());
    const std::string counts =
        i18n::tr("translate-counts",
                 {{"total", total}, {"missing", total}, {"edited", 0.0}, {"unsubmitted", 0.0}});
    // By the message's id: the help book's pages say "next move" in many places.
    type_into("Search", "menu-step-forward");
    EXPECT_NE(find(access::Role::Text, counts), nullptr) << counts;
    EXPECT_EQ(editor_->search, "menu-step-forward");
    const auto shown = list_items();
    EXPECT_LT(shown.size(), editor_->rows.size());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Next Move"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Previous Move"), shown.end());
}

TEST_F(TranslateWindow, ARowIsEditedSavedAndRevertedInPlace) {
    type_into("Search", "menu-title-file");
    ASSERT_FALSE(list_items().empty());
    click_item(access::Role::ListItem, "File");
    ASSERT_TRUE(editor_->selected);
    EXPECT_EQ(editor_->rows[*editor_->selected].id, "menu-title-file");
    EXPECT_EQ(find(access::Role::Button, "Save")->disabled, true);
    EXPECT_EQ(find(access::Role::Button, "Revert to bundled")->disabled, true);
    editor_->buffer.value = "Akte";
    frame();
    click("Save");
    EXPECT_TRUE(changed_);
    EXPECT_NE(read_text(folder_ / "de.ftl").find("menu-title-file = Akte\n"), std::string::npos);
    EXPECT_EQ(editor_->rows[*editor_->selected].status, tr::RowStatus::Edited);
    EXPECT_EQ(i18n::lookup("menu-title-file"), "File");  // the catalogue is still English here
    changed_ = false;
    click("Revert to bundled");
    EXPECT_TRUE(changed_);
    EXPECT_EQ(editor_->buffer.value, "Datei");
    EXPECT_EQ(read_text(folder_ / "de.ftl").find("menu-title-file"), std::string::npos);

    // A refused edit shows why above the buttons and keeps Save enabled.
    editor_->buffer.value = "Akte {";
    frame();
    click("Save");
    frame();
    EXPECT_NE(find(access::Role::Text, i18n::tr("translate-error-parse")), nullptr);
    EXPECT_NE(find(access::Role::Button, "Save")->disabled, true);
}

TEST_F(TranslateWindow, TheFootOpensTheFolderReloadsResetsAndAsksBeforeSending) {
    click("Open folder");
    ASSERT_EQ(opener_.opened.size(), 1u);
    EXPECT_EQ(opener_.opened[0],
              app::logs::file_url(app::translate::language_file_text(folder_, "de")));
    EXPECT_NE(opener_.opened[0].find("a%20%23%2520%20%22b%22%20%27c%27/translations"),
              std::string::npos)
        << opener_.opened[0];
    EXPECT_TRUE(fs::is_directory(folder_));

    // Nothing to send yet.
    EXPECT_EQ(find(access::Role::Button, "Submit…")->disabled, true);
    // An edit made on disk shows after Reload.
    std::ofstream(folder_ / "de.ftl") << "menu-go-end = Vom Rand\n";
    std::ofstream(folder_ / "es.ftl") << "menu-go-end = Al final\n";
    click("Reload");
    EXPECT_TRUE(changed_);
    bool found = false;
    for (const auto& r : editor_->rows)
        found = found || (r.id == "menu-go-end" && r.translation == "Vom Rand");
    EXPECT_TRUE(found);

    click("Submit…");
    EXPECT_TRUE(state_.confirm_submit);
    const std::string question =
        i18n::tr("translate-submit-question", {{"count", 1.0},
                                               {"language", std::string("Deutsch")},
                                               {"url", std::string("http://127.0.0.1:9/api")}});
    EXPECT_NE(find(access::Role::Text, question), nullptr);
    click("Send");
    EXPECT_TRUE(state_.submit_requested);
    EXPECT_FALSE(state_.confirm_submit);

    // Reset asks first, then deletes only this language's file.
    changed_ = false;
    click("Reset…");
    EXPECT_TRUE(state_.confirm_reset);
    EXPECT_TRUE(fs::exists(folder_ / "de.ftl"));
    click("Delete edits");
    EXPECT_FALSE(fs::exists(folder_ / "de.ftl"));
    EXPECT_TRUE(fs::exists(folder_ / "es.ftl"));
    EXPECT_TRUE(changed_);
    EXPECT_FALSE(state_.confirm_reset);

    // English is never sent.
    ASSERT_TRUE(editor_->set_language("en"));
    std::ofstream(folder_ / "en.ftl") << "menu-go-end = To the end\n";
    editor_->load();
    frame();
    EXPECT_EQ(find(access::Role::Button, "Submit…")->disabled, true);
}

// The language's file holds messages the program has none of: the window says how many and
// names the first, and its rows know only the one it has.
TEST_F(TranslateWindow, MessagesOfTheFileThatTheProgramDoesNotHaveAreCountedAndNamed) {
    fs::create_directories(folder_);
    std::string file = "menu-go-end = Vom Rand\n";
    for (const char* id : {"gone-a", "gone-b", "gone-c", "gone-d"})
        file += std::string(id) + " = x\n";
    std::ofstream(folder_ / "de.ftl") << file;
    click("Reload");
    frame();
    ASSERT_EQ(editor_->overlay.size(), 1u);
    EXPECT_EQ(editor_->overlay[0].id, "menu-go-end");
    const std::string said =
        "4 messages of de.ftl match no message of the program and are not "
        "used: gone-a, gone-b, gone-c, …";
    EXPECT_NE(find(access::Role::Text, said), nullptr) << said;

    // One left: named alone.
    std::ofstream(folder_ / "de.ftl") << "gone-a = x\n";
    click("Reload");
    frame();
    EXPECT_TRUE(editor_->overlay.empty());
    EXPECT_NE(find(access::Role::Text,
                   "1 message of de.ftl matches no message of the program "
                   "and is not used: gone-a"),
              nullptr);
    // None left: no line.
    std::ofstream(folder_ / "de.ftl") << "menu-go-end = Vom Rand\n";
    click("Reload");
    frame();
    for (const access::Node& n : access::last_frame())
        EXPECT_EQ(n.name.find("no message of the program"), std::string::npos) << n.name;
}

}  // namespace
}  // namespace moriv::app::windows::translate
