// The names the program shows for the open document and for a file.
#include "titles.h"

#include <gtest/gtest.h>

namespace moriv::app::titles {
namespace {

TEST(DocumentTitle, KindsAndNames) {
    document::Document d;
    EXPECT_EQ(document_title(d), "Untitled");
    d.path = "/games/a.sgf";
    EXPECT_EQ(document_title(d), "a.sgf");
    EXPECT_EQ(window_title(d, true), "*a.sgf — Moriv.AI");
    // The path set above is still there, so this also shows that an import's origin outranks the
    // path in the title.
    d.origin = document::origin::Imported{"/games/b.gib"};
    EXPECT_EQ(document_title(d), "b.gib · imported");
    d.origin = document::origin::Server{"KGS", "Ann", "Bo"};
    EXPECT_EQ(document_title(d), "KGS: Ann vs Bo · imported");
    d.origin = document::origin::Pasted{};
    EXPECT_EQ(document_title(d), "pasted record · imported");
}

TEST(DocumentTitle, TheBarTitleMarksEditsAndItsSourceLineSaysWhereTheGameLives) {
    document::Document d;
    // The same unsaved edit is a leading star in the window's title and a trailing dot in the
    // bar's.
    EXPECT_EQ(window_title(d, true), "*Untitled — Moriv.AI");
    EXPECT_EQ(bar_title(d, true), "Untitled •");
    EXPECT_EQ(bar_title(d, false), "Untitled");
    EXPECT_EQ(source_label(d), std::nullopt);
    d.origin = document::origin::Pasted{};
    // Pasted text has no place to name, so it gives none, just as a new document does.
    EXPECT_EQ(source_label(d), std::nullopt);
    d.origin = document::origin::Server{"KGS", "Ann", "Bo"};
    EXPECT_EQ(source_label(d), "KGS: Ann vs Bo");
    d.origin = document::origin::Imported{"/games/b.gib"};
    EXPECT_EQ(source_label(d), "/games/b.gib");
    // A saved copy lives in its file, whatever it was read from.
    d.path = "/games/b.sgf";
    // Here the path outranks the origin, the reverse of document_title, which goes on naming the
    // import.
    EXPECT_EQ(source_label(d), "/games/b.sgf");
}

TEST(FileDisplayName, TheLastComponentReplacedWhereIllFormedOrTheWholePathWithoutOne) {
    // The byte 0xFF never occurs in UTF-8, so it becomes U+FFFD, the bytes EF BF BD. The root has
    // no last component, so the whole path is shown.
    const std::pair<const char*, const char*> cases[] = {
        {"/games/a.sgf", "a.sgf"},
        {"/g/a\xff.txt", "a\xef\xbf\xbd.txt"},
        {"/", "/"},
    };
    for (const auto& [path, shown] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(file_display_name(std::filesystem::path(path)), shown);
    }
}

}  // namespace
}  // namespace moriv::app::titles
