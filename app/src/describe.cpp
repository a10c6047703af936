/*
 * Turns the application's error and warning values into sentences in the active language. Each
 * function finds which alternative or step it was given, picks a message id and passes the values
 * as named arguments to tr, which words them. A nested cause is worded first, then handed to the
 * outer message as one argument. Words such as "kept", "players" or "no-games" are keys by which
 * the messages choose their text, so they must stay as the catalogue spells them. Nothing is kept
 * between calls, but wording a failed task also writes to the log.
 */
#include "describe.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"

#include "i18n/i18n.h"
#include "i18n/numbers.h"
#include "settings/field_labels.h"
#include "value_kind.h"

namespace moriv::app::i18n::describe {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::i18n::describe";

// Message arguments are UTF-8 strings, while a path's native form depends on the platform, so
// paths shown in this code's messages are converted here first.
std::string path_text(const std::filesystem::path& p) {
    return moriv::text::path_to_utf8(p);
}

// The catalogue's name of an SGF field ("Board size" for SZ), or none when it has none. Only a
// key of letters is looked up: a "." would ask for an attribute of another message.
std::optional<std::string> sgf_field_name(std::string_view key) {
    // An empty key passes this test too, since all_of holds for an empty range; sgf_warning
    // therefore checks for an empty key before it calls.
    const bool letters = std::all_of(key.begin(), key.end(), [](char c) {
        // The ranges are spelled out so that the answer does not depend on the C locale, and so
        // that a negative char, as in a byte of a non-ASCII character, is simply no letter.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    if (!letters)
        return std::nullopt;
    // lookup is used here instead of tr because a missing name is an ordinary result: callers then
    // show the bare key.
    return lookup("fields-sgf-" + std::string(key));
}

// SGF fields by their names where the catalogue has them ("Black player (PB)"), else by their
// identifiers, joined as a list.
std::string field_list(const std::vector<std::string>& keys) {
    // An empty string means that nothing has been written yet, so the separator goes between
    // entries and not before the first. If only PB has a name, {"PB", "XX"} gives the PB phrase,
    // the separator, then "XX". Order and duplicates are kept as given, and no keys give an empty
    // string.
    std::string names;
    for (const std::string& key : keys) {
        if (!names.empty())
            names += tr("units-list-separator");
        const std::optional<std::string> field = sgf_field_name(key);
        names += field ? tr("files-save-field-name", {{"field", *field}, {"key", key}}) : key;
    }
    return names;
}

}  // namespace

// The report and the task's name go to the log alone: the returned sentence takes no arguments, so
// a user cannot tell from it which task failed. Each call logs, so wording the same failure twice
// writes two log lines.
std::string task_failed(std::string_view task_name, std::string_view report) {
    moriv::log::error(LOG_TARGET,
                      "the " + std::string(task_name) + " task failed: " + std::string(report));
    return tr("errors-task-failed");
}

// The other descriptions word a TaskFailure through this overload, so they log as well.
std::string task_failed(const TaskFailure& f) {
    return task_failed(f.task, f.what);
}

std::string write_error(const moriv::files::WriteError& e) {
    return io_error(io_error_from(e));
}

namespace {

// The select key and the values of what became of a settings file set aside.
struct AsideWords {
    // The select key: "kept", "full" or "failed".
    std::string word;
    // The path of the file set aside, filled for "kept" and empty otherwise.
    std::string kept;
    // The reason, filled for "failed" and empty otherwise.
    std::string error;
};

// Shared by the damaged-file and the reset-fields messages. Both pass all three strings whatever
// happened, so a string that does not apply must be empty and not absent.
AsideWords aside_words(const settings::Aside& aside) {
    using namespace settings;
    AsideWords out;
    std::visit(overloaded{[&](const aside::Kept& k) {
                              out.word = "kept";
                              out.kept = path_text(k.path);
                          },
                          [&](const aside::Full&) { out.word = "full"; },
                          [&](const aside::Failed& f) {
                              out.word = "failed";
                              out.error = f.error;
                          }},
               aside);
    return out;
}

}  // namespace

// Tries the most general name first: a whole part, then a tab with or without a row, and last the
// key path itself, so that a setting unknown to the window still gets a usable name.
std::string settings_field_name(std::string_view key_path) {
    // A whole section (or the list of saved layouts) left at its defaults has a name of its own.
    if (const auto part = settings::field_labels::part_name(key_path))
        return tr(std::string(*part));
    const auto place = settings::field_labels::place_of(key_path);
    if (!place)
        return std::string(key_path);
    // The place holds message ids and not words, so tab and row each go through tr before they are
    // joined. An empty row is no id to look up, and the tab then stands alone.
    std::string tab = tr(std::string(place->tab));
    if (place->row.empty())
        return tab;
    return tr("settings-field-place", {{"tab", tab}, {"row", tr(std::string(place->row))}});
}

std::string settings_error(const settings::SettingsWarning& w) {
    using namespace settings;
    return std::visit(
        overloaded{
            [](const warning::Unreadable& u) {
                return tr("errors-settings-unreadable",
                          {{"path", path_text(u.path)}, {"error", u.error}});
            },
            [](const warning::Damaged& d) {
                // The inner visit runs first because its result is two arguments of the outer
                // message. A problem::Object sets no detail, so the message gets an empty one.
                std::string problem_word;
                std::string detail;
                std::visit(overloaded{[&](const problem::Object&) { problem_word = "object"; },
                                      [&](const problem::Parse& p) {
                                          problem_word = "parse";
                                          detail = p.detail;
                                      },
                                      [&](const problem::Settings& p) {
                                          problem_word = "settings";
                                          detail = p.detail;
                                      }},
                           d.problem);
                const AsideWords aside = aside_words(d.aside);
                return tr("errors-settings-damaged", {{"path", path_text(d.path)},
                                                      {"problem", problem_word},
                                                      {"detail", detail},
                                                      {"aside", aside.word},
                                                      {"kept", aside.kept},
                                                      {"max", 1000.0},
                                                      {"error", aside.error}});
            },
            [](const warning::NotCleared& n) {
                return tr("errors-settings-not-cleared",
                          {{"path", path_text(n.path)}, {"error", n.error}});
            },
            [](const warning::NoDirectory&) { return tr("errors-settings-no-directory"); },
            [](const warning::FieldsReset& r) {
                // Joined like field_list, but with the names the Settings window uses. The count
                // goes beside the list as a number, so that the text can choose its plural: two
                // fields give 2 and two names with one separator.
                std::string names;
                for (const UnreadField& field : r.fields) {
                    if (!names.empty())
                        names += tr("units-list-separator");
                    names += settings_field_name(field.key_path);
                }
                const AsideWords aside = aside_words(r.aside);
                return tr("errors-settings-fields-reset",
                          {{"path", path_text(r.path)},
                           {"count", static_cast<double>(r.fields.size())},
                           {"fields", names},
                           {"aside", aside.word},
                           {"kept", aside.kept},
                           {"max", 1000.0},
                           {"error", aside.error}});
            },
        },
        w);
}

namespace {

// The fields of a record whose bytes were not UTF-8, as files-warning-not-utf8 names them.
std::string not_utf8_warning(const std::vector<std::string>& keys) {
    std::string which = "record";
    std::string names;
    const auto is_player = [](const std::string& key) {
        return key == "PB" || key == "PW";
    };
    // Both players in either order get a phrase of their own, and the field list stays empty. The
    // inequality keeps {"PB", "PB"} out, since that is one player twice: it is listed as fields,
    // as are {"PB"} alone and {"PB", "PW", "C"}. No keys at all leave "record", the record as a
    // whole.
    if (keys.size() == 2 && keys[0] != keys[1] && is_player(keys[0]) && is_player(keys[1])) {
        which = "players";
    } else if (!keys.empty()) {
        which = "fields";
        names = field_list(keys);
    }
    return tr("files-warning-not-utf8", {{"which", which}, {"fields", names}});
}

}  // namespace

// Works in two stages. Four kinds return early with their own messages; the rest gather their
// values for a shared message, which is then wrapped if the warning was repeated. The early kinds
// never reach the wrapping, so w.count has no effect on them.
std::string sgf_warning(const sgf::Warning& w, std::uint64_t line) {
    // The decoder's warnings are of the whole record, and the dropped moves a count: each has
    // its own message.
    if (const auto* charset = std::get_if<sgf::warning::UnknownCharset>(&w.kind))
        return tr("files-warning-unknown-charset",
                  {{"label", charset->label}, {"used", charset->used}});
    if (const auto* bytes = std::get_if<sgf::warning::NotUtf8>(&w.kind))
        return not_utf8_warning(bytes->keys);
    if (const auto* nuls = std::get_if<sgf::warning::NulDropped>(&w.kind))
        return tr("files-warning-nul-dropped",
                  {{"which", std::string(nuls->keys.empty() ? "record" : "fields")},
                   {"fields", nuls->keys.empty() ? std::string() : field_list(nuls->keys)},
                   {"count", static_cast<double>(nuls->count)},
                   {"line", std::to_string(line)}});
    if (const auto* off = std::get_if<sgf::warning::MovesOffBoard>(&w.kind))
        return tr("files-warning-moves-left-out",
                  {{"count", static_cast<double>(off->count)}, {"line", std::to_string(line)}});
    // Every call passes all eight arguments, so that each language's text may use any of them.
    double limit = 0;
    double count = 0;
    std::string key;
    std::string type;
    bool from_importer = false;
    // Kinds without a lambda of their own fall to the generic one and keep the zero and empty
    // defaults. A named type wins over the template when both match, so the others still reach
    // theirs. A new kind that carries values needs its own lambda here, because the generic one
    // would accept it without using them.
    std::visit(overloaded{[&](const sgf::warning::NestingTooDeep& k) {
                              limit = static_cast<double>(k.limit);
                          },
                          [&](const sgf::warning::NoValue& k) { key = k.key; },
                          [&](const sgf::warning::ExtraValues& k) {
                              key = k.key;
                              count = static_cast<double>(k.count);
                          },
                          [&](const sgf::warning::NotOfType& k) {
                              key = k.key;
                              type = document::value_kind_name(k.type);
                          },
                          [&](const sgf::warning::FieldNotOfType& k) {
                              key = k.key;
                              type = document::value_kind_name(k.type);
                              // NotOfType and FieldNotOfType carry the same values, so this flag
                              // is what later sends the second to the importer's message.
                              from_importer = true;
                          },
                          [](const auto&) {
                          }},
               w.kind);
    std::string text;
    if (from_importer) {
        // The key is the importer's own name for a header field; no SGF field name applies.
        text = tr("errors-import-warning", {{"kind", std::string("not-of-type")},
                                            {"line", std::to_string(line)},
                                            {"key", key},
                                            {"type", type}});
    } else {
        // The empty key is stopped here because it would pass the letters test and be looked up
        // with no field in the id. Whether a name was found travels as "yes" or "no" for the text
        // to choose by; the key is passed either way, so a field without a name can still be
        // identified.
        const std::optional<std::string> field = key.empty() ? std::nullopt : sgf_field_name(key);
        text = tr("errors-sgf-warning", {{"kind", std::string(sgf::kind_word(w))},
                                         {"line", std::to_string(line)},
                                         {"limit", limit},
                                         {"named", std::string(field ? "yes" : "no")},
                                         {"field", field.value_or(std::string())},
                                         {"key", key},
                                         {"count", count},
                                         {"type", type}});
    }
    // The reader folds a run of equal warnings into one that counts them.
    if (w.count > 1) {
        // Wraps the finished sentence, so a warning met three times reads as that sentence with a
        // count of 3. This is the number of warnings, not the count of extra values inside one.
        // The arguments take the old text before the result is assigned back to it.
        text = tr("errors-sgf-warning-repeated",
                  {{"warning", std::move(text)}, {"count", static_cast<double>(w.count)}});
    }
    return text;
}

std::string load_warning(const document::LoadWarning& w) {
    return std::visit(
        overloaded{
            [](const document::load_warning::Record& r) { return sgf_warning(r.warning, r.line); },
            [](const document::load_warning::MoreGames& m) {
                return tr("files-warning-more-games", {{"count", static_cast<double>(m.count)}});
            },
            [](const document::load_warning::Analysis& a) {
                // The move number travels as text so that it is not formatted as a number.
                const std::string move = std::to_string(a.move_number);
                // The single case has a message of its own that is given no count; every other
                // count takes the second message.
                if (a.count == 1)
                    return tr("files-warning-analysis-one",
                              {{"move_number", move}, {"error", a.error}});
                return tr("files-warning-analysis-many", {{"count", static_cast<double>(a.count)},
                                                          {"move_number", move},
                                                          {"error", a.error}});
            },
            [](const document::load_warning::OffBoard& o) {
                return tr("files-warning-off-board", {{"count", static_cast<double>(o.count)}});
            },
            [](const document::load_warning::ImpossibleSize& i) {
                // Whether a format is present decides the source: with one, the text speaks of an
                // import and gets the format's short name, and without one it speaks of SGF and
                // the name is empty. The value and the line are passed in both cases.
                return tr("files-warning-impossible-size",
                          {{"source", std::string(i.format ? "import" : "sgf")},
                           {"value", i.value},
                           {"format", std::string(i.format ? sgf::short_name(*i.format) : "")},
                           {"line", std::to_string(i.line)}});
            },
            [](const document::load_warning::PointsOffBoard& o) {
                return tr("files-warning-points-off-board",
                          {{"count", static_cast<double>(o.count)}});
            }},
        w);
}

std::string replaced_on_save(const std::vector<std::string>& keys) {
    // The count and the list come from the same keys, so a repeated key is both counted and named
    // twice.
    return tr("files-save-not-utf8",
              {{"count", static_cast<double>(keys.size())}, {"fields", field_list(keys)}});
}

std::string game_error(const game::GameError& e) {
    // The largest side is passed for every kind of error, and as text, so the message can mention
    // it where it applies.
    return tr("errors-game", {{"kind", std::string(game::kind_word(e))},
                              {"max", std::to_string(game::GAME_MAX_SIDE)}});
}

namespace {

// The arguments that the load failure messages share: all of them, for every failure.
FluentArgs failure_args(const document::LoadFailure& f) {
    namespace load_failure = document::load_failure;
    // The select key of both load messages. The values below stay empty or zero unless the failure
    // at hand sets them, which lets one argument list serve every kind.
    std::string kind;
    std::string line;
    std::string format;
    double found = 0;
    double needed = 0;
    std::string error;
    std::visit(
        overloaded{
            [&](const load_failure::NoGames&) { kind = "no-games"; },
            [&](const load_failure::Unterminated& u) {
                kind = "unterminated";
                line = std::to_string(u.line);
            },
            [&](const load_failure::Malformed& m) {
                std::visit(overloaded{[&](const sgf::malformed::Empty& e) {
                                          kind = "empty";
                                          format = std::string(sgf::short_name(e.format));
                                      },
                                      [&](const sgf::malformed::TooFewLines& t) {
                                          kind = "too-few-lines";
                                          // Empty takes the format's name from the error, but here
                                          // it is fixed, so this message names NGF whatever the
                                          // error holds.
                                          format = "NGF";
                                          found = static_cast<double>(t.found);
                                          needed = static_cast<double>(t.needed);
                                      },
                                      [&](const sgf::malformed::NoGame&) {
                                          // The same key as load_failure::NoGames, so a record
                                          // without a game reads alike whichever way it was found.
                                          kind = "no-games";
                                      }},
                           m.error.kind);
            },
            [&](const load_failure::Game& g) { kind = std::string(game::kind_word(g.error)); },
            [&](const load_failure::NotText&) { kind = "not-text"; },
            [&](const load_failure::Unreadable& u) {
                kind = "unreadable";
                // The cause is worded here and enters the message as a finished clause. When it is
                // a TaskFailure this also logs, so calling both load_failure and load_reason for
                // one failure logs it twice.
                error = std::visit(overloaded{[](const IoError& e) { return io_error(e); },
                                              [](const TaskFailure& t) {
                                                  return task_failed(t);
                                              }},
                                   u.why);
            }},
        f);
    return {{"kind", kind},
            {"line", line},
            {"format", format},
            {"found", found},
            {"needed", needed},
            {"error", error},
            {"max", std::to_string(game::GAME_MAX_SIDE)}};
}

}  // namespace

std::string load_failure(const document::LoadFailure& f, const std::filesystem::path& path) {
    FluentArgs args = failure_args(f);
    // Added only here: load_reason uses the same arguments without a path, as its clause stands
    // where the record is already named.
    args.emplace_back("path", path_text(path));
    return tr("files-load-failed", args);
}

std::string load_reason(const document::LoadFailure& f) {
    return tr("files-load-reason", failure_args(f));
}

std::string save_failure(const event::SaveFailure& f) {
    return std::visit(overloaded{[](const moriv::files::WriteError& e) { return write_error(e); },
                                 [](const TaskFailure& t) {
                                     return task_failed(t);
                                 }},
                      f);
}

std::string settings_save_failure(const event::SettingsSaveFailure& f) {
    // The size check comes before io_error, which would otherwise word that number like any other
    // input or output failure.
    return std::visit(overloaded{[](const IoError& e) {
                                     // Only the settings' own size check says EFBIG.
                                     if (e.errno_value == EFBIG)
                                         return tr("files-settings-too-large");
                                     return io_error(e);
                                 },
                                 [](const TaskFailure& t) {
                                     return task_failed(t);
                                 }},
                      f);
}

std::string overlay_error(const overlay::OverlayError& e) {
    std::string reason;
    // Each step fills the reason that the outer sentence then carries. There is no default, so a
    // step without a case would leave the reason empty.
    switch (e.step) {
        case overlay::OverlayError::Step::CreateFolder:
        case overlay::OverlayError::Step::Write:
            // The step's number and text are put back into an IoError so that these failures read
            // like those of other files.
            reason = io_error(IoError{e.errno_value, e.reason});
            break;
        case overlay::OverlayError::Step::SetAsideFailed:
            // This step is told by the path of the damaged file; the error number and its text are
            // not used.
            reason = tr("translate-error-damaged", {{"path", e.path}});
            break;
    }
    return tr("translate-error-write", {{"reason", reason}});
}

std::string preview_error(const moriv::engine::model_info::ReadFailure& e) {
    // The presence of a system text decides between the two messages: with it the file could not
    // be read, without it the content was not a model.
    if (e.system_text)
        return tr("files-preview-io", {{"error", *e.system_text}});
    return tr("files-browser-cell-not-a-model");
}

// The digits are produced twice. to_chars writes the number only to show how many decimals it
// needs, and format_number then writes it for the language with that many.
std::string layout_number(float value) {
    // Zero remains for whole numbers, whose fixed form has no point, and for infinities and NaN,
    // which skip the count and go to format_number as they are.
    std::uint8_t decimals = 0;
    if (std::isfinite(value)) {
        // The fixed form of the largest float has 39 digits; no fraction reaches past 150.
        char buf[256];
        // The value must still be a float here, as the shortest form depends on the type. The
        // float 0.1 gives "0.1" and one decimal; widened to double first it would give
        // 0.10000000149011612, and the cap would make that six.
        const auto [end, ec] =
            std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        if (ec == std::errc()) {
            // to_chars writes no terminating null, so the length comes from the end pointer. For
            // "0.25" the size is 4 and the point is at 1, so 4 - 1 - 1 = 2 decimals; "0.33333334"
            // has 8, which the cap brings to 6.
            const std::string_view shortest(buf, static_cast<std::size_t>(end - buf));
            if (const auto dot = shortest.find('.'); dot != std::string_view::npos)
                decimals =
                    static_cast<std::uint8_t>(std::min<std::size_t>(shortest.size() - dot - 1, 6));
        }
    }
    // Widening to double is exact, so it adds no error, and the limited decimals keep the extra
    // digits of the double from showing.
    return numbers::format_number(current_langid(), static_cast<double>(value), decimals);
}

}  // namespace moriv::app::i18n::describe
