/*
 * Draws one frame of the training panel over copies of the settings and then applies what came
 * back. The order is fixed: clamp the stored values for display, build the view from the state,
 * draw, write back the settings, carry out the requested action, and last report a changed
 * schedule. The settings are written before the controller is called so that it decides from the
 * new values.
 */
#include "training/tab.h"

#include <algorithm>

#include "moriv/base/log.h"

#include "i18n/i18n.h"
#include "panels/training/panel.h"
#include "platform/spawn.h"
#include "training/texts.h"

namespace moriv::app::training {
namespace {

PanelAccount panel_account(const AccountState& account) {
    if (std::holds_alternative<account::SignedOut>(account))
        return PanelAccount::SignedOut;
    if (std::holds_alternative<account::SignedIn>(account))
        return PanelAccount::SignedIn;
    return PanelAccount::Loading;
}

std::vector<PanelGame> panel_games(const std::vector<LiveGame>& games) {
    std::vector<PanelGame> out;
    out.reserve(games.size());
    for (const LiveGame& g : games) {
        std::string text =
            i18n::tr("training-game-row", {{"black", g.black},
                                           {"white", g.white},
                                           {"number", static_cast<double>(g.line.size() - 1)}});
        // A known result takes precedence. The plain text covers abandoned games and finished ones
        // whose result has not arrived.
        if (g.result)
            text += " · " + *g.result;
        else if (g.ended())
            text += " · " + i18n::tr("training-game-over");
        out.push_back(PanelGame{g.id, std::move(text)});
    }
    return out;
}

}  // namespace

void training_tab(TrainingState& state, TrainingHost& host) {
    settings::ContributeSection& section = host.contribute();
    const std::uint32_t games_shown = std::clamp<std::uint32_t>(section.games, 1, GAMES_MAX);
    const std::uint32_t minutes_shown =
        std::clamp<std::uint32_t>(section.idle_minutes, 1, IDLE_MINUTES_MAX);
    // section.when is overwritten after drawing, so the old value is kept for the comparison at
    // the end.
    const settings::ContributeWhen when_before = section.when;
    std::uint32_t games = games_shown;
    std::uint32_t minutes = minutes_shown;
    settings::ContributeWhen when = section.when;

    TrainingPanelView view{
        .failure_text = failure_text(state),
        .account = panel_account(state.account),
        .account_name = {},
        .sign_in_name = state.sign_in_name,
        .sign_in_password = state.sign_in_password,
        .games = games,
        .when = when,
        .idle_minutes = minutes,
        .log = *state.log,
        .screensaver_failure = std::nullopt,
        .show_schedule = state.idle_supported,
        .offer_screensaver = false,
        .live_games = panel_games(state.games),
    };
    if (const auto* signed_in = std::get_if<account::SignedIn>(&state.account))
        view.account_name = signed_in->name;
    const TrainingPanelResponse response = panel(view);

    // Compared with the shown value, not the stored one: a stored 0 is shown as 1, and an
    // untouched field leaves the 0 in place.
    if (games != games_shown)
        section.games = games;
    if (minutes != minutes_shown)
        section.idle_minutes = minutes;
    section.when = when;

    if (response.action == TrainingPanelAction::SignIn) {
        forget_field_history(response.password_id);
        sign_in(state, host);
    } else if (response.action == TrainingPanelAction::SignOut) {
        sign_out(state, host);
    } else if (response.action == TrainingPanelAction::OpenSite) {
        if (auto opened = platform::spawn::open_in_browser(TRAINING_SITE); !opened)
            log::warn("moriv_app::app::training", "opening the training site: " + opened.error());
    }
    // Separate from the action, so one frame can carry out both.
    if (response.watch)
        host.open_live_game(*response.watch);
    // A new number of games alone is stored without this call.
    if (when != when_before || minutes != minutes_shown)
        schedule_changed(state, host);
}

}  // namespace moriv::app::training
