/*
 * Feeds an App the events that reach it from outside its frame loop, such as finished update
 * checks, downloads, pastes, server games, setup steps and a second launch, and checks the state,
 * settings and notices they leave. Most tests call events::handle on the test's own thread, so the
 * effect can be read on the next line. Others go the longer way: an event is queued and then
 * applied by frame::update or events::drain. Tests that need an App share one fixture, which
 * builds it in a temporary directory. The version and strip tests need no App and call their
 * functions directly.
 */
#include "app/outside_events.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "moriv/base/log.h"

#include "app/background.h"
#include "app/engine.h"
#include "app/events.h"
#include "app/feedback_submit.h"
#include "app/file_browser.h"
#include "app/frame.h"
#include "app/startup.h"
#include "app/update_strip.h"
#include "coach/state.h"
#include "i18n/scoped_languages.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "translate/overlays.h"
#include "ui/access.h"
#include "updates/offers.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
namespace manifest = moriv::engine::manifest;

// Reads in binary mode so line ends arrive exactly as they were written. A file that cannot be
// opened yields an empty string, so a missing catalogue shows up as a failed count in the caller.
std::string read_catalogue_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Counts by searching again one character after each hit, so overlapping hits count too: "aa"
// occurs twice in "aaa".
std::size_t count_of(const std::string& text, std::string_view word) {
    std::size_t n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

// Each row asks whether the release should replace the running version. A prerelease ranks below
// its own release, and numeric parts compare as numbers, so beta.11 beats beta.2 and 0.10.0 beats
// 0.9.9.
TEST(UpdateOffers, IsNewerComparesSemanticVersions) {
    struct Case {
        std::string_view release;
        std::string_view running;
        bool newer;
    };

    // The rows from "0.7" to the twenty-digit major number are not well-formed versions. They must
    // give false although a lenient reading would place each above 0.6.2. The last row shows that
    // build text counts here: build.2 is newer than build.1 of the same version.
    const Case cases[] = {
        {"0.6.2", "0.6.2", false},
        {"0.7.0-beta.1", "0.6.2", true},
        {"0.7.0-beta.1", "0.7.0", false},
        {"0.7.0", "0.7.0-beta.1", true},
        {"0.10.0", "0.9.9", true},
        {"1.0.0-alpha.1", "1.0.0-alpha", true},
        {"1.0.0-alpha.beta", "1.0.0-alpha.1", true},
        {"1.0.0-beta.11", "1.0.0-beta.2", true},
        {"1.0.0-rc.1", "1.0.0-beta.11", true},
        {"0.6.1", "0.6.2", false},
        {"0.7", "0.6.2", false},
        {"01.0.0", "0.6.2", false},
        {"1.0.0-", "0.6.2", false},
        {"1.0.0-01", "0.6.2", false},
        {"v1.0.0", "0.6.2", false},
        {"99999999999999999999.0.0", "0.6.2", false},
        {"0.6.2+build.2", "0.6.2+build.1", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(updates::is_newer(c.release, c.running), c.newer)
            << c.release << " against " << c.running;
    }
}

// Fills in the parts the tests rarely vary: the processor is fixed at x64 and the digest is a
// short dummy. Callers overwrite size, arch or minimum_os afterwards where a case depends on them.
manifest::Artifact artifact(std::string os, manifest::ArtifactKind kind, std::string url) {
    manifest::Artifact a;
    a.os = std::move(os);
    a.arch = "x64";
    a.kind = kind;
    a.url = std::move(url);
    a.sha256 = "ab";
    return a;
}

// One release is changed step by step, so the order of the blocks matters: the msi at index 1 is
// erased halfway, and later steps reach the Linux download through back().
TEST(UpdateOffers, TheOfferTakesTheDownloadOfTheTargetAndThisSystemOnlyAtASafeAddress) {
    using K = manifest::ArtifactKind;
    const updates::SystemDescription windows{"windows", "x64", std::nullopt};
    manifest::LatestRelease release;
    release.version = "0.7.0";
    release.artifacts = {artifact("windows", K::Setup, "https://dl.example/setup.exe"),
                         artifact("windows", K::Msi, "https://dl.example/m.msi"),
                         artifact("linux", K::Appimage, "http://dl.example/a.AppImage")};
    // Of the three downloads just the msi gets a size, so finding this number in the offer proves
    // that it was copied from the same artifact as the url.
    release.artifacts[1].size = 123'456'789;
    // For a machine-wide Windows install the update itself comes from the msi, while the download
    // page points at the setup program. The two can differ within one offer.
    auto offer = updates::app_update_offer(release, "0.6.2", {},
                                           updates::TargetKind::WindowsMachine, windows);
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->update);
    EXPECT_EQ(offer->update->url, "https://dl.example/m.msi");
    // The catalogue's size goes with it, to bound the download.
    EXPECT_EQ(offer->update->size, 123'456'789U);
    EXPECT_EQ(offer->download_page, "https://dl.example/setup.exe");

    // Without the msi only the download page is offered.
    release.artifacts.erase(release.artifacts.begin() + 1);
    offer = updates::app_update_offer(release, "0.6.2", {}, updates::TargetKind::WindowsMachine,
                                      windows);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->update);
    EXPECT_EQ(offer->download_page, "https://dl.example/setup.exe");

    // An ignored version, an older one, and a plain http address off the loopback make none;
    // http on the loopback host is accepted.
    EXPECT_FALSE(updates::app_update_offer(release, "0.6.2", {"0.7.0"}, std::nullopt, windows));
    // Here the running version equals the release, and equal is not newer.
    EXPECT_FALSE(updates::app_update_offer(release, "0.7.0", {}, std::nullopt, windows));
    const updates::SystemDescription linux_box{"linux", "x64", std::nullopt};
    // The Linux download is the one artifact this system could use, and its plain http address is
    // refused. That leaves no offer at all, rather than an offer without a page.
    EXPECT_FALSE(updates::app_update_offer(release, "0.6.2", {}, std::nullopt, linux_box));
    release.artifacts.back().url = "http://127.0.0.1:8080/a.AppImage";
    offer = updates::app_update_offer(release, "0.6.2", {}, std::nullopt, linux_box);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->download_page, "http://127.0.0.1:8080/a.AppImage");

    // Plain http reaches only a loopback host with a port, written exactly so.
    struct Address {
        const char* url;
        bool allowed;
    };

    // The refused rows each differ from an accepted form in one point: no port, an empty port, a
    // port with a letter in it, an upper-case scheme, or a loopback address other than 127.0.0.1.
    for (const Address a : {Address{"http://localhost:47315/a.AppImage", true},
                            Address{"https://dl.example/a.AppImage", true},
                            Address{"http://127.0.0.1/a.AppImage", false},
                            Address{"http://localhost/a.AppImage", false},
                            Address{"http://localhost:/a.AppImage", false},
                            Address{"http://localhost:80x/a.AppImage", false},
                            Address{"HTTP://localhost:8080/a.AppImage", false},
                            Address{"http://127.0.0.2:8080/a.AppImage", false}}) {
        SCOPED_TRACE(a.url);
        // Three functions have to agree on each address: the check itself, the offer built on it,
        // and the list of refused addresses, which is empty exactly when the address is allowed.
        EXPECT_EQ(updates::download_address_allowed(a.url), a.allowed);
        release.artifacts.back().url = a.url;
        EXPECT_EQ(
            updates::app_update_offer(release, "0.6.2", {}, std::nullopt, linux_box).has_value(),
            a.allowed);
        EXPECT_EQ(updates::refused_addresses(release, linux_box).empty(), a.allowed);
    }
}

// A release with a single msi is built for each row, so select_artifact either returns that one or
// nothing. The system stays at windows and x64; the artifact's processor, its minimum version and
// the running version vary.
TEST(UpdateOffers, ADownloadIsForThisProcessorAndAtLeastItsLowestSystemVersion) {
    using K = manifest::ArtifactKind;

    struct Case {
        std::string arch;
        std::optional<std::string> minimum;
        std::optional<std::string> running_os;
        bool chosen;
    };

    // Versions compare number by number: 19045 is below 22000 and is refused, 22631 is above and
    // is taken. When one list is the start of the other, the shorter ranks lower, so 10.0 does not
    // satisfy a minimum of 10.0.0. An unknown running version does not block the download.
    const Case cases[] = {
        {"x64", std::nullopt, std::nullopt, true},
        {"universal", std::nullopt, std::nullopt, true},
        {"arm64", std::nullopt, std::nullopt, false},
        {"x86_64", std::nullopt, std::nullopt, false},  // not a processor name of the manifest
        {"x64", "10.0.22000", "10.0.19045", false},
        {"x64", "10.0.22000", "10.0.22631", true},
        {"x64", "10.0.22000", std::nullopt, true},  // this computer's version unread
        {"x64", "10.0.0", "10.0", false},           // the shorter list is the lower
        {"x64", "10.0", "10.0.0", true},
    };
    for (const auto& c : cases) {
        manifest::LatestRelease release;
        release.version = "0.7.0";
        release.artifacts = {artifact("windows", K::Msi, "https://dl.example/m.msi")};
        release.artifacts[0].arch = c.arch;
        release.artifacts[0].minimum_os = c.minimum;
        const updates::SystemDescription system{"windows", "x64", c.running_os};
        EXPECT_EQ(updates::select_artifact(release, K::Msi, system).has_value(), c.chosen)
            << c.arch << " " << c.minimum.value_or("-") << " on " << c.running_os.value_or("-");
    }
}

// Builds a complete App for each test, with its data and settings in a directory of its own, and
// takes it down before that directory is deleted.
class OutsideEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not share files.
        // The directory is emptied first because an aborted run may have left its contents behind.
        dir_ = fs::temp_directory_path() /
               ("moriv-outside-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        startup::StartupOptions opts;
        opts.data_dir = dir_ / "data";
        opts.settings_path = dir_ / "data" / "settings.json";
        // The settings have to be prepared before opts is moved into build_app; after the move
        // opts must not be read.
        testing::answer_welcome(opts.settings);
        auto app = startup::build_app(std::move(opts), []() {});
        // A fatal failure in SetUp makes the test framework skip the test body, so tests may
        // dereference app_ without checking it. TearDown still runs, and resetting an empty
        // pointer does no harm.
        ASSERT_TRUE(app);
        app_ = std::move(*app);
    }

    void TearDown() override {
        // The App goes first: it may still hold files in the directory, and some systems refuse to
        // delete open files.
        app_.reset();
        fs::remove_all(dir_);
    }

    // Returns copies in the order the shell lists them. Tests treat back() as the newest notice,
    // and a list taken earlier stays valid while further events add to it.
    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const Notice& n : app_->shell.notices.items())
            out.push_back(n.text);
        return out;
    }

    // A function that returns a value cannot use the fatal assertions, so a failed load is
    // reported but does not stop here. Pass it only text that is valid SGF.
    static document::LoadedRecord record(std::string_view sgf) {
        auto loaded = document::load(sgf, std::nullopt);
        EXPECT_TRUE(loaded);
        return std::move(*loaded);
    }

    // Declared before app_, so it is constructed earlier and destroyed later: the drawing context
    // exists for as long as the App does.
    testing::HeadlessImgui ui_;
    fs::path dir_;
    std::unique_ptr<App> app_;
};

TEST_F(OutsideEvents, AHundredEventsPostedBetweenFramesAreAppliedInOrderAtTheNextFrame) {
    for (int i = 0; i < 100; ++i)
        runtime::send_event(app_->work->events, event::EngineLine{"line " + std::to_string(i)});
    FrameIo io;
    ui_.frame([&]() { frame::update(*app_, io); });
    // A reference into the App rather than a copy, so the last check sees what the second frame
    // did to the same list.
    const auto& lines = app_->shell.engine.recent_lines;
    ASSERT_EQ(lines.size(), engine::RECENT_LINES);
    EXPECT_EQ(lines.front(), "line 80");
    EXPECT_EQ(lines.back(), "line 99");
    // Nothing pending: the next frame's drain returns at once.
    ui_.frame([&]() { frame::update(*app_, io); });
    EXPECT_EQ(lines.back(), "line 99");
}

TEST_F(OutsideEvents, TheUpdateCheckNotifiesOnlyWhenAskedAndOffersANewerRelease) {
    manifest::LatestRelease old;
    old.version = "0.6.2";
    manifest::LatestRelease newer;
    newer.version = "9.0.0";
    // The release has to suit whichever system runs the test. The artifact therefore takes this
    // machine's processor, and its kind becomes Setup on Windows and Dmg on macOS. The address
    // keeps its AppImage name everywhere, since the kind decides the choice.
    const auto sys = updates::this_system();
    manifest::Artifact a =
        artifact(sys.os, manifest::ArtifactKind::Appimage, "https://dl.example/moriv.AppImage");
    a.arch = sys.arch;
    newer.artifacts = {a};
    if (sys.os == "windows")
        newer.artifacts.front().kind = manifest::ArtifactKind::Setup;
    if (sys.os == "macos")
        newer.artifacts.front().kind = manifest::ArtifactKind::Dmg;

    // The daily check that finds nothing says nothing; asked from the menu it says so.
    events::handle(*app_, event::UpdateCheckDone{{}, {}, old});
    // Even a silent check is remembered: last_check is set although no notice appears.
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(app_->shell.settings.update.last_check.has_value());
    // The handler uses the flag up, so a request from the menu covers a single answer. It has to
    // be set again before each check that should speak.
    app_->updates.asked_from_menu = true;
    events::handle(*app_, event::UpdateCheckDone{{}, {}, old});
    EXPECT_EQ(notices(), std::vector<std::string>{"Moriv.AI is up to date"});
    EXPECT_FALSE(app_->updates.asked_from_menu);

    app_->updates.asked_from_menu = true;
    events::handle(*app_, event::UpdateCheckDone{{},
                                                 {},
                                                 Result<manifest::LatestRelease, std::string>(
                                                     moriv::fail(std::string("refused")))});
    EXPECT_EQ(notices().back(), "Could not check for updates; Help › Logs says why");
    {
        // The notice sends the player to Logs, which holds the warning that says why.
        std::vector<std::string> warnings;
        // set_sink returns the previous sink, which must be put back before the block ends because
        // the lambda refers to the local list. For that reason nothing between the two calls may
        // return early, as a fatal assertion would.
        auto old_sink = moriv::log::set_sink([&](const moriv::log::Record& r) {
            // Records logged under the notices' own target are left out, so the list holds just
            // the warning that gives the reason.
            if (r.level >= moriv::log::Level::Warn && r.target != "moriv_app::notices")
                warnings.emplace_back(r.message);
        });
        // The notice follows the chosen language, while the log text compared below stays English.
        i18n::testing::ScopedLanguages german({}, {"de"});
        app_->updates.asked_from_menu = true;
        events::handle(*app_, event::UpdateCheckDone{{},
                                                     {},
                                                     Result<manifest::LatestRelease, std::string>(
                                                         moriv::fail(std::string("refused")))});
        moriv::log::set_sink(std::move(old_sink));
        EXPECT_EQ(
            notices().back(),
            "Die Suche nach Updates ist fehlgeschlagen; warum, steht unter Hilfe › Protokoll");
        EXPECT_EQ(warnings, std::vector<std::string>{"the update check's release failed: refused"});
    }

    // A newer release shows up as an offer and not as a notice. The count of three is made up of
    // the up-to-date line and the failure in two languages.
    events::handle(*app_, event::UpdateCheckDone{{}, {}, newer});
    ASSERT_TRUE(app_->updates.app_offer);
    EXPECT_EQ(app_->updates.app_offer->version, "9.0.0");
    EXPECT_EQ(app_->updates.app_offer->download_page, "https://dl.example/moriv.AppImage");
    EXPECT_EQ(notices().size(), 3u);
}

// Follows the self-update through its states. Progress counts only while a download is under way,
// and the relaunch flag decides whether a staged update also closes the application.
TEST_F(OutsideEvents, TheApplicationUpdatesDownloadMovesItsStateAndRestartsOnlyWhenAsked) {
    namespace st = self_update::state;
    // The total comes before the amount received: 50 of 100 bytes.
    const updates::DownloadProgress half{true, 100, 50};
    events::handle(*app_, event::SelfUpdateProgress{half});
    // Progress that arrives while idle is dropped; it must not start a download state by itself.
    EXPECT_TRUE(std::holds_alternative<st::Idle>(app_->updates.self_update));

    app_->updates.self_update = st::Downloading{};
    events::handle(*app_, event::SelfUpdateProgress{half});
    EXPECT_EQ(std::get<st::Downloading>(app_->updates.self_update).progress, half);

    // A failure has to clear the wish to restart. If it stayed set, the next staged update would
    // close the application without being asked again.
    app_->updates.relaunch = true;
    events::handle(*app_, event::SelfUpdateDone{Result<self_update::StagedUpdate, std::string>(
                              moriv::fail(std::string("gone")))});
    EXPECT_EQ(std::get<st::Failed>(app_->updates.self_update).message, "gone");
    EXPECT_FALSE(app_->updates.relaunch);
    EXPECT_FALSE(app_->quit.requested);

    const self_update::StagedUpdate staged{updates::TargetKind::AppImage,
                                           "/opt/Moriv.AppImage",
                                           "/opt/Moriv.AppImage.update/Moriv.AppImage",
                                           {}};
    // The state is still Failed at this point, so a finished download is accepted from there,
    // unlike progress, which needs Downloading. Without the relaunch flag it is merely staged.
    events::handle(*app_, event::SelfUpdateDone{staged});
    EXPECT_EQ(std::get<st::Staged>(app_->updates.self_update).update, staged);
    EXPECT_FALSE(app_->quit.requested);
    app_->updates.relaunch = true;
    events::handle(*app_, event::SelfUpdateDone{staged});
    EXPECT_TRUE(app_->quit.requested);
}

// With no unsaved edits a record opens at once. With them it waits in window_requests.replacement,
// which has room for one record.
TEST_F(OutsideEvents, RecordsPastedOrFromServersAndLinksOpenOrWaitBehindTheQuestion) {
    events::handle(*app_, event::PasteLoaded{record("(;GM[1]SZ[9];B[ee])")});
    EXPECT_TRUE(std::holds_alternative<document::origin::Pasted>(*app_->doc.document.origin));

    event::ServerLocator where{"KGS", "7", "Ann", "Bo"};
    events::handle(*app_, event::LinkLoaded{event::LinkRecord{record("(;GM[1]SZ[9])"), where}});
    // This pointer looks into the current document, so it is read before a further event can
    // replace that document.
    const auto* server = std::get_if<document::origin::Server>(&*app_->doc.document.origin);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->black, "Ann");

    // Over unsaved edits a server game waits as the replacement; a newer one takes its place.
    app_->doc.document.unsaved_edits = true;
    events::handle(*app_, event::ServerRecordLoaded{where, record("(;GM[1]SZ[9];B[aa])")});
    events::handle(*app_,
                   event::ServerRecordLoaded{{"Fox", "8", "C", "D"}, record("(;GM[1]SZ[9])")});
    ASSERT_TRUE(app_->window_requests.replacement);
    EXPECT_EQ(app_->window_requests.replacement->source.origin, windows::ReplaceOrigin::ServerGame);
    EXPECT_EQ(app_->window_requests.replacement->source.server, "Fox");
    EXPECT_TRUE(notices().empty());
}

// Each kind of failure reports where its user is looking: pastes, server games and removals
// through a notice, links through the Open from URL window. The open document must survive them
// all, which its unchanged id shows.
TEST_F(OutsideEvents, FailedPastesServerGamesLinksAndRemovalsSayWhyWhereTheirUserLooks) {
    const auto before = app_->doc.document.id;
    events::handle(
        *app_, event::PasteLoaded{document::LoadFailure{document::load_failure::Unterminated{3}}});
    events::handle(*app_, event::ServerRecordLoaded{{}, std::string("HTTP 404")});
    // Stands for a download that the window has started; the failure has to clear it, or the
    // window would go on waiting.
    app_->open_from_url.downloading = true;
    events::handle(*app_, event::LinkLoaded{std::string("no such game")});
    // A removal, failed or not, has the Engine & Model window look at what is installed again.
    app_->commands.windows.engine_setup = true;
    // Counts requests relative to now. The refused removal and the successful one each ask for a
    // new look at the installed files, hence two more, but just the refused one adds a notice.
    const std::uint64_t resolves = app_->work->resolve_requests;
    events::handle(*app_, event::AssetRemoved{event::AssetKind::Model, "b18", "in use"});
    events::handle(*app_, event::AssetRemoved{event::AssetKind::Engine, "v1.16", std::nullopt});
    EXPECT_EQ(app_->work->resolve_requests, resolves + 2);
    EXPECT_EQ(notices(), (std::vector<std::string>{
                             "Could not paste: the value that begins on line 3 is never closed",
                             "Could not open the record; HTTP 404",
                             "Could not remove the model b18: in use"}));
    // The link's failure is the Open from URL window's line, not a notice.
    EXPECT_EQ(app_->open_from_url.error_line, "no such game");
    EXPECT_FALSE(app_->open_from_url.downloading);
    EXPECT_EQ(app_->doc.document.id, before);
}

// The engine log starts afresh only for another executable and model pair: a relaunch with
// the pair already noted keeps what the log holds.
TEST_F(OutsideEvents, TheEngineLogIsClearedOnlyWhenTheEnginesPathsChange) {
    // Looks for the exact marker line and ignores the others, because relaunching may write lines
    // of its own to the log.
    const auto holds_mark = [&]() {
        for (const auto& line : app_->work->engine_log->lines()) {
            if (line.text == "before the relaunch")
                return true;
        }
        return false;
    };
    // No such file exists, so no engine process can start, yet the relaunch still notes the pair
    // of paths. The marker is pushed after that first call; otherwise the first change of pair
    // could remove it.
    app_->shell.settings.engine.executable = dir_ / "no-such-katago";
    engine::relaunch_engine(*app_);
    app_->work->engine_log->push(moriv::engine::LogSource::App, "before the relaunch");
    engine::relaunch_engine(*app_);
    EXPECT_TRUE(holds_mark());
    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // relaunch. Changing the model alone is enough to make a new pair.
    std::ofstream(dir_ / "other-model.bin.gz") << "a model";
    app_->shell.settings.engine.model = dir_ / "other-model.bin.gz";
    engine::relaunch_engine(*app_);
    EXPECT_FALSE(holds_mark());
}

// The draft's text is left empty here, so finding "It froze" afterwards shows that the handler
// restores it from the report carried by the event and opens the form again for another try.
TEST_F(OutsideEvents, AProblemReportWhoseGameCouldNotBeWrittenKeepsItsTextAndSaysSo) {
    feedback_flow::Report report{feedback_flow::FeedbackKind::Bug, "It froze", std::nullopt};
    app_->feedback.bug.sending = true;
    events::handle(*app_, event::FeedbackGameWritten{true, "disk full", report});
    EXPECT_FALSE(app_->feedback.bug.sending);
    EXPECT_TRUE(app_->feedback.bug.open);
    EXPECT_EQ(app_->feedback.bug.text, "It froze");
    EXPECT_EQ(notices().back(),
              "The bug report was not sent: the game could not be written: disk full");
}

TEST_F(OutsideEvents, AReportWithTheGameIsWrittenInTheBackgroundAndThenSubmitted) {
    // The game's text comes back from the blocking pool as an event, whose handler submits the
    // report: with no report address, the draft stays and the answer says so.
    feedback_flow::Report report{feedback_flow::FeedbackKind::Bug, "It froze", std::nullopt};
    app_->feedback.bug.text = "It froze";
    app_->feedback.bug.sending = true;
    const std::size_t before = notices().size();
    feedback_submit::submit_with_game(*app_, report);
    // submit_with_game returns before the game's text is ready. Each round of the poll drains the
    // queue on this thread, and the cleared sending flag marks the end of the handler's work.
    ASSERT_TRUE(testing::poll_until([&] { return !app_->feedback.bug.sending; },
                                    [&] { events::drain(*app_); }));
    EXPECT_EQ(app_->feedback.bug.text, "It froze");
    ASSERT_GT(notices().size(), before);
}

// Setup events carry the number of the job they belong to. This App has none running, so 1 and 4
// match nothing, and even failures among them must leave the indicator, the phase, the catalogue
// status and the notices as they were.
TEST_F(OutsideEvents, SetupResultsOfNoCurrentJobAndServerAnswersOfUnfollowedSourcesChangeNothing) {
    namespace se = engine_setup::setup_event;
    const auto indicator = app_->shell.engine.indicator;
    const engine_setup::InstallPhase phase = app_->shell.engine.setup.phase;
    const auto catalog = app_->shell.engine.setup.engine_catalog.status;
    events::handle(
        *app_,
        se::EngineCatalog{
            Result<manifest::EngineManifest, std::string>(moriv::fail(std::string("x"))), 4});
    events::handle(*app_, se::ModelCatalog{manifest::ModelManifest{}, 4});
    events::handle(*app_, se::Progress{{10, 5, 1.0}, 1, engine_setup::AssetKind::Engine});
    events::handle(*app_, se::StepDone{engine_setup::AssetKind::Engine, 1,
                                       moriv::fail(engine_setup::StepFailure{})});
    events::handle(*app_, se::Finished{moriv::fail(std::string("crashed")), 1});
    events::handle(*app_, event::ServerResult{});
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(app_->shell.engine.indicator, indicator);
    EXPECT_EQ(app_->shell.engine.setup.phase, phase);
    EXPECT_EQ(app_->shell.engine.setup.engine_catalog.status, catalog);
    // The metered answer is kept in the engine library's order: 0 is metered.
    events::handle(*app_, se::Metered{engine_setup::MeteredAnswer::Metered});
    EXPECT_EQ(app_->shell.engine.setup.metered, engine_setup::MeteredAnswer::Metered);
}

// An answer to an earlier resolve request, or a coach answer of an earlier record even about
// the node shown now, is dropped at the pump.
TEST_F(OutsideEvents, StaleResolveAndCoachAnswersAreDroppedAtThePump) {
    // The answer carries number 2 while the latest request is 3, so it must not be stored.
    app_->work->resolve_requests = 3;
    events::handle(*app_, event::EngineResolved{engine::EngineResolution{}, 2});
    EXPECT_FALSE(app_->work->resolved);
    coach::reset(app_->coach);
    app_->coach.asking = app_->doc.current;
    // The node is the one being asked about, so the older generation is the sole reason to drop
    // the answer. The question stays open, because the answer to it is still to come.
    events::handle(*app_, event::CoachAnswer{app_->coach.generation - 1, app_->doc.current, 1,
                                             coach::Reply{"late", "m", std::nullopt}});
    EXPECT_TRUE(app_->coach.replies.empty());
    EXPECT_EQ(app_->coach.asking, std::optional<game::NodeKey>(app_->doc.current));
}

// A second submission of the same messages moves their stamp instead of adding another, and a
// refused one stamps nothing.
TEST_F(OutsideEvents, ASubmittedTranslationIsStampedOncePerMessage) {
    const auto folder = *translate::translations_folder(app_->shell.settings_path);
    fs::create_directories(folder);
    {
        // The inner block closes the stream, so the text has reached the file before a handler
        // rewrites it.
        std::ofstream out(folder / "de.ftl", std::ios::binary);
        out << "hello = Hallo\nbye = Tschüss\nother = Andere\n";
    }
    for (const char* when : {"2026-01-01T10:00:00Z", "2026-01-02T10:00:00Z"}) {
        events::handle(*app_, event::TranslationSubmitted{
                                  "de", {"hello", "bye"}, when, event::SubmitOutcome::Sent, 0, {}});
    }
    events::handle(
        *app_,
        event::TranslationSubmitted{
            "de", {"other"}, "2026-01-03T10:00:00Z", event::SubmitOutcome::Refused, 500, {}});
    const std::string text = read_catalogue_text(folder / "de.ftl");
    // Two messages with one stamp each make two. Finding the later time twice as well means that
    // no stamp of the first submission is left and that "other" has none.
    EXPECT_EQ(count_of(text, "@submitted"), 2u) << text;
    EXPECT_EQ(count_of(text, "@submitted 2026-01-02T10:00:00Z"), 2u) << text;
    EXPECT_NE(text.find("other = Andere"), std::string::npos);
}

TEST_F(OutsideEvents, ALaunchHandedOverClosesTheBrowserLoadsThePathAndRaisesTheWindow) {
    fs::create_directories(dir_ / "records");
    browser_session::open(*app_, file_browser::BrowserKind::Record, dir_ / "records");
    // Taken while the browser is open; closing it has to move the counter on.
    const auto counter = app_->listing_counter->load();
    // The file g.sgf is not created, so nothing here depends on the record loading: the browser
    // closes and the window is raised either way.
    events::handle(*app_, event::LaunchHandedOver{
                              handover::LaunchRequest{handover::request::Path{dir_ / "g.sgf"}}});
    EXPECT_FALSE(app_->browser);
    EXPECT_GT(app_->listing_counter->load(), counter);
    EXPECT_TRUE(app_->handover.raise_window);

    // The first request closed the browser, so it is opened again to show that a link closes it
    // too.
    browser_session::open(*app_, file_browser::BrowserKind::Record, dir_ / "records");
    events::handle(*app_, event::LaunchHandedOver{handover::LaunchRequest{
                              handover::request::Link{"https://127.0.0.1:1/game/1"}}});
    EXPECT_FALSE(app_->browser);
    // The link fills Open from URL and its download starts (from a closed port here).
    EXPECT_TRUE(app_->commands.windows.open_from_url);
    EXPECT_EQ(app_->open_from_url.address, "https://127.0.0.1:1/game/1");
}

// An offer and a download state are enough to choose the text, so no window is needed. Progress is
// the received share of the total: 50 of 200 bytes gives 25%.
TEST(UpdateStrip, TheLineFollowsTheDownloadsState) {
    namespace st = self_update::state;
    const updates::AppUpdateOffer offer{std::nullopt, "0.7.0", "https://dl.example/a"};
    EXPECT_EQ(update_strip::line(offer, st::Idle{}),
              "Moriv.AI 0.7.0 is available (this is 0.6.2).");
    EXPECT_EQ(update_strip::line(offer, st::Downloading{{true, 200, 50}}),
              "Downloading Moriv.AI 0.7.0… 25%");
    // A total of 0 bytes is no known size.
    EXPECT_EQ(update_strip::line(offer, st::Downloading{{true, 0, 0}}),
              "Downloading Moriv.AI 0.7.0…");
    EXPECT_EQ(update_strip::line(offer, st::Staged{}),
              "Moriv.AI 0.7.0 is ready, and installs when Moriv.AI closes.");
    EXPECT_EQ(update_strip::line(offer, st::Failed{"no space"}),
              "The update to Moriv.AI 0.7.0 failed: no space");
}

TEST_F(OutsideEvents, TheStripIgnoresAVersionOrRestartsIntoAStagedUpdate) {
    // Widgets are recorded only while this is on, so it precedes the first frame; it is switched
    // off at the end for the tests that follow.
    access::set_listening(true);
    const auto frame = [&]() {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app_, io); });
    };
    // Returns a copy, because the record is replaced by the next frame.
    const auto node = [](access::Role role, std::string_view name) -> std::optional<access::Node> {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == role && n.name == name)
                return n;
        }
        return std::nullopt;
    };
    // The first frame brings the positions up to date. Moving, pressing and releasing then get a
    // frame each, since ImGui needs to see the pointer over a button before the press and the
    // release after it. A missing button leaves just this lambda; the test itself goes on.
    const auto click = [&](std::string_view name) {
        frame();
        const auto n = node(access::Role::Button, name);
        ASSERT_TRUE(n && n->bounds) << name;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos =
            ImVec2(n->bounds->x + n->bounds->width / 2, n->bounds->y + n->bounds->height / 2);
        frame();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    };
    // Without an update to install the strip offers the plain download.
    app_->updates.app_offer =
        updates::AppUpdateOffer{std::nullopt, "9.0.0", "https://dl.example/a"};
    frame();
    frame();
    EXPECT_TRUE(node(access::Role::Text, "Moriv.AI 9.0.0 is available (this is 0.6.2)."));
    EXPECT_TRUE(node(access::Role::Button, "Download"));
    click("Ignore this version");
    EXPECT_FALSE(app_->updates.app_offer);
    EXPECT_EQ(app_->shell.settings.update.ignored_app_versions, std::vector<std::string>{"9.0.0"});
    frame();
    EXPECT_FALSE(node(access::Role::Group, "update_banner"));

    // Set directly instead of through a check, with a version other than the ignored one. The
    // staged state alone brings up the restart button; neither an update nor a page is in the
    // offer.
    app_->updates.app_offer = updates::AppUpdateOffer{std::nullopt, "9.0.1", std::nullopt};
    app_->updates.self_update = self_update::state::Staged{};
    click("Restart now");
    EXPECT_TRUE(app_->updates.relaunch);
    // click draws a frame after the release, in which the request may already have moved on to the
    // next quit state, so either one counts.
    EXPECT_TRUE(app_->quit.requested || app_->quit.state != QuitState::Idle);
    access::set_listening(false);
}

}  // namespace
}  // namespace moriv::app
