// The program's setup job: the words of every failed step, catalogue and job end, a source
// that cannot be made, a real job through the engine library that downloads a model from a
// local file and tests it with the stand-in beside it, and the catalogue task that posts only
// what was asked for.
#include "engine_setup/job.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/engine/bundle.h"
#include "moriv/engine/http.h"

#include "engine/tests/test_key.h"
#include "i18n/describe_engine.h"
#include "i18n/describe_install.h"
#include "i18n/i18n.h"
#include "i18n/scoped_languages.h"
#include "runtime.h"

namespace moriv::app::engine_setup {
namespace {

namespace fs = std::filesystem;
namespace ie = moriv::engine::install_error;
namespace de = moriv::engine::download_error;
namespace me = moriv::engine::manifest::manifest_error;
namespace jf = moriv::engine::install::job_failure;
namespace install = moriv::engine::install;

// Pins how job::step_failure sorts library errors. Network errors become Message, a download whose
// content is wrong becomes Download, and trouble on this machine or with the archive becomes
// Install, even when the disk error happened inside a download.
TEST(SetupJobWords, EachFailedStepHasItsKindAndItsWords) {
    struct Case {
        // Shown by SCOPED_TRACE, so that a failing row can be told from the others.
        const char* name;
        moriv::engine::InstallError error;
        StepFailure expected;
    };

    // An error nested in ie::Download is judged by its inner alternative: the same wrapper leads
    // to Message, Download or Install in these rows. Http text passes through word for word, while
    // the figures of Checksum and TooLong and the text of Stalled are dropped.
    const Case cases[] = {
        {"http",
         ie::Http{"503 Service Unavailable for https://x/a.zip"},
         {StepErrorKind::Message, "503 Service Unavailable for https://x/a.zip"}},
        {"download http",
         ie::Download{de::Http{"connection reset"}},
         {StepErrorKind::Message, "connection reset"}},
        {"checksum",
         ie::Download{de::Checksum{"ab", "cd"}},
         {StepErrorKind::Download, "the download was damaged and has been deleted; try again"}},
        {"io in a download",
         ie::Download{de::Io{moriv::engine::io_error(
             std::make_error_code(std::errc::no_space_on_device), "write")}},
         {StepErrorKind::Install, "the disk is full"}},
        {"io",
         ie::Io{moriv::engine::io_error(std::make_error_code(std::errc::permission_denied))},
         {StepErrorKind::Install, "permission was refused"}},
        {"zip",
         ie::Zip{"truncated"},
         {StepErrorKind::Install, "the archive could not be unpacked: truncated"}},
        {"no program",
         ie::NoExecutable{"katago.exe"},
         {StepErrorKind::Install, "the download has no program named katago.exe"}},
        {"unsafe",
         ie::UnsafeName{"../x"},
         {StepErrorKind::Install, "the asset name ../x is not safe to install with"}},
        {"longer than its size",
         ie::Download{de::TooLong{380'000}},
         {StepErrorKind::Download,
          "the download was longer than it should be and has been deleted; try again"}},
        // Retried like any network failure, but said in the player's words.
        {"stalled",
         ie::Download{de::Stalled{"Operation too slow. Less than 1 bytes/sec transferred"}},
         {StepErrorKind::Message, "the server stopped sending; try again"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison covers the kind and the words together, so changing either in
        // step_failure fails its row.
        EXPECT_EQ(job::step_failure(c.error), c.expected);
    }
}

// Goes through the wording functions one layer at a time: manifest refusals, install errors,
// download errors, and then the texts that end a job. The strings are compared whole, so a change
// to an English message has to be made here too.
TEST(SetupJobWords, CatalogueRefusalsAndJobEndsAreWorded) {
    using moriv::engine::manifest::ManifestError;

    struct Case {
        ManifestError error;
        const char* text;
    };

    // Each refusal is wrapped in ie::Manifest below and must come out without an added prefix. For
    // Url only the first of its two values, the refused address, shows in the text.
    const Case cases[] = {
        {me::SignatureEncoding{"bad length"}, "the manifest's signature is not valid: bad length"},
        {me::SignatureMismatch{}, "the manifest's signature does not match"},
        {me::Json{"line 1: eof"}, "the manifest could not be read: line 1: eof"},
        {me::Version{2}, "this copy of Moriv.AI does not understand manifest version 2"},
        {me::Url{"ftp://x", "https://y"},
         "the manifest names a download that is not a web address: ftp://x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(i18n::describe::install_error(ie::Manifest{c.error}), c.text);
    }
    EXPECT_EQ(i18n::describe::install_error(ie::Http{"timed out"}),
              "the connection failed: timed out");
    // The described error is handed to another translated message as its argument, so this checks
    // both the inner words and the sentence around them.
    EXPECT_EQ(
        i18n::tr("wizard-catalog-refresh-failed",
                 {{"message", i18n::describe::install_error(ie::TooLarge{install::ANSWER_LIMIT})}}),
        "The catalog could not be refreshed: the answer is too large");
    // A download the server cut short says how far it came, in the words of every language.
    const moriv::engine::DownloadError cut = de::Http{"connection closed after 40 of 100 bytes"};
    EXPECT_EQ(i18n::describe::download_error(cut),
              "the connection failed: connection closed after 40 of 100 bytes");
    {
        // German holds only inside this block; the expectations after it are in English again. The
        // detail from the library stays untranslated within the German sentence.
        i18n::testing::ScopedLanguages german({}, {"de"});
        EXPECT_EQ(i18n::describe::download_error(cut),
                  "die Verbindung ist fehlgeschlagen: connection closed after 40 of 100 bytes");
    }
    EXPECT_EQ(job::job_failure_text(jf::NoPair{}), "there is no engine and model pair to test");
    EXPECT_EQ(job::job_failure_text(jf::Command{"no KataGo binary found"}),
              "could not prepare the engine command: no KataGo binary found");
    EXPECT_EQ(job::job_failure_text(jf::Smoke{moriv::engine::smoke::smoke_error::Engine{"x"}}),
              "engine error: x");
    // An engine that failed its test is worded as the engine panel words it: the C++
    // runtime's "what():" and the library's report stay in the log.
    namespace se = moriv::engine::smoke::smoke_error;
    // The library's raw report: a signal, then the runtime's "what():" with uneven spaces around
    // it. The wording has to pick out the signal and the last message.
    const std::string died = "engine died (signal: 6 (SIGABRT)):   what():  Could not open model";
    const std::string worded =
        "the engine was stopped by signal 6 (SIGABRT); its last message: Could not open model";
    EXPECT_EQ(job::job_failure_text(jf::Smoke{se::Start{died}}), worded);
    // The same report behind "engine is not running: " must give the same sentence, so the wording
    // has to see through the prefix as well as the error's kind.
    EXPECT_EQ(job::job_failure_text(jf::Smoke{se::Engine{"engine is not running: " + died}}),
              worded);
    {
        i18n::testing::ScopedLanguages german({}, {"de"});
        // The German sentence is not spelled out here. It has to equal what
        // describe::engine_failure gives, hold no "what()", and differ from the English, which
        // would fail if the translation fell back.
        const std::string text = job::job_failure_text(jf::Smoke{se::Start{died}});
        EXPECT_EQ(text, i18n::describe::engine_failure(died));
        EXPECT_EQ(text.find("what()"), std::string::npos) << text;
        EXPECT_NE(text, worded);
    }
    // The engine did pass here; only writing down the result failed, and the text has to say both.
    EXPECT_EQ(job::job_failure_text(jf::Verify{moriv::engine::io_error(
                  std::make_error_code(std::errc::no_such_file_or_directory))}),
              "the engine passed its test but its record could not be updated: there is no such "
              "file or folder");
}

// The events one job or fetch posted, waited for without a clock.
class Posted {
public:
    // The callback keeps a bare pointer to this object, so a Posted must outlive the job or task
    // it was given to. It may be called from another thread, hence the lock.
    job::Post post() {
        return [this](SetupEvent e) {
            std::lock_guard hold(lock_);
            events_.push_back(std::move(e));
            // Notified with the lock still held: a waiter cannot return, and so cannot destroy
            // this object, before the call is over.
            changed_.notify_all();
        };
    }

    // Waits until `done` holds of the events posted so far.
    template <typename F>
    std::vector<SetupEvent> wait(F done) {
        // The condition is tested before the first sleep, so events posted before wait() was
        // called are not missed. There is no time limit: a condition that never holds hangs the
        // test.
        std::unique_lock hold(lock_);
        changed_.wait(hold, [&] { return done(events_); });
        // A copy made under the lock, so the caller can read it while further events arrive.
        return events_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<SetupEvent> events_;
};

// The number of progress events is not fixed, so a whole job is awaited by its last event and not
// by a count. The empty check comes first because back() on an empty vector is undefined.
bool ends_with_finished(const std::vector<SetupEvent>& e) {
    return !e.empty() && std::holds_alternative<setup_event::Finished>(e.back());
}

// Gives each test its own folder, a runtime and a job runner. Tests reach the runtime through its
// handle and keep the data folder under dir_.
class SetupJobRuns : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests of this fixture do not share a folder. What an
        // earlier run left there is removed before use.
        dir_ = fs::temp_directory_path() /
               ("moriv-setup-job-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        auto rt = runtime::build();
        ASSERT_TRUE(rt);
        rt_ = std::move(*rt);
    }

    // The order counts: the runner goes before the runtime whose handle its jobs were started
    // with, and the folder goes last, because the jobs write below it.
    void TearDown() override {
        runner_.reset();
        rt_.reset();
        fs::remove_all(dir_);
    }

    // Makes a source whose catalogue addresses name files that do not exist, so fetching a
    // catalogue fails without a network. The folder is captured by value, so the callable does not
    // depend on the fixture's field.
    job::MakeSource source() const {
        return [dir = dir_ / "data"] {
            return install::CatalogSource{dir,
                                          "file:///none/stable.json",
                                          "file:///none/models.json",
                                          {},
                                          moriv::engine::http::make_client()};
        };
    }

    fs::path dir_;
    std::unique_ptr<moriv::runtime::Runtime> rt_;
    // Declared after rt_, so that it is also destroyed before it should the fixture go without
    // TearDown's resets.
    std::unique_ptr<install::JobRunner> runner_ = std::make_unique<install::JobRunner>();
};

// When the source's factory throws, the error has to be posted on the step the job would have
// begun with, or as the job's end when there is no step to run.
TEST_F(SetupJobRuns, ASourceThatCannotBeMadeFailsTheFirstStepThatWouldRun) {
    struct Case {
        const char* name;
        bool engine;
        bool installed_engine;
        bool model;
        std::optional<AssetKind> step;  // none: the job's end
    };

    // An engine that is already installed counts as done, so the second row fails on the model
    // although an engine asset is set. Without an engine or a model the failure can only be
    // reported by Finished.
    const Case cases[] = {
        {"build", true, false, true, AssetKind::Engine},
        {"build installed before", true, true, true, AssetKind::Model},
        {"nothing to install", false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Posted posted;
        job::InstallJob j;
        j.job_id = 3;
        if (c.engine)
            j.engine = moriv::engine::manifest::EngineAsset{};
        if (c.installed_engine)
            j.installed_engine = "/e/katago";
        if (c.model)
            j.model = moriv::engine::manifest::ModelAsset{};
        // Throws from within the job. The exception must turn into an event and go no further; its
        // text is kept after "the installer could not start: ".
        j.source = []() -> install::CatalogSource {
            throw std::runtime_error("no pool");
        };
        j.events = posted.post();
        job::start_install(rt_->handle(), *runner_, std::move(j));
        const auto events = posted.wait([](const auto& e) { return !e.empty(); });
        // Asserted before events[0] is read below.
        ASSERT_EQ(events.size(), 1u);
        const std::string text = "the installer could not start: no pool";
        if (c.step) {
            const auto* d = std::get_if<setup_event::StepDone>(&events[0]);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->kind, *c.step);
            EXPECT_EQ(d->job_id, 3u);
            // Checked before error() is read, which is only valid on a result that holds one.
            ASSERT_FALSE(d->result);
            EXPECT_EQ(d->result.error(), (StepFailure{StepErrorKind::Install, text}));
        } else {
            const auto* f = std::get_if<setup_event::Finished>(&events[0]);
            ASSERT_NE(f, nullptr);
            ASSERT_FALSE(f->result);
            EXPECT_EQ(f->result.error(), text);
        }
    }
}

// Runs a job from start to end: it fetches the model through a file URL, checks it, installs it,
// and tests it with the engine already in use.
TEST_F(SetupJobRuns, AModelDownloadedBesideTheEngineInUseIsTestedAndEveryEventIsOfItsJob) {
    const fs::path file = dir_ / "b6c96.bin.gz";
    // The unnamed stream closes at the end of this statement, so all 3000 bytes are on disk before
    // the digest is taken.
    std::ofstream(file, std::ios::binary) << std::string(3000, 'm');
    auto digest = moriv::engine::download::sha256_file(file);
    ASSERT_TRUE(digest);
    moriv::engine::manifest::ModelAsset m;
    m.id = "b6c96";
    m.url = moriv::engine::http::path_to_file_url(file);
    // Digest and size both describe the file just written; a differing size or digest would make
    // the download fail its check.
    m.sha256 = *digest;
    m.size = 3000;

    Posted posted;
    job::InstallJob j;
    j.job_id = 11;
    j.model = m;
    // No engine asset is given, so the job has a model step only, and this program is the engine
    // half of the pair to test.
    j.active_engine = fs::path(MORIV_STANDIN_PATH);
    j.source = source();
    j.events = posted.post();
    j.smoke_timeout = std::chrono::seconds(120);
    job::start_install(rt_->handle(), *runner_, std::move(j));
    const auto events = posted.wait(ends_with_finished);

    const fs::path installed = dir_ / "data" / "models" / "b6c96.bin.gz";
    // Starts past the last index, meaning no step has ended yet. With five events and StepDone at
    // 3, progress at 0 to 2 is compared with 5 and passes, while progress at 4 is compared with 3
    // and fails.
    std::size_t done_at = events.size();
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        if (const auto* p = std::get_if<setup_event::Progress>(&events[i])) {
            EXPECT_EQ(p->job_id, 11u);
            EXPECT_EQ(p->kind, AssetKind::Model);
            EXPECT_LT(i, done_at) << "progress after the step's end";
        } else if (const auto* d = std::get_if<setup_event::StepDone>(&events[i])) {
            done_at = i;
            EXPECT_EQ(d->kind, AssetKind::Model);
            ASSERT_TRUE(d->result) << d->result.error().message;
            EXPECT_EQ(*d->result, installed);
        }
    }
    // Still equal to the size if no StepDone came, so this also proves that the loop's checks on
    // the step were reached.
    ASSERT_LT(done_at, events.size());
    // The get cannot throw: the wait ended only because the last event was Finished.
    const auto& finished = std::get<setup_event::Finished>(events.back());
    EXPECT_EQ(finished.job_id, 11u);
    ASSERT_TRUE(finished.result) << finished.result.error();
    EXPECT_TRUE(fs::is_regular_file(installed));
    // A JSON file named after the model is expected beside it, as well as the model itself.
    EXPECT_TRUE(fs::is_regular_file(dir_ / "data" / "models" / "b6c96.json"));
}

// A request id decides whether its catalogue is fetched, and each answer carries that id back.
// Failed fetches serve here, since only the routing of the answers is under test.
TEST_F(SetupJobRuns, TheCatalogueTaskPostsOnlyTheCataloguesAskedForWithTheirRequestIds) {
    Posted posted;
    // With no engine id, a single event for the models is expected, carrying id 5.
    job::CatalogRequest only_models{std::nullopt, 5, source(), posted.post()};
    job::catalog_task(rt_->handle(), std::move(only_models));
    auto events = posted.wait([](const auto& e) { return !e.empty(); });
    ASSERT_EQ(events.size(), 1u);
    const auto* m = std::get_if<setup_event::ModelCatalog>(&events[0]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->request, 5u);
    // The address names a file that does not exist; the failure still has to arrive as an event of
    // the request.
    EXPECT_FALSE(m->result);

    Posted both;
    // Both ids are set and the source cannot be made, so each catalogue has to report the same
    // failure; otherwise one request would stay unanswered.
    job::CatalogRequest broken{
        8, 9, []() -> install::CatalogSource { throw std::runtime_error("down"); }, both.post()};
    job::catalog_task(rt_->handle(), std::move(broken));
    events = both.wait([](const auto& e) { return e.size() == 2; });
    // The engine catalogue is expected first. In the other order these gets would throw and fail
    // the test.
    const auto& e = std::get<setup_event::EngineCatalog>(events[0]);
    const auto& mm = std::get<setup_event::ModelCatalog>(events[1]);
    EXPECT_EQ(e.request, 8u);
    EXPECT_EQ(mm.request, 9u);
    EXPECT_EQ(e.result.error(), "the installer could not start: down");
    EXPECT_EQ(mm.result.error(), "the installer could not start: down");
}

// A bundle folder signed with its own key: one build that fits its digest, one the index
// names that the catalogue lacks, and the model.
class BundleChecks : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        dir_ = fs::temp_directory_path() / ("moriv-bundle-check-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "engines");
        fs::create_directories(dir_ / "models");
        // "archive" has 7 bytes and "model" 5, the sizes stated in the catalogues below; changing
        // a text means changing its size there too.
        std::ofstream(dir_ / "engines" / "eigen-1.zip") << "archive";
        std::ofstream(dir_ / "models" / "b18.bin.gz") << "model";
        const auto sha = [&](const fs::path& p) {
            return *moriv::engine::download::sha256_file(p);
        };
        // The digest is spliced in between the raw literals, so it always fits the file written
        // above. The URL's folder v1.16.0-moriv.3 is the only place in the bundle where that tag
        // stands.
        const std::string engines =
            R"({"manifest_version":1,"engines":[{"id":"eigen-1","version":"1.16.0",)"
            R"("backend":"eigen","os":"linux","arch":"x64",)"
            R"("url":"https://h/v1.16.0-moriv.3/eigen-1.zip","sha256":")" +
            sha(dir_ / "engines" / "eigen-1.zip") + R"(","size":7,"executable":"katago"}]})";
        const std::string models =
            R"({"manifest_version":1,"models":[{"id":"b18","upload_time":"t",)"
            R"("url":"https://h/v1.16.0-moriv.3/b18.bin.gz","sha256":")" +
            sha(dir_ / "models" / "b18.bin.gz") + R"(","size":5}]})";
        // The index carries a tag of its own, t0, different from the one in the URLs, so that the
        // test can tell which is which. It has no signature file, unlike the two catalogues.
        std::ofstream(dir_ / "bundle.json")
            << R"({"channel":"beta","katago_tag":"t0","engines":["eigen-1","absent"],"model":"b18"})";
        std::ofstream(dir_ / "engines.json") << engines;
        // The signature is made over the very string written to engines.json; a byte changed in
        // only one of them would break the match.
        std::ofstream(dir_ / "engines.json.sig") << moriv_test::signature_text(key_, engines);
        std::ofstream(dir_ / "models.json") << models;
        std::ofstream(dir_ / "models.json.sig") << moriv_test::signature_text(key_, models);
        // Detection fills the remaining fields, then system and architecture are set to those of
        // the catalogue's build, so that it fits whatever machine runs the test.
        machine_ = install::detect_machine();
        machine_.os = "linux";
        machine_.arch = "x64";
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    moriv_test::TestKey key_;
    install::Machine machine_;
};

// First a check with no tag tried before, then a table of remembered tags and a foreign key, all
// on the same folder.
TEST_F(BundleChecks, ABundleIsCheckedOnceItsTagIsNewAndItsFailuresAreNamed) {
    const std::vector<moriv::engine::manifest::PublicKey> keys{key_.public_key()};
    const BundleCheck fresh = job::check_bundle(dir_, keys, std::nullopt, machine_);
    EXPECT_FALSE(fresh.tried_before);
    EXPECT_FALSE(fresh.failure);
    EXPECT_EQ(fresh.index_tag, std::optional<std::string>("t0"));
    // Not the index's t0: this tag is the one in the download URLs.
    EXPECT_EQ(fresh.katago_tag, "v1.16.0-moriv.3");
    EXPECT_EQ(fresh.channel, "beta");
    ASSERT_EQ(fresh.builds.size(), 1u);
    // The catalogue names an https address, yet the build comes back pointing at a local file, so
    // installing from the bundle needs no download from the web.
    EXPECT_TRUE(fresh.builds[0].url.starts_with("file:///")) << fresh.builds[0].url;
    ASSERT_TRUE(fresh.model);
    // A build the index names but the catalogue lacks is set aside with its reason and does not
    // fail the whole check; eigen-1 is still offered.
    ASSERT_EQ(fresh.set_aside.size(), 1u);
    EXPECT_EQ(fresh.set_aside[0].first, "absent");
    EXPECT_EQ(fresh.set_aside[0].second, "absent is not in the signed manifest");

    struct Case {
        const char* name;
        std::optional<std::string> tried;
        bool stranger_key;
        bool tried_before;
        std::optional<std::string> failure;
    };

    // A remembered tag stops the check if it equals either the index's tag or the builds' tag; any
    // other tag lets it go on. The last row leaves the files as they are and changes only the key
    // they are checked against.
    const Case cases[] = {
        {"the index's tag was tried", "t0", false, true, std::nullopt},
        {"the builds' tag was tried", "v1.16.0-moriv.3", false, true, std::nullopt},
        {"another tag was tried", "v1.15.0-moriv.1", false, false, std::nullopt},
        {"a key the program does not trust", std::nullopt, true, false, "signature does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new key for each row, used only where stranger_key is set. The folder was signed with
        // key_, so the signatures cannot match it.
        const moriv_test::TestKey stranger;
        const std::vector<moriv::engine::manifest::PublicKey> used{
            c.stranger_key ? stranger.public_key() : key_.public_key()};
        const BundleCheck check = job::check_bundle(dir_, used, c.tried, machine_);
        EXPECT_EQ(check.tried_before, c.tried_before);
        EXPECT_EQ(check.failure, c.failure);
        // The index's tag is known whenever bundle.json reads, so that a failure is remembered.
        EXPECT_EQ(check.index_tag, std::optional<std::string>("t0"));
        // Whether already tried or refused, a bundle must offer nothing to install.
        if (c.tried_before || c.failure) {
            EXPECT_TRUE(check.builds.empty());
        }
    }
}

}  // namespace
}  // namespace moriv::app::engine_setup
