/*
 * Tests the settings file from end to end: reading it, repairing or setting aside a bad one, and
 * writing it back. The SettingsFile tests work mostly on a real file through load and save, while
 * the SettingsRecord tests mostly use parse and to_file_text on strings. Much of the coverage is
 * driven by the field descriptions: for_each_field walks the records, the change overloads give a
 * field another value, and a round trip must bring it back. Two fixtures fix the exact bytes of
 * the file. When a file cannot be read in full, its text is either kept under another name or
 * saving is withheld.
 */
#include "settings/settings.h"

#include <algorithm>
#include <concepts>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <type_traits>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "moriv/base/log.h"

#include "settings/settings_fields.h"
#include "support/hostile_files.h"

namespace moriv::app::settings {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_text(const fs::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name goes into the path, so two tests run side by side do not share a folder.
        dir_ = fs::temp_directory_path() /
               ("moriv-settings-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = dir_ / "settings.json";
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    fs::path path_;
};

TEST_F(SettingsFile, MissingFileGivesDefaultsAndWritesNothing) {
    auto loaded = load(path_);
    EXPECT_EQ(loaded.settings, Settings{});
    EXPECT_TRUE(loaded.warnings.empty());
    // A missing file holds nothing that a later save could destroy, so saving stays allowed, in
    // contrast to a file that is there but cannot be read.
    EXPECT_FALSE(loaded.persist_withheld);
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(SettingsFile, DamagedFilesAreSetAsideAndDefaultsUsed) {
    struct Case {
        const char* name;
        std::string text;
        // By the cases below, 0 is JSON that is no object, 1 is text that does not parse and 2 is
        // an object with a value that does not fit. The numbers follow the order of the variant's
        // alternatives, so reordering those changes this table.
        int problem;  // index of the Problem variant
    };

    const std::vector<Case> cases = {
        {"empty", "", 1},
        {"bom_then_nothing", "\xEF\xBB\xBF", 1},
        {"trailing", "{} {}", 1},
        {"syntax", "{ \"engine\": ", 1},
        {"deep", std::string(200, '[') + std::string(200, ']'), 1},
        {"array", "[1, 2]", 0},
        {"engine_is_text", "{\"engine\": \"fast\"}", 2},
        {"null_section", "{\"display\": null}", 2},
        {"bad_renderer", "{\"display\": {\"renderer\": \"vulkan\"}}", 2},
        {"width_is_text", "{\"ui\": {\"window_width\": \"wide\"}}", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // parse is the strict reader: one bad field refuses the text. load is lenient about
        // fields, which is why the two are checked apart.
        const auto strict = parse(c.text);
        ASSERT_FALSE(strict);
        EXPECT_EQ(static_cast<int>(strict.error().index()), c.problem);
        // An object whose fields do not all read is read for the rest, field by field
        // (SettingsFile.AFieldThatDoesNotReadIsResetAloneAndTheRestKept).
        if (c.problem == 2)
            continue;
        // Both names are cleared so that the case starts with settings.json.bad free; otherwise
        // the file would go to settings.json.bad.1 and the aside check would fail.
        fs::remove(path_);
        fs::remove(dir_ / "settings.json.bad");
        write_text(path_, c.text);
        auto loaded = load(path_);
        EXPECT_EQ(loaded.settings, Settings{});
        EXPECT_FALSE(loaded.persist_withheld);
        ASSERT_EQ(loaded.warnings.size(), 1u);
        const auto* damaged = std::get_if<warning::Damaged>(&loaded.warnings[0]);
        ASSERT_NE(damaged, nullptr);
        EXPECT_EQ(static_cast<int>(damaged->problem.index()), c.problem);
        EXPECT_EQ(damaged->aside, Aside(aside::Kept{dir_ / "settings.json.bad"}));
        // The damaged file was moved, not copied, and the defaults are not written in its place,
        // so the next start would find no file.
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_EQ(read_text(dir_ / "settings.json.bad"), c.text);
    }
}

// A file of the user's own choices, each of which the cases below spoil one at a time.
constexpr std::string_view CHOSEN = R"({
  "engine": {"max_visits": 900, "backend": "cuda"},
  "analysis": {"low_visits": 3, "thresholds": [9.0, 4.0]},
  "display": {"board_theme": "slate", "coordinates": "gtp", "renderer": "opengl",
              "drawing_colors": ["#101010"], "window_background": {"color": "#202020"}},
  "ui": {"experience": "simple", "file_browser": {"sorts": {"record": {"key": "Date",
         "ascending": false}}}},
  "keys": {"preset": "lizzie"}
})";

TEST_F(SettingsFile, AFieldThatDoesNotReadIsResetAloneAndTheRestKept) {
    struct Case {
        const char* name;
        // Must occur in CHOSEN word for word, as the loop below searches for it; the first match
        // is replaced.
        std::string_view good;  // the text the case spoils
        std::string_view bad;
        const char* key_path;
        std::function<void(Settings&)> reset;  // the one change the spoiled value makes
    };

    const Settings defaults;
    // How much is lost depends on where the fault sits. A bad value costs its own key: an unknown
    // sort key leaves ascending at false. A missing required key costs the record, so dropping key
    // resets the Sort and the path names the record. A bad item costs its list, and a section that
    // is no object costs the section. The text with byte 0xff is split into two literals because
    // the a after it would be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"bool_for_string", R"("coordinates": "gtp")", R"("coordinates": true)",
         "display.coordinates",
         [&](Settings& s) {
             s.display.coordinates = "";
         }},
        {"string_for_number", R"("max_visits": 900)", R"("max_visits": "many")",
         "engine.max_visits",
         [&](Settings& s) {
             s.engine.max_visits = defaults.engine.max_visits;
         }},
        {"object_for_array", R"("drawing_colors": ["#101010"])", R"("drawing_colors": {})",
         "display.drawing_colors",
         [&](Settings& s) {
             s.display.drawing_colors = defaults.display.drawing_colors;
         }},
        {"section_not_an_object", R"("analysis": {"low_visits": 3, "thresholds": [9.0, 4.0]})",
         R"("analysis": "strict")", "analysis",
         [&](Settings& s) {
             s.analysis = defaults.analysis;
         }},
        {"section_null", R"("keys": {"preset": "lizzie"})", R"("keys": null)", "keys",
         [&](Settings& s) {
             s.keys = defaults.keys;
         }},
        {"enum_out_of_range", R"("renderer": "opengl")", R"("renderer": "vulkan")",
         "display.renderer",
         [&](Settings& s) {
             s.display.renderer = Renderer::Auto;
         }},
        {"enum_of_a_record_in_a_record", R"("key": "Date")", R"("key": "Colour")",
         "ui.file_browser.sorts.record.key",
         [&](Settings& s) {
             s.ui.file_browser.sorts.record.key = SortKey::Name;
         }},
        {"record_missing_a_required_key", R"("key": "Date",)", "", "ui.file_browser.sorts.record",
         [&](Settings& s) {
             s.ui.file_browser.sorts.record = Sort{};
         }},
        {"number_for_colour_text", R"({"color": "#202020"})", R"({"color": 5})",
         "display.window_background.color",
         [&](Settings& s) {
             s.display.window_background.color.reset();
         }},
        // One byte that is not UTF-8, or one NUL character, costs the value that holds it.
        {"a_byte_that_is_not_utf8", R"("board_theme": "slate")",
         "\"board_theme\": \"sl\xff"
         "ate\"",
         "display.board_theme",
         [&](Settings& s) {
             s.display.board_theme = defaults.display.board_theme;
         }},
        {"a_byte_that_is_not_utf8_in_a_list", R"("drawing_colors": ["#101010"])",
         "\"drawing_colors\": [\"#10\xc0\"]", "display.drawing_colors",
         [&](Settings& s) {
             s.display.drawing_colors = defaults.display.drawing_colors;
         }},
        {"a_byte_that_is_not_utf8_in_a_field_that_may_be_empty", R"({"color": "#202020"})",
         "{\"color\": \"#2020\xe2\x82\"}", "display.window_background.color",
         [&](Settings& s) {
             s.display.window_background.color.reset();
         }},
        {"a_nul_in_a_text", R"("coordinates": "gtp")", R"("coordinates": "g\u0000tp")",
         "display.coordinates",
         [&](Settings& s) {
             s.display.coordinates = "";
         }},
    };
    const Settings chosen = parse(CHOSEN).value();
    ASSERT_NE(chosen.ui.experience, defaults.ui.experience);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path_);
        fs::remove(dir_ / "settings.json.bad");
        std::string text(CHOSEN);
        const auto at = text.find(c.good);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.good.size(), c.bad);
        write_text(path_, text);

        const auto loaded = load(path_);
        // The expectation starts from the chosen values and applies the case's one change, so a
        // fault that spread to a neighbouring field would show.
        Settings expected = chosen;
        c.reset(expected);
        EXPECT_EQ(loaded.settings, expected);
        EXPECT_FALSE(loaded.persist_withheld);
        ASSERT_EQ(loaded.warnings.size(), 1u);
        const auto* reset = std::get_if<warning::FieldsReset>(&loaded.warnings[0]);
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(reset->path, path_);
        ASSERT_EQ(reset->fields.size(), 1u);
        EXPECT_EQ(reset->fields[0].key_path, c.key_path);
        EXPECT_FALSE(reset->fields[0].detail.empty());
        EXPECT_EQ(reset->aside, Aside(aside::Kept{dir_ / "settings.json.bad"}));
        // The file as it was is kept; what was read stands in its place and reads cleanly.
        EXPECT_EQ(read_text(dir_ / "settings.json.bad"), text);
        // Reading the repaired file a second time gives no unread fields, so the user is warned
        // once and not at each start.
        const auto again = read_settings(read_text(path_));
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->unread.empty());
        EXPECT_EQ(again->settings, expected);
    }
}

// A byte-order mark before the object is passed over: the file reads as without it, with no
// word and nothing set aside.
TEST_F(SettingsFile, AByteOrderMarkIsSkipped) {
    const Settings chosen = parse(CHOSEN).value();
    const std::string text = "\xEF\xBB\xBF" + std::string(CHOSEN);
    EXPECT_EQ(parse(text).value(), chosen);
    write_text(path_, text);
    const auto loaded = load(path_);
    EXPECT_EQ(loaded.settings, chosen);
    EXPECT_TRUE(loaded.warnings.empty());
    EXPECT_EQ(read_text(path_), text);
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.bad"));
}

// A name that is not UTF-8 is listed and kept, its bad bytes replaced, as a key this version
// does not know; the rest reads.
TEST_F(SettingsFile, ANameThatIsNotUtf8IsListedAndTheRestReads) {
    const auto read = read_settings(
        "{\"display\": {\"board_theme\": \"slate\", \"spar\xffkle\": 2}, \"ui\": \"\xff\"}");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->settings.display.board_theme, "slate");
    // The list is not in file order: ui stands second in the text and first here.
    ASSERT_EQ(read->unread.size(), 2u);
    EXPECT_EQ(read->unread[0].key_path, "ui");
    EXPECT_EQ(read->unread[0].detail, "invalid value: a string that is not UTF-8");
    EXPECT_EQ(read->unread[1].key_path, "display.spar\uFFFDkle");
    // U+FFFD stands in for the bad byte, so the kept key is text that a save can write. ui is not
    // among the kept keys: it is a known key with a bad value.
    EXPECT_EQ(read->settings.other_keys.json, "{\"display\":{\"spar\uFFFDkle\":2}}");
    // Bytes that are not UTF-8 outside any string are still a damaged file.
    EXPECT_FALSE(read_settings("{\"display\": {}}\xff"));
}

TEST_F(SettingsFile, FieldsResetWhereTheFileCannotBeSetAsideWithholdSaving) {
    // A folder takes the plain .bad name and the loop takes .bad.1 to .bad.999, which uses up the
    // 1000 names tried.
    fs::create_directories(dir_ / "settings.json.bad");
    for (int n = 1; n <= 999; ++n)
        write_text(dir_ / ("settings.json.bad." + std::to_string(n)), "");
    const std::string text = R"({"display": {"coordinates": true, "board_theme": "slate"}})";
    write_text(path_, text);
    const auto loaded = load(path_);
    EXPECT_EQ(loaded.settings.display.board_theme, "slate");
    // The user's value for coordinates now exists only in this file. Saving the repaired settings
    // would erase it, so the file is left as it was and the flag says not to save.
    EXPECT_TRUE(loaded.persist_withheld);
    ASSERT_EQ(loaded.warnings.size(), 1u);
    EXPECT_EQ(std::get<warning::FieldsReset>(loaded.warnings[0]).aside, Aside(aside::Full{}));
    EXPECT_EQ(read_text(path_), text);
}

TEST_F(SettingsFile, KeysThisVersionDoesNotKnowSurviveALoadAndASave) {
    const std::string text = R"({
  "future": {"list": [1, {"deep": null}], "on": true},
  "display": {"board_theme": "slate", "sparkle": 2.5},
  "ui": {"file_browser": {"grid": "dense", "show_hidden": true}, "mine": "x"},
  "zebra": "last"
})";
    write_text(path_, text);
    auto loaded = load(path_);
    EXPECT_TRUE(loaded.warnings.empty());
    EXPECT_EQ(read_text(path_), text);  // a file that reads is not touched
    loaded.settings.display.coordinates = "kanji";
    ASSERT_TRUE(save(loaded.settings, path_));

    const std::string saved = read_text(path_);
    const auto back = read_settings(saved);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->unread.empty());
    EXPECT_EQ(back->settings, loaded.settings);
    EXPECT_EQ(back->settings.display.coordinates, "kanji");
    EXPECT_TRUE(back->settings.ui.file_browser.show_hidden);
    // The leftovers are compact JSON with their keys sorted: future stood before display in the
    // file and comes after it here. Keys the settings know, such as board_theme and show_hidden,
    // are taken out, while the objects around the unknown ones remain to say where they belong.
    EXPECT_EQ(back->settings.other_keys.json,
              R"({"display":{"sparkle":2.5},"future":{"list":[1,{"deep":null}],"on":true},)"
              R"("ui":{"file_browser":{"grid":"dense"},"mine":"x"},"zebra":"last"})");
    // Each kept key stands where the file had it, after the keys the settings write.
    EXPECT_NE(saved.find("\"sparkle\": 2.5"), std::string::npos);
    EXPECT_LT(saved.find("\"board_background\""), saved.find("\"sparkle\""));
    EXPECT_LT(saved.find("\"sparkle\""), saved.find("\"ui\""));
    EXPECT_NE(saved.find("\"grid\": \"dense\""), std::string::npos);
    EXPECT_LT(saved.find("\"privacy\""), saved.find("\"future\""));
    // Writing what was just read gives the same bytes, so repeated saves do not drift or repeat
    // the kept keys.
    EXPECT_EQ(to_file_text(back->settings), saved);
}

TEST_F(SettingsFile, BackupNamesAreNumberedAndRunOut) {
    write_text(dir_ / "settings.json.bad", "old");
    write_text(path_, "nope");
    auto loaded = load(path_);
    EXPECT_EQ(std::get<warning::Damaged>(loaded.warnings[0]).aside,
              Aside(aside::Kept{dir_ / "settings.json.bad.1"}));
    EXPECT_EQ(read_text(dir_ / "settings.json.bad"), "old");

    // With the plain name and .bad.1 to .bad.998 taken, .bad.999 is the one left. The load after
    // this takes it, and the one after that finds none.
    for (int n = 1; n <= 998; ++n)
        write_text(dir_ / ("settings.json.bad." + std::to_string(n)), "x");
    // The thousandth name is the last one tried.
    write_text(path_, "nope again");
    loaded = load(path_);
    EXPECT_EQ(std::get<warning::Damaged>(loaded.warnings[0]).aside,
              Aside(aside::Kept{dir_ / "settings.json.bad.999"}));
    write_text(path_, "still nope");
    loaded = load(path_);
    EXPECT_EQ(std::get<warning::Damaged>(loaded.warnings[0]).aside, Aside(aside::Full{}));
    // Left in place, and never saved over during this run: the damaged file is all there is.
    EXPECT_EQ(read_text(path_), "still nope");
    EXPECT_TRUE(loaded.persist_withheld);
}

// A name taken between the look-up and the move (or whose look-up failed) is not replaced:
// each name is tried with a move that refuses to replace, in order.
TEST_F(SettingsFile, AnExistingBackupIsNeverReplaced) {
    write_text(dir_ / "settings.json.bad", "oldest");
    write_text(dir_ / "settings.json.bad.1", "older");
    write_text(path_, "nope");
    const SettingsWarning w = move_aside(path_, problem::Object{});
    EXPECT_EQ(std::get<warning::Damaged>(w).aside,
              Aside(aside::Kept{dir_ / "settings.json.bad.2"}));
    EXPECT_EQ(read_text(dir_ / "settings.json.bad"), "oldest");
    EXPECT_EQ(read_text(dir_ / "settings.json.bad.1"), "older");
    EXPECT_EQ(read_text(dir_ / "settings.json.bad.2"), "nope");
    EXPECT_FALSE(fs::exists(path_));
    // With the file moved away, the load sees a missing file, so saving is allowed.
    EXPECT_FALSE(load(path_).persist_withheld);
}

TEST_F(SettingsFile, UnreadableFileIsLeftAloneAndWithheld) {
    fs::create_directories(path_);  // a folder where the file should be
    auto loaded = load(path_);
    EXPECT_TRUE(loaded.persist_withheld);
    ASSERT_EQ(loaded.warnings.size(), 1u);
    // A folder cannot be read as text, so this is Unreadable, not Damaged. What it holds is
    // unknown, so nothing is moved and saving is withheld.
    EXPECT_TRUE(std::holds_alternative<warning::Unreadable>(loaded.warnings[0]));
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.bad"));
}

// What a hostile or broken world puts where settings.json should be: each is refused at once
// (no wait on a pipe, no endless read, no huge buffer), the session runs on defaults with the
// unreadable-settings notice, and the thing itself is left alone.
TEST_F(SettingsFile, PipesDevicesAndHugeFilesAreRefusedAtOnce) {
    for (const auto& c : testing::HOSTILE_SETTINGS_FILES) {
        SCOPED_TRACE(c.name);
        // The whole folder goes, not just the file, because a case may put something other than a
        // plain file at the path.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(path_);
        auto loaded = load(path_);
        EXPECT_EQ(loaded.settings, Settings{});
        EXPECT_TRUE(loaded.persist_withheld);
        ASSERT_EQ(loaded.warnings.size(), 1u);
        const auto* unreadable = std::get_if<warning::Unreadable>(&loaded.warnings[0]);
        ASSERT_NE(unreadable, nullptr);
        EXPECT_EQ(unreadable->error, c.reason);
        // symlink_status looks at the entry itself. Plain exists would follow a link and report a
        // dangling one as missing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path_)));
        EXPECT_FALSE(fs::exists(dir_ / "settings.json.bad"));
    }
    // Just under the limit, deep nesting is still read and set aside as damaged.
    write_text(path_, std::string((4 << 20) - 1, '['));
    // The text is 4 MiB less one byte of open brackets. It passes the size check and must be
    // stopped by a depth limit, without a call per bracket that would use up the stack.
    auto deep = load(path_);
    ASSERT_EQ(deep.warnings.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<warning::Damaged>(deep.warnings[0]));
}

// MORIV_TEST_DATA_DIR is a macro the build has to define as a string.
fs::path fixture(const char* name) {
    return fs::path(MORIV_TEST_DATA_DIR) / "settings" / name;
}

TEST_F(SettingsFile, SavedFileHasEveryKeyInOrderTwoSpacesAndAFinalLineFeed) {
    // The defaults, written into a folder that does not exist yet, give every key of every
    // section in file order; the fixture is that text.
    const fs::path nested = dir_ / "new" / "folder" / "settings.json";
    ASSERT_TRUE(save(Settings{}, nested));
    // Compared byte for byte, so a new field, another default or another order of keys needs a
    // change to defaults.json too.
    EXPECT_EQ(read_text(nested), read_text(fixture("defaults.json")));
    auto back = load(nested);
    EXPECT_TRUE(back.warnings.empty());
    EXPECT_EQ(back.settings, Settings{});
    EXPECT_EQ(parse("{}").value(), Settings{});
}

TEST_F(SettingsFile, AFileWithEveryFieldChangedSavesBackByteForByte) {
    // The fixture must already be in the writer's own form, with its key order, spacing and number
    // style, or it could not come back unchanged.
    const std::string original = read_text(fixture("every_field.json"));
    write_text(path_, original);
    auto loaded = load(path_);
    ASSERT_TRUE(loaded.warnings.empty());
    ASSERT_TRUE(save(loaded.settings, path_));
    EXPECT_EQ(read_text(path_), original);
}

TEST_F(SettingsFile, SaveIntoAFileThatIsNoFolderFailsAndLeavesItAlone) {
    write_text(dir_ / "blocker", "keep me");
    // A parent of the path is a plain file, so the folder for settings.json cannot be made. The
    // save reports that and does not replace the file.
    auto r = save(Settings{}, dir_ / "blocker" / "settings.json");
    EXPECT_FALSE(r);
    EXPECT_EQ(read_text(dir_ / "blocker"), "keep me");
}

// 12,000 saved layouts read fine, but indented they pass the reader's limit: the writer puts
// them on one line, and the next start reads them. What passes the limit even so is not
// written at all, and the file keeps what it held, with a reason the player can read.
TEST_F(SettingsFile, TheWriterNeverWritesWhatTheReaderRefuses) {
    Settings many;
    // A layout of four areas, 239 bytes on one line.
    const LayoutNode layout = layout_node(
        R"({"split":"vertical","fraction":0.5,"first":{"split":"horizontal","fraction":0.3,)"
        R"("first":{"editor":"tree"},"second":{"editor":"comment"}},"second":{"split":)"
        R"("horizontal","fraction":0.6,"first":{"editor":"board"},"second":{"editor":"moves"}}})");
    for (int i = 0; i < 12'000; ++i)
        many.ui.saved_layouts.push_back({"Layout " + std::to_string(i), layout});
    ASSERT_TRUE(save(many, path_));
    // 3.3 MB on one line, where indented they take 7.4 MB.
    const std::string written = read_text(path_);
    EXPECT_LE(written.size(), SETTINGS_FILE_LIMIT);
    // One line feed, the final one, shows that the compact form was chosen; the indented form has
    // one after each line.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1);
    auto next_start = load(path_);
    EXPECT_TRUE(next_start.warnings.empty());
    EXPECT_FALSE(next_start.persist_withheld);
    EXPECT_EQ(next_start.settings, many);

    Settings too_many;
    // One name as long as the limit. With the quotes and braces around it no form of the file
    // fits.
    too_many.ui.saved_layouts.push_back({std::string(SETTINGS_FILE_LIMIT, 'x'), layout});
    const auto refused = save(too_many, path_);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().errno_value, EFBIG);
    EXPECT_EQ(read_text(path_), written);
}

TEST(SettingsRecord, ReadingConventions) {
    // Unknown keys are skipped; a repeated key keeps its later value; a record may be an array
    // of its fields; an integer reads as a float; an enum may be a one-key object.
    auto s = parse(R"({"x": 1, "display": {"language": "de", "language": "ja"},
                       "ui": [640, 500], "keys": {"preset": "sabaki", "other": [1]},
                       "privacy": {"crash_reports": true},
                       "engine": [], "coach": {}})");
    ASSERT_TRUE(s) << s.error().index();
    EXPECT_EQ(s->display.language, "ja");
    // An array fills the record's fields in order: 640 goes to window_width and 500 to
    // window_height, and an array shorter than the record leaves the rest at their defaults. The
    // empty array given for engine reads for the same reason.
    EXPECT_EQ(s->ui.window_width, 640.0F);
    EXPECT_EQ(s->ui.window_height, 500.0F);
    EXPECT_EQ(s->keys.preset, "sabaki");
    EXPECT_EQ(s->privacy.crash_reports, true);
    auto e = parse(R"({"display": {"renderer": {"opengl": null}}})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->display.renderer, Renderer::Opengl);
    // An enum written as an object needs exactly one key; an empty object names no choice.
    EXPECT_FALSE(parse(R"({"display": {"renderer": {}}})"));
    EXPECT_FALSE(parse(R"({"privacy": [true, false, null]})"));
    // A number does not stand for a bool, so 1 is not read as true.
    EXPECT_FALSE(parse(R"({"save": {"include_maps": 1}})"));
}

// ---- every field, through the record descriptions ----------------------------------------

// Gives a value that differs from the one it is given. A field of a type with no overload
// here fails to compile, so a new kind of value cannot slip past the round trip below.
void change(bool& b) {
    b = !b;
}

void change(float& f) {
    // Halving keeps large values in range. 2.5 is given back unchanged (1.25 + 1.25); a field with
    // that default would be stopped by the ASSERT_NE in the round trip.
    f = f * 0.5F + 1.25F;
}

void change(std::string& s) {
    // The added letters take more than one byte in UTF-8, so the round trip also covers text
    // beyond ASCII.
    s += "ß·changed";
}

void change(double& d) {
    d = d * 0.5 + 1.25;
}

// bool counts as an unsigned integral type in the standard library, so it is shut out here and
// left to its own overload.
template <class T>

requires std::unsigned_integral<T> &&(!std::same_as<T, bool>)void change(T& n) {
    n = static_cast<T>(n + 1U);
}

void change(fs::path& p) {
    p /= "changed ß";
}

void change(ImageSource& image) {
    change(image.file);
}

void change(LayoutNode& node) {
    // Two layouts are needed: a node that is already the single board would not change if it were
    // set to that again.
    node = layout_node(node == single_board_node() ? R"({"editor": "blank"})"
                                                   : R"({"editor": "board"})");
}

void change(Popouts& popouts) {
    popouts.list.emplace_back();
}

// Declared ahead because these templates call one another for nested types, such as an optional
// holding a list of records. For std types argument lookup searches std and the namespaces of
// their arguments, so an overload defined further down could be missed.
template <class T>
void change(std::optional<T>& o);
template <class T>
void change(std::vector<T>& list);
template <class T>
void change(std::map<std::string, T>& m);
template <fields::IsChoice E>
void change(E& choice);
template <fields::IsRecord R>
void change(R& record);

template <class T>
void change(std::optional<T>& o) {
    if (o) {
        change(*o);
    } else {
        // Having a value already differs from having none, so the new value is left at its
        // default.
        o.emplace();
    }
}

template <class T>
void change(std::vector<T>& list) {
    T item{};
    // The item is changed first, so that what the list holds is not just a default that a reader
    // could have filled in.
    change(item);
    list.push_back(item);
}

template <class T>
void change(std::map<std::string, T>& m) {
    T item{};
    change(item);
    // The quotes in the key make the writer escape it and the reader undo that.
    m["changed \"key\""] = item;
}

template <fields::IsChoice E>
void change(E& choice) {
    const std::size_t n = fields::Choice<E>::NAMES.size();
    // Steps to the next choice and wraps at the end: with three names, 2 becomes 0. This needs the
    // enum's values to run from 0 without gaps, in step with NAMES.
    choice = static_cast<E>((static_cast<std::size_t>(choice) + 1) % n);
}

template <fields::IsRecord R>
void change(R& record) {
    // Goes down through nested records: field.member is a pointer to a member, and the overload
    // for its type is picked at compile time.
    fields::for_each_field<R>([&](const auto& field) { change(record.*(field.member)); });
}

TEST(SettingsRecord, EveryFieldOfEverySectionSurvivesARoundTrip) {
    const Settings defaults;
    std::size_t fields_seen = 0;
    fields::for_each_field<Settings>([&](const auto& section) {
        using Section = typename std::remove_cvref_t<decltype(section)>::Value;
        // Both walks are generic lambdas, so the body is compiled anew for the type of the field.
        // An ASSERT that fails returns from this lambda alone, and the walk goes on with the next
        // field.
        fields::for_each_field<Section>([&](const auto& field) {
            SCOPED_TRACE(std::string(section.key) + "." + std::string(field.key));
            ++fields_seen;
            // One field changed alone reads back, and only that field differs.
            Settings one;
            change(one.*(section.member).*(field.member));
            ASSERT_NE(one.*(section.member).*(field.member),
                      defaults.*(section.member).*(field.member));
            auto back = parse(to_file_text(one));
            ASSERT_TRUE(back) << to_file_text(one);
            EXPECT_EQ(*back, one);
            EXPECT_NE(*back, defaults);
        });
    });
    // Without this the test would pass if the walk visited nothing.
    EXPECT_GT(fields_seen, 0u);

    Settings all;
    // With everything set together, fields that write over one another or share a key would show.
    change(all);
    auto back = parse(to_file_text(all));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
    EXPECT_EQ(to_file_text(*back), to_file_text(all));
}

TEST(SettingsRecord, FloatsOutsideThe32BitRangeAreRefusedNotMadeInfinite) {
    // 1e39 would become an infinity, which JSON cannot hold: written back it would be null
    // and the next start would set the file aside.
    EXPECT_FALSE(parse(R"({"ui": {"window_width": 1e39}})"));
    EXPECT_FALSE(parse(R"({"ui": {"window_height": -1e300}})"));
    auto largest = parse(R"({"ui": {"window_width": 3.4028235e38}})");
    ASSERT_TRUE(largest);
    // 3.4028235e38 is the shortest decimal that reads as the largest float, so the limit itself is
    // accepted.
    EXPECT_EQ(largest->ui.window_width, std::numeric_limits<float>::max());
    EXPECT_EQ(parse(to_file_text(*largest)).value(), *largest);
}

// Every field of the record, and of every record nested in it, differs between the two;
// the names of the fields that do not are gathered.
template <fields::IsRecord R>
void fields_alike(const R& a, const R& b, const std::string& where, std::vector<std::string>& out) {
    fields::for_each_field<R>([&](const auto& field) {
        using T = typename std::remove_cvref_t<decltype(field)>::Value;
        const std::string name = where + "." + std::string(field.key);
        // A nested record is opened up instead of compared whole; compared whole, one differing
        // field would hide the ones that are alike. What gets listed is a path such as
        // settings.display.renderer.
        if constexpr (fields::IsRecord<T>) {
            fields_alike(a.*(field.member), b.*(field.member), name, out);
        } else if (a.*(field.member) == b.*(field.member)) {
            out.push_back(name);
        }
    });
}

TEST(SettingsRecord, TheEveryFieldFixtureChangesEveryField) {
    auto every = parse(read_text(fixture("every_field.json")));
    ASSERT_TRUE(every);
    std::vector<std::string> alike;
    // A field added to the records but not to the fixture turns up here by its path, which keeps
    // the byte-for-byte test above complete.
    fields_alike(*every, Settings{}, "settings", alike);
    EXPECT_TRUE(alike.empty()) << ::testing::PrintToString(alike);
}

TEST(SettingsRecord, SectionValuesReadOrAreRefusedAsTheirRulesSay) {
    struct Case {
        const char* text;
        const char* refusal;  // a part of the reader's text; null when the file reads
    };

    // Numbers are held to the range of their type, not to a sensible one: an opacity of 180
    // percent reads, and 256 is refused because it does not fit in 8 bits. A count has no
    // fraction, so 10.0 is refused for low_visits. Names are matched with their case, as Beta and
    // Developer show. layout and windows take a value of another kind without refusing the file.
    const std::vector<Case> cases = {
        // engine
        {R"({"engine": {"launch_options": {"numSearchThreads": 8}}})", "expected a string"},
        {R"({"engine": {"channel": "Beta"}})", "unknown variant `Beta`"},
        {R"({"engine": {"backend": {"cuda": null}}})", nullptr},
        {R"({"engine": {"executable": ""}})", nullptr},
        {R"({"engine": {"max_visits": 0, "cache_memory_mb": 0}})", nullptr},
        {R"({"engine": {"fast_visits": 2.5}})", "invalid type: floating point `2.5`, expected u32"},
        {R"({"engine": {"max_time": "long"}})", "expected f64"},
        // analysis
        {R"({"analysis": {"low_visits": 10.0}})", "expected u32"},
        {R"({"analysis": {"settle_score": 1}})", nullptr},
        {R"({"analysis": {"candidate_min_opacity_percent": 180}})", nullptr},
        {R"({"analysis": {"candidate_min_opacity_percent": 256}})",
         "invalid value: integer `256`, expected u8"},
        {R"({"analysis": {"findings_target": -1}})", "invalid value: integer `-1`, expected u64"},
        {R"({"analysis": {"candidate_text": {"line3": "Prior"}}})", "unknown variant `Prior`"},
        {R"({"analysis": {"thresholds": []}})", nullptr},
        {R"({"analysis": {"class_names": [null, 3]}})", "expected a string"},
        // display
        {R"({"display": {"candidate_count": 4294967295}})", nullptr},
        {R"({"display": {"candidate_count": 4294967296}})", "expected u32"},
        {R"({"display": {"candidate_count": -1}})", "expected u32"},
        {R"({"display": {"renderer": "vulkan"}})", "unknown variant `vulkan`"},
        {R"({"display": {"board_theme": "marble"}})", nullptr},
        {R"({"display": {"tree_line_style": {"angled": null, "curved": null}}})",
         "map with a single key"},
        {R"({"display": {"window_background": {"image": "file"}}})", "newtype variant"},
        {R"({"display": {"window_background": {"image": {"file": 5}}}})", "path string"},
        {R"({"display": {"window_background": {"image": {"path": "x"}}}})",
         "unknown variant `path`"},
        // file browser
        {R"({"ui": {"file_browser": {"sorts": {"record": {"key": "Date"}}}}})",
         "missing field `ascending`"},
        {R"({"ui": {"file_browser": {"sorts": {"record": ["Date"]}}}})",
         "invalid length 1, expected struct Sort with 2 elements"},
        {R"({"ui": {"file_browser": {"sorts": {"record": ["Date", true, 1]}}}})",
         "fewer elements in array"},
        {R"({"ui": {"file_browser": {"view": "list"}}})", "unknown variant `list`"},
        {R"({"ui": {"recent_folders": {"record": [1]}}})", "path string"},
        // interface
        {R"({"ui": {"experience": {"developer": null}}})", nullptr},
        {R"({"ui": {"experience": "Developer"}})", "unknown variant `Developer`"},
        {R"({"ui": {"server_source": {"server": "zorv", "id": "7"}}})", "missing field `name`"},
        {R"({"ui": {"server_source": ["zorv", "7"]}})", "struct PlayerRef with 3 elements"},
        {R"({"ui": {"saved_layouts": [{"name": "x"}]}})", "missing field `layout`"},
        {R"({"ui": {"saved_layouts": [{"name": "x", "layout": 42}]}})", nullptr},
        {R"({"ui": {"windows": "none"}})", nullptr},
        {R"({"ui": {"layout": [1, {"x": null}]}})", nullptr},
        {R"({"ui": {"new_game": {"width": 300}}})", "expected u8"},
        {R"({"ui": {"new_game": {"width": 30, "height": 30}}})", nullptr},
        {R"({"ui": {"autoplay_interval_ms": -5}})", "expected u64"},
        {R"({"ui": {"autoplay_interval_ms": 50.5}})", "expected u64"},
        {R"({"ui": {"window_x": null}})", nullptr},
        // the small sections
        {R"({"contribute": {"when": "Idle"}})", "unknown variant `Idle`"},
        {R"({"keys": {"custom": {"redo": "K"}}})", "expected a sequence"},
        {R"({"update": {"last_check": null, "bundle_tried": 1}})", "expected a string"},
        {R"({"coach": {"url": "not an address"}, "coach": {"url": "second"}})", nullptr},
        // keys that no record has are skipped, at any depth
        {R"({"zzz": [1], "ui": {"file_browser": {"sorts": {"record": {"key": "Date",
             "ascending": true, "extra": {}}}, "other": null}, "new_game": {"x": 1}},
             "analysis": {"candidate_text": {"centre": 5}}})",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = parse(c.text);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(r);
            if (r) {
                // Whatever reads writes back as the same settings.
                EXPECT_EQ(parse(to_file_text(*r)).value(), *r);
            }
            continue;
        }
        ASSERT_FALSE(r);
        const auto* problem = std::get_if<problem::Settings>(&r.error());
        ASSERT_NE(problem, nullptr);
        // A part of the text is enough, so words added around it do not break the case.
        EXPECT_NE(problem->detail.find(c.refusal), std::string::npos) << problem->detail;
    }
}

TEST(SettingsRecord, AbsentKeysTakeTheirRecordsDefaults) {
    // Records are filled in at the level where a key is missing. panel_background is there but
    // empty, so its opacity comes from the record; were the key absent, the section's own default
    // would be used. In candidate_text line3 is given and the other two lines keep their defaults.
    auto s = parse(R"({"display": {"panel_background": {}},
                       "analysis": {"candidate_text": {"line3": "prior"}},
                       "ui": {"file_browser": {"sorts": {"record": {"key": "Date",
                                                                    "ascending": false}}}},
                       "engine": {"max_visits": 0}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->display.panel_background.opacity, 1.0F);  // the record's default, not 0.75
    EXPECT_EQ(Settings{}.display.panel_background.opacity, 0.75F);
    EXPECT_EQ(s->analysis.candidate_text,
              (CandidateText{TextField::ScoreDelta, TextField::Visits, TextField::Prior}));
    EXPECT_EQ(s->ui.file_browser.sorts.model, Sort{});
    EXPECT_EQ(s->ui.file_browser.sorts.record, (Sort{SortKey::Date, false}));
    EXPECT_EQ(s->engine.max_visits, 0u);  // kept as written; the scheduler uses 1
    // No names set is held as six places without a text, not as an empty list.
    EXPECT_EQ(s->analysis.class_names, std::vector<std::optional<std::string>>(6));
    const std::string text = to_file_text(*s);
    // An optional field without a value is written as null, so its key still shows in the file.
    EXPECT_NE(text.find("\"statistics\": null"), std::string::npos);
    EXPECT_NE(text.find("\"server_source\": null"), std::string::npos);
}

TEST(SettingsLayouts, NodesKeepTheirSettingsFileForm) {
    struct Case {
        const char* name;
        const char* stored;  // the ui.layout value as a file holds it
        const char* node;    // its node, compact
    };

    // A value that reads as a split or an area is rewritten, with its keys in the writer's order,
    // its floats cut to 32 bits and missing options filled in: 0.05000000074505806 becomes 0.05
    // and a size of 30 becomes 30.0. What does not read so is kept as plain JSON with its keys
    // sorted, as the split without a fraction shows: first, fixed, second, split.
    const std::vector<Case> cases = {
        {"split keys in file order, floats narrowed",
         R"({"second": {"editor": "board"}, "first": {"editor": "blank"}, "fraction": 0.05000000074505806,
             "split": "vertical", "fixed": {"size": 30, "half": "first"}})",
         R"({"split":"vertical","fraction":0.05,"fixed":{"half":"first","size":30.0},"first":{"editor":"blank"},"second":{"editor":"board"}})"},
        {"null fixed is no fixed half",
         R"({"split": "horizontal", "fraction": 0.5, "fixed": null, "first": 1, "second": 2})",
         R"({"split":"horizontal","fraction":0.5,"first":1,"second":2})"},
        {"an area from an array", R"(["board"])", R"({"editor":"board"})"},
        {"an option record is written whole",
         R"({"editor": "board", "view": {"margin": 25}, "chart": null})",
         R"({"editor":"board","view":{"buttons":true,"next_move":true,"hover_pv":false,"candidates":true,"eval_dots":false,"ownership":false,"policy":false,"death_marks":false,"coordinates":true,"numbers":"Off","numbers_last":10,"variation_letters":true,"margin":25,"orientation":{"turns":0,"mirrored":false}}})"},
        {"a bad option record leaves the value as it is",
         R"({"editor": "board", "view": {"buttons": "yes"}})",
         R"({"editor":"board","view":{"buttons":"yes"}})"},
        {"a split without a fraction is no split",
         R"({"split": "vertical", "first": 1, "second": 2, "fixed": {"half": "first", "size": 3}})",
         R"({"first":1,"fixed":{"half":"first","size":3},"second":2,"split":"vertical"})"},
        {"a fraction past the float range is no split",
         R"({"split": "vertical", "fraction": 1e39, "first": 1, "second": 2})",
         R"({"first":1,"fraction":1e+39,"second":2,"split":"vertical"})"},
        {"any other value", "42", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = parse(std::string(R"({"ui": {"layout": )") + c.stored + "}}");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->ui.layout.json, c.node);
        // The stored form must read back as itself, or a layout would shift with each save.
        auto back = parse(to_file_text(*s));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ui.layout, s->ui.layout);
    }
    // Layouts compare by their 32-bit values.
    EXPECT_NE(
        layout_node(R"({"split": "vertical", "fraction": 0.5, "first": 1, "second": 2})"),
        layout_node(R"({"split": "vertical", "fraction": 0.50000006, "first": 1, "second": 2})"));
    EXPECT_EQ(parse("{}")->ui.layout, advanced_layout_node());

    // A layout nested past the limit is refused before anything walks it: a megabyte of
    // nested splits is the null node, and a settings file holding one does not read.
    std::string deep;
    // Builds the nesting from the outside in: 100,000 openings here, a 1 at the centre, then as
    // many closings, each with its second half. A reader that called itself per level could run
    // out of stack.
    for (int i = 0; i < 100'000; ++i)
        deep += R"({"split": "vertical", "fraction": 0.5, "first": )";
    deep += "1";
    for (int i = 0; i < 100'000; ++i)
        deep += R"(, "second": 2})";
    EXPECT_EQ(layout_node(deep), LayoutNode{});
    // This node is built from the raw text, past the check in layout_node, and the function that
    // turns it into build text must still treat it as a null node.
    EXPECT_EQ(layout_build_text(LayoutNode{deep}), layout_build_text(LayoutNode{}));
    EXPECT_FALSE(read_area_json(std::string(1 << 20, '[')));
    EXPECT_FALSE(parse(R"({"ui": {"layout": )" + deep + "}}"));
}

TEST(SettingsLayouts, StoredPopoutsAreReadLeniently) {
    std::vector<std::string> warnings;
    // Takes the place of the log's sink and collects warnings. The lambda holds a reference to the
    // local list, so the old sink has to go back before that list ends.
    auto old = moriv::log::set_sink([&](const moriv::log::Record& r) {
        if (r.level == moriv::log::Level::Warn)
            warnings.emplace_back(r.message);
    });
    auto s = parse(R"({"ui": {"windows": [
        {"key": 3, "layout": {"editor": "board"}},
        {"key": "three"},
        {"key": 3, "layout": {"editor": "blank"}, "width": -5, "x": null, "y": 4}
    ]}})");
    ASSERT_TRUE(s);
    // Three are stored and two come back: the entry whose key is text is dropped alone. The two
    // others share key 3, and repeated keys are not merged.
    ASSERT_EQ(s->ui.windows.list.size(), 2u);
    EXPECT_EQ(s->ui.windows.list[0],
              (PopoutJson{3, single_board_node(), 720.0F, 520.0F, std::nullopt, std::nullopt}));
    EXPECT_EQ(s->ui.windows.list[1].width, -5.0F);  // made good when the window is restored
    EXPECT_EQ(s->ui.windows.list[1].y, 4.0F);
    const std::string text = to_file_text(*s);
    EXPECT_EQ(text.find("\"x\""), std::string::npos);  // none is left out, not written null
    // An object where a list belongs restores no windows but still reads, and gives the second of
    // the two warnings.
    EXPECT_TRUE(parse(R"({"ui": {"windows": {}}})")->ui.windows.list.empty());
    moriv::log::set_sink(std::move(old));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "stored popout ignored: invalid type: string \"three\", expected u64");
    EXPECT_EQ(warnings[1], "stored popouts are not a list; none restored");
}

TEST(SettingsRecord, APathThatIsNotUtf8FailsTheWholeSave) {
    Settings s;
    // 0xFF occurs in no UTF-8 text, while a path on Linux may hold it. JSON text cannot, so this
    // path has no form in the file.
    s.ui.recent_files.push_back(fs::path(std::string("/tmp/bad\xFF.sgf")));
    const fs::path p = fs::temp_directory_path() / "moriv-settings-bad-path" / "settings.json";
    fs::remove_all(p.parent_path());
    auto r = save(s, p);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text, "path contains invalid UTF-8 characters");
    // The save fails as a whole instead of leaving the one path out, and no file appears.
    EXPECT_FALSE(fs::exists(p));
    fs::remove_all(p.parent_path());
}

TEST(SettingsColours, HexTextsReadAsPremultipliedColours) {
    struct Case {
        const char* text;
        std::optional<Rgba8> colour;
    };

    // The colour parts are multiplied by the alpha and rounded to the nearest: with alpha 0x80,
    // 216 * 128 / 255 is 108.4, giving 108, and 45 * 128 / 255 is 22.6, giving 23. Outer spaces
    // and repeated leading # signs are passed over; then 6 or 8 hex digits must remain, so the
    // three-digit form is refused.
    const std::vector<Case> cases = {
        {"#d82d2d", Rgba8{216, 45, 45, 255}},
        {"d82d2d", Rgba8{216, 45, 45, 255}},
        {"  ##D82D2D ", Rgba8{216, 45, 45, 255}},
        {"#d82d2d80", Rgba8{108, 23, 23, 128}},
        {"#d82d2d00", Rgba8{0, 0, 0, 0}},
        {"#ffffffff", Rgba8{255, 255, 255, 255}},
        {"#abc", std::nullopt},
        {"#abcdef1", std::nullopt},
        {"#abcdeg", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_hex_color(c.text), c.colour);
    }
}

TEST(SettingsRecentLists, NewestFirstOnceEachCutAndOnlyPathsTheFileCanHold) {
    UiSection ui;
    // Files f0 to f11 are pushed. The ten newest files are f11 to f2, the eight newest folders f11
    // to f4.
    for (int i = 0; i < 12; ++i)
        push_recent_file(ui, fs::path("/games/f" + std::to_string(i)) / "g.sgf");
    ASSERT_EQ(ui.recent_files.size(), 10u);
    EXPECT_EQ(ui.recent_files.front(), fs::path("/games/f11/g.sgf"));
    ASSERT_EQ(ui.recent_folders.record.size(), 8u);  // the oldest folders dropped
    EXPECT_EQ(ui.recent_folders.record.front(), fs::path("/games/f11"));
    EXPECT_EQ(ui.recent_folders.record.back(), fs::path("/games/f4"));

    // One already in the list moves first without repeating.
    push_recent_file(ui, "/games/f9/g.sgf");
    EXPECT_EQ(ui.recent_files.size(), 10u);
    EXPECT_EQ(ui.recent_files.front(), fs::path("/games/f9/g.sgf"));
    EXPECT_EQ(
        std::count(ui.recent_files.begin(), ui.recent_files.end(), fs::path("/games/f9/g.sgf")), 1);
    // Pushing a file moves its folder to the front as well.
    EXPECT_EQ(ui.recent_folders.record.front(), fs::path("/games/f9"));

    // A path that is not UTF-8 stays out, so later saves still work.
    const UiSection before = ui;
    push_recent_file(ui, fs::path(std::string("/games/bad\xFF/g.sgf")));
    push_recent_folder(ui.recent_folders, BrowserRole::Model, fs::path(std::string("/m\xFE")));
    // The whole section is compared, so neither the file list, nor its folder list, nor the model
    // folders changed.
    EXPECT_EQ(ui, before);
    Settings s;
    s.ui = ui;
    EXPECT_TRUE(save(s, fs::temp_directory_path() / "moriv-settings-recent" / "settings.json"));
    fs::remove_all(fs::temp_directory_path() / "moriv-settings-recent");

    // Nor does a folder for the file dialogs: the one before stays.
    Settings with_folder;
    set_last_directory(with_folder.ui, "/games/good");
    set_last_directory(with_folder.ui, fs::path(std::string("/games/bad\xFF")));
    EXPECT_EQ(with_folder.ui.last_directory, fs::path("/games/good"));
    EXPECT_TRUE(
        save(with_folder, fs::temp_directory_path() / "moriv-settings-recent" / "settings.json"));
    fs::remove_all(fs::temp_directory_path() / "moriv-settings-recent");
    // An empty path clears the remembered folder, whereas a bad one leaves it alone.
    set_last_directory(with_folder.ui, "");
    EXPECT_FALSE(with_folder.ui.last_directory);

    // A list read longer than its limit stays as read until the next push.
    auto read = parse(R"({"ui": {"recent_files": ["1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                  "10", "11", "12"]}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ui.recent_files.size(), 12u);
    push_recent_file(read->ui, "new.sgf");
    // 12 read plus 1 pushed is 13, cut to 10 by the push.
    EXPECT_EQ(read->ui.recent_files.size(), 10u);
    EXPECT_TRUE(read->ui.recent_folders.record.empty());  // no parent folder
}

TEST(SettingsPath, DataFolderWins) {
    EXPECT_EQ(settings_path(fs::path("/d")), fs::path("/d/settings.json"));
}

}  // namespace
}  // namespace moriv::app::settings
