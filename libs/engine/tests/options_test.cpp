#include "moriv/engine/options.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/engine/config.h"

namespace moriv::engine {
namespace {

using options::OptionError;

TEST(OptionCatalogue, ShapeKeysAndSections) {
    auto all = options::all();
    EXPECT_EQ(all.size(), 153u);
    EXPECT_EQ(options::section_ids().size(), 22u);
    std::set<std::string_view> keys;
    std::uint8_t last_section = 0;
    for (const auto& o : all) {
        EXPECT_TRUE(keys.insert(o.key).second) << o.key;
        EXPECT_GE(o.section, last_section) << o.key;  // grouped, sections ascending
        last_section = o.section;
    }
    EXPECT_EQ(options::find("maxvisits"), nullptr);
    ASSERT_NE(options::find("maxVisits"), nullptr);
    EXPECT_EQ(options::find("maxVisits")->section, 1);
    EXPECT_TRUE(options::find("maxVisits")->per_query);
    EXPECT_FALSE(options::find("nnCacheSizePowerOfTwo")->per_query);
}

struct ValueCase {
    const char* key;
    const char* value;
    std::optional<OptionError::Kind> error;
    const char* text;  // the English text when refused
};

TEST(OptionValidation, KindsAndBounds) {
    const ValueCase cases[] = {
        {"numAnalysisThreads", "0", OptionError::Kind::Between, "must be between 1 and 16384"},
        {"numAnalysisThreads", "2.5", OptionError::Kind::WholeNumber, "must be a whole number"},
        {"numAnalysisThreads", "+", OptionError::Kind::WholeNumber, ""},
        {"numAnalysisThreads", " 4 ", std::nullopt, ""},
        {"numAnalysisThreads", "+4", std::nullopt, ""},
        {"numAnalysisThreads", "99999999999999999999", OptionError::Kind::WholeNumber, ""},
        {"cpuctExploration", "1e1", std::nullopt, ""},
        {"cpuctExploration", "10.0001", OptionError::Kind::Between, "must be between 0 and 10"},
        {"cpuctExploration", "inf", OptionError::Kind::Between, ""},
        {"cpuctExploration", "abc", OptionError::Kind::Number, "must be a number"},
        {"useFP16", "Auto", std::nullopt, ""},
        {"useFP16", "yes", OptionError::Kind::OneOf, "must be one of auto, true, false"},
        {"warnUnusedFields", "True", OptionError::Kind::Bool, "must be true or false"},
        {"warnUnusedFields", "false", std::nullopt, ""},
        {"nnRandSeed", "   ", OptionError::Kind::Text, "must be some text"},
        {"maxVisits", "1125899906842624", std::nullopt, ""},
        {"maxVisits", "1125899906842625", OptionError::Kind::Between, ""},
        {"noResultUtilityForWhite", "-1", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        const auto* o = options::find(c.key);
        ASSERT_NE(o, nullptr);
        auto r = options::validate(*o, c.value);
        if (!c.error) {
            EXPECT_TRUE(r);
            continue;
        }
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().kind, *c.error);
        if (*c.text) {
            EXPECT_EQ(options::display(r.error()), c.text);
        }
    }
    EXPECT_EQ(options::expected_word(OptionError{OptionError::Kind::OneOf, 0, 0, {}}), "one-of");
}

TEST(OptionScreening, WhoMaySetWhat) {
    struct Case {
        const char* key;
        bool per_query;
        bool command_line;
    };

    const Case cases[] = {
        {"maxVisits", false, false},
        {"reportAnalysisWinratesAs", false, false},
        {"numSearchThreads", true, false},
        {"useEvalCache", false, true},
        {"bad-key", false, false},
        {"has space", false, false},
        {"", false, false},
        {"cpuctExploration", true, true},
        {"someFutureOption_2", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(options::is_overridable(true, c.key), c.per_query);
        EXPECT_EQ(options::is_overridable(false, c.key), c.command_line);
    }
}

class ConfigFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("moriv-config-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }

    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

TEST(AnalysisCfg, RenderedExactly) {
    EXPECT_EQ(
        config::render_analysis_cfg(500, 20, "D:\\data\\logs"),
        "# KataGo analysis engine config rendered by moriv. Do not edit; moriv overwrites it.\r\n"
        "logDir = D:\\data\\logs\r\n"
        "reportAnalysisWinratesAs = BLACK\r\n"
        "conservativePass = true\r\n"
        "maxVisits = 500\r\n"
        "numAnalysisThreads = 1\r\n"
        "numSearchThreadsPerAnalysisThread = 32\r\n"
        "nnMaxBatchSize = 32\r\n"
        "nnCacheSizePowerOfTwo = 20\r\n"
        "nnMutexPoolSizePowerOfTwo = 16\r\n"
        "nnRandomize = true\r\n");
}

TEST_F(ConfigFiles, WriteCreatesFoldersAndReplacesAnOlderFile) {
    std::filesystem::create_directories(dir_ / "configs");
    std::ofstream(dir_ / "configs" / "analysis.cfg") << std::string(5000, 'x');
    auto path = config::write_analysis_cfg(dir_, 500, 20);
    ASSERT_TRUE(path) << display(path.error());
    EXPECT_EQ(*path, dir_ / "configs" / "analysis.cfg");
    for (const char* d : {"engines", "models", "configs", "katago-home", "logs"}) {
        EXPECT_TRUE(std::filesystem::is_directory(dir_ / d)) << d;
    }
    auto text = files::read_file(*path);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, config::render_analysis_cfg(500, 20, (dir_ / "logs").string()));
    auto again = config::write_analysis_cfg(dir_, 500, 20);
    ASSERT_TRUE(again);
    EXPECT_EQ(*files::read_file(*again), *text);  // byte-identical
}

TEST_F(ConfigFiles, PathsThatWouldCutTheSettingsAreRefused) {
    auto line_break = config::write_analysis_cfg(dir_ / "a\nb", 500, 20);
    ASSERT_FALSE(line_break);
    EXPECT_EQ(line_break.error().kind, ConfigError::Kind::BadPath);
    for (const char* bad : {"/data/with,comma", "/data/with\rcr", "/data/with\nlf"}) {
        SCOPED_TRACE(bad);
        auto home = config::analysis_args("/k", "/m", "/c", bad, "/logs");
        ASSERT_FALSE(home);
        EXPECT_EQ(home.error().kind, ConfigError::Kind::BadPath);
        EXPECT_FALSE(config::analysis_args("/k", "/m", "/c", "/home", bad));
    }
}

TEST(LaunchSpecs, AnalysisAndContribute) {
    auto a = config::analysis_args("/opt/katago", "/m/model.bin.gz", "/d/configs/analysis.cfg",
                                   "/d/katago-home", "/d/logs");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->program, "/opt/katago");
    EXPECT_EQ(a->args, (std::vector<std::string>{"analysis", "-model", "/m/model.bin.gz", "-config",
                                                 "/d/configs/analysis.cfg", "-override-config",
                                                 "homeDataDir=/d/katago-home,logDir=/d/logs"}));
    EXPECT_TRUE(a->envs.empty());
    EXPECT_EQ(config::contribute_args("/k", "/c", "/b", std::nullopt).args.size(), 5u);
    EXPECT_EQ(config::contribute_args("/k", "/c", "/b", "/certs.pem").args,
              (std::vector<std::string>{"contribute", "-config", "/c", "-base-dir", "/b",
                                        "-cacerts", "/certs.pem"}));
}

TEST(Overrides, ScreenedAndMerged) {
    EXPECT_EQ(options::override_entry("cpuctExploration", " 1.2 "), "cpuctExploration=1.2");
    EXPECT_FALSE(options::override_entry("cpuctExploration", "11"));
    EXPECT_FALSE(options::override_entry("cpuctExploration", "   "));
    EXPECT_FALSE(options::override_entry("someKey", "a,b"));
    EXPECT_FALSE(options::override_entry("someKey", "a=b"));
    EXPECT_FALSE(options::override_entry("bad-key", "1"));
    EXPECT_FALSE(options::override_entry("logDir", "/x"));
    EXPECT_EQ(options::override_entry("futureKey", "x"), "futureKey=x");

    auto a = *config::analysis_args("/k", "/m", "/c", "/h", "/l");
    auto merged =
        options::override_config_arg(a, {{"cpuctExploration", " 1.2 "}, {"logDir", "/evil"}});
    ASSERT_EQ(merged.args.size(), 7u);
    EXPECT_EQ(merged.args[6], "homeDataDir=/h,logDir=/l,cpuctExploration=1.2");
    EXPECT_EQ(options::override_config_arg(a, {{"logDir", "x"}}), a);  // nothing survives
    auto c = config::contribute_args("/k", "/c", "/b", std::nullopt);
    auto with = options::override_config_arg(c, {{"deviceToUse", "1"}, {"cudaDeviceToUse", "1"}});
    EXPECT_EQ(with.args.back(), "deviceToUse=1,cudaDeviceToUse=1");
    EXPECT_EQ(with.args[with.args.size() - 2], "-override-config");
}

}  // namespace
}  // namespace moriv::engine
