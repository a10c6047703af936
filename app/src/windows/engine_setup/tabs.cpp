#include "windows/engine_setup/tabs.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <imgui.h>

#include "moriv/base/text.h"
#include "moriv/engine/options.h"
#include "moriv/engine/resolve.h"

#include "file_browser/entries.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "panels/engine_status/texts.h"
#include "ui/access.h"
#include "ui/ui_state.h"
#include "widgets/dialog_fields.h"
#include "widgets/spinner.h"
#include "windows/engine_setup/engine_tab.h"
#include "windows/engine_setup/katago/options_editor.h"
#include "windows/engine_setup/logs.h"
#include "windows/engine_setup/model_table.h"
#include "windows/engine_setup/setup_rows.h"

namespace moriv::app::windows::engine_setup {
namespace {

namespace es = app::engine_setup;

// Failures and warnings read in this colour whatever the theme.
const ImVec4 WARNING_COLOUR(0.92F, 0.36F, 0.30F, 1.0F);

std::string path_text(const std::optional<std::filesystem::path>& p) {
    return p ? moriv::text::path_to_utf8(*p) : std::string();
}

access::NodeId coloured_line(const std::string& text, const ImVec4& colour) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    return dialog_fields::record_item(access::Role::Text, text);
}

void heading(const std::string& text) {
    ImGui::Spacing();
    ImGui::TextUnformatted(text.c_str());
    dialog_fields::record_item(access::Role::Text, text);
}

bool job_busy(const SetupWindowView& view) {
    return view.setup != nullptr && es::job_running(view.setup->phase);
}

// The status line as the tab last showed it: the state it told of, and the frame that drew it.
struct StatusShown {
    std::string state;
    int frame = -1;
};

// Says the status line (`line`) to a screen reader in the frame its `state` changes while the
// tab stays up, wherever the keyboard is, as a sighted player sees it change: the program typed
// into My own KataGo is taken as the field is left, and the line then names what the engine
// still lacks ("The engine has no network file."). The line that comes up with the tab is read
// with it, not said again; a caption that counts while the engine starts is one state. Words an
// area's message says in this frame already (the board names a missing network too) are said
// once.
void said_as_it_changes(access::NodeId line, const std::string& state) {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    const ui_state::Id id = ui_state::id("engine tab status shown");
    const int frame = ImGui::GetFrameCount();
    const StatusShown shown = ui_state::read<StatusShown>(ctx, id).value_or(StatusShown{});
    ui_state::store(ctx, id, StatusShown{state, frame});
    access::Node* n = access::node(line);
    if (shown.frame != frame - 1 || shown.state == state || n == nullptr)
        return;
    for (access::NodeId before = 1; before < line; ++before) {
        const access::Node* said = access::node(before);
        if (said != nullptr && said->live && said->name == n->name)
            return;
    }
    n->live = true;
}

// The line at the top of the Engine tab: what the engine in use is doing.
void status_line(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    switch (view.run) {
        case EngineRun::Absent:
            // KataGo is there and its network is not: the tab names what is missing in the
            // board's words, and the Model tab is where it is added.
            if (panels::engine_status::missing_model(view.failure)) {
                const auto board = panels::engine_status::empty_board_text(
                    engine::indicator::Absent{view.failure}, false, false, std::nullopt);
                const std::string text = board.text.value_or(std::string());
                said_as_it_changes(text_line(text), text);
                if (row_button(i18n::tr("wizard-banner-choose-a-model")))
                    raise(out, request::ShowModels{});
                break;
            }
            said_as_it_changes(text_line(i18n::tr("wizard-status-absent")), "absent");
            break;
        case EngineRun::Starting: {
            const std::string text =
                view.caption.empty() ? i18n::tr("wizard-status-starting") : view.caption;
            panels::widgets::spinner_line(text);
            said_as_it_changes(dialog_fields::record_item(access::Role::Text, text), "starting");
            break;
        }
        case EngineRun::Failed: {
            // The player's own Cancel of a tuning: no failure to see in the log.
            if (!view.caption.empty()) {
                said_as_it_changes(text_line(view.caption), view.caption);
                break;
            }
            const std::string text = i18n::tr("wizard-status-failed", {{"message", view.failure}});
            said_as_it_changes(coloured_line(text, WARNING_COLOUR), text);
            if (row_button(i18n::tr("wizard-see-log")))
                raise(out, request::ShowLog{});
            // Another backend would load the same file: another model is the remedy.
            if (panels::engine_status::model_unreadable(view.failure)) {
                ImGui::SameLine();
                if (row_button(i18n::tr("wizard-banner-choose-model")))
                    raise(out, request::ShowModels{});
            }
            break;
        }
        case EngineRun::Running: {
            std::string line = i18n::tr("wizard-status-running");
            std::vector<std::string> parts;
            if (view.version)
                parts.push_back(i18n::tr("wizard-status-version", {{"version", *view.version}}));
            if (view.own_in_use) {
                parts.push_back(i18n::tr("wizard-status-own-katago"));
            } else if (view.executable) {
                // An installed build: its backend, and the device the catalogue's build of it
                // runs on here.
                for (const auto& record : view.installed) {
                    if (record.executable.lexically_normal() != view.executable->lexically_normal())
                        continue;
                    parts.push_back(backend_title(record.backend));
                    if (view.setup == nullptr)
                        break;
                    for (const auto& build : es::engines_on_offer(*view.setup)) {
                        if (build.id != record.id)
                            continue;
                        if (const auto device = device_name_for(build, view.setup->machine))
                            parts.push_back(
                                i18n::tr("wizard-status-on-device", {{"device", *device}}));
                    }
                    break;
                }
            }
            if (!parts.empty())
                line += " — " + i18n::render::details(parts);
            // The dot in the style's colour for an engine that is on, as the status icon.
            ImGui::TextColored(ImGui::GetStyleColorVec4(ImGuiCol_CheckMark), "●");
            ImGui::SameLine();
            ImGui::PushTextWrapPos(0);
            ImGui::TextUnformatted(line.c_str());
            ImGui::PopTextWrapPos();
            said_as_it_changes(dialog_fields::record_item(access::Role::Text, "● " + line),
                               "running");
            if (view.threads)
                text_line(threads_text(*view.threads), true);
            break;
        }
    }
    if (view.executable)
        text_line(path_text(view.executable), true);
}

}  // namespace

void not_yet(const std::string& tab_label) {
    ImGui::Spacing();
    text_line(i18n::tr("wizard-tab-not-yet", {{"tab", tab_label}}));
}

// "My own KataGo": its option, its path field with Browse… and Clear, and the note. The path
// typed becomes the executable the engine starts with next time.
void own_katago_option(const SetupWindowView& view,
                       bool own_chosen,
                       bool install_selects,
                       std::optional<SetupRequest>& out) {
    settings::EngineSection& engine = *view.engine;
    const ui_state::Id remembered_id = ui_state::id("engine_tab_own_katago");
    // Until the option has drawn once, the path in the field is the one in force: opening the
    // window puts no kept path back over the program a downloaded build set.
    auto remembered = ui_state::read<std::optional<std::filesystem::path>>(
                          ImGui::GetCurrentContext(), remembered_id)
                          .value_or(engine.own_executable);
    if (own_chosen && engine.executable != remembered) {
        engine.own_executable = engine.executable;
        remembered = engine.executable;
    }
    const bool enabled = !job_busy(view);
    bool selected = own_chosen && !install_selects;
    if (!enabled)
        ImGui::BeginDisabled();
    const std::string title = i18n::tr("wizard-own-katago");
    const bool clicked = ImGui::RadioButton(title.c_str(), selected);
    if (!enabled)
        ImGui::EndDisabled();
    if (const access::NodeId n = dialog_fields::record_item(access::Role::RadioButton, title)) {
        if (access::Node* p = access::node(n)) {
            p->toggled = selected;
            if (!enabled)
                p->disabled = true;
        }
    }
    if (own_chosen && view.own_in_use) {
        ImGui::SameLine();
        in_use_label();
    }
    if (clicked && enabled && !own_chosen) {
        if (engine.own_executable && !engine.own_executable->empty())
            raise(out,
                  request::Use{engine.own_executable, std::nullopt, settings::BackendChoice::Auto});
        else
            raise(out, request::ChooseFile{FileKind::Executable});
    }

    ImGui::Indent();
    ImGui::PushID("own_path");
    std::string typed = path_text(engine.own_executable);
    dialog_fields::text_box("##field", typed, title, i18n::tr("wizard-path-hint"),
                            ImGui::GetContentRegionAvail().x * 0.6F);
    // The engine starts again when its program changes: a path being typed takes effect once
    // the field is left, not at every key.
    const bool editing = ImGui::IsItemActive();
    // A field of spaces alone names no program: the engine then finds KataGo by itself.
    const std::optional<std::filesystem::path> now =
        moriv::text::trim(typed).empty()
            ? std::nullopt
            : std::optional<std::filesystem::path>(std::filesystem::path(typed));
    if (now != engine.own_executable)
        engine.own_executable = now;
    ImGui::SameLine();
    if (row_button(i18n::tr("wizard-browse")))
        raise(out, request::ChooseFile{FileKind::Executable});
    ImGui::SameLine();
    if (row_button(i18n::tr("wizard-clear"), engine.own_executable.has_value()))
        engine.own_executable.reset();
    if (!editing && engine.own_executable != remembered) {
        engine.executable = engine.own_executable;
        remembered = engine.own_executable;
        engine.backend = settings::BackendChoice::Auto;
    }
    text_line(i18n::tr("wizard-path-note"), true);
    ImGui::PopID();
    ImGui::Unindent();
    ui_state::store(ImGui::GetCurrentContext(), remembered_id, remembered);
}

void engine_tab(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    ImGui::PushID("status");
    status_line(view, out);
    ImGui::PopID();
    ImGui::Dummy(ImVec2(0, 8));
    ImGui::PushID("choice");
    choice(view, out);
    ImGui::PopID();
    ImGui::PushID("memory");
    memory_section(view, out);
    ImGui::PopID();
    ImGui::PushID("this_computer");
    this_computer(view, out);
    ImGui::PopID();
}

std::optional<std::string> model_file_problem(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return i18n::tr("wizard-model-missing");
    std::ifstream in(file, std::ios::binary);
    char magic[2] = {0, 0};
    in.read(magic, 2);
    if (!in || static_cast<unsigned char>(magic[0]) != 0x1f ||
        static_cast<unsigned char>(magic[1]) != 0x8b)
        return i18n::tr("wizard-model-not-gzip");
    return std::nullopt;
}

void model_tab(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    // A model configured by its path outside the models folder is one of the player's own: it
    // joins the added files, so that it keeps its row once another model is in use.
    if (view.engine != nullptr && view.engine->model && !view.engine->model->empty()) {
        settings::EngineSection& engine = *view.engine;
        const std::filesystem::path file = engine.model->lexically_normal();
        const bool in_models_folder =
            file.parent_path() ==
            moriv::engine::resolve::models_dir(view.data_dir).lexically_normal();
        const bool added = std::any_of(
            engine.added_models.begin(), engine.added_models.end(),
            [&](const std::filesystem::path& p) { return p.lexically_normal() == file; });
        if (!in_models_folder && !added)
            engine.added_models.push_back(*engine.model);
    }
    heading(i18n::tr("wizard-models-yours"));
    if (view.model)
        text_line(i18n::tr("wizard-model-in-use", {{"path", path_text(view.model)}}));
    const bool busy = job_busy(view);
    if (view.engine != nullptr) {
        if (view.engine->added_models.empty())
            text_line(i18n::tr("wizard-no-added-models"), true);
        for (std::size_t i = 0; i < view.engine->added_models.size(); ++i) {
            const std::filesystem::path& file = view.engine->added_models[i];
            ImGui::PushID(static_cast<int>(i));
            const std::string name = path_text(file);
            text_line(name);
            const auto problem = model_file_problem(file);
            if (problem)
                coloured_line(*problem, WARNING_COLOUR);
            const bool in_use =
                view.model && view.model->lexically_normal() == file.lexically_normal();
            if (in_use) {
                in_use_label();
            } else if (row_button(i18n::tr("wizard-use-model"), !busy && !problem)) {
                raise(out, request::Use{std::nullopt, file, std::nullopt});
            }
            ImGui::PopID();
        }
    }
    // Without a download server a network comes only from a file the player has: where to find
    // one stands over the one Add…. The Engine tab says how to go on without a server.
    if (view.setup != nullptr && view.setup->no_download_server)
        text_line(i18n::tr("wizard-no-server-model"));
    if (row_button(i18n::tr("wizard-add-model")))
        raise(out, request::ChooseFile{FileKind::Model});
    ImGui::Dummy(ImVec2(0, 8));
    heading(i18n::tr("wizard-models-all"));
    ImGui::PushID("models");
    model_table(view, out);
    ImGui::PopID();
}

void logs_tab(const SetupWindowView& view, std::optional<SetupRequest>&) {
    logs::show(view.log, view.data_dir, view.open_folder);
}

void advanced_tab(const SetupWindowView& view, std::optional<SetupRequest>& out) {
    if (apply_button(view.apply_enabled))
        raise(out, request::Apply{});
    ImGui::SameLine();
    text_line(i18n::tr("wizard-apply-note"), true);
    ImGui::Separator();
    if (view.engine != nullptr)
        katago::show(*view.engine, view.option_notes);
}

}  // namespace moriv::app::windows::engine_setup
