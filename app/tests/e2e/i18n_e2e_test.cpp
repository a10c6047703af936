// The program in the pseudo-locale: every text from the catalogue is bracketed and accented,
// while the record's own text (its file name) stays as it is.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, ThePseudoLocaleMarksEveryCatalogueText) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    const fs::path log = dir_ / "out.log";
    Program prog({"--data-dir", (dir_ / "data").string(), "--locale", "en-XA", record.string()},
                 log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    // Two messages, each bracketed: the document's title around the bare file name, inside
    // the window title (named once the record has loaded).
    EXPECT_EQ(wait_window_name(win, "[[branches.sgf] — Ɱóŕíṽ.ÁÍ~~]"),
              "[[branches.sgf] — Ɱóŕíṽ.ÁÍ~~]");
    drawn(win, 700ms);
    screenshot("pseudo_locale");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
