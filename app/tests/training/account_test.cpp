// The training account on disk and in the credential store, and preparing a run from it.
#include "training/account.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/servers/secrets.h"

namespace moriv::app::training {
namespace {

namespace fs = std::filesystem;

// Gives a test its own directory and an in-memory credential store, so the account file and the
// stored password can be checked separately.
class TrainingAccount : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests running side by side apart; clearing the
        // directory first removes leftovers from an earlier process with the same id.
        dir_ = fs::temp_directory_path() /
               ("moriv-training-account-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path data() const { return dir_ / "data"; }

    // Takes the folder from the engine's resolver instead of spelling it out; the tests rely on
    // start_run(data()) arriving at the same one.
    fs::path folder() const { return moriv::engine::resolve::contribute_dir(data()); }

    // Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
    // empty string, not an error.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A configured program so that a run can be prepared without an installed engine.
    moriv::engine::EngineRunConfig with_program() {
        // The program is a plain file without an execute bit, and runs are still prepared from it:
        // the tests need the path to exist, not a working engine.
        const fs::path program = dir_ / "engine" / "katago";
        fs::create_directories(program.parent_path());
        std::ofstream(program) << "#!/bin/sh\n";
        moriv::engine::EngineRunConfig config;
        config.executable = program;
        return config;
    }

    fs::path dir_;
    servers::MemorySecrets secrets_;
};

TEST(TrainingAccountFile, ReadsBothFormsAndRefusesBadOnes) {
    struct Case {
        std::string bytes;
        // nullopt means the bytes must be refused.
        std::optional<StoredAccount> account;
    };

    // The object form needs exactly one name and at most one password; other keys are ignored. A
    // repeated key is refused instead of letting the last one win. The array form must hold
    // exactly two values.
    const Case cases[] = {
        {R"({"name":"kata"})", StoredAccount{"kata", std::nullopt}},
        {R"( {"other":1,"name":"a\"b"} )", StoredAccount{"a\"b", std::nullopt}},
        {R"({"name":"a","password":"p"})", StoredAccount{"a", "p"}},
        {R"(["a","p"])", StoredAccount{"a", "p"}},
        {R"({"name":"a","name":"b"})", std::nullopt},
        {R"({"name":"a","password":"p","password":"q"})", std::nullopt},
        {R"({"password":"p"})", std::nullopt},
        {R"({"name":7})", std::nullopt},
        {R"({"name":"a"} trailing)", std::nullopt},
        {R"(["a"])", std::nullopt},
        {R"(["a","p","q"])", std::nullopt},
        {R"("a")", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        auto r = read_account_json(c.bytes);
        // Compares acceptance first; the accounts themselves are compared just where both exist,
        // so neither side is dereferenced empty.
        EXPECT_EQ(r.has_value(), c.account.has_value()) << c.bytes;
        if (r && c.account) {
            EXPECT_EQ(*r, *c.account) << c.bytes;
        }
    }
    EXPECT_EQ(account_json("a\"b"), R"({"name":"a\"b"})");
}

TEST_F(TrainingAccount, SignInKeepsThePasswordOutOfTheFileAndSignOutForgetsBoth) {
    ASSERT_TRUE(save_account(folder(), "kata", "s3cret", secrets_));
    EXPECT_EQ(slurp(folder() / "account.json"), R"({"name":"kata"})");
    EXPECT_EQ(secrets_.get(PASSWORD_KEY)->value_or(""), "s3cret");
    // A failed load is folded into "no name" here, so it fails the comparison as well.
    EXPECT_EQ(load_account(folder(), secrets_).value_or(std::nullopt), "kata");

    ASSERT_TRUE(remove_account(folder(), secrets_));
    EXPECT_FALSE(fs::exists(folder() / "account.json"));
    EXPECT_EQ(secrets_.get(PASSWORD_KEY)->value_or("x"), "");
    EXPECT_TRUE(remove_account(folder(), secrets_));  // nothing left: no error
    // Being signed out is a successful read without a name: the outer result holds a value while
    // the optional inside it is empty.
    auto none = load_account(folder(), secrets_);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

TEST_F(TrainingAccount, AnOlderFilesPasswordMovesIntoTheStore) {
    fs::create_directories(folder());
    // The two-value array carries the password in the file itself. Loading it is not a pure read:
    // it stores the password and rewrites the file in the name-only form.
    std::ofstream(folder() / "account.json") << R"(["kata","old-secret"])";
    auto name = load_account(folder(), secrets_);
    ASSERT_TRUE(name) << name.error();
    EXPECT_EQ(*name, "kata");
    EXPECT_EQ(secrets_.get(PASSWORD_KEY)->value_or(""), "old-secret");
    const std::string rewritten = slurp(folder() / "account.json");
    EXPECT_EQ(rewritten, R"({"name":"kata"})");

    struct stat st {};

    ASSERT_EQ(::stat((folder() / "account.json").c_str(), &st), 0);
    // The mask drops the file type bits. The stream above created the file with default
    // permissions, so the rewrite also has to leave it readable and writable by the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(TrainingAccount, ARunIsPreparedFromTheAccountOrSaysWhyNot) {
    const auto config = with_program();
    // No contribute folder at all: no login, and nothing written.
    auto missing = start_run(data(), config, 4, secrets_);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), StartFailure(start_failure::NoLogin{}));
    // A refused preparation must not create the folder as a side effect.
    EXPECT_FALSE(fs::exists(folder()));

    // A name without a password is no login either.
    fs::create_directories(folder());
    std::ofstream(folder() / "account.json") << R"({"name":"kata"})";
    EXPECT_EQ(start_run(data(), config, 4, secrets_).error(),
              StartFailure(start_failure::NoLogin{}));

    std::ofstream(folder() / "account.json") << R"({"name":"kata","name":"x"})";
    auto twice = start_run(data(), config, 4, secrets_);
    ASSERT_FALSE(twice);
    // An account file that does not parse is reported as Io, not as NoLogin, so a damaged file is
    // not mistaken for being signed out.
    EXPECT_TRUE(std::holds_alternative<start_failure::Io>(twice.error()));

    // save_account takes this password as it is; start_run is the one to refuse it. Written out
    // raw, the line break would end the password's line and the rest would read as a setting of
    // its own.
    ASSERT_TRUE(save_account(folder(), "kata", "pw\nserverUrl = \"evil\"", secrets_));
    auto broken = start_run(data(), config, 4, secrets_);
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error(),
              StartFailure(start_failure::Io{"password cannot be written to a KataGo config"}));

    ASSERT_TRUE(save_account(folder(), "kata", "pw", secrets_));
    auto run = start_run(data(), config, 4, secrets_);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->config_path, folder() / "contribute.cfg");
    const std::string cfg = slurp(run->config_path);
    // Looks for single lines instead of comparing the whole file, so other settings may change
    // without breaking this test.
    EXPECT_NE(cfg.find("username = \"kata\"\n"), std::string::npos);
    EXPECT_NE(cfg.find("password = \"pw\"\n"), std::string::npos);
    EXPECT_NE(cfg.find("maxSimultaneousGames = 4\n"), std::string::npos);
    // Other processes can often read a command line, so the password travels in the config file.
    // This is a substring search: a path containing "pw" would fail it too.
    for (const auto& arg : run->command.args)
        EXPECT_EQ(arg.find("pw"), std::string::npos) << "the password on the command line";

    // Cleaning up after this run leaves a newer run's file alone.
    auto newer = start_run(data(), config, 4, secrets_);
    ASSERT_TRUE(newer);
    // Both runs use the same path, so the path cannot tell whose file it is; config_file does.
    // With the older run's value nothing is deleted, with the newer run's the file goes.
    delete_run_file(run->config_path, run->config_file);
    EXPECT_TRUE(fs::exists(run->config_path));
    delete_run_file(newer->config_path, newer->config_file);
    EXPECT_FALSE(fs::exists(run->config_path));

    // Without a program anywhere there is no engine.
    moriv::engine::EngineRunConfig nothing;
    nothing.executable = dir_ / "no-such-katago";
    const char* path = ::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string saved = path != nullptr ? path : "";
    ::setenv("PATH", (dir_ / "empty").c_str(), 1);
    // PATH names a directory that was never created, so an installed engine cannot be found. It is
    // put back before the assertions because a failing ASSERT leaves the test at once and later
    // tests would inherit the change.
    auto no_engine = start_run(data(), nothing, 4, secrets_);
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_FALSE(no_engine);
    EXPECT_EQ(no_engine.error(), StartFailure(start_failure::NoEngine{}));
}

}  // namespace
}  // namespace moriv::app::training
