#include "panels/record_panels.h"

#include <functional>

#include "moriv/review/review.h"

#include "board_style.h"
#include "open_document.h"

namespace moriv::app::panels {
namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

}  // namespace

std::vector<widgets::Colour> class_colours(const board::BoardStyle& style) {
    std::vector<widgets::Colour> out;
    for (ImU32 c : style.class_colours)
        out.push_back(widgets::from_straight(c));
    return out;
}

std::uint64_t document_revision(const OpenDocument& doc) {
    // Every edit of the game goes through the history, whose steps carry numbers of their own:
    // the last step on each side names the state the game is in. The review's address tells a
    // newly installed game from the old one, whose node keys may look the same.
    std::uint64_t h = doc.document.id;
    h = mix(h, std::hash<const void*>{}(&doc.review()));
    h = mix(h, doc.game().stored_count());
    h = mix(h, doc.history.undo.size());
    h = mix(h, doc.history.undo.empty() ? 0 : doc.history.undo.back().sequence);
    h = mix(h, doc.history.redo.size());
    h = mix(h, doc.history.redo.empty() ? 0 : doc.history.redo.back().sequence);
    return h;
}

std::uint64_t record_revision(const OpenDocument& doc) {
    return mix(document_revision(doc), doc.record_edits);
}

std::uint64_t rows_revision(const OpenDocument& doc) {
    return mix(document_revision(doc), doc.change_counter);
}

std::uint64_t pass_revision(const OpenDocument& doc) {
    return mix(rows_revision(doc), doc.review_generation);
}

std::shared_ptr<const review::LinePass> line_pass(const OpenDocument& doc, game::NodeKey line_end) {
    const review::Review& rv = doc.review();
    return doc.lines.pass(rv.game, rv.analyses, line_end, pass_revision(doc), rv.config.classes);
}

std::shared_ptr<const std::vector<review::Finding>> line_findings(
    const OpenDocument& doc, game::NodeKey line_end, const review::FindingsFilter& filter) {
    const review::Review& rv = doc.review();
    return doc.lines.findings(rv.game, rv.analyses, line_end, pass_revision(doc), rv.config.classes,
                              rv.config.findings, filter);
}

}  // namespace moriv::app::panels
