// The help window as its reader meets it: opening, history, the search field, the contents
// and the footer links, driven headless frame by frame.
#include "help/window.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::help {
namespace {

namespace km = input::keymap;

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    // One frame of the window's body in a plain window filling the display.
    void frame() {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({1100, 760});
            ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
            commands_ = show(w_, keys_, false);
            search_active_ = ImGui::IsAnyItemActive();
            ImGui::End();
            access::end_frame();
        });
    }

    const access::Node* find(access::Role role, const std::string& name) const {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    // A click on the node's middle: press in one frame, release in the next.
    void click(access::Role role, const std::string& name) {
        const access::Node* n = find(role, name);
        ASSERT_NE(n, nullptr) << name;
        ASSERT_TRUE(n->bounds);
        const ImVec2 at{n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2};
        ui_.pointer(at, false);
        frame();
        ui_.pointer(at, true);
        frame();
        ui_.pointer(at, false);
        frame();
        frame();
    }

    testing::HeadlessImgui ui_{{1100, 760}};
    HelpWindow w_;
    bool open_ = false;
    km::Keymap keys_ = km::keymap_for(km::KeyPreset::Katrain, {});
    std::vector<input::actions::Action> commands_;
    bool search_active_ = false;
};

TEST_F(HelpWindowTest, TheHelpCommandFocusesTheSearchAndHelpOnThisPanelDoesNot) {
    toggle(w_, open_);
    EXPECT_TRUE(open_);
    frame();
    frame();
    EXPECT_TRUE(search_active_);
    toggle(w_, open_);
    EXPECT_FALSE(open_);

    HelpWindow other;
    bool open = false;
    open_at(other, open, HelpPage::PanelBoard);
    EXPECT_TRUE(open);
    EXPECT_FALSE(other.focus_search);
    EXPECT_EQ(other.page, HelpPage::PanelBoard);
    EXPECT_EQ(other.back, std::vector<HelpPage>{HelpPage::Welcome});
    // At the page already shown: the stacks stay, the highlights clear.
    other.highlights = {"ko"};
    open_at(other, open, HelpPage::PanelBoard);
    EXPECT_EQ(other.back.size(), 1u);
    EXPECT_TRUE(other.highlights.empty());
    EXPECT_TRUE(other.scroll_to_top);
}

TEST_F(HelpWindowTest, ContentsOpenAPageAndBackAndForwardWalkTheHistory) {
    frame();
    frame();
    // The contents list every chapter, Layout second, and Welcome is the page shown.
    ASSERT_NE(find(access::Role::Group, "Customizing your layout"), nullptr);
    const access::Node* welcome = find(access::Role::ListItem, "Welcome to Moriv.AI");
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->selected, true);
    click(access::Role::ListItem, "Areas and panels");
    EXPECT_EQ(w_.page, HelpPage::Areas);
    // The page shows its chapter and its lead.
    EXPECT_NE(find(access::Role::Text, "Customizing your layout"), nullptr);
    EXPECT_NE(find(access::Role::Text, i18n::tr("help-layout-areas-lead")), nullptr);
    click(access::Role::Button, "Back");
    EXPECT_EQ(w_.page, HelpPage::Welcome);
    EXPECT_EQ(w_.forward, std::vector<HelpPage>{HelpPage::Areas});
    click(access::Role::Button, "Forward");
    EXPECT_EQ(w_.page, HelpPage::Areas);
    // Previous in the footer leads from Layout's first page to Using this help; a new
    // navigation empties Forward.
    click(access::Role::Button, "Back");
    navigate(w_, HelpPage::Areas);
    frame();
    frame();
    // The footer lies below the page's end: the wheel over the page scrolls down to it.
    ui_.pointer({700, 400}, false);
    for (int i = 0; i < 40; ++i) {
        ImGui::GetIO().MouseWheel = -10;
        frame();
    }
    click(access::Role::Button, "\u2039 Using this help");
    EXPECT_EQ(w_.page, HelpPage::UsingHelp);
    EXPECT_TRUE(w_.forward.empty());
    EXPECT_TRUE(commands_.empty());
}

TEST_F(HelpWindowTest, TheFirstPageHasNoPreviousLinkAndTheLastNoNext) {
    frame();
    frame();
    EXPECT_NE(find(access::Role::Button, "Review your first game \u203a"), nullptr);
    for (const access::Node& n : access::last_frame())
        EXPECT_FALSE(n.role == access::Role::Button && n.name.starts_with("\u2039")) << n.name;
    navigate(w_, HelpPage::Logs);
    frame();
    frame();
    EXPECT_NE(find(access::Role::Button, "\u2039 Helping translate"), nullptr);
    for (const access::Node& n : access::last_frame())
        EXPECT_FALSE(n.role == access::Role::Button && n.name.ends_with("\u203a")) << n.name;
}

TEST_F(HelpWindowTest, TypedWordsListHitsAndEnterOpensTheFirstWithItsWordsMarked) {
    toggle(w_, open_);
    frame();
    frame();
    ui_.type("DEAD");
    frame();
    frame();
    ASSERT_TRUE(w_.cached_search);
    EXPECT_EQ(w_.cached_search->first, "DEAD");
    // The page whose title holds the word comes first; written pages that mention it follow.
    EXPECT_NE(find(access::Role::ListItem, "Ownership and dead stones"), nullptr);
    ui_.press(GLFW_KEY_ENTER);
    frame();
    frame();
    EXPECT_EQ(w_.page, HelpPage::Ownership);
    EXPECT_EQ(w_.highlights, std::vector<std::string>{"DEAD"});
    // The same page reached through a navigation shows no marks.
    navigate(w_, HelpPage::Ownership);
    EXPECT_TRUE(w_.highlights.empty());
}

// Every page's title typed whole and Enter opens that very page, even where other pages use
// the title's words more often ("Findings", "Game info", "The log").
TEST_F(HelpWindowTest, EveryTitleTypedWholeOpensItsOwnPage) {
    toggle(w_, open_);
    frame();
    frame();
    for (HelpPage page : all_pages()) {
        const std::string title = page_title(page);
        SCOPED_TRACE(title);
        ui_.type(title.c_str());
        frame();
        ui_.press(GLFW_KEY_ENTER);
        frame();
        EXPECT_EQ(w_.page, page);
        // Enter left the field: the next title goes into an empty one.
        w_.query.clear();
        w_.focus_search = true;
        frame();
        frame();
    }
}

// The card under the pointer is filled behind its texts: the title, the chapter and the
// snippet stay readable over it.
TEST_F(HelpWindowTest, TheHoveredHitKeepsItsTextsOverItsFill) {
    w_.query = "dead";
    frame();
    frame();
    const access::Node* card = find(access::Role::ListItem, "Ownership and dead stones");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->bounds);
    const access::Bounds b = *card->bounds;
    ui_.pointer({b.x + b.width / 2, b.y + b.height / 2}, false);
    frame();
    frame();
    const ImU32 fill = ImGui::ColorConvertFloat4ToU32(ImGui::GetStyleColorVec4(ImGuiCol_Header));
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    const auto corners = testing::drawn_triangles(*ImGui::GetDrawData());
    auto inside = [&](std::size_t i) {
        const auto& [x, y, u, v, col] = corners[i];
        return x >= b.x - 1 && x <= b.x + b.width + 1 && y >= b.y - 1 && y <= b.y + b.height + 1;
    };
    std::optional<std::size_t> first_fill;
    std::size_t glyphs = 0;
    std::size_t glyphs_under = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& [x, y, u, v, col] = corners[i];
        if (!first_fill && col == fill && inside(i))
            first_fill = i;
        if ((u != white.x || v != white.y) && inside(i)) {
            ++glyphs;
            if (first_fill)
                ++glyphs_under;
        }
    }
    ASSERT_TRUE(first_fill);
    EXPECT_GT(glyphs, 0u);
    EXPECT_EQ(glyphs_under, glyphs);
}

// The line page names a sample point in the reader's style: the index is built again when the
// style changes, so the search finds the name the page now shows.
TEST_F(HelpWindowTest, ASearchForAPointNameFollowsTheCoordinateStyle) {
    i18n::coordinates::set_style_setting("gtp");
    toggle(w_, open_);
    frame();
    frame();
    ui_.type("D6's");
    frame();
    frame();
    EXPECT_EQ(find(access::Role::ListItem, "Previewing a line"), nullptr);
    i18n::coordinates::set_style_setting("from-top");
    frame();
    frame();
    EXPECT_NE(find(access::Role::ListItem, "Previewing a line"), nullptr);
    i18n::coordinates::set_style_setting("");
}

TEST_F(HelpWindowTest, EscapeEmptiesTheFieldOnlyWhenItHadTheKeyboardAndBlankShowsTheTree) {
    w_.query = "dead";
    frame();
    frame();
    ASSERT_TRUE(w_.cached_search);
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_EQ(w_.query, "dead");  // the field did not have the keyboard
    w_.query = "   ";
    frame();
    EXPECT_FALSE(w_.cached_search);
    EXPECT_NE(find(access::Role::Group, "Getting started"), nullptr);
    // With the keyboard in the field, Escape empties it, and the page opened from the search
    // no longer marks its words.
    w_.query = "dead";
    w_.focus_search = true;
    frame();
    frame();
    ui_.press(GLFW_KEY_ENTER);
    frame();
    ASSERT_EQ(w_.highlights, std::vector<std::string>{"dead"});
    w_.focus_search = true;
    frame();
    frame();
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    frame();
    EXPECT_EQ(w_.query, "");
    EXPECT_TRUE(w_.highlights.empty());
}

// Enter searches what the field holds in its own frame: characters typed in the frame of the
// Enter are searched before the first hit opens. Before, Enter opened the first hit of the
// text before them ("The engine": Setting up the engine) when "The engine log" was meant.
TEST_F(HelpWindowTest, EnterOpensTheFirstHitOfTheWholeTextTypedWithIt) {
    toggle(w_, open_);
    frame();
    frame();
    ui_.type("The engine");
    frame();
    ASSERT_TRUE(w_.cached_search);
    ASSERT_NE(w_.cached_search->second.front().page, HelpPage::EngineLogs);
    ui_.type(" log");
    ui_.press(GLFW_KEY_ENTER);
    frame();
    EXPECT_EQ(w_.page, HelpPage::EngineLogs);
}

// After Enter opened a page the keyboard has left the field: Escape still empties the field
// first, and only the next one closes the window.
TEST_F(HelpWindowTest, EscapeAfterEnterEmptiesTheSearchBeforeClosingTheWindow) {
    const auto window_frame = [&] {
        ui_.frame([&] {
            access::begin_frame();
            window(w_, open_, keys_, false);
            access::end_frame();
        });
    };
    toggle(w_, open_);
    window_frame();
    window_frame();
    ui_.type("dead");
    window_frame();
    ui_.press(GLFW_KEY_ENTER);
    window_frame();
    window_frame();
    ASSERT_EQ(w_.page, HelpPage::Ownership);
    ASSERT_FALSE(w_.search_had_focus);
    ui_.press(GLFW_KEY_ESCAPE);
    window_frame();
    window_frame();
    EXPECT_TRUE(open_) << "the first Escape closed the help";
    EXPECT_EQ(w_.query, "");
    EXPECT_TRUE(w_.highlights.empty());
    ui_.press(GLFW_KEY_ESCAPE);
    window_frame();
    window_frame();
    EXPECT_FALSE(open_);
}

// A translation saved (the translator's overlay) changes the words of the pages in the same
// language: the index is built again and finds the new words.
TEST_F(HelpWindowTest, ASavedTranslationRebuildsTheIndex) {
    w_.query = "zorblax";
    frame();
    ASSERT_TRUE(w_.cached_search);
    EXPECT_TRUE(w_.cached_search->second.empty());
    i18n::set_overlays(
        {{"en", input::actions::label_id(input::actions::Action::Undo) + " = Zorblax\n"}});
    frame();
    ASSERT_TRUE(w_.cached_search);
    EXPECT_FALSE(w_.cached_search->second.empty()) << "the old words were searched";
    i18n::set_overlays({});
    frame();
    EXPECT_TRUE(w_.cached_search->second.empty());
}

// Closing and opening again, by the help command or at a panel's page, keeps the index while
// the language, the keys and the coordinate style stand: the first search after an opening
// finds it built.
TEST_F(HelpWindowTest, TheIndexOutlivesClosingAndOpeningWhileWhatItWasBuiltFromStands) {
    toggle(w_, open_);
    w_.query = "dead";
    frame();
    ASSERT_TRUE(w_.index);
    const search::HelpIndexEntry* built = w_.index->entries.data();
    for (const bool by_panel : {false, true}) {
        SCOPED_TRACE(by_panel);
        toggle(w_, open_);
        ASSERT_FALSE(open_);
        if (by_panel) {
            open_at(w_, open_, HelpPage::PanelBoard);
        } else {
            toggle(w_, open_);
        }
        w_.query = "ko";
        frame();
        ASSERT_TRUE(w_.index);
        EXPECT_EQ(w_.index->entries.data(), built);
        ASSERT_TRUE(w_.cached_search);
        EXPECT_EQ(w_.cached_search->first, "ko");
    }
}

TEST_F(HelpWindowTest, AChangedBindingOrCoordinateStyleRebuildsTheIndexOnTheNextFrame) {
    w_.query = "dead";
    frame();
    ASSERT_TRUE(w_.index);
    const std::size_t before = w_.index->bindings.size();
    keys_.bindings.push_back({*km::parse_shortcut("F12"), input::actions::Action::Undo});
    frame();
    ASSERT_TRUE(w_.index);
    EXPECT_EQ(w_.index->bindings.size(), before + 1);
    EXPECT_TRUE(search::same_bindings(w_.index->bindings, keys_.bindings));

    // So does another coordinate style: pages that name a point write it in the style in effect.
    const auto before_style = i18n::coordinates::style();
    const auto other = before_style == i18n::coordinates::CoordinateStyle::Kanji
                           ? i18n::coordinates::CoordinateStyle::Gtp
                           : i18n::coordinates::CoordinateStyle::Kanji;
    i18n::coordinates::set_style_setting(
        other == i18n::coordinates::CoordinateStyle::Kanji ? "kanji" : "gtp");
    frame();
    ASSERT_TRUE(w_.index);
    EXPECT_EQ(w_.index->coordinates, other);
    i18n::coordinates::set_style_setting("");
    frame();
    EXPECT_EQ(w_.index->coordinates, before_style);
}

}  // namespace
}  // namespace moriv::app::help

namespace moriv::app::help {
namespace {

// The node of the last frame that has the keyboard focus; none when none has.
const access::Node* focused_node() {
    for (const access::Node& n : access::last_frame()) {
        if (n.focused.value_or(false))
            return &n;
    }
    return nullptr;
}

const access::Node* node_of(access::NodeId id) {
    const auto& nodes = access::last_frame();
    return id == 0 || id > nodes.size() ? nullptr : &nodes[id - 1];
}

// By keys alone, as a screen reader's user meets the window: the search has the keyboard as
// the window opens, what the typing finds is announced, Enter takes the keyboard to the page's
// title, and the arrows and a reading-on go through the page's texts in order.
TEST_F(HelpWindowTest, TheSearchFoundAndThePageOpenedAreToldAndThePageIsReadInOrder) {
    ui_.keyboard_navigation();
    toggle(w_, open_);
    frame();
    frame();
    const access::Node* search = focused_node();
    ASSERT_NE(search, nullptr) << "the field that takes the typing is the focus";
    EXPECT_EQ(search->role, access::Role::TextInput);
    EXPECT_EQ(search->name, i18n::tr("help-search-hint"));

    ui_.type("dead");
    frame();
    ASSERT_TRUE(w_.cached_search);
    const std::string count = i18n::tr(
        "help-search-count", {{"count", static_cast<double>(w_.cached_search->second.size())}});
    const auto told = [&] {
        for (const access::Node& n : access::last_frame()) {
            if (n.live && n.name == count)
                return true;
        }
        return false;
    };
    // Told once, in the frame it changed, the keyboard staying in the field.
    EXPECT_TRUE(told());
    frame();
    EXPECT_FALSE(told());
    ASSERT_NE(focused_node(), nullptr);
    EXPECT_EQ(focused_node()->role, access::Role::TextInput);

    ui_.press(GLFW_KEY_ENTER);
    frame();
    frame();
    EXPECT_EQ(w_.page, HelpPage::Ownership);
    const access::Node* title = focused_node();
    ASSERT_NE(title, nullptr) << "the page opened takes the keyboard";
    EXPECT_EQ(title->name, page_title(HelpPage::Ownership));
    EXPECT_EQ(title->heading_level, 1);

    // Reading on from the page's first text goes through every text in order, the headings
    // among them, and Down takes the keyboard to the text after the title.
    std::vector<const access::Node*> order;
    for (const access::Node& n : access::last_frame()) {
        if (n.focusable &&
            std::none_of(access::last_frame().begin(), access::last_frame().end(),
                         [&](const access::Node& m) { return m.flows_to == n.id; })) {
            order.push_back(&n);
        }
    }
    ASSERT_EQ(order.size(), 1U) << "one reading order starts the page";
    while (const access::Node* next = node_of(order.back()->flows_to))
        order.push_back(next);
    EXPECT_EQ(order.front()->name, chapter_title(chapter(HelpPage::Ownership)));
    ASSERT_GE(order.size(), 3U);
    EXPECT_EQ(order[1]->id, title->id);
    EXPECT_GE(std::count_if(order.begin(), order.end(),
                            [](const access::Node* n) { return n->heading_level == 2; }),
              1);
    // Each text reads what it shows, and nothing beside: a command's row reads the command's
    // name, then its key, then its description, each once (the name's text was the
    // description, read twice over).
    std::vector<std::string> read;
    for (const access::Node* n : order) {
        EXPECT_EQ(n->value, "") << n->name;
        read.push_back(n->value.empty() ? n->name : n->value);
    }
    const auto [command, description] =
        input::actions::texts(input::actions::Action::ToggleOwnership);
    const auto row = std::find(read.begin(), read.end(), description);
    ASSERT_NE(row, read.end()) << ::testing::PrintToString(read);
    ASSERT_GE(row - read.begin(), 2);
    EXPECT_EQ(*(row - 2), command) << ::testing::PrintToString(read);
    EXPECT_EQ(std::count(read.begin(), read.end(), description), 1)
        << ::testing::PrintToString(read);
    const std::string after_title = order[2]->name;
    ui_.press(GLFW_KEY_DOWN);
    frame();
    frame();
    const access::Node* down = focused_node();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->name, after_title);
    // Down and Up go along the texts, past the figures and buttons between them.
    for (std::size_t i = 3; i < std::min<std::size_t>(order.size(), 6); ++i) {
        ui_.press(GLFW_KEY_DOWN);
        frame();
        frame();
        ASSERT_NE(focused_node(), nullptr) << i;
        EXPECT_EQ(focused_node()->name, order[i]->name);
    }
    ui_.press(GLFW_KEY_UP);
    frame();
    frame();
    ASSERT_NE(focused_node(), nullptr);
    EXPECT_EQ(focused_node()->name, order[4]->name);
}

}  // namespace
}  // namespace moriv::app::help
