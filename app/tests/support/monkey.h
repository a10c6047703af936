#pragma once
// The monkey: the App as the program builds it, headless, in a data folder of its own, fed a
// stream of input decoded from bytes: the one-key commands and chords, Escape, Return, Tab,
// F6, F10 and the arrows, typed text, clicks, drags and the wheel anywhere on the window,
// menus and submenus opened and left, commands run, its own windows clicked, typed into and
// closed, the window resized and closed, records dropped and pasted. The same bytes make the
// same run. Its oracles: the sanitizers, the toolkit's asserts, and no popup that is asked
// open and never comes up. A fuzz target feeds it libFuzzer's bytes; the tests feed it bytes
// drawn from a seed (`bytes_of_seed`).
//
// Thread contract: UI thread only; one monkey at a time in a process (the toolkit's context,
// the window layer's viewports and the process's environment are the process's).
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <unistd.h>

#include "moriv/engine/http.h"

#include "app/app.h"
#include "app/app_table.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/settings_sync.h"
#include "app/startup.h"
#include "areas.h"
#include "input/actions.h"
#include "layouts/layout_files.h"
#include "support/headless_imgui.h"
#include "support/headless_viewports.h"
#include "support/queued_input.h"
#include "widgets/frame.h"

namespace moriv::app::testing::monkey {

// The records the monkey's folder holds, opens, drops and pastes: small games with branches,
// comments and markup, a board of 9 and one of 13, and damaged bytes.
inline constexpr std::array<std::string_view, 5> RECORDS = {
    "(;GM[1]FF[4]SZ[19]PB[Black]PW[White]KM[6.5];B[pd];W[dp](;B[pp];W[dd];B[fq])(;B[dd]C[a "
    "branch];W[pp]LB[qq:A]TR[cc]))",
    "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gc];W[gg]C[the end])",
    "(;GM[1]FF[4]SZ[13]HA[2]AB[dj][jd];W[jj];B[dd];W[];B[])",
    "(;GM[1]FF[4]SZ[19];B[aa];W[ss];B[",
    "(;GM[1]SZ[5]AW[aa][bb]AB[cc]MA[dd]SQ[ee]CR[ab]GN[\xe5\x9b\xb2\xe7\xa2\x81])",
};

// A seed's bytes: the same seed gives the same bytes on every machine (splitmix64).
inline std::vector<std::uint8_t> bytes_of_seed(std::uint64_t seed, std::size_t count) {
    std::vector<std::uint8_t> out(count);
    std::uint64_t x = seed;
    for (std::size_t i = 0; i < count; i += 8) {
        x += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = x;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        z ^= z >> 31U;
        for (std::size_t k = 0; k < 8 && i + k < count; ++k)
            out[i + k] = static_cast<std::uint8_t>(z >> (8U * k));
    }
    return out;
}

// The process's own folder for the monkey's runs. Its path has the same length in every
// process (the texts that show it, a file dialog's folder, lay out the same), so that a run
// replays the same under the fuzz target's replay, the tests and a debugger.
inline std::filesystem::path process_folder() {
    char name[40];
    std::snprintf(name, sizeof name, "moriv-monkey-%010d", static_cast<int>(getpid()));
    return std::filesystem::path("/tmp") / name;
}

// Points the process's home, its desktop folders and its program search path into `root`,
// and leaves it no session bus and no display, for as long as it lives: whatever the monkey
// opens, lists or starts lies in its own folder (a file dialog lists the home, a link is
// handed to a program found on the path, an engine is looked for there), and what it sends
// over the network goes to a closed port of this machine. The variables are put back after.
class Isolated {
public:
    explicit Isolated(const std::filesystem::path& root) {
        std::filesystem::create_directories(root / "home");
        std::filesystem::create_directories(root / "bin");
        set("HOME", root / "home");
        set("XDG_CONFIG_HOME", root / "home" / ".config");
        set("XDG_DATA_HOME", root / "home" / ".local" / "share");
        set("XDG_CACHE_HOME", root / "home" / ".cache");
        set("PATH", root / "bin");
        for (const char* proxy :
             {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            set(proxy, "http://127.0.0.1:9");
        for (const char* name :
             {"no_proxy", "NO_PROXY", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
            set(name, std::nullopt);
    }

    ~Isolated() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

    Isolated(const Isolated&) = delete;
    Isolated& operator=(const Isolated&) = delete;

private:
    void set(const char* name, const std::optional<std::filesystem::path>& value) {
        const char* was = std::getenv(name);
        saved_.emplace_back(name, was != nullptr ? std::optional<std::string>(was) : std::nullopt);
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct Outcome {
    std::size_t events = 0;
    std::size_t frames = 0;
    bool quit = false;  // the run ended on the program's own quit
};

class Monkey {
public:
    // A fresh folder of the monkey's own under `folder` (what was there is removed).
    Monkey(const std::filesystem::path& folder, std::span<const std::uint8_t> bytes)
        : folder_(folder), bytes_(bytes) {}

    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs the bytes through, to their end, the program's quit or the deadline (no new event
    // is read after it); `each_frame` is called after every frame (a watchdog's heartbeat).
    Outcome run(const std::function<void()>& each_frame = {},
                std::chrono::steady_clock::time_point deadline =
                    std::chrono::steady_clock::time_point::max()) {
        each_frame_ = each_frame;
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::create_directories(folder_ / "records");
        for (std::size_t i = 0; i < RECORDS.size(); ++i)
            std::ofstream(record(i), std::ios::binary) << RECORDS[i];
        const std::uint8_t shape = next();
        const std::uint8_t language = next();
        size_ = ImVec2(640.0F + 8.0F * next(), 400.0F + 4.0F * next());
        {
            HeadlessImgui ui(size_);
            ui.keyboard_navigation();
            map_remaining_keys();
            ui_ = &ui;
            HeadlessViewports viewports;
            viewports.keyboard_navigation = true;
            viewports_ = &viewports;
            start(shape, language);
            if (app_) {
                while (!done() && !quit_ && std::chrono::steady_clock::now() < deadline)
                    event();
                windows::frame::set_viewports(nullptr);
                startup::on_exit(*app_);
                moriv::engine::http::stop_transfers(false);
                app_.reset();
            }
            windows::frame::set_viewports(nullptr);
            viewports_ = nullptr;
            ui_ = nullptr;
        }
        std::filesystem::remove_all(folder_, ec);
        return {events_, frames_, quit_};
    }

private:
    std::uint8_t next() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }

    int below(int n) { return next() % n; }

    bool done() const { return at_ >= bytes_.size(); }

    float unit() { return static_cast<float>(next()) / 255.0F; }

    std::filesystem::path record(std::size_t i) const {
        return folder_ / "records" / ("game" + std::to_string(i) + ".sgf");
    }

    // What the GLFW backend maps beside the keys of keyboard navigation.
    static void map_remaining_keys() {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyMap[ImGuiKey_Insert] = GLFW_KEY_INSERT;
        io.KeyMap[ImGuiKey_Delete] = GLFW_KEY_DELETE;
        io.KeyMap[ImGuiKey_Backspace] = GLFW_KEY_BACKSPACE;
        io.KeyMap[ImGuiKey_A] = GLFW_KEY_A;
        io.KeyMap[ImGuiKey_C] = GLFW_KEY_C;
        io.KeyMap[ImGuiKey_V] = GLFW_KEY_V;
        io.KeyMap[ImGuiKey_X] = GLFW_KEY_X;
        io.KeyMap[ImGuiKey_Y] = GLFW_KEY_Y;
        io.KeyMap[ImGuiKey_Z] = GLFW_KEY_Z;
    }

    // The start-up the first bytes choose: separate windows or not, a record named at launch,
    // the interface scale, the experience level (none: the welcome screen comes first), the
    // language (English in half the runs).
    void start(std::uint8_t shape, std::uint8_t language) {
        startup::StartupOptions opts;
        opts.data_dir = folder_ / "data";
        opts.settings_path = folder_ / "data" / "settings.json";
        opts.start_folder = folder_ / "records";
        settings::Settings& s = opts.settings;
        s.display.separate_windows = (shape & 1U) != 0;
        if ((shape & 2U) != 0)
            opts.file = record((shape >> 2U) % RECORDS.size());
        constexpr std::array<float, 6> SCALES = {1.0F, 0.75F, 1.25F, 1.5F, 2.0F, 3.0F};
        s.display.interface_scale = SCALES[(shape >> 4U) % SCALES.size()];
        constexpr std::array<std::optional<settings::Experience>, 4> LEVELS = {
            settings::Experience::Advanced, settings::Experience::Simple,
            settings::Experience::Developer, std::nullopt};
        s.ui.experience = LEVELS[(shape >> 6U) % LEVELS.size()];
        constexpr std::array<const char*, 7> LANGUAGES = {"de",      "es",      "ja", "ko",
                                                          "zh-Hans", "zh-Hant", "en"};
        opts.locale = "en";
        s.display.language = language < 128 ? "en" : LANGUAGES[language % LANGUAGES.size()];
        s.ui.last_directory = folder_ / "records";
        s.ui.recent_files = {record(0), record(1), folder_ / "records" / "gone.sgf"};
        layouts::save_current(s.ui, areas::single_board_layout(), "Board alone");
        // Every server and site at a closed port of this machine.
        std::string origins;
        for (const char* name :
             {"zorv", "fox_users", "fox_games", "tencent_games", "tencent_records", "kgs_web",
              "kgs_files", "yike", "dgs", "github", "gist"})
            origins += std::string(name) + "=http://127.0.0.1:9;";
        opts.server_origins = origins;
        if (s.display.separate_windows)
            windows::frame::set_viewports(viewports_);
        startup::setup_locale_and_style(opts);
        auto built = startup::build_app(std::move(opts), []() {});
        if (!built) {
            std::fprintf(stderr, "monkey: the App was not built: %s\n", built.error().c_str());
            return;
        }
        app_ = std::move(*built);
        frames(2);
    }

    // One frame as the native window's loop runs it.
    void frame() {
        input_.before_frame();
        FrameIo io;
        ui_->frame([&]() {
            input_.frame_started();
            io.key_presses = input_.take_presses();
            io.clipboard.events = std::exchange(clipboard_, {});
            for (auto& e : io.clipboard.events)
                e.presses_before = io.key_presses.size();
            io.dropped_files = std::exchange(dropped_, {});
            io.os_close_requested = std::exchange(close_asked_, false);
            io.main_origin = ImVec2(0, 0);
            io.main_window.inner_width = size_.x;
            io.main_window.inner_height = size_.y;
            const app_table::AppTable& table = app_table::table();
            table.before_frame(*app_);
            table.frame(*app_, io);
            viewports_->end_frame();
            settings_sync::take_relayout(*app_);
        });
        input_.frame_drawn();
        settings_sync::take_fonts_stale(*app_);
        check_popups();
        ++frames_;
        if (io.close_window || (io.os_close_requested && !io.cancel_close))
            quit_ = true;
        if (each_frame_)
            each_frame_();
    }

    void frames(int n) {
        for (int i = 0; i < n && !quit_; ++i)
            frame();
    }

    // A popup asked open comes up in the next frame or is gone: one that stays asked and never
    // shown takes every key as a menu's, and an Escape then reads its missing window.
    void check_popups() {
        if (trace_) {
            std::string stack;
            for (const ImGuiPopupData& p : ImGui::GetCurrentContext()->OpenPopupStack)
                stack += std::string(" ") +
                         (p.Window != nullptr ? p.Window->Name
                          : p.SourceWindow != nullptr
                              ? std::string("(unshown, from ") + p.SourceWindow->Name + ")"
                              : std::string("(unshown)"));
            std::fprintf(stderr, "monkey: frame %zu popups%s\n", frames_, stack.c_str());
        }
        std::vector<ImGuiContext*> contexts = {ImGui::GetCurrentContext()};
        for (const auto id : viewports_->open_windows())
            contexts.push_back(viewports_->context(id));
        // (The pointer moving along the bar with the button down asks another menu open every
        // frame, each to come up in the next: a popup counts as waiting while it is the same.)
        for (ImGuiContext* c : contexts) {
            ImGuiID unshown = 0;
            for (const ImGuiPopupData& p : c->OpenPopupStack)
                unshown = p.Window == nullptr && unshown == 0 ? p.PopupId : unshown;
            auto& [id, frames] = unshown_popup_frames_[c];
            frames = unshown == 0 ? 0 : unshown == id ? frames + 1 : 1;
            id = unshown;
            if (frames > 3) {
                std::fprintf(stderr, "monkey: a popup asked open has not come up in %d frames\n",
                             frames);
                std::abort();
            }
        }
    }

    ImVec2 point() {
        // A quarter of the points on the menu bar's row, the rest anywhere.
        const float x = unit() * size_.x;
        const float y = below(4) == 0 ? unit() * 24.0F : unit() * size_.y;
        return {x, y};
    }

    void move_to(ImVec2 p) {
        if (trace_)
            std::fprintf(stderr, "monkey: pointer to %.0f, %.0f\n", static_cast<double>(p.x),
                         static_cast<double>(p.y));
        input_.arrive(window::RawMove{p.x, p.y});
    }

    void button(int b, bool down) {
        input_.arrive(window::RawButton{b, down ? GLFW_PRESS : GLFW_RELEASE, 0});
    }

    static int modifier_key(int mod) {
        switch (mod) {
            case GLFW_MOD_CONTROL:
                return GLFW_KEY_LEFT_CONTROL;
            case GLFW_MOD_SHIFT:
                return GLFW_KEY_LEFT_SHIFT;
            case GLFW_MOD_ALT:
                return GLFW_KEY_LEFT_ALT;
            default:
                return GLFW_KEY_LEFT_SUPER;
        }
    }

    // The character a key types without Ctrl, Alt or Super, or 0.
    static unsigned int typed_char(int key, bool shift) {
        if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
            return static_cast<unsigned int>((shift ? 'A' : 'a') + key - GLFW_KEY_A);
        if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
            return static_cast<unsigned int>('0' + key - GLFW_KEY_0);
        if (key == GLFW_KEY_SPACE || key == GLFW_KEY_MINUS || key == GLFW_KEY_EQUAL ||
            key == GLFW_KEY_COMMA || key == GLFW_KEY_PERIOD || key == GLFW_KEY_SLASH)
            return static_cast<unsigned int>(key);
        return 0;
    }

    // A key tapped with its modifiers pressed around it, as the window system reports a
    // chord; the copy, cut and paste chords reach the frame as clipboard events, as the
    // native window makes them.
    void tap(int key, int mods) {
        const bool command = (mods & (GLFW_MOD_CONTROL | GLFW_MOD_SUPER)) != 0;
        if (command && (mods & GLFW_MOD_ALT) == 0 &&
            (key == GLFW_KEY_C || key == GLFW_KEY_X || key == GLFW_KEY_V)) {
            clipboard::ClipboardEvent e;
            e.kind = key == GLFW_KEY_C   ? clipboard::EventKind::Copy
                     : key == GLFW_KEY_X ? clipboard::EventKind::Cut
                                         : clipboard::EventKind::Paste;
            e.modifiers = {(mods & GLFW_MOD_CONTROL) != 0, false, (mods & GLFW_MOD_SHIFT) != 0,
                           (mods & GLFW_MOD_SUPER) != 0};
            if (e.kind == clipboard::EventKind::Paste)
                e.text = std::string(RECORDS[static_cast<std::size_t>(below(RECORDS.size()))]);
            clipboard_.push_back(std::move(e));
            return;
        }
        int held = 0;
        for (const int m : {GLFW_MOD_CONTROL, GLFW_MOD_SHIFT, GLFW_MOD_ALT, GLFW_MOD_SUPER}) {
            if ((mods & m) == 0)
                continue;
            held |= m;
            input_.arrive(window::RawKey{modifier_key(m), 0, GLFW_PRESS, held});
        }
        input_.arrive(window::RawKey{key, 0, GLFW_PRESS, mods});
        const unsigned int c = typed_char(key, (mods & GLFW_MOD_SHIFT) != 0);
        if (c != 0 && (mods & (GLFW_MOD_CONTROL | GLFW_MOD_ALT | GLFW_MOD_SUPER)) == 0)
            input_.arrive(window::RawChar{c});
        input_.arrive(window::RawKey{key, 0, GLFW_RELEASE, mods});
        for (const int m : {GLFW_MOD_SUPER, GLFW_MOD_ALT, GLFW_MOD_SHIFT, GLFW_MOD_CONTROL}) {
            if ((mods & m) == 0)
                continue;
            held &= ~m;
            input_.arrive(window::RawKey{modifier_key(m), 0, GLFW_RELEASE, held});
        }
    }

    int key() {
        static constexpr std::array<int, 50> KEYS = {GLFW_KEY_ESCAPE,
                                                     GLFW_KEY_ENTER,
                                                     GLFW_KEY_TAB,
                                                     GLFW_KEY_SPACE,
                                                     GLFW_KEY_BACKSPACE,
                                                     GLFW_KEY_DELETE,
                                                     GLFW_KEY_INSERT,
                                                     GLFW_KEY_HOME,
                                                     GLFW_KEY_END,
                                                     GLFW_KEY_PAGE_UP,
                                                     GLFW_KEY_PAGE_DOWN,
                                                     GLFW_KEY_LEFT,
                                                     GLFW_KEY_RIGHT,
                                                     GLFW_KEY_UP,
                                                     GLFW_KEY_DOWN,
                                                     GLFW_KEY_F1,
                                                     GLFW_KEY_F2,
                                                     GLFW_KEY_F3,
                                                     GLFW_KEY_F4,
                                                     GLFW_KEY_F5,
                                                     GLFW_KEY_F6,
                                                     GLFW_KEY_F7,
                                                     GLFW_KEY_F8,
                                                     GLFW_KEY_F9,
                                                     GLFW_KEY_F10,
                                                     GLFW_KEY_F11,
                                                     GLFW_KEY_F12,
                                                     GLFW_KEY_MINUS,
                                                     GLFW_KEY_EQUAL,
                                                     GLFW_KEY_COMMA,
                                                     GLFW_KEY_PERIOD,
                                                     GLFW_KEY_SLASH,
                                                     GLFW_KEY_LEFT_BRACKET,
                                                     GLFW_KEY_RIGHT_BRACKET,
                                                     GLFW_KEY_KP_ENTER,
                                                     GLFW_KEY_KP_ADD,
                                                     GLFW_KEY_KP_SUBTRACT,
                                                     GLFW_KEY_0,
                                                     GLFW_KEY_1,
                                                     GLFW_KEY_2,
                                                     GLFW_KEY_3,
                                                     GLFW_KEY_4,
                                                     GLFW_KEY_5,
                                                     GLFW_KEY_6,
                                                     GLFW_KEY_7,
                                                     GLFW_KEY_8,
                                                     GLFW_KEY_9,
                                                     GLFW_KEY_GRAVE_ACCENT,
                                                     GLFW_KEY_SEMICOLON,
                                                     GLFW_KEY_APOSTROPHE};
        // Half the keys are letters, the one-key commands of most presets.
        const std::uint8_t b = next();
        if (b < 128)
            return GLFW_KEY_A + b % 26;
        return KEYS[b % KEYS.size()];
    }

    int mods() {
        const std::uint8_t b = next();
        if (b < 128)
            return 0;
        int m = 0;
        m |= (b & 1U) != 0 ? GLFW_MOD_CONTROL : 0;
        m |= (b & 2U) != 0 ? GLFW_MOD_SHIFT : 0;
        m |= (b & 4U) != 0 ? GLFW_MOD_ALT : 0;
        m |= (b & 0x78U) == 0x78U ? GLFW_MOD_SUPER : 0;
        return m;
    }

    // One event of the stream and the frames the window runs after it.
    void event() {
        ++events_;
        const int kind = below(24);
        if (trace_)
            std::fprintf(stderr, "monkey: event %zu kind %d\n", events_, kind);
        switch (kind) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
                tap(key(), mods());
                break;
            case 5:
                tap(GLFW_KEY_ESCAPE, 0);
                break;
            case 6:
                tap(below(2) == 0 ? GLFW_KEY_ENTER : GLFW_KEY_KP_ENTER, 0);
                break;
            case 7:
                tap(GLFW_KEY_TAB, below(2) == 0 ? 0 : GLFW_MOD_SHIFT);
                break;
            case 8: {
                constexpr std::array<int, 4> ARROWS = {GLFW_KEY_LEFT, GLFW_KEY_RIGHT, GLFW_KEY_UP,
                                                       GLFW_KEY_DOWN};
                tap(ARROWS[static_cast<std::size_t>(below(4))], mods());
                break;
            }
            case 9:
                tap(below(2) == 0 ? GLFW_KEY_F10 : GLFW_KEY_F6, below(2) == 0 ? 0 : GLFW_MOD_SHIFT);
                break;
            case 10:
                // Alt alone, pressed and let go.
                input_.arrive(window::RawKey{GLFW_KEY_LEFT_ALT, 0, GLFW_PRESS, GLFW_MOD_ALT});
                input_.arrive(window::RawKey{GLFW_KEY_LEFT_ALT, 0, GLFW_RELEASE, 0});
                break;
            case 11: {
                static constexpr std::string_view TEXT = "abc xyz 19 Q16 -+.\xc3\xa9\xe5\x9b\xb2";
                const int n = 1 + below(8);
                for (int i = 0; i < n; ++i) {
                    const auto c = static_cast<unsigned char>(TEXT[next() % TEXT.size()]);
                    input_.arrive(window::RawChar{c < 0x80 ? c : c == 0xC3 ? 0xE9U : 0x56F2U});
                }
                break;
            }
            case 12:
                move_to(point());
                break;
            case 13:
            case 14: {
                move_to(point());
                const int b = below(8) == 0 ? 1 : below(8) == 0 ? 2 : 0;
                const int clicks = below(4) == 0 ? 2 : 1;
                for (int i = 0; i < clicks; ++i) {
                    button(b, true);
                    button(b, false);
                }
                break;
            }
            case 15: {
                move_to(point());
                button(0, true);
                const ImVec2 to = point();
                const int steps = 1 + below(6);
                for (int i = 1; i <= steps; ++i) {
                    frame();
                    const ImVec2 from = ImGui::GetIO().MousePos;
                    const float t = 1.0F / static_cast<float>(steps - i + 1);
                    move_to(ImVec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
                }
                button(0, false);
                break;
            }
            case 16:
                move_to(point());
                input_.arrive(window::RawScroll{static_cast<double>(below(3) - 1),
                                                static_cast<double>(below(7) - 3)});
                break;
            case 17:
                menu_walk();
                break;
            case 18: {
                const auto& all = input::actions::all();
                const input::actions::Action a = all[next() % all.size()];
                if (trace_)
                    std::fprintf(stderr, "monkey: command %s\n",
                                 std::string(input::actions::id(a)).c_str());
                // Quit ends a run at once; the keys and the menus still reach it.
                if (a != input::actions::Action::Quit)
                    input::run(*app_, a);
                break;
            }
            case 19:
                own_window_event();
                break;
            case 20:
                close_asked_ = below(16) == 0;
                break;
            case 21:
                size_ = ImVec2(640.0F + 8.0F * next(), 400.0F + 4.0F * next());
                ImGui::GetIO().DisplaySize = size_;
                break;
            case 22:
                dropped_.push_back(next() % 8 == 0
                                       ? folder_ / "records"
                                       : record(static_cast<std::size_t>(below(RECORDS.size()))));
                break;
            default:
                break;
        }
        frames(1 + below(3));
    }

    // A menu opened by its place on the bar, walked down and perhaps into a submenu, then left
    // by a key or by the pointer.
    void menu_walk() {
        frame::open_menu_by_index(*app_, static_cast<std::size_t>(below(9)));
        frame();
        const int downs = below(12);
        for (int i = 0; i < downs; ++i) {
            tap(GLFW_KEY_DOWN, 0);
            frame();
        }
        if (below(2) == 0) {
            tap(GLFW_KEY_RIGHT, 0);
            frames(2);
        }
        switch (below(5)) {
            case 0:
                tap(GLFW_KEY_ESCAPE, 0);
                break;
            case 1:
                tap(GLFW_KEY_LEFT, 0);
                break;
            case 2:
                tap(GLFW_KEY_ENTER, 0);
                break;
            case 3:
                move_to(point());
                frame();
                button(0, true);
                button(0, false);
                break;
            default:
                // The pointer goes over the open menu's rows (opening submenus) and stays.
                move_to(ImVec2(unit() * 400.0F, unit() * 500.0F));
                break;
        }
    }

    // An event for one of the program's own windows: a click, a key, typed text or its close.
    void own_window_event() {
        const auto open = viewports_->open_windows();
        if (open.empty())
            return;
        const auto id = open[static_cast<std::size_t>(below(static_cast<int>(open.size())))];
        const ImVec2 size = viewports_->size(id);
        viewports_->focus = id;
        const int what = below(4);
        if (trace_)
            std::fprintf(stderr, "monkey: window \"%s\" event %d\n", viewports_->title(id).c_str(),
                         what);
        switch (what) {
            case 0: {
                const ImVec2 at(unit() * size.x, unit() * size.y);
                viewports_->give(id, [at](ImGuiIO& io) {
                    io.MousePos = at;
                    io.MouseDown[0] = true;
                });
                frame();
                const auto up = viewports_->open_windows();
                if (std::find(up.begin(), up.end(), id) != up.end())
                    viewports_->give(id, [](ImGuiIO& io) { io.MouseDown[0] = false; });
                break;
            }
            case 1: {
                const int k = key();
                const int m = mods();
                viewports_->give(id, [k, m](ImGuiIO& io) {
                    io.KeysDown[k] = true;
                    io.KeyCtrl = (m & GLFW_MOD_CONTROL) != 0;
                    io.KeyShift = (m & GLFW_MOD_SHIFT) != 0;
                    io.KeyAlt = (m & GLFW_MOD_ALT) != 0;
                });
                viewports_->press(id,
                                  {KeyPress{k, (m & GLFW_MOD_CONTROL) != 0, (m & GLFW_MOD_ALT) != 0,
                                            (m & GLFW_MOD_SHIFT) != 0, false}});
                break;
            }
            case 2: {
                const unsigned int c = 'a' + static_cast<unsigned int>(below(26));
                viewports_->give(id, [c](ImGuiIO& io) { io.AddInputCharacter(c); });
                break;
            }
            default:
                viewports_->ask_to_close(id);
                break;
        }
    }

    std::filesystem::path folder_;
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    ImVec2 size_{1280, 820};
    HeadlessImgui* ui_ = nullptr;
    HeadlessViewports* viewports_ = nullptr;
    QueuedInput input_;
    std::unique_ptr<App> app_;
    std::vector<clipboard::ClipboardEvent> clipboard_;
    std::vector<std::filesystem::path> dropped_;
    bool close_asked_ = false;
    bool quit_ = false;
    std::size_t events_ = 0;
    std::size_t frames_ = 0;
    std::map<ImGuiContext*, std::pair<ImGuiID, int>> unshown_popup_frames_;
    std::function<void()> each_frame_;
    // MORIV_MONKEY_TRACE set: each event and each frame's popups are written to the error
    // stream, to read a replay by.
    bool trace_ = std::getenv("MORIV_MONKEY_TRACE") != nullptr;
};

}  // namespace moriv::app::testing::monkey
