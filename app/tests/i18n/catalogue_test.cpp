/*
 * Checks the message catalogue from its lookup function to the texts it holds: tr() and its
 * formatting, the FTL parser, and the embedded files of each language. Some tests work on data
 * instead of calls: one scans the .cpp files under MORIV_APP_SOURCE_DIR for message ids, another
 * parses each embedded file and compares its ids with the English ones. The current language is
 * state the tests share, and many expect English without asking for it, so a test that calls
 * set_locales() ends by setting "en" again, and others hold a ScopedLanguages for a block. The
 * last tests check the describe functions, whose sentences are put together from the same
 * catalogue.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "describe.h"
#include "i18n/assets.h"
#include "i18n/ftl.h"
#include "i18n/i18n.h"
#include "i18n/overlay.h"
#include "i18n/units.h"
#include "input/actions.h"
#include "scoped_languages.h"
#include "settings/field_labels.h"

namespace moriv::app::i18n {
namespace {

TEST(Catalogue, MissingMessagesShowTheirKeyInBrackets) {
    EXPECT_EQ(lookup("no-such-message"), std::nullopt);
    EXPECT_EQ(tr("no-such-message"), "[no-such-message]");
    // A dot separates a message from an attribute. The message menu-save exists, yet an empty or
    // unknown attribute does not fall back to its value: the whole key comes back in brackets.
    EXPECT_EQ(tr("menu-save."), "[menu-save.]");
    EXPECT_EQ(tr("menu-save.nothing"), "[menu-save.nothing]");
    EXPECT_EQ(tr("menu-save"), "Save");
    EXPECT_EQ(tr("menu-save.description"), "Save the game, with its analysis, to its file");
    EXPECT_EQ(current_langid(), "en");
}

TEST(Catalogue, PluralsNumbersAndSelects) {
    // Numbers are passed as doubles. Without a minimum of fraction digits 1.0 is written "1" and
    // takes the singular, and 1200.0 gets the English thousands separator.
    EXPECT_EQ(tr("files-warnings-more", {{"count", 1.0}}), "and 1 more warning");
    EXPECT_EQ(tr("files-warnings-more", {{"count", 2.0}}), "and 2 more warnings");
    EXPECT_EQ(tr("files-warnings-more", {{"count", 1200.0}}), "and 1,200 more warnings");
    // The modified argument is a string that a select in the message compares with its keys, so
    // "yes" and "no" choose the text here and are not printed.
    EXPECT_EQ(tr("files-window-title",
                 {{"document", std::string("a.sgf")}, {"modified", std::string("yes")}}),
              "*a.sgf — Moriv.AI");
    EXPECT_EQ(tr("files-window-title",
                 {{"document", std::string("a.sgf")}, {"modified", std::string("no")}}),
              "a.sgf — Moriv.AI");
    EXPECT_EQ(tr("files-bar-title",
                 {{"document", std::string("a.sgf")}, {"modified", std::string("yes")}}),
              "a.sgf •");
    EXPECT_EQ(render::clauses({"a", "b"}), "a; b");
    // A number written with a fraction digit takes the plural of what is written: "1.0 points".
    EXPECT_EQ(tr("board-access-verdict", {{"class", std::string("best")}, {"loss", 1.0}}),
              "The best move, 1.0 points lost.");
    EXPECT_EQ(tr("board-access-verdict", {{"class", std::string("blunder")}, {"loss", 12.3}}),
              "A blunder, 12.3 points lost.");
}

TEST(Catalogue, AFormattingErrorKeepsTheText) {
    // $count is missing: the text comes back with a marker in its place.
    EXPECT_EQ(tr("files-saved"), "Saved {$path}");
}

TEST(Ftl, BadEntriesAreSkippedAndGoodOnesKept) {
    // The one error expected is that of `bad`, whose placeable is not closed. Parsing takes up
    // again at `next`, which keeps its attribute, and the term goes to a list of its own, so two
    // messages remain.
    auto res =
        ftl::parse("good = Good\nbad = { $x\nnext = Next\n  .attr = A\n-term = T\n   stray\n");
    // An ASSERT, since the lines below index the vector and must not run when it is shorter.
    ASSERT_EQ(res.messages.size(), 2u);
    EXPECT_EQ(res.messages[0].first, "good");
    EXPECT_EQ(res.messages[1].first, "next");
    EXPECT_EQ(res.messages[1].second.attributes.count("attr"), 1u);
    ASSERT_EQ(res.terms.size(), 1u);
    EXPECT_EQ(res.errors.size(), 1u);  // the indented line continues the term
}

TEST(Ftl, MultilinePatternsAndEscapes) {
    // The indent common to both lines is dropped and the line break between them kept, so the
    // pattern starts with a single text element, "first\nsecond". The second message holds a
    // string literal with a Unicode escape, which has to parse without an error.
    auto res = ftl::parse("m =\n    first\n    second\nq = { \"\\u00E9\" }\n");
    ASSERT_EQ(res.messages.size(), 2u);
    const auto& first = std::get<std::string>(res.messages[0].second.value->elements[0]);
    EXPECT_EQ(first, "first\nsecond");
    ASSERT_TRUE(res.errors.empty());
}

TEST(Ftl, DeepNestingIsRefusedNotOverflowed) {
    // A parser that calls itself for each brace would need 5000 levels of stack here. The entry
    // has to be given up before that, and the one on the following line still be read.
    std::string deep =
        "m = " + std::string(5000, '{') + "x" + std::string(5000, '}') + "\nok = fine\n";
    auto res = ftl::parse(deep);
    ASSERT_EQ(res.messages.size(), 1u);
    EXPECT_EQ(res.messages[0].first, "ok");
}

TEST(EnglishCatalogue, EveryCommandHasItsLabelAndDescription) {
    for (auto a : input::actions::all()) {
        SCOPED_TRACE(std::string(input::actions::id(a)));
        const std::string label = input::actions::label_id(a);
        EXPECT_TRUE(lookup(label)) << label;
        EXPECT_TRUE(lookup(label + ".description")) << label;
        // The label can be asked for alone or as the first half of the pair from texts(); both
        // ways have to give the same words.
        EXPECT_EQ(input::actions::label(a), input::actions::texts(a).first);
    }
    // The scan of the sources in the next test skips this id, so the id given for the action is
    // pinned here.
    EXPECT_EQ(input::actions::label_id(input::actions::Action::ToggleFullscreen),
              "menu-full-screen");
}

TEST(EnglishCatalogue, EveryMessageIdUsedInTheCodeExists) {
    // First words by which a string literal is taken for a message id. A literal such as
    // "light-wood" has the same shape but an unlisted first word, and is passed over. Ids that
    // begin with a new word are not checked until that word is added.
    const std::set<std::string> prefixes = {"files", "errors", "menu",     "board", "areas",
                                            "units", "katago", "settings", "review"};
    std::vector<std::string> ids = english_message_ids();
    std::set<std::string> known(ids.begin(), ids.end());
    // Matches a whole quoted literal. The first group cannot contain a hyphen, so
    // "board-access-verdict" splits into "board" and "access-verdict". Literals with a dot, an
    // underscore or a capital do not match, nor does a bare prefix such as "menu-" that code
    // completes at run time.
    const std::regex literal("\"([a-z]+)-([a-z0-9-]+)\"");
    std::size_t checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MORIV_APP_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        // The regex iterators point into this string, so it needs a name and must outlive the
        // loop; iterating over a temporary from ss.str() would leave them dangling.
        const std::string text = ss.str();
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            if (!prefixes.count((*it)[1].str()))
                continue;
            const std::string id = (*it)[1].str() + "-" + (*it)[2].str();
            // These have the shape of an id but are left out of the comparison, the second
            // condition covering each literal with "preset" anywhere in it.
            if (id == "menu-full-screen" || id.find("preset") != std::string::npos)
                continue;
            ++checked;
            EXPECT_TRUE(known.count(id)) << id << " in " << entry.path();
        }
    }
    // Without this the test would pass on an empty scan, for instance if the pattern stopped
    // matching.
    EXPECT_GT(checked, 20u);
}

TEST(EmbeddedCatalogue, FilesAreSortedCleanAndNoLanguageHasIdsEnglishLacks) {
    const auto paths = assets::file_names();
    ASSERT_FALSE(paths.empty());
    EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
    // Ids are gathered per language across all of its files, so an id defined in two different
    // files of one language is caught as well as one repeated within a file.
    std::map<std::string, std::set<std::string>> ids;
    for (auto path : paths) {
        SCOPED_TRACE(std::string(path));
        const auto slash = path.find('/');
        // Paths have the form "de/name.ftl". Without a slash, npos + 1 would wrap round to 0 and
        // the code below would take the whole path for both the tag and the name.
        ASSERT_NE(slash, std::string_view::npos);
        const std::string tag(path.substr(0, slash));
        // The folder's name has to be the canonical tag already, the form that canonical_tag()
        // returns unchanged.
        EXPECT_EQ(canonical_tag(tag), tag);
        EXPECT_TRUE(path.ends_with(".ftl"));
        // A path written with a backslash has to find the same file as one with a slash.
        EXPECT_EQ(assets::get(path), assets::get(std::string(path.substr(0, slash)) + "\\" +
                                                 std::string(path.substr(slash + 1))));
        const auto res = ftl::parse(*assets::get(path));
        // The streamed part is evaluated only when the expectation fails, so errors.front() is not
        // reached on an empty list.
        EXPECT_TRUE(res.errors.empty())
            << res.errors.front().line << ": " << res.errors.front().message;
        for (const auto& [id, message] : res.messages) {
            EXPECT_TRUE(ids[tag].insert(id).second) << id << " is defined twice";
        }
    }
    // If no "en" folder were found, operator[] would add an empty set and the size check would
    // fail, so the comparison below cannot pass for want of English ids.
    const auto& english = ids["en"];
    EXPECT_GT(english.size(), 100u);
    // The comparison runs one way: a translation may lack an English id, but may not have one that
    // English lacks.
    for (const auto& [tag, own] : ids) {
        for (const auto& id : own)
            EXPECT_TRUE(english.count(id)) << tag << " has " << id << ", English does not";
    }
}

// The English catalogue holds one spelling, the one of the menus ("Color Good Moves",
// "Analyze Whole Game"): the British forms never show up in a message a reader sees.
TEST(EnglishCatalogue, OneSpellingThroughout) {
    // Matching is by whole words, so each inflected form needs its own entry: "colour" does not
    // find "colours".
    const std::vector<std::string> british = {"colour",    "colours",   "coloured", "grey",
                                              "greyed",    "analyse",   "analysed", "analysing",
                                              "favourite", "favourites"};
    // The cast is needed because the texts are UTF-8: a byte above 127 can be a negative char, for
    // which isalpha() is undefined.
    auto letter = [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    };
    for (const auto& [file, text] : assets::locale_sources("en")) {
        std::istringstream lines{std::string(text)};
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            if (line.starts_with("#"))
                continue;  // notes for translators
            // The search runs on a lower-case copy so that "Colour" is found too, while the
            // failure message prints the line as written. The whole line is searched, its message
            // id included.
            std::string lower = line;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const std::string& word : british) {
                // Restarting one character further finds each occurrence in the line, not just the
                // first.
                for (auto at = lower.find(word); at != std::string::npos;
                     at = lower.find(word, at + 1)) {
                    const std::size_t past = at + word.size();
                    // A hit counts when no letter touches it on either side. In "greyed" the word
                    // "grey" is followed by "e" and passes, and the entry "greyed" reports it
                    // instead. The tests for the start and end of the line come first, so no
                    // character outside it is read.
                    EXPECT_FALSE((at == 0 || !letter(lower[at - 1])) &&
                                 (past == lower.size() || !letter(lower[past])))
                        << file << ":" << number << ": " << line;
                }
            }
        }
    }
    // The crash-report box says the same on the welcome screen and in Settings, in every
    // language.
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        set_locales({tag});
        EXPECT_EQ(tr("welcome-crash-reports"), tr("settings-general-crash-reports")) << tag;
    }
    set_locales({"en"});
}

// A text without arguments is kept once formatted: asked for again it is the same, and a new
// language, or a text changed, gives the new one at once, on this thread as on another.
TEST(Catalogue, KeptTextsFollowTheLanguage) {
    set_locales({"en"});
    EXPECT_EQ(tr("menu-title-file"), "File");
    // The second request for the same key has to give the same text when it can be served from
    // what was kept.
    EXPECT_EQ(tr("menu-title-file"), "File");
    EXPECT_EQ(tr("no-such-message-id"), "[no-such-message-id]");
    set_locales({"de"});
    EXPECT_EQ(tr("menu-title-file"), "Datei");
    std::string elsewhere;
    // The other thread has to see the language set on this one. join() comes before elsewhere is
    // read, so the two threads do not use the string at the same time.
    std::thread([&]() { elsewhere = tr("menu-title-file"); }).join();
    EXPECT_EQ(elsewhere, "Datei");
    set_locales({"en"});
    EXPECT_EQ(tr("menu-title-file"), "File");
    std::thread([&]() { elsewhere = tr("menu-title-file"); }).join();
    EXPECT_EQ(elsewhere, "File");
}

// The plural category a number takes is the language's, and depends on the digits it is
// written with: French puts 0 with 1, English does not, and in English "1.0" is not "1".
TEST(Catalogue, KeptPluralCategoriesFollowTheLanguageAndTheDigits) {
    const std::string source =
        "t-count = { $n ->\n    [one] one\n   *[other] other\n}\n"
        "t-tenths = { NUMBER($n, minimumFractionDigits: 1) ->\n    [one] one\n   *[other] "
        "other\n}\n"
        "t-exact = { $n ->\n    [0] zero\n    [one] one\n   *[other] other\n}\n";
    // The second round asks the same questions once answers may have been kept. For t-count with 0
    // the right answer alternates between "one" in French and "other" in English, so a category
    // kept without its language would show up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        {
            // The block ends the French languages before the English ones are set up, so the two
            // scopes follow each other and do not nest.
            testing::ScopedLanguages french({{"fr", source}}, {"fr"});
            EXPECT_EQ(tr("t-count", {{"n", 0.0}}), "one");
            EXPECT_EQ(tr("t-count", {{"n", 2.0}}), "other");
        }
        {
            testing::ScopedLanguages english({{"en", source}}, {"en"});
            EXPECT_EQ(tr("t-count", {{"n", 0.0}}), "other");
            EXPECT_EQ(tr("t-count", {{"n", 1.0}}), "one");
            // t-tenths writes the number as "1.0" and gets "other". It stands between two requests
            // of t-count for the same 1.0, so a category kept by value alone, without the digits,
            // would wrongly reach the second one.
            EXPECT_EQ(tr("t-tenths", {{"n", 1.0}}), "other");
            EXPECT_EQ(tr("t-count", {{"n", 1.0}}), "one");
            // A key that is a number is matched before any category.
            EXPECT_EQ(tr("t-exact", {{"n", 0.0}}), "zero");
            EXPECT_EQ(tr("t-exact", {{"n", 1.0}}), "one");
        }
    }
}

// Every message of the review chapter carries its note for translators.
TEST(EnglishCatalogue, TheReviewChaptersMessagesEachHaveANote) {
    // The loop skips the other files, so if help-review.ftl were renamed nothing would be checked;
    // the flag makes that a failure.
    bool found = false;
    for (const auto& [file, text] : assets::locale_sources("en")) {
        if (file != "help-review.ftl")
            continue;
        found = true;
        // overlay::parse() is used because its entries carry their comment and their kind; entries
        // that are not messages need no note.
        const overlay::Document doc = overlay::parse(text);
        EXPECT_GT(doc.entries.size(), 10u);
        for (const auto& e : doc.entries) {
            if (e.kind == overlay::Entry::Kind::Message) {
                EXPECT_FALSE(e.comment.empty()) << e.id;
            }
        }
    }
    EXPECT_TRUE(found);
}

TEST(Describe, IoErrorsByKind) {
    EXPECT_EQ(describe::io_error({ENOENT, "No such file"}), "there is no such file or folder");
    EXPECT_EQ(describe::io_error({EACCES, "denied"}), "permission was refused");
    EXPECT_EQ(describe::io_error({ENOSPC, "full"}), "the disk is full");
    // For EIO the system's own text is shown. Its "(os error 5)" is cut off when it ends the text,
    // and left alone in the middle, as the next line checks.
    EXPECT_EQ(describe::io_error({EIO, "Input/output error (os error 5)"}), "Input/output error");
    EXPECT_EQ(describe::io_error({EIO, "bad (os error 5) really"}), "bad (os error 5) really");
}

TEST(Describe, SettingsWarnings) {
    using namespace settings;
    EXPECT_EQ(describe::settings_error(warning::Damaged{"/c/settings.json", problem::Object{},
                                                        aside::Kept{"/c/settings.json.bad"}}),
              "/c/settings.json is not a settings object; it has been kept as /c/settings.json.bad "
              "and the default settings are in use");
    EXPECT_EQ(
        describe::settings_error(
            warning::Damaged{"/c/s.json", problem::Parse{"eof"}, aside::Full{}}),
        "/c/s.json could not be parsed (eof), and could not be moved aside (1,000 earlier copies "
        "already exist); the default settings are in use");
    EXPECT_EQ(describe::settings_error(warning::NoDirectory{}),
              "no configuration directory on this platform; settings will not be saved");
    // With one field the sentence is in the singular. The parser's reason for the field is not
    // part of the text.
    EXPECT_EQ(describe::settings_error(warning::FieldsReset{
                  "/c/settings.json",
                  {{"display.coordinates", "invalid type: boolean `true`, expected a string"}},
                  aside::Kept{"/c/settings.json.bad"}}),
              "a setting in /c/settings.json could not be read and is back to its default: "
              "Display › Coordinates; your other settings are in use, and the file as it was is "
              "kept as /c/settings.json.bad");
    // The three names come about differently: the first key is named by its tab and row in the
    // settings window, the second has no name and stays a key path, and the third is covered by
    // one name for all shortcuts.
    EXPECT_EQ(
        describe::settings_error(warning::FieldsReset{"/c/s.json",
                                                      {{"display.window_background.color", "x"},
                                                       {"ui.window_width", "y"},
                                                       {"keys.custom", "z"}},
                                                      aside::Failed{"Permission denied"}}),
        "3 settings in /c/s.json could not be read and are back to their defaults: Theme › "
        "Background, ui.window_width, Shortcuts; your other settings are in use, but the "
        "file could not be set aside (Permission denied), so nothing is saved over it in "
        "this session");
    // A section, or the list of saved layouts, read as a whole is named, not given by its keys.
    EXPECT_EQ(describe::settings_error(warning::FieldsReset{
                  "/c/s.json",
                  {{"display", "a"}, {"engine", "b"}, {"ui.saved_layouts", "c"}},
                  aside::Kept{"/c/s.json.bad"}}),
              "3 settings in /c/s.json could not be read and are back to their defaults: "
              "Display, Engine, Saved layouts; your other settings are in use, and the file as it "
              "was is kept as /c/s.json.bad");
}

TEST(Describe, EveryPartOfTheSettingsFileReadAsAWholeIsNamed) {
    // Each section of the file, whatever its type, and nothing named by its keys.
    const std::string text = R"({"engine": 1, "analysis": 1, "display": 1, "ui": 1,
        "update": 1, "save": 1, "keys": 1, "translate": 1, "coach": 1, "contribute": 1,
        "privacy": 1})";
    // Each of the eleven sections is a number where the settings expect something else, so each
    // gives one unread field, and the read as a whole still succeeds.
    auto read = settings::read_settings(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->unread.size(), 11u);
    // Here ui itself is readable and only the list inside it has the wrong type, so the unread
    // field is ui.saved_layouts and not ui.
    auto layouts = settings::read_settings(R"({"ui": {"saved_layouts": {"x": 1}}})");
    ASSERT_TRUE(layouts);
    ASSERT_EQ(layouts->unread.size(), 1u);
    std::vector<settings::UnreadField> all = read->unread;
    all.push_back(layouts->unread.front());
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        set_locales({tag});
        for (const settings::UnreadField& field : all) {
            SCOPED_TRACE(std::string(tag) + " " + field.key_path);
            const std::string name = describe::settings_field_name(field.key_path);
            // An unnamed field comes back as its key path and a missing message in brackets;
            // neither counts as a name.
            EXPECT_NE(name, field.key_path);
            EXPECT_FALSE(name.starts_with("["));
        }
    }
    set_locales({"en"});
}

TEST(Describe, EverySettingTheWindowShowsIsNamedByItsTabAndRow) {
    for (const auto& place : settings::field_labels::PLACES) {
        SCOPED_TRACE(place.key_path);
        const std::string name = describe::settings_field_name(place.key_path);
        // The name is joined from a tab and a row, either of which could be missing, so a bracket
        // is looked for anywhere and not just at the start.
        EXPECT_EQ(name.find('['), std::string::npos) << name;
        // rfind() with position 0 tests for a prefix: the name has to begin with the tab's title
        // in the current language.
        EXPECT_EQ(name.rfind(tr(place.tab), 0), 0u) << name;
        EXPECT_NE(name, place.key_path);
    }
}

TEST(Describe, TaskFailureTextHidesTheDetails) {
    EXPECT_EQ(describe::task_failed("save", "boom"),
              "something went wrong inside Moriv.AI; Help › Logs has the details");
}

}  // namespace
}  // namespace moriv::app::i18n
