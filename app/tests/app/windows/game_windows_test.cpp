// The New Game, Game Info and Re-analyze windows driven through a whole App, headless: the
// pointer clicks where the accessibility record says a widget is, and keys are typed into it.
#include "app/windows/game_windows.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"

#include "app/background.h"
#include "app/clipboard/paste.h"
#include "app/engine.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/outside_events.h"
#include "app/recovery.h"
#include "app/requests.h"
#include "app/startup.h"
#include "app/windows/pending_edits.h"
#include "app/windows/requests.h"
#include "events/app_event.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/queued_input.h"
#include "ui/access.h"
#include "widgets/date_picker.h"
#include "widgets/frame.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string root_text(const game::Game& g) {
    std::string out;
    for (const auto& p : g.entry(g.root()).properties()) {
        out += p.identifier.str();
        for (std::string_view v : p.values) {
            out += '[';
            out += v;
            out += ']';
        }
    }
    return out;
}

class GameWindowsApp : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("moriv-game-windows-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        access::set_listening(true);
    }

    void TearDown() override {
        access::set_listening(false);
        fs::remove_all(dir_);
    }

    virtual std::unique_ptr<App> make_app(std::optional<fs::path> file = std::nullopt) {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings = settings_;
        opts.file = std::move(file);
        return testing::build_app(std::move(opts));
    }

    void frames(App& app, int n = 1) {
        for (int i = 0; i < n; ++i) {
            FrameIo io;
            io.main_window.inner_width = 1280;
            io.main_window.inner_height = 820;
            ui_.frame([&]() { frame::update(app, io); });
        }
    }

    bool frames_until(App& app,
                      const std::function<bool()>& done,
                      std::chrono::seconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            frames(app);
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    // The node of the role and name drawn inside the window named `window`, in the last frame.
    static const access::Node* find(std::string_view window,
                                    access::Role role,
                                    std::string_view name) {
        const auto& nodes = access::last_frame();
        std::map<access::NodeId, const access::Node*> by_id;
        for (const auto& n : nodes)
            by_id[n.id] = &n;
        for (const auto& n : nodes) {
            if (n.role != role || n.name != name)
                continue;
            for (access::NodeId up = n.parent; up != 0;) {
                const access::Node* p = by_id[up];
                if (p == nullptr)
                    break;
                if (p->role == access::Role::Window && p->name == window)
                    return &n;
                up = p->parent;
            }
        }
        return nullptr;
    }

    // The node of the role and name drawn anywhere, in the last frame.
    static const access::Node* find_any(access::Role role, std::string_view name) {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return &n;
        }
        return nullptr;
    }

    // Presses and releases the primary button on the node; false when it is not drawn.
    bool click(App& app, std::string_view window, access::Role role, std::string_view name) {
        const access::Node* n = find(window, role, name);
        if (n == nullptr || !n->bounds)
            return false;
        const ImVec2 at(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        ui_.pointer(at, true);
        frames(app);
        ui_.pointer(at, false);
        frames(app);
        // A popup or text box that opened shows where it settled in the frame after.
        frames(app);
        return true;
    }

    bool type_into(App& app,
                   std::string_view window,
                   access::Role role,
                   std::string_view name,
                   const char* text,
                   int settle = 0) {
        if (!click(app, window, role, name))
            return false;
        frames(app, settle);
        ui_.type(text);
        frames(app);
        return true;
    }

    testing::HeadlessImgui ui_;
    settings::Settings settings_;
    fs::path dir_;
};

constexpr const char* NEW_GAME = "New Game";
constexpr const char* GAME_INFO = "Game Info";

TEST_F(GameWindowsApp, NewGameOnThirteenWithFourStonesAndTheChoicesComeBack) {
    auto app = make_app();
    windows::game_windows::open_new_game(*app);
    frames(*app, 3);
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::Button, "Board size"));
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::ListItem, "13×13"));
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::Button, "Handicap"));
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::ListItem, "4 stones"));
    const access::Node* placement = find(NEW_GAME, access::Role::Button, "Placement");
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->value, "Fixed, on the star points");
    const access::Node* komi = find(NEW_GAME, access::Role::Slider, "Komi");
    ASSERT_NE(komi, nullptr);
    EXPECT_EQ(komi->value, "0.5");
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::Button, "Create"));

    EXPECT_FALSE(app->game_windows.new_game.open);
    EXPECT_FALSE(app->game_windows.new_game.form);
    const game::Game& g = app->doc.game();
    EXPECT_EQ(root_text(g), "GM[1]FF[4]CA[UTF-8]SZ[13]KM[0.5]RU[Japanese]HA[4]DT[" +
                                windows::new_game::today_text() + "]AB[jd][dj][jj][dd]");
    const auto board = g.position(g.root());
    std::set<std::string> black;
    for (const char* v : {"A1", "D4", "D10", "K4", "K10", "G7", "N13"}) {
        const auto p = game::point::parse_point(v, 13, 13);
        ASSERT_TRUE(p) << v;
        if (board->at(*p) == 1)
            black.insert(v);
    }
    EXPECT_EQ(black, (std::set<std::string>{"D4", "D10", "K4", "K10"}));
    EXPECT_EQ(g.to_play(g.root()), game::Color::White);
    EXPECT_FALSE(app->doc.document.path);

    // New… again starts from the remembered choices.
    EXPECT_EQ(app->shell.settings.ui.new_game.width, 13);
    EXPECT_EQ(app->shell.settings.ui.new_game.handicap, 4u);
    windows::game_windows::open_new_game(*app);
    frames(*app, 2);
    ASSERT_TRUE(app->game_windows.new_game.form);
    EXPECT_EQ(app->game_windows.new_game.form->size, windows::new_game::SizeChoice::preset(13));
    EXPECT_EQ(app->game_windows.new_game.form->handicap, 4u);
    const access::Node* size = find(NEW_GAME, access::Role::Button, "Board size");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->value, "13×13");
}

// The date box's calendar opens on the month of the box's date; a day picked there is written
// into the box in ISO form and the calendar closes.
TEST_F(GameWindowsApp, TheDateBoxCalendarWritesThePickedDay) {
    namespace dp = panels::widgets::date_picker;
    auto app = make_app();
    windows::game_windows::open_new_game(*app);
    frames(*app, 3);
    const dp::CivilDate today = dp::today_date();
    ASSERT_EQ(find(NEW_GAME, access::Role::TextInput, "Date")->value, dp::iso_date(today));
    // The form is wider than the window at this font: the button's left edge is what shows.
    const access::Node* pick = find(NEW_GAME, access::Role::Button, "Pick a date");
    ASSERT_TRUE(pick && pick->bounds);
    const ImVec2 at(pick->bounds->x + 2, pick->bounds->y + pick->bounds->height / 2);
    ui_.pointer(at, true);
    frames(*app);
    ui_.pointer(at, false);
    frames(*app, 2);
    ASSERT_NE(find(NEW_GAME, access::Role::Button, dp::iso_date(today)), nullptr)
        << "the calendar shows the box's month";
    EXPECT_EQ(find(NEW_GAME, access::Role::Button, dp::iso_date(today))->selected, true);
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::Button, "Previous month"));
    const dp::CivilDate before = *dp::shifted_month({today.year, today.month, 1}, -1);
    const dp::CivilDate picked{before.year, before.month, 15};
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::Button, dp::iso_date(picked)));
    EXPECT_EQ(find(NEW_GAME, access::Role::TextInput, "Date")->value, dp::iso_date(picked));
    EXPECT_EQ(find(NEW_GAME, access::Role::Button, dp::iso_date(picked)), nullptr)
        << "the calendar closed";
}

TEST_F(GameWindowsApp, CancelKeepsTheFormAndOtherRulesNeedAName) {
    auto app = make_app();
    windows::game_windows::open_new_game(*app);
    frames(*app, 3);
    ASSERT_TRUE(type_into(*app, NEW_GAME, access::Role::TextInput, "Black", "Ann"));
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::Button, "Rules"));
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::ListItem, "Other…"));
    const access::Node* create = find(NEW_GAME, access::Role::Button, "Create");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->disabled, true);
    ASSERT_TRUE(type_into(*app, NEW_GAME, access::Role::TextInput, "Other rules", "New Zealand"));
    frames(*app);
    EXPECT_NE(find(NEW_GAME, access::Role::Text, "Analyzed as New Zealand rules."), nullptr);
    EXPECT_EQ(find(NEW_GAME, access::Role::Slider, "Komi")->value, "7");
    EXPECT_EQ(find(NEW_GAME, access::Role::Button, "Create")->disabled, false);

    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::Button, "Cancel"));
    EXPECT_FALSE(app->game_windows.new_game.open);
    windows::game_windows::open_new_game(*app);
    frames(*app, 2);
    EXPECT_EQ(find(NEW_GAME, access::Role::TextInput, "Black")->value, "Ann");
    EXPECT_EQ(find(NEW_GAME, access::Role::TextInput, "Other rules")->value, "New Zealand");
}

TEST_F(GameWindowsApp, GameInfoAppliesAsOneStepThatUndoesAndRedoes) {
    auto app = make_app();
    windows::game_windows::open_game_info(*app);
    frames(*app, 3);
    ASSERT_TRUE(type_into(*app, GAME_INFO, access::Role::TextInput, "Black", "Ann"));
    ASSERT_TRUE(type_into(*app, GAME_INFO, access::Role::TextInput, "White", "Bob"));
    // A click turns the komi box into a text box, which takes the focus two frames later.
    ASSERT_TRUE(type_into(*app, GAME_INFO, access::Role::Slider, "Komi", "7.5", 2));
    frames(*app);
    EXPECT_EQ(find(GAME_INFO, access::Role::Slider, "Komi")->value, "7.5");
    EXPECT_EQ(find(GAME_INFO, access::Role::Button, "Apply")->disabled, false);
    ASSERT_TRUE(click(*app, GAME_INFO, access::Role::Button, "Apply"));

    const auto info = [&] {
        return game::game_info(app->doc.game());
    };
    EXPECT_EQ(info().black_player, "Ann");
    EXPECT_EQ(info().white_player, "Bob");
    EXPECT_EQ(info().komi, 7.5);
    EXPECT_TRUE(app->doc.document.unsaved_edits);
    frames(*app);
    EXPECT_NE(find(GAME_INFO, access::Role::Text, "No changes."), nullptr);

    ASSERT_TRUE(game::history::undo(app->doc.history, app->doc.game()));
    EXPECT_EQ(info().black_player, std::nullopt);
    EXPECT_EQ(info().white_player, std::nullopt);
    EXPECT_EQ(info().komi, 6.5);
    frames(*app);  // the form follows the record back
    EXPECT_EQ(find(GAME_INFO, access::Role::TextInput, "Black")->value, "");
    ASSERT_TRUE(game::history::redo(app->doc.history, app->doc.game()));
    EXPECT_EQ(info().black_player, "Ann");
    EXPECT_EQ(info().white_player, "Bob");
    EXPECT_EQ(info().komi, 7.5);
}

// The information lives in the root, which the board does not show: Apply, and the undo and
// redo of it, leave the board on the move it stood on.
TEST_F(GameWindowsApp, ApplyAndItsUndoAndRedoLeaveTheBoardWhereItStands) {
    const fs::path record = dir_ / "moves.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[19];B[pd];W[dp];B[pp];W[dd])";
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.path.has_value(); }));
    const game::Game& g = app->doc.game();
    const game::NodeKey third = *g.first_child(*g.first_child(*g.first_child(g.root())));
    engine::go_to_node(*app, third);
    windows::game_windows::open_game_info(*app);
    frames(*app, 3);
    ASSERT_TRUE(type_into(*app, GAME_INFO, access::Role::TextInput, "Event", "Cup"));
    ASSERT_TRUE(click(*app, GAME_INFO, access::Role::Button, "Apply"));
    ASSERT_EQ(game::game_info(g).event, "Cup");
    EXPECT_EQ(app->doc.current, third);

    input::run(*app, input::actions::Action::Undo);
    EXPECT_EQ(game::game_info(g).event, std::nullopt);
    EXPECT_EQ(app->doc.current, third);
    // Walked elsewhere meanwhile, the board stays there through the redo and the next undo.
    const game::NodeKey first = *g.first_child(g.root());
    engine::go_to_node(*app, first);
    input::run(*app, input::actions::Action::Redo);
    EXPECT_EQ(game::game_info(g).event, "Cup");
    EXPECT_EQ(app->doc.current, first);
    EXPECT_TRUE(app->doc.document.unsaved_edits);
    input::run(*app, input::actions::Action::Undo);
    EXPECT_EQ(app->doc.current, first);
}

TEST_F(GameWindowsApp, AnEditNotYetAppliedIsSaved) {
    auto app = make_app();
    windows::game_windows::open_game_info(*app);
    frames(*app, 3);
    ASSERT_TRUE(type_into(*app, GAME_INFO, access::Role::TextInput, "Event", "Cup"));
    const fs::path out = dir_ / "out.sgf";
    files::start_save(*app, out);
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.saved_state.request == 1; }));
    EXPECT_NE(read_text(out).find("EV[Cup]"), std::string::npos);
    EXPECT_EQ(game::game_info(app->doc.game()).event, "Cup");
}

TEST_F(GameWindowsApp, CtrlSWithAFieldOfTheOpenWindowFocusedSavesItsEditToo) {
    // The record has a file, so Ctrl+S writes it without asking for a name.
    const fs::path record = dir_ / "named.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[19];B[pd])";
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.path.has_value(); }));
    windows::game_windows::open_game_info(*app);
    frames(*app, 3);
    // A chord as the window layer gives it: in the frame's presses and down in the toolkit.
    const auto chord = [&](int key, bool ctrl) {
        ImGui::GetIO().KeyCtrl = ctrl;
        ui_.press(key);
        FrameIo io;
        io.main_window.inner_width = 1280;
        io.main_window.inner_height = 820;
        io.key_presses = {KeyPress{key, ctrl, false, false, false}};
        ui_.frame([&]() { frame::update(*app, io); });
        ImGui::GetIO().KeyCtrl = false;
        frames(*app);
    };
    // As a person does it: click the field, select what it holds, type, Tab to the next.
    ASSERT_TRUE(click(*app, GAME_INFO, access::Role::TextInput, "Event"));
    chord(GLFW_KEY_A, true);
    ui_.type("Cup");
    frames(*app);
    chord(GLFW_KEY_TAB, false);
    ASSERT_TRUE(ImGui::GetIO().WantTextInput);  // the next field has the keyboard
    ASSERT_TRUE(windows::frame::keyboard_window_drawn().has_value());

    chord(GLFW_KEY_S, true);

    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.saved_state.request == 1; }))
        << "Ctrl+S saved nothing";
    EXPECT_NE(read_text(record).find("EV[Cup]"), std::string::npos) << read_text(record);
    EXPECT_TRUE(app->game_windows.game_info.open);
}

// Right after Game Info closes, a click into the Comment area's title box takes the keyboard
// in that frame: the letters typed next are the title's, and none of them runs as a one-key
// command (the board stays on its move).
TEST_F(GameWindowsApp, AfterGameInfoClosesAClickedTitleBoxTakesTheLettersTypedNext) {
    const fs::path record = dir_ / "long.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[19];B[pd];W[dp];B[pp];W[dd];B[fc];W[cf];B[jd])";
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.path.has_value(); }));
    const game::NodeKey at = app->doc.current;
    // A key as the window layer gives it: in the frame's presses, down in the toolkit, and the
    // character it types.
    const auto key = [&](int k, const char* typed) {
        ui_.press(k);
        if (typed != nullptr)
            ui_.type(typed);
        FrameIo io;
        io.main_window.inner_width = 1280;
        io.main_window.inner_height = 820;
        io.key_presses = {KeyPress{k, false, false, false, false}};
        ui_.frame([&]() { frame::update(*app, io); });
    };
    // The close button at the right end of the window's title bar.
    const auto click_close = [&](App& a) {
        const ImGuiWindow* w = ImGui::FindWindowByName("Game Info###window/game_info");
        ASSERT_NE(w, nullptr);
        const ImGuiStyle& style = ImGui::GetStyle();
        const ImVec2 point(w->Pos.x + w->Size.x - style.FramePadding.x - ImGui::GetFontSize() / 2,
                           w->Pos.y + w->TitleBarHeight() / 2);
        ui_.pointer(point, true);
        frames(a);
        ui_.pointer(point, false);
        frames(a);
    };
    for (const bool by_escape : {true, false}) {
        SCOPED_TRACE(by_escape ? "closed by Escape" : "closed by its close button");
        windows::game_windows::open_game_info(*app);
        frames(*app, 3);
        ASSERT_TRUE(app->game_windows.game_info.open);
        if (by_escape)
            key(GLFW_KEY_ESCAPE, nullptr);
        else
            click_close(*app);
        frames(*app);
        ASSERT_FALSE(app->game_windows.game_info.open);
        const access::Node* box = find_any(access::Role::TextInput, "Comment title");
        ASSERT_NE(box, nullptr);
        // Past the end of what it holds: the letters go after it.
        const ImVec2 point(box->bounds->x + box->bounds->width - 8,
                           box->bounds->y + box->bounds->height / 2);
        ui_.pointer(point, true);
        frames(*app);
        ui_.pointer(point, false);
        for (const char c : std::string_view("Key moment")) {
            const char one[2] = {c, 0};
            const int k = c == ' '
                              ? GLFW_KEY_SPACE
                              : GLFW_KEY_A + (std::tolower(static_cast<unsigned char>(c)) - 'a');
            key(k, one);
        }
        frames(*app);
        EXPECT_EQ(app->doc.current, at) << "a letter ran as a command";
        box = find_any(access::Role::TextInput, "Comment title");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->value, by_escape ? "Key moment" : "Key momentKey moment");
        ImGui::ClearActiveID();
        frames(*app);
    }
}

// A word typed at once after a click into the Comment area's title box, its keys reaching the
// frame of the click itself: whether the window delivers them as they came (the press, the
// keys, then the release, all before one frame) or the frame gets the press and the keys
// together, the letters are the title's and none runs as a one-key command ("x" would step
// forward).
TEST_F(GameWindowsApp, LettersTypedInTheFrameOfAClickIntoTheTitleBoxAreTheTitles) {
    const fs::path record = dir_ / "moves.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[19];B[pd];W[dp];B[pp];W[dd];B[fc];W[cf];B[jd])";
    const std::string word = "next move";
    const auto key_of = [](char c) {
        return c == ' ' ? GLFW_KEY_SPACE : GLFW_KEY_A + (c - 'a');
    };
    for (const bool window_road : {true, false}) {
        SCOPED_TRACE(window_road ? "as the window delivers them" : "in one frame");
        auto app = make_app(record);
        ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.path.has_value(); }));
        // From the start, where "x" has a move to step to.
        engine::go_to_node(*app, app->doc.game().root());
        frames(*app, 3);
        const game::NodeKey at = app->doc.current;
        const access::Node* box = find_any(access::Role::TextInput, "Comment title");
        ASSERT_NE(box, nullptr);
        const ImVec2 point(box->bounds->x + box->bounds->width / 2,
                           box->bounds->y + box->bounds->height / 2);
        if (window_road) {
            testing::QueuedInput input;
            const auto frame = [&] {
                input.before_frame();
                FrameIo io;
                io.main_window.inner_width = 1280;
                io.main_window.inner_height = 820;
                ui_.frame([&]() {
                    input.frame_started();
                    io.key_presses = input.take_presses();
                    frame::update(*app, io);
                });
                input.frame_drawn();
            };
            // The pointer has come to rest on the box.
            input.arrive(window::RawMove{point.x, point.y});
            frame();
            frame();
            input.arrive(window::RawButton{GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0});
            for (const char c : word) {
                input.tap(key_of(c));
                if (c == ' ')
                    input.arrive(window::RawChar{' '});
            }
            input.arrive(window::RawButton{GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0});
            for (int i = 0; i < 100 && input.waiting(); ++i)
                frame();
            frame();
            frame();
        } else {
            ui_.pointer(point, false);
            frames(*app, 2);
            ui_.pointer(point, true);
            FrameIo io;
            io.main_window.inner_width = 1280;
            io.main_window.inner_height = 820;
            for (const char c : word) {
                ui_.press(key_of(c));
                io.key_presses.push_back(KeyPress{key_of(c), false, false, false, false});
            }
            ui_.type(word.c_str());
            ui_.frame([&]() { frame::update(*app, io); });
            ui_.pointer(point, false);
            frames(*app, 2);
        }
        EXPECT_EQ(app->doc.current, at) << "a letter stepped through the record";
        box = find_any(access::Role::TextInput, "Comment title");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->value, word);
        ImGui::ClearActiveID();
        frames(*app);
    }
}

// A one-key command typed in the frame of a click that gives no text box the keyboard still
// runs, a frame later: here a click in the Comment area's margin beside the title box.
TEST_F(GameWindowsApp, AKeyTypedInTheFrameOfAClickBesideTheTitleBoxStillRunsItsCommand) {
    const fs::path record = dir_ / "moves.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[19];B[pd];W[dp];B[pp])";
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.path.has_value(); }));
    const game::Game& g = app->doc.game();
    engine::go_to_node(*app, g.root());
    frames(*app, 3);
    const access::Node* box = find_any(access::Role::TextInput, "Comment title");
    ASSERT_NE(box, nullptr);
    const ImVec2 point(box->bounds->x - 3, box->bounds->y + box->bounds->height / 2);
    ui_.pointer(point, false);
    frames(*app, 2);
    ui_.pointer(point, true);
    ui_.press(GLFW_KEY_X);
    ui_.type("x");
    FrameIo io;
    io.main_window.inner_width = 1280;
    io.main_window.inner_height = 820;
    io.key_presses = {KeyPress{GLFW_KEY_X, false, false, false, false}};
    ui_.frame([&]() { frame::update(*app, io); });
    ui_.pointer(point, false);
    frames(*app, 2);
    EXPECT_FALSE(ImGui::GetIO().WantTextInput);
    EXPECT_EQ(app->doc.current, *g.first_child(g.root())) << "X did not step forward";
}

TEST_F(GameWindowsApp, AnUntouchedNameWithSpacesReadsNoChanges) {
    const fs::path record = dir_ / "spaced.sgf";
    std::ofstream(record) << "(;GM[1]FF[4]SZ[19]PB[ Ann ];B[pd])";
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.path.has_value(); }));
    windows::game_windows::open_game_info(*app);
    frames(*app, 2);
    EXPECT_EQ(find(GAME_INFO, access::Role::TextInput, "Black")->value, " Ann ");
    EXPECT_NE(find(GAME_INFO, access::Role::Text, "No changes."), nullptr);
    EXPECT_EQ(find(GAME_INFO, access::Role::Button, "Apply")->disabled, true);
    EXPECT_EQ(find(GAME_INFO, access::Role::Button, "Revert")->disabled, true);
}

TEST_F(GameWindowsApp, EditsHeldForOneRecordAreNotOfferedForTheNextOne) {
    auto app = make_app();
    windows::game_windows::open_game_info(*app);
    frames(*app, 3);
    ASSERT_TRUE(type_into(*app, GAME_INFO, access::Role::TextInput, "White", "Held"));
    const fs::path next = dir_ / "next.sgf";
    std::ofstream(next) << "(;GM[1]FF[4]SZ[19]PB[Cho]PW[Lee];B[pd])";
    auto loaded = files::load_job(next);
    ASSERT_TRUE(std::holds_alternative<document::LoadedRecord>(loaded));
    files::open_loaded(*app, std::move(std::get<document::LoadedRecord>(loaded)), next);
    frames(*app, 2);
    EXPECT_EQ(find(GAME_INFO, access::Role::TextInput, "Black")->value, "Cho");
    EXPECT_EQ(find(GAME_INFO, access::Role::TextInput, "White")->value, "Lee");
    EXPECT_NE(find(GAME_INFO, access::Role::Text, "No changes."), nullptr);
    EXPECT_EQ(game::game_info(app->doc.game()).white_player, "Lee");
}

// A record with every field the Game Info form shows, and the 9×9 game that replaces it.
constexpr const char* PRO_GAME =
    "(;GM[1]FF[4]SZ[19]KM[5.5]PB[Cho Chikun]BR[9p]PW[Kobayashi Koichi]WR[9p]RE[W+R]"
    "DT[1990-01-01]EV[Meijin]PC[Tokyo];B[pd];W[dp];B[pp])";
constexpr const char* NINE = "(;GM[1]FF[4]SZ[9]KM[7];B[ee];W[cc])";

// The sequence as a user meets it: Game Info opened on a record and closed unchanged,
// a 9×9 record pasted, New Game › Create. The pasted game keeps its own information, is not
// marked changed, and the new game takes its place without a question.
TEST_F(GameWindowsApp, APastedGameKeepsItsOwnInformationThroughNewGame) {
    const fs::path record = dir_ / "pro.sgf";
    std::ofstream(record) << PRO_GAME;
    auto app = make_app(record);
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.path.has_value(); }));
    windows::game_windows::open_game_info(*app);
    frames(*app, 3);
    EXPECT_EQ(find(GAME_INFO, access::Role::TextInput, "Black")->value, "Cho Chikun");
    app->game_windows.game_info.open = false;
    frames(*app);

    ImGui::SetClipboardText(NINE);
    requests::paste_sgf(*app);
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.game().width() == 9; }));
    const game::GameInfo pasted = game::game_info(app->doc.game());
    EXPECT_EQ(pasted.black_player, std::nullopt);
    EXPECT_EQ(pasted.komi, 7);

    windows::game_windows::open_new_game(*app);
    frames(*app, 3);
    ASSERT_TRUE(click(*app, NEW_GAME, access::Role::Button, "Create"));
    EXPECT_FALSE(app->window_requests.replacement) << "the pasted game was marked changed";
    EXPECT_EQ(app->doc.game().width(), 19) << "New Game's own board";
    EXPECT_EQ(game::game_info(app->doc.game()).black_player, std::nullopt);
}

// Every road that puts another game in the open one's place drops the form of the old game:
// a form kept from the record before writes nothing into the new game, whatever comes next
// (a save, another record, a quit).
TEST_F(GameWindowsApp, EveryRoadToAnotherGameDropsTheOldGamesForm) {
    using Road = std::function<void(App&, document::LoadedRecord, const fs::path&)>;
    const std::vector<std::pair<std::string, Road>> roads = {
        {"paste",
         [](App& a, document::LoadedRecord r, const fs::path&) {
             clipboard::offer_pasted(a, std::move(r));
         }},
        {"open or hand-over",
         [](App& a, document::LoadedRecord r, const fs::path& p) {
             windows::offer_record(a, std::move(r), p);
         }},
        {"new game",
         [](App& a, document::LoadedRecord r, const fs::path&) {
             windows::game_windows::open_new_game_record(a, std::move(r.game));
         }},
        {"restore",
         [](App& a, document::LoadedRecord r, const fs::path&) {
             recovery::on_loaded(a, event::RecoveryLoaded{recovery::RecoveryEntry{}, std::move(r)});
         }},
        {"server game",
         [](App& a, document::LoadedRecord r, const fs::path&) {
             events::offer_server_game(a, std::move(r), event::ServerLocator{"OGS", "1", "", ""});
         }},
    };
    const fs::path record = dir_ / "pro.sgf";
    std::ofstream(record) << PRO_GAME;
    const fs::path nine = dir_ / "nine.sgf";
    std::ofstream(nine) << NINE;
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        auto app = make_app(record);
        ASSERT_TRUE(frames_until(*app, [&] { return app->doc.document.path.has_value(); }));
        windows::game_windows::open_game_info(*app);
        frames(*app, 3);
        app->game_windows.game_info.open = false;
        frames(*app);

        auto loaded = files::load_job(nine);
        ASSERT_TRUE(std::holds_alternative<document::LoadedRecord>(loaded));
        road(*app, std::move(std::get<document::LoadedRecord>(loaded)), nine);
        ASSERT_EQ(app->doc.game().width(), 9u);
        EXPECT_FALSE(app->game_windows.game_info.form.snapshot);
        // A restored game is unsaved from the start; what matters is that nothing changes it.
        const bool unsaved = app->doc.document.unsaved_edits;
        windows::commit_pending_edits(*app);
        const game::GameInfo info = game::game_info(app->doc.game());
        EXPECT_EQ(info.black_player, std::nullopt);
        EXPECT_EQ(info.event, std::nullopt);
        EXPECT_EQ(info.komi, 7);
        EXPECT_TRUE(app->doc.history.undo.empty());
        EXPECT_EQ(app->doc.document.unsaved_edits, unsaved);
    }
}

// A form holds edits for the game it was loaded for, and for no other: edits of a form
// made for another game are refused, and a form without edits writes nothing even where the
// record changed under it (a step undone is not done again).
TEST_F(GameWindowsApp, AFlushWritesOnlyEditsOfTheFormsOwnGame) {
    auto app = make_app();
    windows::game_windows::open_game_info(*app);
    frames(*app, 3);
    ASSERT_TRUE(type_into(*app, GAME_INFO, access::Role::TextInput, "Black", "Ann"));
    ASSERT_TRUE(click(*app, GAME_INFO, access::Role::Button, "Apply"));
    ASSERT_EQ(game::game_info(app->doc.game()).black_player, "Ann");
    app->game_windows.game_info.open = false;
    ASSERT_TRUE(game::history::undo(app->doc.history, app->doc.game()));
    windows::commit_pending_edits(*app);
    EXPECT_EQ(game::game_info(app->doc.game()).black_player, std::nullopt)
        << "the undone step came back";

    windows::game_windows::open_game_info(*app);
    frames(*app, 3);
    ASSERT_TRUE(type_into(*app, GAME_INFO, access::Role::TextInput, "White", "Bob"));
    app->game_windows.game_info.open = false;
    // The same form, taken as the form of the game before this one.
    app->game_windows.game_info.form.game = app->doc.review_generation + 1;
    windows::commit_pending_edits(*app);
    EXPECT_EQ(game::game_info(app->doc.game()).white_player, std::nullopt);
    EXPECT_FALSE(app->game_windows.game_info.form.has_edits());
}

// ---- Re-analyze with the stand-in engine ----

class ReanalyzeWithStandIn : public GameWindowsApp {
protected:
    void SetUp() override {
        GameWindowsApp::SetUp();
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        // 25 moves along the first and third rows: nothing is ever captured.
        std::string sgf = "(;GM[1]FF[4]SZ[19]";
        for (int i = 0; i < 25; ++i) {
            const char col = static_cast<char>('a' + i % 19);
            const char row = i < 19 ? 'a' : 'c';
            sgf += i % 2 == 0 ? ";B[" : ";W[";
            sgf += col;
            sgf += row;
            sgf += ']';
        }
        sgf += ")";
        record_ = dir_ / "g.sgf";
        std::ofstream(record_) << sgf;
        settings_.engine.executable = fs::path(MORIV_STANDIN_PATH);
        settings_.engine.model = dir_ / "net.bin.gz";
        settings_.engine.max_visits = 40;
        settings_.engine.launch_options = {{"standinTimeScale", "0.05"},
                                           {"standinVisitsPerSecond", "4000"},
                                           {"standinTranscript", transcript().string()}};
        settings_.analysis.analyze_on_load = false;
    }

    fs::path transcript() const { return dir_ / "transcript.txt"; }

    // The number of moves of every query the stand-in received with this visit limit.
    std::multiset<std::size_t> queried(std::uint32_t visits) const {
        std::multiset<std::size_t> out;
        std::ifstream in(transcript());
        std::string line;
        while (std::getline(in, line)) {
            const auto pos = line.find(" stdin ");
            if (pos == std::string::npos)
                continue;
            auto j = nlohmann::json::parse(line.substr(pos + 7), nullptr, false);
            if (j.is_object() && j.contains("moves") && j.value("maxVisits", 0u) == visits)
                out.insert(j["moves"].size());
        }
        return out;
    }

    std::unique_ptr<App> ready_app() {
        auto app = make_app(record_);
        EXPECT_TRUE(frames_until(*app, [&] {
            return app->doc.document.path.has_value() &&
                   std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
        }));
        return app;
    }

    void press_reanalyze(App& app) {
        frames(app, 3);
        ASSERT_TRUE(click(app, "Re-analyze Game", access::Role::Button, "Re-analyze"));
        EXPECT_FALSE(app.game_windows.reanalyze.open);
    }

    fs::path record_;
};

TEST_F(ReanalyzeWithStandIn, ARangeAtFiftyVisitsQueriesExactlyThoseMoves) {
    auto app = ready_app();
    windows::game_windows::open_reanalyze(*app);
    EXPECT_EQ(app->game_windows.reanalyze.visits, 40u);  // the engine's limit
    app->game_windows.reanalyze.visits = 50;
    app->game_windows.reanalyze.range = windows::reanalyze::MoveRange{10, 20};
    press_reanalyze(*app);
    ASSERT_TRUE(frames_until(*app, [&] { return queried(50).size() >= 11; }));
    frames_until(
        *app, [] { return false; }, 1s);
    std::multiset<std::size_t> want;
    for (std::size_t n = 10; n <= 20; ++n)
        want.insert(n);
    EXPECT_EQ(queried(50), want);
}

TEST_F(ReanalyzeWithStandIn, OnlyLossesWithNothingFlaggedQueuesNothing) {
    auto app = ready_app();
    windows::game_windows::open_reanalyze(*app);
    app->game_windows.reanalyze.visits = 50;
    frames(*app, 2);
    ASSERT_TRUE(click(*app, "Re-analyze Game", access::Role::CheckBox, "Only losses"));
    EXPECT_TRUE(app->game_windows.reanalyze.only_losses);
    press_reanalyze(*app);
    frames_until(
        *app, [] { return false; }, 1s);
    EXPECT_TRUE(queried(50).empty());
    bool told = false;
    for (const auto& n : app->shell.notices.items())
        told = told || n.text == "Nothing matched: no moves were queued";
    EXPECT_TRUE(told);
}

}  // namespace
}  // namespace moriv::app
