#include "app/update_strip.h"

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"

#include "app/background.h"
#include "app/quit_guard.h"
#include "app/self_update_flow.h"
#include "app/update_offers.h"
#include "i18n/i18n.h"
#include "platform/spawn.h"
#include "self_update/install.h"
#include "ui/access.h"
#include "widgets/spinner.h"

namespace moriv::app::update_strip {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::updates";

bool button(const std::string& text) {
    const bool clicked = ImGui::Button(text.c_str());
    if (access::listening()) {
        const ImVec2 a = ImGui::GetItemRectMin();
        const ImVec2 b = ImGui::GetItemRectMax();
        access::add(access::Role::Button, text, {}, access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
    }
    return clicked;
}

void download_button(App& app, const updates::AppUpdateOffer& offer) {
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
    if (!target || target->kind != part.target || !app.work || !app.work->runtime) {
        u.self_update = self_update::state::Failed{i18n::tr("errors-stage-no-place")};
        return;
    }
    u.self_update = self_update::state::Downloading{};
    u.relaunch = true;
    self_update_flow::start_download(app.work->runtime->handle(),
                                     {*target, app.shell.data_dir, part.url, part.sha256},
                                     app.work->events, moriv::engine::http::make_client());
}

// One row; what its buttons change is carried out once the row is drawn.
void row(App& app) {
    namespace st = self_update::state;
    updates::UpdateState& u = app.updates;
    const updates::AppUpdateOffer offer = *u.app_offer;
    const std::string text = line(offer, u.self_update);
    bool dismiss = false;
    std::visit(moriv::overloaded{[&](const st::Idle&) {
                                     ImGui::AlignTextToFramePadding();
                                     ImGui::TextUnformatted(text.c_str());
                                     access::add(access::Role::Text, text);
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
                                     panels::widgets::spinner_line(text);
                                     access::add(access::Role::Text, text);
                                 },
                                 [&](const st::Staged&) {
                                     ImGui::AlignTextToFramePadding();
                                     ImGui::TextUnformatted(text.c_str());
                                     access::add(access::Role::Text, text);
                                     ImGui::SameLine();
                                     if (button(i18n::tr("wizard-restart-now"))) {
                                         u.relaunch = true;
                                         quit_guard::request_quit(app.quit);
                                     }
                                 },
                                 [&](const st::Failed&) {
                                     ImGui::AlignTextToFramePadding();
                                     ImGui::TextUnformatted(text.c_str());
                                     access::add(access::Role::Text, text);
                                     download_button(app, offer);
                                     ImGui::SameLine();
                                     if (button(i18n::tr("wizard-dismiss"))) {
                                         dismiss = true;
                                         u.self_update = st::Idle{};
                                     }
                                 }},
               u.self_update);
    if (dismiss)
        u.app_offer.reset();
}

}  // namespace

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
                const bool known = d.progress.known && d.progress.total != 0;
                const double percent =
                    known ? static_cast<double>(d.progress.received * 100 / d.progress.total) : 0;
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

float show(App& app, ImVec2 pos, float width) {
    if (!app.updates.app_offer)
        return 0;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float height = ImGui::GetFrameHeight() + 2 * style.WindowPadding.y;
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize({width, height});
    if (ImGui::Begin("##update_banner", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav)) {
        const access::NodeId node = access::add(access::Role::Group, "update_banner");
        access::Scope scope(node);
        row(app);
    }
    ImGui::End();
    return height;
}

}  // namespace moriv::app::update_strip
