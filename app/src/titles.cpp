/*
 * Builds the texts that name a document in the interface, taking them from the document's path or
 * origin and from catalogue messages. The window's title and the bar's title both wrap the result
 * of document_title in a message of their own and add whether the document is modified. The label
 * of a document's source is built separately and shows a full path where the titles show only a
 * file name. No state is kept here, so each call reads the document afresh.
 */
#include "titles.h"

#include "moriv/base/text.h"

#include "i18n/i18n.h"

namespace moriv::app::titles {

// "/games/a.sgf" gives "a.sgf", while "/games/" has an empty filename and so is shown whole.
std::string file_display_name(const std::filesystem::path& path) {
    const std::filesystem::path name = path.filename();
    return text::sanitize_utf8(text::path_to_utf8(name.empty() ? path : name));
}

std::string document_title(const document::Document& doc) {
    std::string kind = "untitled";
    std::string name;
    std::string server;
    std::string black;
    std::string white;
    // The origin wins over the path here; source_label asks in the opposite order, so a document
    // that has both is titled by its origin but labelled by its own file.
    if (doc.origin) {
        if (const auto* imp = std::get_if<document::origin::Imported>(&*doc.origin)) {
            kind = "imported";
            name = file_display_name(imp->path);
        } else if (std::holds_alternative<document::origin::Pasted>(*doc.origin)) {
            kind = "pasted";
        } else {
            const auto& s = std::get<document::origin::Server>(*doc.origin);
            kind = "server";
            server = s.server;
            black = s.black;
            white = s.white;
        }
    } else if (doc.path) {
        kind = "file";
        name = file_display_name(*doc.path);
    }
    // All five arguments are passed for every kind; those that do not apply stay empty, and "kind"
    // tells the message which ones to use.
    if (auto text = i18n::lookup("files-title", {{"kind", kind},
                                                 {"name", name},
                                                 {"server", server},
                                                 {"black", black},
                                                 {"white", white}})) {
        return *text;
    }
    return "[files-title]";
}

std::string window_title(const document::Document& doc, bool modified) {
    return i18n::tr("files-window-title", {{"document", document_title(doc)},
                                           {"modified", std::string(modified ? "yes" : "no")}});
}

std::string bar_title(const document::Document& doc, bool modified) {
    return i18n::tr("files-bar-title", {{"document", document_title(doc)},
                                        {"modified", std::string(modified ? "yes" : "no")}});
}

std::optional<std::string> source_label(const document::Document& doc) {
    if (doc.path)
        return moriv::text::sanitize_utf8(moriv::text::path_to_utf8(*doc.path));
    if (!doc.origin)
        return std::nullopt;
    if (const auto* imp = std::get_if<document::origin::Imported>(&*doc.origin))
        return moriv::text::sanitize_utf8(moriv::text::path_to_utf8(imp->path));
    if (const auto* s = std::get_if<document::origin::Server>(&*doc.origin))
        return server_record_label(s->server, s->black, s->white);
    // Reached by a pasted game that has no path.
    return std::nullopt;
}

std::string server_record_label(std::string_view server,
                                std::string_view black,
                                std::string_view white) {
    return i18n::tr("servers-record-label", {{"server", std::string(server)},
                                             {"black", std::string(black)},
                                             {"white", std::string(white)}});
}

}  // namespace moriv::app::titles
