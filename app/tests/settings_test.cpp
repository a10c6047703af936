#include "settings.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <type_traits>

#include <gtest/gtest.h>

#include "settings_fields.h"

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
    EXPECT_FALSE(loaded.persist_withheld);
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(SettingsFile, DamagedFilesAreSetAsideAndDefaultsUsed) {
    struct Case {
        const char* name;
        std::string text;
        int problem;  // index of the Problem variant
    };

    const std::vector<Case> cases = {
        {"empty", "", 1},
        {"bom", "\xEF\xBB\xBF{}", 1},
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
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_EQ(read_text(dir_ / "settings.json.bad"), c.text);
    }
}

TEST_F(SettingsFile, BackupNamesAreNumberedAndRunOut) {
    write_text(dir_ / "settings.json.bad", "old");
    write_text(path_, "nope");
    auto loaded = load(path_);
    EXPECT_EQ(std::get<warning::Damaged>(loaded.warnings[0]).aside,
              Aside(aside::Kept{dir_ / "settings.json.bad.1"}));
    EXPECT_EQ(read_text(dir_ / "settings.json.bad"), "old");

    for (int n = 1; n <= 999; ++n)
        write_text(dir_ / ("settings.json.bad." + std::to_string(n)), "x");
    write_text(path_, "still nope");
    loaded = load(path_);
    EXPECT_EQ(std::get<warning::Damaged>(loaded.warnings[0]).aside, Aside(aside::Full{}));
    EXPECT_EQ(read_text(path_), "still nope");  // left in place; the next save overwrites it
}

TEST_F(SettingsFile, UnreadableFileIsLeftAloneAndWithheld) {
    fs::create_directories(path_);  // a folder where the file should be
    auto loaded = load(path_);
    EXPECT_TRUE(loaded.persist_withheld);
    ASSERT_EQ(loaded.warnings.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<warning::Unreadable>(loaded.warnings[0]));
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.bad"));
}

TEST_F(SettingsFile, SavedFileHasEveryKeyInOrderTwoSpacesAndAFinalLineFeed) {
    Settings s;
    s.ui.window_width = 1000.5F;
    s.ui.window_height = 1.2F;
    s.keys.custom["redo"] = {"K"};
    s.privacy.crash_reports = false;
    const fs::path nested = dir_ / "new" / "folder" / "settings.json";
    ASSERT_TRUE(save(s, nested));
    EXPECT_EQ(read_text(nested), R"({
  "engine": {
    "executable": null,
    "model": null,
    "cache_memory_mb": null,
    "fast_visits": 25,
    "max_visits": 500,
    "max_time": 8.0,
    "wide_root_noise": 0.04,
    "report_every": 0.2,
    "launch_options": {},
    "query_options": {}
  },
  "analysis": {
    "analyze_on_load": true
  },
  "display": {
    "language": "",
    "coordinates": "",
    "renderer": "auto"
  },
  "ui": {
    "window_width": 1000.5,
    "window_height": 1.2
  },
  "update": {},
  "save": {
    "include_maps": true
  },
  "keys": {
    "preset": "katrain",
    "custom": {
      "redo": [
        "K"
      ]
    }
  },
  "translate": {},
  "coach": {},
  "contribute": {},
  "privacy": {
    "crash_reports": false,
    "statistics": null
  }
}
)");
    auto back = load(nested);
    EXPECT_TRUE(back.warnings.empty());
    EXPECT_EQ(back.settings, s);
}

TEST_F(SettingsFile, SaveIntoAFileThatIsNoFolderFailsAndLeavesItAlone) {
    write_text(dir_ / "blocker", "keep me");
    auto r = save(Settings{}, dir_ / "blocker" / "settings.json");
    EXPECT_FALSE(r);
    EXPECT_EQ(read_text(dir_ / "blocker"), "keep me");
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
    EXPECT_EQ(s->ui.window_width, 640.0F);
    EXPECT_EQ(s->ui.window_height, 500.0F);
    EXPECT_EQ(s->keys.preset, "sabaki");
    EXPECT_EQ(s->privacy.crash_reports, true);
    auto e = parse(R"({"display": {"renderer": {"opengl": null}}})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->display.renderer, Renderer::Opengl);
    EXPECT_FALSE(parse(R"({"display": {"renderer": {}}})"));
    EXPECT_FALSE(parse(R"({"ui": [1, 2, 3]})"));
    EXPECT_FALSE(parse(R"({"save": {"include_maps": 1}})"));
}

// ---- every field, through the record descriptions ----------------------------------------

// Gives a value that differs from the one it is given. A field of a type with no overload
// here fails to compile, so a new kind of value cannot slip past the round trip below.
void change(bool& b) {
    b = !b;
}

void change(float& f) {
    f = f * 0.5F + 1.25F;
}

void change(std::string& s) {
    s += "ß·changed";
}

void change(double& d) {
    d = d * 0.5 + 1.25;
}

void change(std::uint32_t& n) {
    n = n * 3 + 7;
}

void change(std::uint64_t& n) {
    n = n * 3 + 7;
}

void change(std::filesystem::path& p) {
    p /= "ß·changed";
}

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
        o.emplace();
    }
}

template <class T>
void change(std::vector<T>& list) {
    T item{};
    change(item);
    list.push_back(item);
}

template <class T>
void change(std::map<std::string, T>& m) {
    T item{};
    change(item);
    m["changed \"key\""] = item;
}

template <fields::IsChoice E>
void change(E& choice) {
    const std::size_t n = fields::Choice<E>::NAMES.size();
    choice = static_cast<E>((static_cast<std::size_t>(choice) + 1) % n);
}

template <fields::IsRecord R>
void change(R& record) {
    fields::for_each_field<R>([&](const auto& field) { change(record.*(field.member)); });
}

TEST(SettingsRecord, EveryFieldOfEverySectionSurvivesARoundTrip) {
    const Settings defaults;
    std::size_t fields_seen = 0;
    fields::for_each_field<Settings>([&](const auto& section) {
        using Section = typename std::remove_cvref_t<decltype(section)>::Value;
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
    EXPECT_GT(fields_seen, 0u);

    Settings all;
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
    EXPECT_EQ(largest->ui.window_width, std::numeric_limits<float>::max());
    EXPECT_EQ(parse(to_file_text(*largest)).value(), *largest);
}

TEST(SettingsPath, DataFolderWins) {
    EXPECT_EQ(settings_path(fs::path("/d")), fs::path("/d/settings.json"));
}

}  // namespace
}  // namespace moriv::app::settings
