/*
 * Turns record bytes into a loaded game with its warnings, and turns an open game with its review
 * back into the text that is saved. Loading checks that the bytes are text, detects the format,
 * decodes and converts, repairs a size no board has, builds the game, then collects what had to be
 * left out. Saving runs in two halves: a snapshot copies the review in node order, and the game is
 * later rebuilt from its tree with that snapshot laid over the new nodes by position. Failures
 * come back as values; the load and file-write failures are also logged here. The one piece of
 * shared state is an atomic counter for document ids.
 */
#include "document.h"

#include <atomic>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"
#include "moriv/sgf/encoding.h"
#include "moriv/sgf/lines.h"
#include "moriv/sgf/values.h"
#include "moriv/sgf/writer.h"

#include "i18n/i18n.h"
#include "i18n/units.h"

namespace moriv::app::document {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::document";

// fetch_add hands out the value before the increment, so the first document gets 1 and the 0 a
// default Document starts with is not the id of a made one. Being atomic, it needs no lock when
// documents are made on several threads.
std::atomic<std::uint64_t> document_counter{1};

// Warnings logged one by one; a damaged record can carry one for nearly every byte, and a
// million log lines would cost more than the whole load.
constexpr std::size_t LOGGED_WARNINGS = 100;

// The extension as written, without its dot and with its case unchanged: "dir.d/game.sgf" gives
// "sgf", "dir.d/game" gives none. Both kinds of slash are cut on any platform, so a dot in a
// directory name is not taken for the extension's.
std::optional<std::string> extension_of(std::optional<std::string_view> name) {
    if (!name)
        return std::nullopt;
    std::string_view n = *name;
    if (auto slash = n.find_last_of("/\\"); slash != std::string_view::npos)
        n = n.substr(slash + 1);
    // Without this the last dot of ".." would sit at index 1 and pass the test below, giving an
    // empty extension instead of none.
    if (n == "..")
        return std::nullopt;
    const auto dot = n.rfind('.');
    // A leading dot marks a hidden file and not an extension, so ".sgf" has none. A trailing dot
    // does pass: "game." gives an empty extension.
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    std::string_view ext = n.substr(dot + 1);
    if (!moriv::text::is_valid_utf8(ext))
        return std::nullopt;
    return std::string(ext);
}

// Logs the error and hands it back unchanged, so a failing return in load can log and report in
// one expression.
LoadError fail_with(LoadError e) {
    moriv::log::error(LOG_TARGET, "the record could not be read: " + load_error_display(e));
    return e;
}

load_warning::Record record_warning_in(const sgf::Warning& w, const sgf::LineIndex& lines) {
    if (sgf::at_line_index(w))
        return load_warning::Record{w, w.offset + 1};
    return load_warning::Record{w, lines.line_of(w.offset)};
}

// The warning of a size that names no board, with the line of a converted record's own size
// field: the last header field that fills SZ, as the reader set SZ from the last.
load_warning::ImpossibleSize impossible_size(std::string value,
                                             sgf::RecordFormat format,
                                             const ImportedFields& fields) {
    load_warning::ImpossibleSize out{std::move(value), std::nullopt, 0};
    if (format == sgf::RecordFormat::Sgf)
        return out;
    out.format = format;
    const sgf::PropertyTable& table = sgf::property_table_for(format);
    for (auto field = fields.header.rbegin(); field != fields.header.rend(); ++field) {
        const sgf::PropertyInfo* info = sgf::property_info(table, field->key);
        if (info != nullptr && info->sgf_identifier == "SZ") {
            out.line = field->line + 1;
            break;
        }
    }
    return out;
}

}  // namespace

Document new_document() {
    Document d;
    d.id = document_counter.fetch_add(1);
    return d;
}

// Like the two makers below, this leaves `path` empty: the document has an origin but no file that
// Save could write to yet.
Document new_pasted(std::vector<LoadWarning> warnings) {
    Document d = new_document();
    d.origin = origin::Pasted{};
    d.warnings = std::move(warnings);
    return d;
}

Document new_imported(std::filesystem::path path,
                      std::vector<LoadWarning> warnings,
                      std::optional<sgf::RecordFormat> format,
                      ImportedFields fields) {
    Document d = new_document();
    // The source path goes into the origin and not into `path`, so a save does not write SGF over
    // the file that was converted.
    d.origin = origin::Imported{std::move(path)};
    d.warnings = std::move(warnings);
    d.format = format;
    d.imported_fields = std::move(fields);
    return d;
}

Document new_from_server(std::string_view server,
                         std::string_view black,
                         std::string_view white,
                         std::vector<LoadWarning> warnings) {
    Document d = new_document();
    d.origin = origin::Server{std::string(server), std::string(black), std::string(white)};
    d.warnings = std::move(warnings);
    return d;
}

// Indexes the whole text for a single warning. A caller with many warnings should share one index,
// as load does through record_warning_in.
load_warning::Record record_warning(const sgf::Warning& w, std::string_view text) {
    return record_warning_in(w, sgf::LineIndex(text));
}

std::uint64_t moves_off_board(const game::Game& game) {
    // The game reads a move only on its board; a value naming a point of the largest board
    // SGF letters can name lies off it.
    constexpr unsigned LETTERED_SIDE = 52;
    std::uint64_t count = 0;
    for (const game::NodeKey key : game.all_nodes()) {
        const sgf::PropertyList& props = game.entry(key).properties();
        // A node is counted at most once: when it holds both B and W, B alone is looked at.
        const std::string_view id = sgf::node_has(props, "B") ? "B" : "W";
        const auto value = sgf::node_first(props, id);
        // A value that reads on the game's own board is not off it. On a 9×9 board B[pd] (column
        // 15, row 3, from 0) fails here but reads on the lettered board below, so it counts; a
        // value that reads on neither is no point and is not counted.
        if (!value || sgf::parse_move_value(*value, game.width(), game.height()))
            continue;
        const auto far = sgf::parse_move_value(*value, LETTERED_SIDE, LETTERED_SIDE);
        if (far && !far->pass)
            ++count;
    }
    return count;
}

std::uint64_t points_off_board(const game::Game& game) {
    constexpr unsigned LETTERED_SIDE = 52;
    constexpr std::string_view LISTS[] = {"AB", "AW", "AE", "CR", "SQ", "TR",
                                          "MA", "SL", "DD", "TB", "TW"};
    const unsigned width = game.width();
    const unsigned height = game.height();
    std::uint64_t count = 0;
    for (const game::NodeKey key : game.all_nodes()) {
        const sgf::PropertyList& props = game.entry(key).properties();
        for (const std::string_view id : LISTS) {
            const sgf::ValueList* values = sgf::node_values(props, id);
            if (values == nullptr)
                continue;
            // The points found on the largest lettered board less those found on this one are the
            // points outside. On 9×9, AB[ii][jj] gives 2 and 1, so one is counted. The subtraction
            // is unsigned and relies on the larger board never giving fewer points.
            count += sgf::parse_points(*values, LETTERED_SIDE, LETTERED_SIDE).size() -
                     sgf::parse_points(*values, width, height).size();
        }
        if (const sgf::ValueList* labels = sgf::node_values(props, "LB")) {
            for (const std::string_view v : *labels) {
                const auto label = sgf::parse_compose(v);
                // Coordinates start at 0, so a label at x equal to the width is already outside. A
                // label that does not parse is passed over.
                if (label && (label->point.x >= width || label->point.y >= height))
                    ++count;
            }
        }
    }
    return count;
}

std::vector<std::string> root_keys_not_utf8(const sgf::SgfNode& root) {
    std::vector<std::string> keys;
    for (const sgf::Property& p : root.properties) {
        for (const std::string_view v : p.values) {
            if (!moriv::text::is_valid_utf8(v)) {
                keys.push_back(p.identifier.str());
                // One bad value is enough to name the property, so a list with several is named
                // once.
                break;
            }
        }
    }
    return keys;
}

std::optional<std::string> repair_impossible_size(sgf::SgfNode& root) {
    const auto sz = sgf::node_first(root, "SZ");
    if (!sz || sgf::size_kind(*sz) != sgf::SizeKind::Impossible)
        return std::nullopt;
    // The old value is copied out before node_set replaces the list it was read from, since the
    // caller needs it for the warning.
    std::string value(*sz);
    sgf::node_set(root, "SZ", sgf::ValueList{"19"});
    return value;
}

Result<LoadedRecord, LoadError> load(std::string_view bytes, std::optional<std::string_view> name) {
    // This comes before format detection and decoding, so a binary file is turned away as such,
    // whatever extension it has.
    if (!sgf::encoding::is_text(bytes))
        return fail(fail_with(load_error::NotText{}));
    const auto ext = extension_of(name);
    const sgf::RecordFormat format = sgf::import::detect_format(
        bytes, ext ? std::optional<std::string_view>(*ext) : std::nullopt);
    // Decoded once: the text gives the lines of the warnings, the decoding its own warnings.
    const sgf::encoding::Decoded decoded = sgf::encoding::decode_detailed(bytes);
    const std::string& text = decoded.text;

    auto imported = sgf::import::import_decoded(bytes, decoded, format);
    if (!imported) {
        return std::visit(
            overloaded{
                [&](const sgf::SgfError& e) -> Result<LoadedRecord, LoadError> {
                    // The reader's offset counts bytes of the decoded text, not of the file, so
                    // the line has to be looked up in `text`.
                    return fail(fail_with(load_error::Sgf{e, sgf::line_of_offset(text, e.offset)}));
                },
                [&](const sgf::Malformed& m) -> Result<LoadedRecord, LoadError> {
                    return fail(fail_with(load_error::Import{m}));
                }},
            imported.error().error);
    }
    std::vector<sgf::SgfNode> collection = std::move(imported->collection);
    std::vector<sgf::Warning> warnings = std::move(imported->warnings);
    ImportedFields fields;
    fields.header = std::move(imported->header);
    fields.moves = std::move(imported->moves);

    // One pass over the text for all line numbers: a damaged record can carry a warning for
    // nearly every byte.
    const sgf::LineIndex lines(text);
    // Warnings are gathered here and not in the record, because some are found before the game
    // exists. They move into the record at the very end.
    std::vector<LoadWarning> found;
    found.reserve(warnings.size());
    for (const auto& w : warnings) {
        // Until this loop ends `found` holds reader warnings alone, so its size is the number
        // handled so far. With 250 warnings, 100 are logged one by one and the line after the loop
        // says 150 more; all 250 are still returned.
        if (found.size() < LOGGED_WARNINGS)
            moriv::log::info(LOG_TARGET, "record warning at offset " + std::to_string(w.offset) +
                                             ": " + sgf::display(w));
        found.emplace_back(record_warning_in(w, lines));
    }
    if (warnings.size() > LOGGED_WARNINGS)
        moriv::log::info(LOG_TARGET, "and " + std::to_string(warnings.size() - LOGGED_WARNINGS) +
                                         " more record warnings");
    if (collection.empty())
        return fail(fail_with(load_error::NoGames{}));
    // A size that names no board is read as 19×19 and said; the SZ written back says so too,
    // so that another reader places the moves on the board they were shown on.
    if (auto impossible = repair_impossible_size(collection.front()))
        found.emplace_back(impossible_size(std::move(*impossible), format, fields));
    auto game = game::from_sgf_first(collection.front());
    if (!game)
        return fail(fail_with(load_error::Game{game.error()}));

    // A size smaller than the moves (a 19×19 game marked SZ[9]) hides them: say how many.
    if (const std::uint64_t off = moves_off_board(*game); off > 0)
        found.emplace_back(load_warning::OffBoard{off});
    if (const std::uint64_t off = points_off_board(*game); off > 0)
        found.emplace_back(load_warning::PointsOffBoard{off});

    // The values follow the order in which LoadedRecord declares its members. `record_format`
    // always holds the detected format, while the optional `format` starts empty and is filled
    // just below for converted records.
    LoadedRecord rec{std::move(*game), std::move(fields), std::nullopt, {}, 0, format, {}};
    if (format != sgf::RecordFormat::Sgf)
        rec.format = format;
    if (collection.size() > 1) {
        rec.more_games = collection.size() - 1;
        found.emplace_back(load_warning::MoreGames{rec.more_games});
    }
    if (format == sgf::RecordFormat::Sgf) {
        // Reads from the game already inside the record, so the node keys of the stored analysis
        // belong to the game the caller receives.
        rec.stored = review::sgf::load_analyses(rec.game);
        // One warning however many nodes failed, naming the first in tree order.
        const auto& failed = rec.stored.warnings;
        if (!failed.empty()) {
            const auto& [node, error] = failed.front();
            found.emplace_back(
                load_warning::Analysis{failed.size(), rec.game.entry(node).move_number(), error});
        }
    }
    rec.warnings = std::move(found);
    return rec;
}

std::string load_error_display(const LoadError& e) {
    return std::visit(
        overloaded{
            [](const load_error::Io& io) { return io.error.text; },
            [](const load_error::Sgf& s) {
                return sgf::display(s.error) + " (line " + std::to_string(s.line) + ")";
            },
            [](const load_error::Import& i) { return sgf::display(i.error); },
            [](const load_error::Game& g) { return game::display(g.error); },
            [](const load_error::NoGames&) { return std::string("the file contains no games"); },
            [](const load_error::NotText&) {
                return std::string("not a game record: the bytes are not text");
            }},
        e);
}

LoadFailure load_failure_of(const LoadError& e) {
    return std::visit(
        overloaded{
            [](const load_error::Io& io) -> LoadFailure {
                return load_failure::Unreadable{io.error};
            },
            [](const load_error::Sgf& s) -> LoadFailure {
                // No default label, so a compiler can warn when a new kind is added without a
                // case; the return after the switch covers a value outside the cases.
                switch (s.error.kind) {
                    case sgf::SgfErrorKind::UnterminatedValue:
                        return load_failure::Unterminated{s.line};
                    case sgf::SgfErrorKind::NoGames:
                        return load_failure::NoGames{};
                }
                return load_failure::NoGames{};
            },
            [](const load_error::Import& i) -> LoadFailure {
                // A converted file without a game is reported just like an SGF file without one,
                // so the user sees one kind of failure for both.
                if (std::holds_alternative<sgf::malformed::NoGame>(i.error.kind)) {
                    return load_failure::NoGames{};
                }
                return load_failure::Malformed{i.error};
            },
            [](const load_error::Game& g) -> LoadFailure { return load_failure::Game{g.error}; },
            [](const load_error::NoGames&) -> LoadFailure { return load_failure::NoGames{}; },
            [](const load_error::NotText&) -> LoadFailure {
                return load_failure::NotText{};
            }},
        e);
}

std::optional<std::string> warnings_text(const std::vector<std::string>& warnings) {
    return warnings_text(warnings, warnings.size());
}

std::optional<std::string> warnings_text(const std::vector<std::string>& first, std::size_t total) {
    if (total == 0 || first.empty())
        return std::nullopt;
    // Bounded by all three numbers, so the copy stays inside `first` and `total - shown` cannot
    // wrap below zero. Three clauses of 10 warnings show 3 and "7 more"; two clauses of 10 show 2
    // and "8 more".
    const std::size_t shown = std::min({SHOWN_WARNINGS, first.size(), total});
    std::vector<std::string> clauses(first.begin(),
                                     first.begin() + static_cast<std::ptrdiff_t>(shown));
    if (total > shown) {
        clauses.push_back(
            i18n::tr("files-warnings-more", {{"count", static_cast<double>(total - shown)}}));
    }
    return i18n::render::clauses(clauses);
}

Result<void, moriv::files::WriteError> save_record(const std::filesystem::path& path,
                                                   std::string_view sgf_text) {
    auto written = moriv::files::write_atomic(path, sgf_text);
    if (!written) {
        moriv::log::warn(LOG_TARGET, "could not save " + moriv::text::path_to_utf8(path) + ": " +
                                         moriv::files::display(written.error()));
        return fail(written.error());
    }
    return {};
}

ReviewSnapshot review_snapshot(const game::Game& game,
                               const review::Analyses& analyses,
                               const review::LineStore& lines,
                               const std::set<std::string>& models,
                               const std::set<game::NodeKey>& keep_stored) {
    ReviewSnapshot snap;
    // The position in this list is what ties the three vectors together: entry i of each belongs
    // to keys[i]. Each loop pass must therefore push exactly one entry to each, even for a node
    // that has no analysis or lines.
    const auto keys = game.all_nodes();
    snap.analyses.reserve(keys.size());
    snap.lines.reserve(keys.size());
    snap.keep_stored.reserve(keys.size());
    for (const game::NodeKey key : keys) {
        auto it = analyses.find(key);
        // The analysis is copied, not referred to, so later changes to the review do not reach a
        // save that is under way.
        snap.analyses.push_back(
            it == analyses.end() ? std::nullopt : std::optional<review::NodeAnalysis>(it->second));
        snap.lines.push_back(review::node_lines(lines, key));
        snap.keep_stored.push_back(keep_stored.count(key) != 0);
    }
    snap.models = models;
    return snap;
}

Result<SaveState, std::string> save_snapshot(const sgf::SgfNode& tree, ReviewSnapshot snapshot) {
    // The rebuilt game has node keys of its own, so keys from the open document must not be used
    // with it. The position in tree order is the link, which holds only if `tree` has the nodes of
    // the game the snapshot was taken from, in the same order.
    auto game = game::from_sgf_first(tree);
    if (!game)
        return fail(game::display(game.error()));
    SaveState state{std::move(*game), {}, {}, std::move(snapshot.models), {}};
    const auto keys = state.game.all_nodes();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The bounds checks let a snapshot be shorter than the game: the nodes past its end get no
        // analysis, and an empty snapshot gives a plain game. Entries beyond the last node are
        // ignored. The snapshot is owned here, so its parts are moved out.
        if (i < snapshot.analyses.size() && snapshot.analyses[i])
            review::analysis_entry(state.analyses, keys[i]) = std::move(*snapshot.analyses[i]);
        if (i < snapshot.lines.size()) {
            for (auto& [moves, analysis] : snapshot.lines[i])
                review::store_loaded(state.lines, keys[i], std::move(moves), std::move(analysis));
        }
        if (i < snapshot.keep_stored.size() && snapshot.keep_stored[i])
            state.keep_stored.insert(keys[i]);
    }
    return state;
}

std::string attach_analysis(const game::Game& game, const SaveState* state, bool include_maps) {
    // Stripping works on the tree that to_sgf returned, so the caller's game keeps its properties.
    if (state == nullptr) {
        sgf::SgfNode tree = game::to_sgf(game);
        review::sgf::strip_analysis(tree);
        return sgf::to_text(tree);
    }
    // The analyses, lines and kept nodes are looked up by node key, so `game` has to be the one
    // the state was built for; record_text passes the state's own.
    return sgf::collection_to_text(review::sgf::mva::write_tree(
        game, state->analyses, state->lines, state->models, include_maps, state->keep_stored));
}

Result<std::string, std::string> record_text(RecordCopy copy) {
    // Only the snapshot is moved out of the copy; `include_maps` is still read afterwards.
    auto state = save_snapshot(copy.tree, std::move(copy.snapshot));
    if (!state)
        return fail(state.error());
    return attach_analysis(state->game, &*state, copy.include_maps);
}

Result<void, SaveError> save(const std::filesystem::path& path, RecordCopy copy) {
    // The whole text is made before the file is touched, so a tree that is no valid game leaves an
    // existing file as it was.
    auto text = record_text(std::move(copy));
    if (!text)
        return fail(SaveError(text.error()));
    if (auto written = save_record(path, *text); !written)
        return fail(SaveError(written.error()));
    return {};
}

// The tree is written without being rebuilt as a game, so unlike `save` this has no game error to
// return and can fail only in the write. It is taken by value, so stripping changes this
// function's own copy.
Result<void, moriv::files::WriteError> save_without_analysis(const std::filesystem::path& path,
                                                             sgf::SgfNode tree) {
    review::sgf::strip_analysis(tree);
    return save_record(path, sgf::to_text(tree));
}

}  // namespace moriv::app::document
