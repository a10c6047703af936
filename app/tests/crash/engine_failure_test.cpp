// Engine-failure reports: the event's message, fingerprint, tags in their order and log tail,
// and the home folder written "~" in the message and in every line.
#include "crash/engine_failure.h"

#include <gtest/gtest.h>

namespace moriv::app::events {
namespace {

TEST(EngineFailureEvent, TagsInTheirOrderWithTheOptionalOnesOnlyWhenKnown) {
    EngineFailure full;
    full.message = "exit code 3";
    full.log_tail = {"loading model", "CUDA error: out of memory"};
    full.asset = "katago-cuda12";
    full.backend = "cuda";
    full.katago_tag = "v1.15.3";
    full.stage = "smoke-test";
    full.engine_channel = "beta";
    full.from_offer = true;
    EngineFailureEvent e = engine_failure_event(full, true);
    EXPECT_EQ(e.level, "error");
    EXPECT_EQ(e.message, "engine smoke-test failed: exit code 3");
    EXPECT_EQ(e.fingerprint, (std::vector<std::string>{"engine-failure", "smoke-test", "cuda"}));
    using Tags = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(e.tags, (Tags{{"engine.stage", "smoke-test"},
                            {"engine.source", "offer"},
                            {"engine.backend", "cuda"},
                            {"engine.channel", "beta"},
                            {"app.channel", "beta"},
                            {"engine.asset", "katago-cuda12"},
                            {"engine.katago_tag", "v1.15.3"}}));
    EXPECT_EQ(e.log_tail, "loading model\nCUDA error: out of memory");

    // Nothing optional known, no log: five tags, no backend named, no log extra.
    EngineFailure bare;
    bare.message = "checksum differs";
    bare.stage = "verify";
    bare.engine_channel = "stable";
    e = engine_failure_event(bare, false);
    EXPECT_EQ(e.fingerprint, (std::vector<std::string>{"engine-failure", "verify", "none"}));
    EXPECT_EQ(e.tags, (Tags{{"engine.stage", "verify"},
                            {"engine.source", "bundle"},
                            {"engine.backend", "none"},
                            {"engine.channel", "stable"},
                            {"app.channel", "stable"}}));
    EXPECT_EQ(e.log_tail, std::nullopt);
    const nlohmann::json j = to_json(e);
    EXPECT_FALSE(j.contains("extra"));
    EXPECT_EQ(j["tags"].size(), 5u);
    EXPECT_EQ(j["message"], "engine verify failed: checksum differs");
}

TEST(EngineFailureEvent, TheHomeFolderIsWrittenTildeAndEveryPathIsMasked) {
    struct Case {
        const char* text;
        const char* expected;
    };

    const Case cases[] = {
        {"cannot run /home/ann/katago", "cannot run <path>"},
        {"no space left in /home/ann", "no space left in ~"},  // the end of the text
        {"/home/ann: denied", "~: denied"},
        {"see /home/anna/katago", "see <path>"},  // another user's folder
        {"/home/ann/a and /home/ann/b", "<path> and <path>"},
        // KataGo's own lines name the model and the config wherever they are.
        {"Loaded model /opt/models/kata1-b18c384nbt.bin.gz", "Loaded model <path>"},
        {"Using config file: /srv/ann/analysis.cfg", "Using config file: <path>"},
    };
    for (const Case& c : cases) {
        EngineFailure f;
        f.message = c.text;
        f.log_tail = {c.text, "plain"};
        const EngineFailure r = redacted(f, "/home/ann/");
        EXPECT_EQ(r.message, c.expected) << c.text;
        EXPECT_EQ(r.log_tail, (std::vector<std::string>{c.expected, "plain"})) << c.text;
    }
    // No home folder known: the path is masked all the same.
    EngineFailure f;
    f.message = "cannot run /home/ann/katago";
    EXPECT_EQ(redacted(f, "").message, "cannot run <path>");
}

}  // namespace
}  // namespace moriv::app::events
