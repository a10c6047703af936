// The Training tab as the user meets it, drawn headless: what it shows for each account
// state, what it keeps of the settings, and signing in by button or by Enter.
#include "training/tab.h"

#include <functional>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::training {
namespace {

// Draws the Training tab in a headless ImGui window and checks it through the access record, the
// list of nodes each drawn frame leaves behind. A test sets the account state or the stored
// settings, draws with frame(), then looks nodes up by role and name or clicks them. The fake host
// only writes down what the tab asks of it and answers nothing, so changes seen after a click are
// the tab's own. Recording is switched on in SetUp and off again in TearDown.
class TabHost final : public TrainingHost {
public:
    settings::ContributeSection section;
    std::vector<std::string> sign_ins;
    int sign_outs = 0;
    int runs = 0;
    std::vector<std::string> watched;

    settings::ContributeSection& contribute() override { return section; }

    void start_run(std::uint64_t, std::uint32_t) override { ++runs; }

    void start_retry_timer(std::uint64_t, std::chrono::milliseconds) override {}

    // Keeps the name and drops the password. No result ever comes back, so a test sees the state
    // just as the tab leaves it after asking.
    void start_sign_in(std::string name, std::string, std::uint64_t) override {
        sign_ins.push_back(std::move(name));
    }

    void start_sign_out(std::uint64_t) override { ++sign_outs; }

    void start_game_result(std::string, std::filesystem::path) override {}

    // Makes an owned string of the id, since a view is only good while the caller's text lives.
    void open_live_game(std::string_view id) override { watched.emplace_back(id); }

    // The watcher handed back is an empty one. A test learns that the schedule was applied from
    // state_.idle_watcher being set, not from any idle reading.
    platform::idle::Watcher start_idle_watcher(
        std::shared_ptr<std::atomic<std::uint32_t>>) override {
        return {};
    }
};

class TrainingTab : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::set_locales({"en"});
        access::set_listening(true);
    }

    void TearDown() override { access::set_listening(false); }

    // Draws one whole frame. The tab has to be drawn between begin_frame and end_frame, so that
    // access::last_frame() describes a finished frame once this returns.
    void frame() {
        ui_.frame([&] {
            access::begin_frame();
            ImGui::SetNextWindowPos(ImVec2(10, 10));
            ImGui::SetNextWindowSize(ImVec2(700, 700));
            ImGui::Begin("Engine & Model###engine_model", nullptr,
                         ImGuiWindowFlags_NoSavedSettings);
            training_tab(state_, host_);
            ImGui::End();
            access::end_frame();
        });
    }

    // Gives the first node that matches, or null. The pointer leads into the record of the last
    // frame, so look the node up again after another frame() rather than keeping it.
    static const access::Node* find(access::Role role, const std::string& name) {
        for (const auto& n : access::last_frame())
            if (n.role == role && n.name == name)
                return &n;
        return nullptr;
    }

    static std::size_t count(access::Role role) {
        std::size_t n = 0;
        for (const auto& node : access::last_frame())
            n += node.role == role ? 1 : 0;
        return n;
    }

    // Presses and releases at the middle of the node, with a frame for each, because an ImGui
    // button acts on the release that follows a press on it. A node 20 wide at x 100 is hit at x
    // 110. The node must have bounds.
    void click(const access::Node& n) {
        const ImVec2 at(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
        ui_.pointer(at, true);
        frame();
        ui_.pointer(at, false);
        frame();
    }

    void click(access::Role role, const std::string& name) {
        const access::Node* n = find(role, name);
        // A failed ASSERT leaves only this helper. The calling test carries on, with the failure
        // recorded.
        ASSERT_NE(n, nullptr) << name;
        click(*n);
    }

    testing::HeadlessImgui ui_;
    TabHost host_;
    TrainingState state_ = new_state(nullptr, true);
};

TEST_F(TrainingTab, WhileTheAccountLoadsOnlyASpinnerShows) {
    // A failure is set on purpose: its sentence would show if the tab did not hold everything back
    // while the account is still loading.
    state_.start_failure = start_failure::NoEngine{};
    frame();
    frame();
    EXPECT_EQ(count(access::Role::Button), 0u);
    EXPECT_EQ(count(access::Role::TextInput), 0u);
    EXPECT_EQ(find(access::Role::Text,
                   "There is no KataGo to run. Set one up in Analysis › Engine & Model."),
              nullptr);
}

TEST_F(TrainingTab, SignInIsOfferedOnlyForANameAndAPassword) {
    state_.account = account::SignedOut{};
    state_.start_failure = start_failure::Io{"disk full"};

    struct Case {
        std::string name, password;
        bool enabled;
    };

    // A name of blanks counts as no name, while blanks around a real one do no harm. The accepted
    // pair has to stay last, because the click after the loop works with the name and password it
    // leaves behind.
    const Case cases[] = {
        {"", "", false}, {"  ", "pw", false}, {"kata", "", false}, {" kata ", "pw", true}};
    for (const auto& c : cases) {
        state_.sign_in_name = c.name;
        state_.sign_in_password = c.password;
        frame();
        frame();
        const access::Node* sign_in = find(access::Role::Button, "Sign in");
        ASSERT_NE(sign_in, nullptr);
        // A node without a disabled flag counts as enabled.
        EXPECT_EQ(sign_in->disabled.value_or(false), !c.enabled) << "'" << c.name << "'";
    }
    EXPECT_NE(find(access::Role::Text, "KataGo could not be started: disk full"), nullptr);
    const access::Node* password = find(access::Role::TextInput, "Password");
    ASSERT_NE(password, nullptr);
    // The last case left "pw" in the field, so the record of that frame would contain it if the
    // field's text were passed on.
    EXPECT_EQ(password->value.find("pw"), std::string::npos) << "the password in the record";

    click(access::Role::Button, "Sign in");
    // The name was typed as " kata "; the host gets it trimmed.
    ASSERT_EQ(host_.sign_ins, (std::vector<std::string>{"kata"}));
    EXPECT_TRUE(state_.sign_in_name.empty());
    EXPECT_TRUE(state_.sign_in_password.empty());
    // Asking to sign in also clears the earlier start failure, without waiting for the host's
    // answer.
    EXPECT_FALSE(state_.start_failure);
}

TEST_F(TrainingTab, EnterInThePasswordFieldSignsInAndLeavesNoUndo) {
    state_.account = account::SignedOut{};
    state_.sign_in_name = "kata";
    frame();
    frame();
    click(access::Role::TextInput, "Password");
    ui_.type("hunter2");
    frame();
    EXPECT_EQ(state_.sign_in_password, "hunter2");
    // The id is taken while the field still has the focus. It is needed after Enter to find the
    // same field's editing state.
    const ImGuiID field = ImGui::GetActiveID();
    ASSERT_NE(field, 0u);
    ASSERT_NE(ImGui::GetInputTextState(field), nullptr);
    // Shows that the typing did leave undo steps, so that the zero after Enter means they were
    // removed.
    EXPECT_GT(ImGui::GetInputTextState(field)->GetUndoAvailCount(), 0);
    ui_.press(GLFW_KEY_ENTER);
    frame();
    frame();
    ASSERT_EQ(host_.sign_ins, (std::vector<std::string>{"kata"}));
    EXPECT_TRUE(state_.sign_in_password.empty());
    // ImGui keeps the editing state of the last text field after the field is left. Clearing
    // state_.sign_in_password alone would therefore leave the typed text and its undo steps in
    // memory.
    const ImGuiInputTextState* kept = ImGui::GetInputTextState(field);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetUndoAvailCount(), 0);
    // Goes through the whole buffer and not just up to the first zero, since old characters can
    // remain behind the terminator.
    for (ImWchar c : kept->TextW)
        EXPECT_EQ(c, 0) << "a copy of the password kept by the field";
}

TEST_F(TrainingTab, FieldsShowClampedValuesAndKeepStoredOnesUntilEdited) {
    state_.account = account::SignedIn{"kata"};
    // Zero games is below the smallest count the tab shows. The field reads 1 while the section
    // keeps its 0, so merely opening the tab changes no setting.
    host_.section.games = 0;
    host_.section.idle_minutes = 100;
    host_.section.when = settings::ContributeWhen::Always;
    frame();
    frame();
    const access::Node* games = find(access::Role::Slider, "Games at once");
    // The games field may be recorded as a slider or as a text input; either will do.
    if (games == nullptr)
        games = find(access::Role::TextInput, "Games at once");
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(games->value, "1");
    EXPECT_EQ(host_.section.games, 0u);
    EXPECT_NE(find(access::Role::Text, "Signed in as kata"), nullptr);
    // The idle minutes belong to "When idle" and stay hidden under Always.
    EXPECT_EQ(find(access::Role::Text, "after"), nullptr);

    // Choosing "When idle" shows the minutes at once, clamped, and re-applies the schedule.
    host_.section.running = true;
    click(access::Role::RadioButton, "When idle");
    EXPECT_EQ(host_.section.when, settings::ContributeWhen::Idle);
    EXPECT_NE(find(access::Role::Text, "after"), nullptr);
    EXPECT_NE(find(access::Role::Text, "minutes"), nullptr);
    EXPECT_EQ(host_.section.idle_minutes, 100u);
    EXPECT_TRUE(state_.idle_watcher.has_value());  // the schedule took effect

    // Where idleness cannot be read, the choice is not offered.
    state_.idle_supported = false;
    frame();
    EXPECT_EQ(find(access::Role::RadioButton, "When idle"), nullptr);

    click(access::Role::Button, "Sign out");
    EXPECT_EQ(host_.sign_outs, 1);
    // Signing out also drops the running flag that was set above.
    EXPECT_FALSE(host_.section.running);
}

TEST_F(TrainingTab, TheOpenLogShowsItsLast200Lines) {
    state_.account = account::SignedIn{"kata"};
    for (int i = 1; i <= 350; ++i)
        state_.log->push(moriv::engine::LogSource::Stdout, "line " + std::to_string(i));
    frame();
    frame();
    EXPECT_EQ(find(access::Role::Text, "line 350"), nullptr);  // closed at first
    click(access::Role::Button, "KataGo's output");
    frame();
    // With 350 lines pushed and 200 shown, 350 - 200 = 150 is the newest line left out and 151 the
    // oldest one shown.
    EXPECT_EQ(find(access::Role::Text, "line 150"), nullptr);
    EXPECT_NE(find(access::Role::Text, "line 151"), nullptr);
    EXPECT_NE(find(access::Role::Text, "line 350"), nullptr);
}

TEST_F(TrainingTab, EachGameHasARowAndWatchShowsItOnTheBoard) {
    state_.account = account::SignedIn{"kata"};
    moriv::engine::SelfplayMove r;
    r.black_player = "kata1-b28";
    r.white_player = "kata1-b18";
    r.board_x_size = r.board_y_size = 9;
    r.move = {"B", "E5"};
    // The ended game goes in first, so the order checked below has to come from tidy() and not
    // from the order of insertion.
    for (const char* id : {"ended", "playing"}) {
        r.game_id = id;
        auto game = live_game::create(r);
        ASSERT_TRUE(game);
        state_.games.push_back(std::move(*game));
    }
    state_.games[0].sgf_path = "/c/ended.sgf";
    state_.games[0].result = "W+R";
    live_game::tidy(state_.games);
    frame();
    frame();
    EXPECT_NE(find(access::Role::Text, "kata1-b28 against kata1-b18, move 1"), nullptr);
    EXPECT_NE(find(access::Role::Text, "kata1-b28 against kata1-b18, move 1 · W+R"), nullptr);
    const access::Node* first = nullptr;
    for (const auto& n : access::last_frame())
        if (n.role == access::Role::Button && n.name == "Watch") {
            first = &n;
            break;
        }
    ASSERT_NE(first, nullptr);
    // The button's value carries the game's id, which tells apart rows whose buttons are all named
    // "Watch".
    EXPECT_EQ(first->value, "playing");  // the games being played come first
    // Copied because the frames drawn inside click() replace the record that the pointer leads
    // into.
    const access::Node copy = *first;
    click(copy);
    EXPECT_EQ(host_.watched, std::vector<std::string>{"playing"});
}

}  // namespace
}  // namespace moriv::app::training
