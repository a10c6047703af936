/*
 * Draws the update strip, with one row for an engine or model offer and one for an application
 * offer, and carries out what its buttons ask. show sizes the strip and calls the rows, which take
 * their text from engine_line and line. Everything is kept in app.updates: the offers decide which
 * rows exist, install_requested marks an engine install waiting for the metered check, and
 * self_update selects the form of the application row. Installing the engine takes two steps,
 * since install_offered_update leaves the request standing while the probe runs and has to be
 * called again after it.
 */
#include "app/update_strip.h"

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"

#include "app/background.h"
#include "app/quit_guard.h"
#include "app/setup_flow.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "platform/spawn.h"
#include "self_update/install.h"
#include "ui/access.h"
#include "updates/offers.h"
#include "updates/self_update_flow.h"
#include "widgets/spinner.h"
#include "windows/engine_setup/engine_tab.h"
#include "windows/engine_setup/katago/texts.h"

namespace moriv::app::update_strip {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::updates";

// Draws the button and, while something listens, also reports it to the accessibility tree.
bool button(const std::string& text) {
    const bool clicked = ImGui::Button(text.c_str());
    if (access::listening()) {
        // ImGui's item rectangle is that of the last item drawn, so it is read right after the
        // button. Corners (10, 20) and (110, 44) become position 10, 20 with size 100 by 24.
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        access::add(access::Role::Button, text, {}, access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
    }
    return clicked;
}

void download_button(App& app, const updates::AppUpdateOffer& offer) {
    // Returns ahead of SameLine, so an offer without a page leaves the row's layout untouched.
    if (!offer.download_page)
        return;
    ImGui::SameLine();
    if (!button(i18n::tr("wizard-download-button")))
        return;
    if (auto opened = platform::spawn::open_in_browser(*offer.download_page); !opened) {
        moriv::log::warn(LOG_TARGET,
                         "could not open " + *offer.download_page + ": " + opened.error());
        app.shell.notices.warn(i18n::tr(
            "updates-open-failed", {{"address", *offer.download_page}, {"error", opened.error()}}));
    }
}

// "Update and restart": the download starts for the running copy, and the exit that follows
// its staging starts the new copy.
void start_update(App& app, const updates::UpdatePart& part) {
    updates::UpdateState& u = app.updates;
    const auto target = self_update::target_of_running_copy(self_update::install_environment());
    // The part must be of the same kind as the running copy, and a runtime is needed to download
    // it. Otherwise the state becomes Failed, and the row then shows the message with the download
    // page button, if the offer has a page.
    if (!target || target->kind != part.target || !app.work || !app.work->runtime) {
        u.self_update = self_update::state::Failed{i18n::tr("errors-stage-no-place")};
        return;
    }
    // Set before the download starts: the next frame draws the spinner in place of the update
    // button, so a second click cannot start another download.
    u.self_update = self_update::state::Downloading{};
    u.relaunch = true;
    self_update_flow::start_download(
        app.work->runtime->handle(),
        {*target, app.shell.data_dir, part.url, part.sha256, part.size}, app.work->events,
        moriv::engine::http::make_client());
}

void strip_text(const std::string& text) {
    // Lowers the text to the baseline of the framed buttons that follow on the same line.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    access::add(access::Role::Text, text);
}

// The engine and model row; what its buttons change is carried out once the row is drawn.
void engine_row(App& app) {
    // show calls this only while engine_offer is set, which the dereference below relies on.
    updates::UpdateState& u = app.updates;
    const std::string text = engine_line(*u.engine_offer, app.shell.engine.setup);
    // While the request waits for the metered check the row has no buttons, so the install can be
    // neither asked for twice nor dismissed.
    if (u.install_requested) {
        strip_text(text);
        ImGui::SameLine();
        const std::string waiting = i18n::tr("wizard-checking-metered");
        panels::widgets::spinner_line(waiting);
        access::add(access::Role::Text, waiting);
        return;
    }
    strip_text(text);
    ImGui::SameLine();
    if (button(i18n::tr("wizard-install-ellipsis"))) {
        // Raised before the other two calls, because install_offered_update does nothing without
        // it. If no probe is running by then, the install goes ahead at once; otherwise the
        // request stays.
        u.install_requested = true;
        setup_flow::start_metered_probe(app);
        install_offered_update(app);
    }
    bool dismiss = false;
    // Tested again because the install path above may have run in this frame. An offer of a model
    // alone has no build to ignore and gets only the dismiss button.
    if (u.engine_offer && u.engine_offer->engine) {
        ImGui::SameLine();
        if (button(i18n::tr("wizard-ignore-build"))) {
            app.shell.settings.update.ignored_engines.push_back(u.engine_offer->engine->id);
            dismiss = true;
        }
    }
    ImGui::SameLine();
    // The button stands left of || so that it is drawn even when dismiss is already true; the
    // other way round it would vanish for that frame.
    dismiss = button(i18n::tr("wizard-dismiss")) || dismiss;
    if (dismiss) {
        // Left to the end because the code above still reads the offer, including the id that goes
        // into the ignored list.
        u.engine_offer.reset();
        u.install_requested = false;
    }
}

// What the build still downloads: as last measured for the Engine & Model window, else its
// archive and every component.
std::uint64_t build_download_size(const engine_setup::SetupState& s,
                                  const moriv::engine::manifest::EngineAsset& build) {
    if (const auto it = s.asset_map.find(build.id); it != s.asset_map.end())
        return it->second;
    // For example, an archive of 100 MB with components of 30 MB and 20 MB counts as 150 MB.
    std::uint64_t total = build.size;
    for (const auto& c : build.components)
        total += c.size;
    return total;
}

// The application row; what its buttons change is carried out once the row is drawn.
void row(App& app) {
    namespace st = self_update::state;
    updates::UpdateState& u = app.updates;
    // A copy, so the handlers work on a value of their own whatever happens to the stored offer.
    const updates::AppUpdateOffer offer = *u.app_offer;
    const std::string text = line(offer, u.self_update);
    bool dismiss = false;
    // Some handlers assign to u.self_update while it is being visited, which ends the life of the
    // alternative they were called with. They leave that parameter unnamed and use `text` and
    // `offer`, both taken beforehand; a handler that needs a field of the state must read it
    // before assigning.
    std::visit(moriv::overloaded{[&](const st::Idle&) {
                                     strip_text(text);
                                     if (offer.update) {
                                         ImGui::SameLine();
                                         if (button(i18n::tr("wizard-update-and-restart")))
                                             start_update(app, *offer.update);
                                     }
                                     download_button(app, offer);
                                     ImGui::SameLine();
                                     if (button(i18n::tr("wizard-ignore-version"))) {
                                         app.shell.settings.update.ignored_app_versions.push_back(
                                             offer.version);
                                         dismiss = true;
                                     }
                                     ImGui::SameLine();
                                     dismiss = button(i18n::tr("wizard-dismiss")) || dismiss;
                                 },
                                 [&](const st::Downloading&) {
                                     // No buttons here, so the offer cannot be dismissed from the
                                     // row while its download runs.
                                     panels::widgets::spinner_line(text);
                                     access::add(access::Role::Text, text);
                                 },
                                 [&](const st::Staged&) {
                                     strip_text(text);
                                     ImGui::SameLine();
                                     if (button(i18n::tr("wizard-restart-now"))) {
                                         // Set before the quit is requested, since the exit reads
                                         // it to decide whether the new copy starts.
                                         u.relaunch = true;
                                         quit_guard::request_quit(app.quit);
                                     }
                                 },
                                 [&](const st::Failed&) {
                                     strip_text(text);
                                     download_button(app, offer);
                                     ImGui::SameLine();
                                     if (button(i18n::tr("wizard-dismiss"))) {
                                         dismiss = true;
                                         // Without the return to Idle, the next offer would open
                                         // with this failure's text instead of its own buttons.
                                         u.self_update = st::Idle{};
                                     }
                                 }},
               u.self_update);
    if (dismiss)
        u.app_offer.reset();
}

}  // namespace

// Has two forms. An offer with both a device and an engine is worded as a faster engine for that
// device, with its download size. Any other offer lists what is new: an engine and a model
// together give two items in one sentence, a model alone gives one.
std::string engine_line(const moriv::engine::install::PendingUpdate& offer,
                        const engine_setup::SetupState& setup) {
    namespace manifest = moriv::engine::manifest;
    if (offer.device && offer.engine) {
        std::string product = windows::engine_setup::katago::build_kind_name(
            static_cast<std::uint8_t>(offer.engine->backend));
        // A backend without a display name still needs a word in the sentence.
        if (product.empty())
            product = "unknown";
        return i18n::tr("wizard-update-faster-engine",
                        {{"device", *offer.device},
                         {"backend", product},
                         {"size", i18n::format_size(build_download_size(setup, *offer.engine))}});
    }
    std::vector<std::string> items;
    if (offer.engine) {
        items.push_back(
            i18n::tr("wizard-update-engine",
                     {{"version", offer.engine->version},
                      {"build", std::to_string(offer.engine->build)},
                      {"backend", std::string(manifest::backend_name(offer.engine->backend))}}));
    }
    if (offer.model)
        items.push_back(i18n::tr("wizard-update-model", {{"id", offer.model->id}}));
    return i18n::tr("wizard-update-available", {{"items", i18n::render::list(items)}});
}

void install_offered_update(App& app) {
    namespace es = engine_setup;
    updates::UpdateState& u = app.updates;
    es::SetupState& s = app.shell.engine.setup;
    // Callable at any time: without a request, or while the probe is still running, it changes
    // nothing.
    if (!u.install_requested || s.probe_running)
        return;
    // Taken before the offer is checked, so a request whose offer has gone is dropped and does not
    // wait forever.
    u.install_requested = false;
    if (!u.engine_offer)
        return;
    // A copy: the offer stays on the strip until the install has finished.
    es::InstallPlan plan{u.engine_offer->model, u.engine_offer->engine};
    // An engine that brings components cannot take the direct route, even on an unmetered
    // connection; the setup window handles it.
    const bool terms = plan.engine && !plan.engine->components.empty();
    // Only a definite NotMetered installs without asking. Any other answer goes on to the setup
    // window with the plan filled in.
    if (s.metered == es::MeteredAnswer::NotMetered && !terms) {
        if (const auto refused = setup_flow::start_install(app, std::move(plan), false, false)) {
            moriv::log::warn(LOG_TARGET, "the offered update could not start installing: " +
                                             es::refusal_text(*refused));
            // The offer is still there and the request is already cleared, so the row shows its
            // buttons again and the user can retry.
            app.shell.notices.warn(es::refusal_text(*refused));
            return;
        }
        // Ties the running job to this offer; read after start_install has succeeded.
        u.install_job = s.job_id;
        return;
    }
    // The setup state is filled in before open_first_run, so the window opens on this plan and on
    // the backend from the settings.
    s.plan_from_update = true;
    s.backend_override = windows::engine_setup::backend_of(app.shell.settings.engine.backend);
    s.plan = std::move(plan);
    setup_flow::open_first_run(app);
}

std::string line(const updates::AppUpdateOffer& offer, const self_update::SelfUpdateState& state) {
    namespace st = self_update::state;
    return std::visit(
        moriv::overloaded{
            [&](const st::Idle&) {
                return i18n::tr("wizard-app-update-available",
                                {{"version", offer.version},
                                 {"running", std::string(updates::RUNNING_VERSION)}});
            },
            [&](const st::Downloading& d) {
                // An unknown or zero total gives "no" and 0 percent, which also keeps the division
                // below from dividing by zero. Multiplying first keeps the precision: 1999 of 3000
                // is 199900 / 3000, so 66, where dividing first would give 0.
                const bool known = d.progress.known && d.progress.total != 0;
                // Whole percents, floored: the line says how far the download is.
                const auto whole = known ? d.progress.received * 100 / d.progress.total : 0;
                const auto percent = static_cast<double>(whole);
                return i18n::tr("wizard-app-update-downloading",
                                {{"known", std::string(known ? "yes" : "no")},
                                 {"percent", percent},
                                 {"version", offer.version}});
            },
            [&](const st::Staged&) {
                return i18n::tr("wizard-app-update-staged", {{"version", offer.version}});
            },
            [&](const st::Failed& f) {
                return i18n::tr("wizard-app-update-failed",
                                {{"version", offer.version}, {"message", f.message}});
            }},
        state);
}

// Returns the height the strip takes, or 0 when there is no offer and nothing is drawn. The height
// is fixed before the rows run, so a row dismissed in this frame gives up its space on the next
// call.
float show(App& app, ImVec2 pos, float width) {
    const bool engine = app.updates.engine_offer.has_value();
    const bool application = app.updates.app_offer.has_value();
    if (!engine && !application)
        return 0;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float rows = engine && application ? 2.0f : 1.0f;
    // With a frame height of 20, spacing of 4 and padding of 8, one row takes 20 + 0 + 16 = 36 and
    // two take 40 + 4 + 16 = 60.
    const float height = rows * ImGui::GetFrameHeight() + (rows - 1) * style.ItemSpacing.y +
                         2 * style.WindowPadding.y;
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize({width, height});
    if (ImGui::Begin("##update_banner", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav)) {
        const access::NodeId node = access::add(access::Role::Group, "update_banner");
        // What the rows add to the accessibility tree while this scope lives goes under the
        // strip's group.
        access::Scope scope(node);
        if (engine)
            engine_row(app);
        // Checked again after engine_row has run, because row dereferences the offer without a
        // test of its own.
        if (application && app.updates.app_offer)
            row(app);
    }
    // ImGui requires End for each Begin, even when Begin returned false, so it stands outside the
    // if.
    ImGui::End();
    return height;
}

}  // namespace moriv::app::update_strip
