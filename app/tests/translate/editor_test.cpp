// The translation editor over the real English catalogue and overlay files the tests write:
// row statuses and filters, the search, the checks an edit must pass, the bytes a save and a
// revert leave on disk, and damaged files that are set aside before anything is written.
#include "translate/editor.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "i18n/i18n.h"
#include "i18n/overlay.h"
#include "i18n/scoped_languages.h"
#include "support/fresh_app.h"
#include "translate/overlays.h"

namespace moriv::app::translate {
namespace {

namespace fs = std::filesystem;
namespace ftl = i18n::ftl;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_text(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

ftl::Message message_of(std::string_view source) {
    ftl::Resource res = ftl::parse(source);
    EXPECT_TRUE(res.errors.empty()) << source;
    EXPECT_EQ(res.messages.size(), 1u) << source;
    return res.messages.empty() ? ftl::Message{} : res.messages.front().second;
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-translate-editor-");
        folder_ = dir_ / "translations";
    }

    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_);
    }

    TranslateEditor make(std::string_view language) {
        auto made = TranslateEditor::create(folder_, "9.9.9", language);
        EXPECT_TRUE(made) << (made ? "" : made.error());
        return std::move(*made);
    }

    std::size_t row_of(const TranslateEditor& e, std::string_view id) {
        for (std::size_t i = 0; i < e.rows.size(); ++i) {
            if (e.rows[i].id == id)
                return i;
        }
        ADD_FAILURE() << "no row " << id;
        return 0;
    }

    std::string hash_of(const TranslateEditor& e, std::string_view id) {
        return i18n::source_hash(id, e.english_map.find(id)->second);
    }

    fs::path dir_;
    fs::path folder_;
    i18n::testing::ScopedLanguages english_{{}, {"en"}};
};

TEST_F(Editor, RowsTellWhereEachTranslationComesFromAndTheFiltersAndSearchPickThem) {
    TranslateEditor probe = make("de");
    const std::string forward = hash_of(probe, "menu-step-forward");
    const std::string back = hash_of(probe, "menu-step-back");
    write_text(folder_ / "de.ftl",
               "# @source " + forward + "\n# @by user\nmenu-step-forward = Vorwärts\n" +
                   "# @source " + back +
                   "\n# @by user\n# @submitted 2026-12-01\nmenu-step-back = Rückwärts\n" +
                   "# @source 000000000000\n# @by user\nmenu-go-start = Zum Anfang\n" +
                   "menu-go-end = Ans Ende\n" + "no-such-message = Nichts\n");
    TranslateEditor e = make("de");

    struct Case {
        const char* id;
        RowStatus status;
        const char* translation;
    };

    const Case cases[] = {
        {"menu-step-forward", RowStatus::Edited, "Vorwärts"},
        {"menu-step-back", RowStatus::Submitted, "Rückwärts"},
        {"menu-go-start", RowStatus::Stale, "Zum Anfang"},
        {"menu-go-end", RowStatus::Stale, "Ans Ende"},  // no "@source" at all
        {"menu-title-file", RowStatus::Shipped, "Datei"},
    };
    for (const Case& c : cases) {
        const TranslationRow& r = e.rows[row_of(e, c.id)];
        EXPECT_EQ(r.status, c.status) << c.id;
        EXPECT_EQ(r.translation, std::optional<std::string>(c.translation)) << c.id;
    }
    EXPECT_EQ(e.unsubmitted,
              (std::set<std::string>{"menu-go-end", "menu-go-start", "menu-step-forward"}));
    EXPECT_EQ(e.rows.size(), e.english.size());

    auto ids = [&](TranslationFilter f, std::string search) {
        e.filter = f;
        e.search = std::move(search);
        std::set<std::string> out;
        for (std::size_t i : e.visible_rows())
            out.insert(e.rows[i].id);
        return out;
    };
    EXPECT_EQ(ids(TranslationFilter::Edited, ""),
              (std::set<std::string>{"menu-go-end", "menu-go-start", "menu-step-back",
                                     "menu-step-forward"}));
    EXPECT_EQ(ids(TranslationFilter::Unsubmitted, ""), e.unsubmitted);
    EXPECT_EQ(ids(TranslationFilter::Stale, ""),
              (std::set<std::string>{"menu-go-end", "menu-go-start"}));
    // The shipped German lacks only the help book, whose messages are English alone.
    for (const std::string& id : ids(TranslationFilter::Missing, ""))
        EXPECT_TRUE(id.starts_with("help-")) << id;
    EXPECT_EQ(ids(TranslationFilter::All, "").size(), e.rows.size());
    // Across English ("Next Move") and the translation ("Rückwärts"), in any case.
    EXPECT_TRUE(ids(TranslationFilter::All, "  NEXT MOVE ").contains("menu-step-forward"));
    EXPECT_EQ(ids(TranslationFilter::Edited, "rückwärts"),
              (std::set<std::string>{"menu-step-back"}));

    // A language the program does not ship: every row without an overlay is missing, and a
    // selected missing row opens with the English text in every field.
    TranslateEditor pt = make("pt-br");
    EXPECT_EQ(pt.language, "pt-BR");
    EXPECT_TRUE(std::all_of(pt.rows.begin(), pt.rows.end(),
                            [](const auto& r) { return r.status == RowStatus::Missing; }));
    pt.select(row_of(pt, "menu-step-forward"));
    EXPECT_EQ(pt.buffer.value, "Next Move");
    ASSERT_EQ(pt.buffer.attributes.size(), 1u);
    EXPECT_EQ(pt.buffer.attributes[0],
              (std::pair<std::string, std::string>{
                  "description", "Step one move forward along the current line"}));
    EXPECT_FALSE(pt.is_dirty());
}

TEST_F(Editor, LanguagesSwitchByTheirCanonicalTagAndTheChoicesListOverlaysOnce) {
    write_text(folder_ / "pt-BR.ftl", "");
    write_text(folder_ / "de.ftl", "");
    write_text(folder_ / "fr.FTL", "");
    TranslateEditor e = make("de");
    e.select(row_of(e, "menu-title-file"));
    EXPECT_EQ(e.buffer.value, "Datei");
    ASSERT_TRUE(e.set_language(" pt-br "));
    EXPECT_EQ(e.language, "pt-BR");
    // The selection stays and shows the message in the new language.
    EXPECT_EQ(e.buffer.value, "File");
    // The rows follow too: no German text is left from the language before, and a shipped
    // language after it shows its own.
    const std::size_t file_row = row_of(e, "menu-title-file");
    EXPECT_EQ(e.rows[file_row].status, RowStatus::Missing);
    EXPECT_EQ(e.rows[file_row].translation, std::nullopt);
    EXPECT_EQ(e.rows[file_row].english, "File");
    ASSERT_TRUE(e.set_language("de"));
    EXPECT_EQ(e.rows[file_row].translation, std::optional<std::string>("Datei"));
    ASSERT_TRUE(e.set_language("pt-BR"));
    const auto before = e.rows.size();
    const auto refused = e.set_language("not a tag");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "not a tag: not a language tag");
    EXPECT_EQ(e.language, "pt-BR");
    EXPECT_EQ(e.rows.size(), before);
    EXPECT_EQ(language_choices(e), (std::vector<std::string>{"en", "de", "es", "ja", "ko",
                                                             "zh-Hans", "zh-Hant", "pt-BR"}));
    ASSERT_TRUE(e.set_language("en"));
    EXPECT_TRUE(std::none_of(e.rows.begin(), e.rows.end(),
                             [](const auto& r) { return r.status == RowStatus::Missing; }));
    EXPECT_EQ(e.rows[file_row].translation, std::optional<std::string>("File"));
    // An unreadable interface language falls back to the catalogue's own.
    EXPECT_EQ(start_language("de"), "de");
    EXPECT_EQ(start_language("three words here"), i18n::current_langid());
    EXPECT_EQ(start_language(""), i18n::current_langid());
}

TEST_F(Editor, PatternTextsAreTheSerializedPatternsWithoutTheirFirstIndentation) {
    struct Case {
        const char* source;
        const char* text;
    };

    const Case cases[] = {
        {"x = Open { $name }", "Open { $name }"},
        {"x =\n    one\n    two", "one\ntwo"},
        {"x = { $n ->\n    [one] a stone\n   *[other] { $n } stones\n}",
         "{ $n ->\n    [one] a stone\n   *[other] { $n } stones\n}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pattern_text(*message_of(c.source).value), c.text) << c.source;
}

TEST_F(Editor, AnEditIsCheckedAgainstItsEnglishMessage) {
    auto names = [](const char* key, const char* list) {
        return i18n::tr(key, {{"names", std::string(list)}});
    };

    struct Case {
        const char* english;
        EditBuffer buffer;
        std::optional<std::string> refusal;  // none: passes
    };

    const std::vector<Case> cases = {
        {"m = Hello", {"   ", {}}, i18n::tr("translate-error-empty")},
        {"m = Hello", {"Hallo { $name", {}}, i18n::tr("translate-error-parse")},
        {"m = Hello { $count }",
         {"Hallo { $n }", {}},
         names("translate-error-missing-variables", "$count")},
        {"m = Hello { $count }",
         {"Hallo { $count } { $size }", {}},
         names("translate-error-extra-variables", "$size")},
        {"m = Hello\n    .tooltip = Tip",
         {"Hallo", {{"tooltip", " "}}},
         names("translate-error-missing-attributes", ".tooltip")},
        {"m = Hello",
         {"Hallo", {{"tooltip", "Tipp"}}},
         names("translate-error-extra-attributes", ".tooltip")},
        // A variable the English uses only in one variant must still be there.
        {"m = { $n ->\n    [one] one stone\n   *[other] { $count } stones\n}",
         {"{ $n ->\n    [one] ein Stein\n   *[other] viele Steine\n}", {}},
         names("translate-error-missing-variables", "$count")},
        // A broken select.
        {"m = { $n ->\n    [one] one\n   *[other] many\n}",
         {"{ $n ->\n    [one] eins\n}", {}},
         i18n::tr("translate-error-parse")},
        // Good edits: plurals, placeables, attributes, a value left out where English has none,
        // variables inside function and term arguments.
        {"m = { $n ->\n    [one] one stone\n   *[other] { $n } stones\n}",
         {"{ $n ->\n    [one] ein Stein\n   *[other] { $n } Steine\n}", {}},
         std::nullopt},
        {"m = Move { NUMBER($n) }\n    .title = Moves",
         {"Zug { NUMBER($n, minimumFractionDigits: 0) }", {{"title", "Züge"}}},
         std::nullopt},
        {"m =\n    .title = Moves", {"", {{"title", "Züge"}}}, std::nullopt},
        {"m = Line one\n    Line two", {"Zeile eins\n\nZeile drei  \n", {}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = check_translation("m", message_of(c.english), c.buffer);
        if (c.refusal) {
            ASSERT_FALSE(got) << c.english << " / " << c.buffer.value;
            EXPECT_EQ(got.error(), *c.refusal) << c.english;
        } else {
            ASSERT_TRUE(got) << c.english << ": " << got.error();
            // What passed is a message the reader takes back as it was.
            const ftl::Message back = message_of(i18n::serialize_message("m", *got));
            EXPECT_EQ(i18n::source_hash("m", back), i18n::source_hash("m", *got)) << c.english;
        }
    }
    // A multi-line value saves as a block and comes back with the same lines.
    // A value of two paragraphs: trailing blanks go, and its text checks again unchanged.
    const ftl::Message two = message_of("m = A\n    B");
    const auto block = check_translation("m", two, {"Eins\n\nZwei  ", {}});
    ASSERT_TRUE(block);
    const std::string text = pattern_text(*block->value);
    // The blank line between the paragraphs comes back as a blank line, nothing in it.
    EXPECT_EQ(text, "Eins\n\nZwei");
    const auto again = check_translation("m", two, {text, {}});
    ASSERT_TRUE(again) << text;
    EXPECT_EQ(i18n::source_hash("m", *again), i18n::source_hash("m", *block));
}

TEST_F(Editor, SaveAndRevertWriteTheseBytesAndKeepOtherEntriesAsTheyWere) {
    TranslateEditor e = make("de");
    const std::string hash = hash_of(e, "menu-title-file");
    e.select(row_of(e, "menu-title-file"));
    e.buffer.value = "Akte";
    ASSERT_TRUE(save(e));
    const std::string first =
        "# @source " + hash + "\n# @by user\nmenu-title-file = Akte\n    .access-key = D\n";
    EXPECT_EQ(read_text(folder_ / "de.ftl"), first);
    EXPECT_EQ(e.rows[row_of(e, "menu-title-file")].status, RowStatus::Edited);
    EXPECT_FALSE(e.is_dirty());
    // The catalogue shows it at once.
    {
        i18n::testing::ScopedLanguages german{translate::load_overlays({"de"}, folder_), {"de"}};
        EXPECT_EQ(i18n::tr("menu-title-file"), "Akte");
    }

    // A file with comments and other entries: they keep their bytes and place.
    const std::string others = "### Hand-written\n\n# mine\nmenu-go-end = Ans Ende\n-term = T\n";
    write_text(folder_ / "de.ftl", others + first);
    e.load();
    e.select(row_of(e, "menu-title-file"));
    e.buffer.value = "Ordner";
    ASSERT_TRUE(save(e));
    EXPECT_EQ(read_text(folder_ / "de.ftl"),
              others + "# @source " + hash +
                  "\n# @by user\nmenu-title-file = Ordner\n    .access-key = D\n");

    // Reverting the last entry leaves the others.
    ASSERT_TRUE(revert(e));
    EXPECT_EQ(read_text(folder_ / "de.ftl"), others);
    EXPECT_EQ(e.rows[row_of(e, "menu-title-file")].status, RowStatus::Shipped);
    EXPECT_EQ(e.buffer.value, "Datei");

    // A refused edit writes nothing and keeps the typed text.
    e.buffer.value = "{";
    EXPECT_FALSE(save(e));
    EXPECT_EQ(e.error, i18n::tr("translate-error-parse"));
    EXPECT_EQ(e.buffer.value, "{");
    EXPECT_EQ(read_text(folder_ / "de.ftl"), others);

    // No selection: saving says so without showing it; reverting does nothing.
    TranslateEditor none = make("de");
    EXPECT_EQ(save(none).error(), i18n::tr("translate-none-selected"));
    EXPECT_FALSE(none.error);
    EXPECT_TRUE(revert(none));
}

TEST_F(Editor, DamagedOverlaysAreSetAsideBeforeASaveAndAFailedWriteKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::string bytes;
    };

    const Case cases[] = {
        {"not UTF-8", "menu-go-end = Ans \xff\xfe Ende\n"},
        {"cut off", "menu-go-end = Ans { $n\n"},
        {"junk", "%%% ??? !!!\n"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_);
        write_text(folder_ / "de.ftl", c.bytes);
        TranslateEditor e = make("de");
        EXPECT_EQ(e.rows[row_of(e, "menu-go-end")].status, RowStatus::Shipped) << c.name;
        EXPECT_EQ(read_text(folder_ / "de.ftl.bad"), c.bytes) << c.name;
        e.select(row_of(e, "menu-go-end"));
        e.buffer.value = "Zum Ende";
        ASSERT_TRUE(save(e)) << c.name;
        EXPECT_EQ(read_text(folder_ / "de.ftl.bad"), c.bytes) << c.name;
        EXPECT_NE(read_text(folder_ / "de.ftl").find("menu-go-end = Zum Ende\n"),
                  std::string::npos);
    }
    // A file that cannot be read as a file at all (a folder in its place) is set aside too.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "de.ftl");
    TranslateEditor e = make("de");
    EXPECT_TRUE(fs::is_directory(folder_ / "de.ftl.bad"));

    // A write that fails: the old file stays byte for byte and the reason shows.
    e.select(row_of(e, "menu-go-end"));
    e.buffer.value = "Zum Ende";
    ASSERT_TRUE(save(e));
    const std::string before = read_text(folder_ / "de.ftl");
    ::chmod((folder_ / "de.ftl").c_str(), 0444);
    e.buffer.value = "Ans Ende";
    const auto failed = save(e);
    ASSERT_FALSE(failed);
    EXPECT_EQ(e.error, failed.error());
    EXPECT_EQ(e.buffer.value, "Ans Ende");
    EXPECT_EQ(read_text(folder_ / "de.ftl"), before);
}

TEST_F(Editor, AReloadKeepsUnsavedTextAndOtherwiseShowsWhatIsOnDisk) {
    TranslateEditor e = make("de");
    e.select(row_of(e, "menu-go-end"));
    write_text(folder_ / "de.ftl",
               "# @source " + hash_of(e, "menu-go-end") + "\n# @by user\nmenu-go-end = Vom Rand\n");
    reload(e);
    EXPECT_EQ(e.buffer.value, "Vom Rand");
    EXPECT_EQ(e.rows[row_of(e, "menu-go-end")].status, RowStatus::Edited);
    e.buffer.value = "getippt";
    write_text(folder_ / "de.ftl", "menu-go-end = Anders\n");
    reload(e);
    EXPECT_EQ(e.buffer.value, "getippt");
    EXPECT_EQ(e.rows[row_of(e, "menu-go-end")].translation, "Anders");
    // Selecting the row again drops the typing.
    e.select(row_of(e, "menu-go-end"));
    EXPECT_EQ(e.buffer.value, "Anders");
}

}  // namespace
}  // namespace moriv::app::translate
