#pragma once
// The Training tab's panel: signing in to the training account, when and how much the
// computer contributes, and KataGo's output. It draws the view it is given, edits the view's
// fields in place and answers what the user asked for; it keeps nothing between frames but
// the toolkit's own memory of its fields and of its log section.
//
// Thread contract: UI thread only, inside the toolkit's frame. The log is read through a copy
// of its lines, so the run may keep appending while the panel draws.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/engine/engine_log.h"

#include "settings/settings.h"

namespace moriv::app::training {

inline constexpr std::uint32_t GAMES_MAX = 64;
inline constexpr std::uint32_t IDLE_MINUTES_MAX = 60;

// The training site's home page, where accounts are made.
inline constexpr const char* TRAINING_SITE = "https://katagotraining.org/";

enum class PanelAccount : std::uint8_t { Loading, SignedOut, SignedIn };

// One training game of the list under the settings: the row's text and the game's id.
struct PanelGame {
    std::string id;
    std::string text;
};

struct TrainingPanelView {
    std::optional<std::string> failure_text;
    PanelAccount account = PanelAccount::Loading;
    std::string account_name;  // while signed in
    std::string& sign_in_name;
    std::string& sign_in_password;
    std::uint32_t& games;  // shown clamped to 1..GAMES_MAX
    settings::ContributeWhen& when;
    std::uint32_t& idle_minutes;  // shown clamped to 1..IDLE_MINUTES_MAX
    const moriv::engine::EngineLog& log;
    std::optional<std::string> screensaver_failure;
    bool show_schedule = false;              // the computer's idle time can be read
    bool offer_screensaver = false;          // a screensaver installer is there
    std::vector<PanelGame> live_games = {};  // being played first, then the latest ended
};

enum class TrainingPanelAction : std::uint8_t { SignIn, SignOut, UseAsScreensaver, OpenSite };

struct TrainingPanelResponse {
    std::optional<TrainingPanelAction> action;
    // The password field's toolkit id, so that its undo history can be cleared after a sign-in.
    ImGuiID password_id = 0;
    // The game whose "Watch" button was pressed: to be shown on the main board.
    std::optional<std::string> watch;
};

TrainingPanelResponse panel(TrainingPanelView& view);

// Gives a text field's stored edit state a fresh, empty undo history and overwrites the
// copies of the text it keeps, so a typed password can neither be undone back nor linger.
// Nothing happens when the toolkit keeps no state for the id.
void forget_field_history(ImGuiID id);

}  // namespace moriv::app::training
