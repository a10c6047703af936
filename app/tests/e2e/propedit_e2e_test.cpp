// The real program on a virtual display: the SGF Properties area's key box completes property
// identifiers from the keyboard (Up, Enter, Tab; Escape closes the list without losing the
// text until the word changes) and from a click on a row; the chart strip's measure toggles
// answer a real click, and the chosen measure is kept in the settings. Widgets are found
// through the program's accessibility record.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Waits until the node has stayed in one place for a while: the first frames are drawn before
// the window has its size and the record its place.
Widget wait_settled(const fs::path& dump, const std::string& role, const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    Widget last;
    int same = 0;
    while (std::chrono::steady_clock::now() < end && same < 4) {
        const Widget w = widget_in(dump, role, name);
        same = w.found && last.found && w.x == last.x && w.y == last.y && w.width == last.width
                   ? same + 1
                   : 0;
        last = w;
        std::this_thread::sleep_for(250ms);
    }
    return last;
}

// Waits until a node of the role and name is dumped (rows have no rectangle of their own).
bool appears(const fs::path& dump, const std::string& role, const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        const auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
        if (!j.is_discarded() && j.contains("nodes")) {
            for (const auto& n : j["nodes"]) {
                if (n.value("role", "") == role && n.value("name", "") == name)
                    return true;
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// Waits until no such node is dumped.
bool gone(const fs::path& dump, const std::string& role, const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        if (!widget_in(dump, role, name).found)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

void click(const std::string& window, const Widget& w) {
    click_at(window, static_cast<int>(w.cx()), static_cast<int>(w.cy()));
}

void type(const std::string& window, const std::string& text) {
    type_text(window, text, 120);
}

constexpr const char* KEY_BOX = "Ident";

// Whether the key box comes to take typed keys: it is given the keyboard a frame after it opens.
bool key_box_takes_keys(const fs::path& dump) {
    return wait_node_where(
               dump,
               [](const nlohmann::json& n) {
                   return n.value("role", "") == "text_input" && n.value("name", "") == KEY_BOX &&
                          n.value("focused", false);
               },
               20s)
        .has_value();
}

class PropEditE2e : public BranchesE2e {
protected:
    void write_ui(const std::string& ui) {
        std::ofstream(dir_ / "data" / "settings.json") << R"({"ui": )" << ui << "}";
    }

    nlohmann::json stored_settings() const {
        return nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"), nullptr, false);
    }

    std::unique_ptr<Program> start() { return BranchesE2e::start("run.log"); }

    // Opens the add form and waits for its key box.
    void open_add_form(const std::string& win) {
        const Widget add = wait_settled(dump_, "button", "Add property");
        ASSERT_TRUE(add.found) << read_text(log_);
        click(win, add);
        ASSERT_TRUE(wait_for(dump_, "text_input", KEY_BOX).found) << "the key box opens";
        ASSERT_TRUE(key_box_takes_keys(dump_)) << read_text(dump_);
    }
};

TEST_F(PropEditE2e, TheKeyBoxCompletesByEnterTabAndClickAndEscapeHoldsUntilTheWordChanges) {
    write_ui(R"({"experience": "simple", "layout": {"split": "horizontal", "fraction": 0.45,
                 "first": {"editor": "board"}, "second": {"editor": "properties"}}})");
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());

    // "a", Up (round to the last), Enter: AN is added as a new row.
    open_add_form(win);
    type(win, "a");
    ASSERT_TRUE(
        wait_until(dump_, "list_item", "AB", [](const Widget& w) { return w.selected == true; })
            .found)
        << "the list opens with the first row highlighted";
    EXPECT_TRUE(widget_in(dump_, "list_item", "AN").found);
    keys(win, "Up");
    EXPECT_TRUE(wait_until(dump_, "list_item", "AN", [](const Widget& w) {
                    return w.selected == true;
                }).found);
    screenshot("propedit-completion-list");
    keys(win, "Return");
    EXPECT_TRUE(appears(dump_, "row", "AN")) << "Enter completed and added AN";
    EXPECT_TRUE(gone(dump_, "text_input", KEY_BOX)) << "the add form closes";

    // "kt", Escape: the list closes and the text stays; "v" opens it again; Tab takes KTV.
    open_add_form(win);
    type(win, "kt");
    ASSERT_TRUE(wait_for(dump_, "list_item", "KTV").found);
    keys(win, "Escape");
    EXPECT_TRUE(gone(dump_, "list_item", "KT"));
    // A frame on, the list would be back if Escape had not held it.
    next_frame(win, 500ms);
    const Widget box = widget_in(dump_, "text_input", KEY_BOX);
    EXPECT_TRUE(box.found);
    EXPECT_EQ(box.value, "kt") << "Escape on the list keeps the text";
    EXPECT_FALSE(widget_in(dump_, "list_item", "KT").found) << "dismissed while the word is kt";
    type(win, "v");
    ASSERT_TRUE(wait_for(dump_, "list_item", "KTV").found) << "a new word opens the list";
    EXPECT_FALSE(widget_in(dump_, "list_item", "KT").found);
    keys(win, "Tab");
    EXPECT_TRUE(appears(dump_, "row", "KTV")) << "Tab completed and added KTV";

    // "b", then a click on the BM row.
    open_add_form(win);
    type(win, "b");
    const Widget bm = wait_for(dump_, "list_item", "BM");
    ASSERT_TRUE(bm.found);
    click(win, bm);
    EXPECT_TRUE(appears(dump_, "row", "BM")) << "a click completed and added BM";
    ASSERT_TRUE(gone(dump_, "text_input", KEY_BOX)) << "the add form closes";

    // The rows added are edits of the record: the quit asks first, and Discard and quit ends it.
    keys(win, "ctrl+q");
    ASSERT_TRUE(dump_node(dump_, "window", "Unsaved changes")) << read_text(log_);
    const Widget discard = wait_settled(dump_, "button", "Discard and quit");
    ASSERT_TRUE(discard.found) << read_text(log_);
    click(win, discard);
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
}

TEST_F(PropEditE2e, AClickOnAMeasureToggleChoosesTheMeasureAndTheSettingsKeepIt) {
    write_ui("{}");
    {
        auto prog = start();
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        const Widget score = wait_settled(dump_, "button", "Score");
        ASSERT_TRUE(score.found) << read_text(log_);
        EXPECT_EQ(score.selected, true);
        EXPECT_NEAR(score.width, 22, 0.5);
        EXPECT_NEAR(score.height, 22, 0.5);
        const Widget winrate = wait_for(dump_, "button", "Win rate");
        ASSERT_TRUE(winrate.found);
        EXPECT_EQ(winrate.selected, false);
        click(win, winrate);
        EXPECT_TRUE(wait_until(dump_, "button", "Win rate",
                               [](const Widget& w) { return w.selected == true; })
                        .found)
            << "the click chose the win rate";
        EXPECT_EQ(widget_in(dump_, "button", "Score").selected, false);
        screenshot("propedit-measure-winrate");
        // A click on the lit toggle keeps it.
        click(win, widget_in(dump_, "button", "Win rate"));
        // A frame after the one that took the click would show another choice.
        next_frame(win, 300ms);
        EXPECT_EQ(widget_in(dump_, "button", "Win rate").selected, true);
        click(win, widget_in(dump_, "button", "Area count"));
        EXPECT_TRUE(wait_until(dump_, "button", "Area count", [](const Widget& w) {
                        return w.selected == true;
                    }).found);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
    }
    const auto settings = stored_settings();
    ASSERT_FALSE(settings.is_discarded());
    EXPECT_NE(settings["ui"]["layout"].dump().find(R"("measure":"territory")"), std::string::npos)
        << settings["ui"]["layout"].dump();
    {
        auto prog = start();
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        EXPECT_TRUE(wait_until(dump_, "button", "Area count",
                               [](const Widget& w) { return w.selected == true; })
                        .found)
            << "the measure comes back after a restart";
        keys(win, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0);
    }
}

// The pixels of the rectangle that differ between two screenshots by more than a little.
int changed_pixels(const Screen& a, const Screen& b, const Widget& area) {
    int changed = 0;
    const int x1 = std::min({a.width, b.width, static_cast<int>(area.x + area.width)});
    const int y1 = std::min({a.height, b.height, static_cast<int>(area.y + area.height)});
    for (int y = std::max(0, static_cast<int>(area.y)); y < y1; ++y) {
        for (int x = std::max(0, static_cast<int>(area.x)); x < x1; ++x)
            changed += near(a.at(x, y), b.at(x, y), 24) ? 0 : 1;
    }
    return changed;
}

TEST_F(PropEditE2e, TheWinRateToggleRedrawsTheCurveOnTheScreen) {
    // The stand-in engine analyses every move of the record, so the chart has a curve.
    { std::ofstream(dir_ / "net.bin.gz") << "not a real model"; }
    nlohmann::json settings;
    settings["engine"]["executable"] = MORIV_STANDIN_PATH;
    settings["engine"]["model"] = (dir_ / "net.bin.gz").string();
    settings["engine"]["max_visits"] = 40;
    settings["engine"]["launch_options"] = {{"standinTimeScale", "0.05"}};
    settings["analysis"]["analyze_on_load"] = true;
    std::ofstream(dir_ / "data" / "settings.json") << settings.dump();
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    // The curve stands still once the value under the current move no longer changes.
    const Widget chart = wait_until(
        dump_, "chart", "Chart", [](const Widget& w) { return !w.value.empty() && w.width > 100; });
    ASSERT_TRUE(chart.found) << read_text(log_);
    std::string value;
    for (int still = 0; still < 4;) {
        std::this_thread::sleep_for(500ms);
        const std::string now = widget_in(dump_, "chart", "Chart").value;
        still = now == value ? still + 1 : 0;
        value = now;
    }
    screenshot("chart-score");
    const Screen score = load_screen(screenshot_path("chart-score"));
    ASSERT_GT(score.width, 0);

    const Widget winrate = wait_settled(dump_, "button", "Win rate");
    ASSERT_TRUE(winrate.found);
    click(win, winrate);
    ASSERT_TRUE(wait_until(dump_, "chart", "Chart",
                           [&](const Widget& w) { return w.value != value && !w.value.empty(); })
                    .found)
        << "the chart's value now names the win rate";
    // The frame that wrote that value, on the screen.
    drawn(win, 500ms);
    screenshot("chart-winrate");
    const Screen rate = load_screen(screenshot_path("chart-winrate"));
    ASSERT_GT(rate.width, 0);
    // The same moves measured another way: the curve runs elsewhere over the chart.
    const Widget area = widget_in(dump_, "chart", "Chart");
    const int changed = changed_pixels(score, rate, area);
    EXPECT_GT(changed, static_cast<int>(area.height) * 2)
        << "chart " << area.width << "x" << area.height << ", " << changed << " pixels changed";
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
}

}  // namespace
