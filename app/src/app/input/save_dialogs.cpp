/*
 * Opens the save dialogs, carries out the save when an answer comes, and works out the folder and
 * file name a dialog starts with. Asking and answering are separate: the ticket, the purpose and
 * the document's id wait in the App's single pending slot until dialog_step finds the answer and
 * sends it on by purpose. The quit and replace questions wait on flags in the App, so a cancel or
 * a save that cannot start has to clear its flag. Names are built from the file, the server game
 * or the players.
 */
#include "app/input/save_dialogs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "moriv/base/log.h"
#include "moriv/base/text.h"
#include "moriv/sgf/node.h"

#include "app/app.h"
#include "app/area_pickers.h"
#include "app/background.h"
#include "app/files.h"
#include "app/layouts/layout_dialogs.h"
#include "app/windows/pending_edits.h"
#include "i18n/i18n.h"

namespace moriv::app::input {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view LOG_TARGET = "moriv_app::input::save_dialogs";

bool is_dir(const fs::path& p) {
    std::error_code ec;
    // An empty path is no folder, and an error while looking answers false instead of throwing.
    return !p.empty() && fs::is_directory(p, ec);
}

// The path's parts, without empty ones (a trailing or repeated separator); a Windows drive
// letter in upper case, since "c:" and "C:" are one drive.
std::vector<std::string> path_components(const fs::path& path) {
    std::vector<std::string> out;
    // "/srv//games/" gives "/", "srv" and "games", so two spellings of one folder compare equal
    // part by part.
    for (const fs::path& part : path) {
        std::string text = text::path_to_utf8(part);
        if (text.empty())
            continue;
        // The casts matter: passing a negative char to these functions is undefined, and bytes of
        // UTF-8 text can be negative.
        if (text.size() == 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0])))
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        // A run of separators is one separator.
        if (!out.empty() && text == "/" && out.back() == "/")
            continue;
        out.push_back(std::move(text));
    }
    return out;
}

bool is_record_extension(const fs::path& name) {
    static constexpr std::array<std::string_view, 5> RECORDS = {".sgf", ".gib", ".ngf", ".ugf",
                                                                ".ugi"};
    const std::string ext = text::path_to_utf8(name.extension());
    for (const std::string_view r : RECORDS) {
        // Case is ignored, so "GAME.SGF" counts as a record too.
        if (text::iequals_ascii(ext, r))
            return true;
    }
    return false;
}

std::string root_text(const game::Game& game, std::string_view id) {
    const auto value = sgf::node_first(game.entry(game.root()).properties(), id);
    return value ? std::string(*value) : std::string();
}

bool open_save_dialog(App& app, DialogPurpose purpose, std::string_view suffix, const char* title) {
    // One dialog at a time: the pending slot holds a single entry, and a second request would
    // overwrite it.
    if (app.dialogs.files.busy())
        return false;
    // What an editor holds but has not applied counts for the name and the file.
    windows::commit_pending_edits(app);
    file_dialogs::DialogRequest request;
    request.kind = file_dialogs::DialogKind::Save;
    request.title = i18n::tr(title);
    request.suggested_name =
        suggested_file_name(app.doc.document, app.doc.game()) + std::string(suffix);
    request.filters = {file_dialogs::FileFilter{"SGF", {"sgf"}}};
    request.start_folder = save_dialog_dir(app);
    const auto ticket = app.dialogs.files.ask(std::move(request));
    // A refused request leaves the pending slot as it was, and the caller learns from false that
    // no dialog is coming.
    if (!ticket)
        return false;
    // The document's id is kept because the game can be replaced while the dialog is open;
    // carry_out compares it before writing.
    app.dialogs.pending = PendingDialog{*ticket, purpose, app.doc.document.id};
    return true;
}

void remember_folder(App& app, const fs::path& chosen) {
    const fs::path folder = chosen.parent_path();
    // A bare file name has no parent, and the last directory then stays as it is.
    if (!folder.empty())
        settings::set_last_directory(app.shell.settings.ui, folder);
    // The folder the program was started in served until the user chose one.
    app.launch.start_folder.reset();
}

void carry_out(App& app, const PendingDialog& pending, const fs::path& path) {
    // A save that does not start leaves the replace question to be asked again.
    struct AskAgain {
        App& app;
        bool armed;

        // This runs on every way out of carry_out, so the early returns below lower the flag
        // without each having to do so.
        ~AskAgain() {
            if (armed)
                app.window_requests.saving_before_replace = false;
        }
    } ask_again{app, pending.purpose == DialogPurpose::SaveBeforeReplace};

    // Writing now would put a different game into the file chosen for the old one.
    if (pending.document_id != app.doc.document.id) {
        moriv::log::info(LOG_TARGET, "the game was replaced while the save dialog was open; " +
                                         text::path_to_utf8(path) + " is not written");
        return;
    }
    // This comes before the runtime check, so the chosen folder is remembered even when the save
    // cannot start.
    remember_folder(app, path);
    if (!app.work || !app.work->runtime) {
        app.shell.notices.warn(i18n::tr("files-dialog-no-runtime"));
        return;
    }
    switch (pending.purpose) {
        case DialogPurpose::SaveAs:
            files::start_save(app, path);
            return;
        case DialogPurpose::SaveWithoutAnalysis:
            files::start_save_without_analysis(app, path);
            return;
        case DialogPurpose::SaveAndQuit:
            files::start_save(app, path);
            // Only a quit still being asked about moves on to saving; any other state is left as
            // it is.
            if (app.quit.state == QuitState::Asking)
                app.quit.state = QuitState::Saving;
            return;
        case DialogPurpose::SaveBeforeReplace:
            files::start_save(app, path);
            // The save was handed on, so the flag stays up past this function instead of being
            // lowered by the destructor.
            ask_again.armed = false;
            return;
        // dialog_step sends these purposes elsewhere before it gets here; they are listed so that
        // the switch names them.
        case DialogPurpose::Layout:
        case DialogPurpose::AreaPicture:
        case DialogPurpose::BoardPicture:
        case DialogPurpose::WindowPicture:
        case DialogPurpose::PanelPicture:
            return;
    }
}

}  // namespace

void save(App& app) {
    // A direct save needs both a path and a runtime. Without either, the save dialog is opened
    // instead.
    if (app.doc.document.path && app.work && app.work->runtime) {
        files::save(app);
        return;
    }
    save_as(app);
}

bool save_as(App& app) {
    return open_save_dialog(app, DialogPurpose::SaveAs, ".sgf", "files-dialog-save-as-title");
}

bool save_without_analysis(App& app) {
    return open_save_dialog(app, DialogPurpose::SaveWithoutAnalysis, "-no-analysis.sgf",
                            "files-dialog-save-without-analysis-title");
}

bool save_as_then_quit(App& app) {
    if (!open_save_dialog(app, DialogPurpose::SaveAndQuit, ".sgf", "files-dialog-save-as-title"))
        return false;
    // Set only once the dialog is really open; dialog_step lowers it on the answer, and with no
    // dialog there would be no answer to do so.
    app.quit.awaiting_path = true;
    return true;
}

bool save_as_before_replace(App& app) {
    return open_save_dialog(app, DialogPurpose::SaveBeforeReplace, ".sgf",
                            "files-dialog-save-as-title");
}

void dialog_step(App& app) {
    // Meant to be called again and again: each call shows what was asked for and takes at most one
    // answer.
    app.dialogs.files.show();
    auto answer = app.dialogs.files.take_answer();
    if (!answer)
        return;
    const std::optional<PendingDialog> pending = app.dialogs.pending;
    // The slot is emptied before anything acts on the answer, so a dialog opened by a handler
    // below keeps its own entry.
    app.dialogs.pending.reset();
    // An answer to a request other than the pending one is dropped.
    if (!pending || pending->ticket != answer->ticket)
        return;
    if (pending->purpose == DialogPurpose::Layout) {
        // A layout file belongs to no game: it goes on whatever record is open now.
        auto layout = std::move(app.editors.layouts.pending);
        // Emptied before the answer is handled, so the same request cannot be answered twice.
        app.editors.layouts.pending.reset();
        if (layout)
            app::layouts::dialog_answer(app, *layout, answer->path);
        return;
    }
    if (pending->purpose == DialogPurpose::AreaPicture ||
        pending->purpose == DialogPurpose::BoardPicture ||
        pending->purpose == DialogPurpose::WindowPicture ||
        pending->purpose == DialogPurpose::PanelPicture) {
        // A picture belongs to the layout and the settings, not to the game.
        area_pickers::answer(app, *pending, answer->path);
        return;
    }
    if (pending->purpose == DialogPurpose::SaveAndQuit) {
        // A cancel leaves the quit question standing: it is asked again.
        app.quit.awaiting_path = false;
    }
    // With a path, the flag is left to carry_out, which lowers it only if the save does not start.
    if (pending->purpose == DialogPurpose::SaveBeforeReplace && !answer->path)
        app.window_requests.saving_before_replace = false;
    if (answer->path)
        carry_out(app, *pending, *answer->path);
}

std::optional<fs::path> document_file(const document::Document& doc) {
    // The document's own path wins over the file it was imported from. A game from a server has
    // neither, so none is answered.
    if (doc.path)
        return doc.path;
    if (doc.origin) {
        if (const auto* imported = std::get_if<document::origin::Imported>(&*doc.origin))
            return imported->path;
    }
    return std::nullopt;
}

std::optional<fs::path> save_dialog_dir(const App& app) {
    // The folder is taken only if it still exists; otherwise the launch folder and then the last
    // directory are tried. None leaves the request without a start folder.
    if (const auto file = document_file(app.doc.document); file && is_dir(file->parent_path()))
        return file->parent_path();
    if (const auto& launched = app.launch.start_folder; launched && is_dir(*launched))
        return *launched;
    if (const auto& last = app.shell.settings.ui.last_directory; last && is_dir(*last))
        return *last;
    return std::nullopt;
}

std::optional<fs::path> launch_start_folder(const LaunchPlaces& places) {
    if (!places.current)
        return std::nullopt;
    const std::vector<std::string> current = path_components(*places.current);
    // A root ("/", "C:\") has nothing below its root name and directory.
    if (!places.current->has_relative_path() || current.size() <= 1)
        return std::nullopt;
    // Folders are compared by their parts, so a trailing separator makes no difference. A working
    // folder that is the program's own or the home folder does not count as a start folder.
    if (places.executable && places.executable->has_parent_path() &&
        path_components(places.executable->parent_path()) == current) {
        return std::nullopt;
    }
    if (places.profile && path_components(*places.profile) == current)
        return std::nullopt;
    if (places.system_root) {
        const std::vector<std::string> root = path_components(*places.system_root);
        // The size test keeps the comparison from reading past the end of the current path. Whole
        // parts must match: with the root "/win", "/win/sys" is excluded but "/window" is not.
        if (!root.empty() && root.size() <= current.size() &&
            std::equal(root.begin(), root.end(), current.begin())) {
            return std::nullopt;
        }
    }
    return places.current;
}

LaunchPlaces launch_places() {
    LaunchPlaces places;
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    if (!ec)
        places.current = std::move(current);
    // On Linux this link names the running program. Where it cannot be read, the executable stays
    // unknown and its test is skipped.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        places.executable = std::move(exe);
    // An empty variable is treated like an unset one, since an empty path names no folder.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        places.profile = fs::path(home);
    if (const char* root = std::getenv("SystemRoot"); root != nullptr && root[0] != '\0')
        places.system_root = fs::path(root);
    return places;
}

std::string suggested_file_name(const document::Document& doc, const game::Game& game) {
    std::string name;
    if (const auto file = document_file(doc)) {
        const fs::path base = file->filename();
        // Only a known record extension is cut off: "final.sgf" becomes "final", but "match.v2"
        // keeps its whole name.
        name = text::path_to_utf8(is_record_extension(base) ? base.stem() : base);
    } else if (const auto* server =
                   doc.origin ? std::get_if<document::origin::Server>(&*doc.origin) : nullptr) {
        name = server_game_name(server->server, server->black + " vs " + server->white);
    } else {
        name = players_name(root_text(game, "PB"), root_text(game, "PW"), root_text(game, "DT"));
    }
    // The fallback keeps the suggestion from being a bare suffix such as ".sgf".
    return name.empty() ? std::string("game") : name;
}

// Works byte by byte and replaces control characters and those reserved in file names with '-'.
// Other UTF-8 text passes through, because its bytes are all 0x80 or above and match no test but
// the C2 pair. For example, "a/b: c." becomes "a-b- c".
std::string sanitize_file_name(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (b == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                out += '-';
                // The second byte is skipped too, so the pair gives one '-' and no stray half of a
                // character is left.
                ++i;
                continue;
            }
        }
        const bool reserved =
            std::string_view("\"*/:<>?\\|").find(name[i]) != std::string_view::npos;
        out += (b < 0x20 || b == 0x7F || reserved) ? '-' : name[i];
    }
    const auto trimmed = [](char c) {
        return c == '-' || c == '.' || c == ' ';
    };
    std::size_t start = 0;
    while (start < out.size() && trimmed(out[start]))
        ++start;
    std::size_t end = out.size();
    while (end > start && trimmed(out[end - 1]))
        --end;
    return out.substr(start, end - start);
}

std::string players_name(std::string_view black, std::string_view white, std::string_view date) {
    const std::string b = sanitize_file_name(black);
    const std::string w = sanitize_file_name(white);
    const std::string d = sanitize_file_name(date);
    std::string players;
    // With players A and B and date D the name is "A vs B D"; with B alone it is "B D". With
    // neither it is "game", and the date is dropped.
    if (!b.empty() && !w.empty()) {
        players = b + " vs " + w;
    } else if (!b.empty() || !w.empty()) {
        players = b.empty() ? w : b;
    } else {
        return "game";
    }
    return d.empty() ? players : players + " " + d;
}

std::string server_game_name(std::string_view server, std::string_view players) {
    const std::string s = sanitize_file_name(server);
    const std::string p = sanitize_file_name(players);
    // Players "A vs B" on server S give "A vs B (S)", and without players "game (S)". The brackets
    // are added after the cleaning, which is done on each part separately.
    if (!s.empty())
        return (p.empty() ? std::string("game") : p) + " (" + s + ")";
    return p.empty() ? std::string("game") : p;
}

}  // namespace moriv::app::input
