#include "document.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/writer.h"
#include "moriv/testing/fixtures.h"

#include "describe.h"
#include "i18n/i18n.h"
#include "i18n/scoped_languages.h"

namespace moriv::app::document {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(DocumentLoad, AGoodRecordLoadsItsTree) {
    auto r = load(read_text(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf"), "branches.sgf");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->game.main_line().size(), 8u);
    EXPECT_TRUE(r->warnings.empty());
    EXPECT_FALSE(r->format);
}

TEST(DocumentLoad, FailuresAndTheirMessages) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };

    const fs::path path = "/games/x.sgf";
    for (const Case& c : {
             // An unclosed value fails only when it takes the text before any game.
             Case{"unterminated", "GM[1]\n;B[aa]\n;C[never (;B",
                  "Could not load /games/x.sgf: a bracket opened on line 3 is never closed"},
             Case{"text", "hello", "Could not load /games/x.sgf: the file contains no games"},
             Case{"empty", "", "Could not load /games/x.sgf: the file contains no games"},
             Case{"not_go", "(;GM[2])",
                  "Could not load /games/x.sgf: it is a record of another game, not Go"},
             Case{"too_large", "(;SZ[30])",
                  "Could not load /games/x.sgf: the board is larger than 25×25"},
             // Sides past what SGF letters can name are boards too large, not a 19×19.
             Case{"too_large_past_the_letters", "(;SZ[53];B[aa])",
                  "Could not load /games/x.sgf: the board is larger than 25×25"},
             Case{"too_large_ninety_nine", "(;SZ[99:19])",
                  "Could not load /games/x.sgf: the board is larger than 25×25"},
             // Bytes that are not text, whatever brackets turn up in them.
             Case{"binary", std::string("\x89PNG\r\n\x1a\n\0\0(;B[aa];W[bb])\0", 25),
                  "Could not load /games/x.sgf: it is not a game record"},
             Case{"controls", std::string(40, '\x02') + "(;GM[1];B[aa])",
                  "Could not load /games/x.sgf: it is not a game record"},
         }) {
        SCOPED_TRACE(c.name);
        auto r = load(c.bytes, "x.sgf");
        ASSERT_FALSE(r);
        EXPECT_EQ(i18n::describe::load_failure(load_failure_of(r.error()), path), c.message);
    }
    {
        i18n::testing::ScopedLanguages german({}, {"de"});
        EXPECT_EQ(i18n::describe::load_failure(load_failure::NotText{}, path),
                  "/games/x.sgf konnte nicht geladen werden: die Datei ist keine Partie");
    }
    // A record cut short, with a stray control byte in a comment, is text: it opens and says
    // what was repaired.
    EXPECT_TRUE(load(std::string("(;A[\xff\\\x01\xff\xff\xffL];", 13), "x.sgf"));
    // So is one the fuzzer found whose escaped byte is a NUL: the NUL is dropped and said.
    const auto nul = load(std::string("(;A[\xff\\\0\xff\xff\xffL];", 13), "x.sgf");
    ASSERT_TRUE(nul);
    EXPECT_TRUE(std::any_of(nul->warnings.begin(), nul->warnings.end(), [](const LoadWarning& w) {
        const auto* r = std::get_if<load_warning::Record>(&w);
        return r != nullptr && std::holds_alternative<sgf::warning::NulDropped>(r->warning.kind);
    }));
    const auto cut = load("(;GM[1]SZ[9];B[ee]C[a\x01b];W[cc", "x.sgf");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->game.main_line().size(), 3u);
    EXPECT_FALSE(cut->warnings.empty());
    EXPECT_EQ(i18n::describe::load_failure(load_failure::Unreadable{IoError{ENOENT, "gone"}}, path),
              "Could not load /games/x.sgf: there is no such file or folder");
    EXPECT_EQ(
        i18n::describe::load_failure(load_failure::Unreadable{TaskFailure{"load", "boom"}}, path),
        "Could not load /games/x.sgf: something went wrong inside Moriv.AI; Help › Logs has the "
        "details");
}

// Only the text after a last dot that is not the name's first character is an extension:
// a file named ".ngf" is read by what it holds, as a name without a dot is.
// Ids count from 1 in a process (0 stands for no document) and go up by one for each document
// made, whatever its kind; each origin's constructor sets what that origin needs.
TEST(DocumentIds, TheFirstIsOneAndEveryKindTakesTheNext) {
    const Document pasted = new_pasted({load_warning::OffBoard{2}});
    // Run alone, as ctest runs each test, this is the first document of the process.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 1) {
        EXPECT_EQ(pasted.id, 1u);
    }
    EXPECT_GE(pasted.id, 1u);
    EXPECT_EQ(pasted.origin, Origin(origin::Pasted{}));
    EXPECT_FALSE(pasted.path);
    EXPECT_EQ(pasted.warnings.size(), 1u);

    const Document imported = new_imported("/g/a.gib", {}, sgf::RecordFormat::Gib, {});
    EXPECT_EQ(imported.id, pasted.id + 1);
    EXPECT_EQ(imported.origin, Origin(origin::Imported{"/g/a.gib"}));
    EXPECT_EQ(imported.format, sgf::RecordFormat::Gib);
    EXPECT_FALSE(imported.path);

    const Document plain = new_document();
    EXPECT_EQ(plain.id, imported.id + 1);

    const Document server = new_from_server("FoxWQ", "Ann", "Bo", {});
    EXPECT_EQ(server.id, plain.id + 1);
    EXPECT_EQ(server.origin, Origin(origin::Server{"FoxWQ", "Ann", "Bo"}));
    EXPECT_FALSE(server.unsaved_edits);
}

TEST(DocumentLoad, ANameThatIsOnlyADotAndALetterRunIsReadByItsContent) {
    const std::string record = "(;GM[1]SZ[9];B[aa])";
    for (const char* name : {".ngf", "games/.gib", "..", "plain"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(load(record, name));
    }
    EXPECT_FALSE(load(record, "x.ngf")) << "an extension names the format";
}

TEST(DocumentLoad, MoreGamesAreCounted) {
    auto r = load("(;SZ[9];B[aa])(;SZ[9])(;SZ[9])", "three.sgf");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->more_games, 2u);
    ASSERT_EQ(r->warnings.size(), 1u);
    EXPECT_EQ(r->warnings[0], LoadWarning(load_warning::MoreGames{2}));
    EXPECT_EQ(i18n::describe::load_warning(r->warnings[0]),
              "the file contains 2 more games; only the first was loaded");
}

TEST(DocumentWarnings, CarryTheLineTheyWereMetOn) {
    auto r = load("(;SZ[9]\n;B[aa])\n\n;", "stray.sgf");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->warnings.size(), 1u);
    const auto& rec = std::get<load_warning::Record>(r->warnings[0]);
    EXPECT_EQ(rec.line, 4u);
    EXPECT_EQ(i18n::describe::load_warning(r->warnings[0]),
              "skipped some text outside any game (line 4)");

    // The other formats' readers give a 0-based line index, not a byte offset.
    const sgf::Warning field{sgf::warning::FieldNotOfType{"size", "x", sgf::ValueTypeKind::Number},
                             5};
    EXPECT_EQ(record_warning(field, "one line only").line, 6u);
}

// A damaged record loads with every node it holds and says what was repaired.
TEST(DocumentWarnings, DamagedRecordsKeepTheirMovesAndSaySo) {
    struct Case {
        const char* name;
        std::string record;
        std::size_t main_line;  // nodes, the root included
        std::vector<std::string> warnings;
    };

    for (const Case& c : {
             Case{"unclosed_comment",
                  "(;GM[1]FF[4]SZ[9];B[ee];W[cc]C[lost\nat the end",
                  3,
                  {"the record ends inside a value; the value was kept up to the end (line 1)",
                   "the record ends before its variations close; they were closed there (line 2)"}},
             Case{"stray_close",
                  "(;GM[1]SZ[19];B[pd];W][dp];B[pp])",
                  4,
                  {"skipped a ']' that closes nothing (line 1)"}},
             Case{"size_smaller_than_moves",
                  "(;GM[1]SZ[9];B[ee];W[pd](;B[dp];W[cc])(;B[qq]))",
                  5,
                  {"3 moves lie outside the board the record's size gives; they are kept but not "
                   "shown"}},
             Case{"one_move_off_the_board",
                  "(;GM[1]SZ[9];B[ee];W[jj])",
                  3,
                  {"1 move lies outside the board the record's size gives; it is kept but not "
                   "shown"}},
             Case{"passes_and_edge_moves_are_on_the_board", "(;GM[1]SZ[9];B[ii];W[aa];B[])", 4, {}},
             Case{"size_one",
                  "(;GM[1]SZ[1];B[pd])",
                  2,
                  {"the board size SZ[1] names no board; the record is read as 19×19 and is saved "
                   "so"}},
             Case{"size_zero",
                  "(;SZ[0])",
                  1,
                  {"the board size SZ[0] names no board; the record is read as 19×19 and is saved "
                   "so"}},
             Case{"size_negative",
                  "(;SZ[-1])",
                  1,
                  {"the board size SZ[-1] names no board; the record is read as 19×19 and is "
                   "saved so"}},
             Case{"one_side_no_board_the_other_too_large",
                  "(;SZ[1:52])",
                  1,
                  {"the board size SZ[1:52] names no board; the record is read as 19×19 and is "
                   "saved so"}},
             Case{"setup_stones_and_marks_off_the_board",
                  "(;GM[1]SZ[9]AB[ee][jj]AW[ha:ja]CR[pd]LB[qq:A][cc:B];B[ca]TR[ia][ja])",
                  2,
                  {"5 setup stones or marks lie outside the board the record's size gives; they "
                   "are kept but not shown"}},
             Case{"one_mark_off_the_board",
                  "(;GM[1]SZ[9];B[ee]MA[zz])",
                  2,
                  {"1 setup stone or mark lies outside the board the record's size gives; it is "
                   "kept but not shown"}},
         }) {
        SCOPED_TRACE(c.name);
        auto r = load(c.record, "x.sgf");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->game.main_line().size(), c.main_line);
        std::vector<std::string> texts;
        for (const LoadWarning& w : r->warnings)
            texts.push_back(i18n::describe::load_warning(w));
        EXPECT_EQ(texts, c.warnings);
    }

    // A size that names no board is saved as the 19×19 it was read as, moves in place.
    auto one = load("(;GM[1]SZ[1];B[pd])", "one.sgf");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->game.width(), 19);
    EXPECT_EQ(sgf::to_text(game::to_sgf(one->game)).find("SZ[1]"), std::string::npos);
    EXPECT_NE(sgf::to_text(game::to_sgf(one->game)).find("SZ[19]"), std::string::npos);
    // An NGF record of size 1 says so by its size line; one of size 99 is refused.
    const auto ngf = [](std::string_view size) {
        return "Rated game\n" + std::string(size) +
               "\nAlpha 9DP\nBeta 3D\nwww.example.com\n0\n0\n6\n20170316 [09:37]\n5\n"
               "Black wins\nPM01BDD\n";
    };
    auto small = load(ngf("1"), "x.ngf");
    ASSERT_TRUE(small);
    ASSERT_EQ(small->warnings.size(), 1u);
    EXPECT_EQ(i18n::describe::load_warning(small->warnings[0]),
              "the board size 1 on line 2 of the NGF record names no board; the record is read "
              "as 19×19 and is saved so");
    EXPECT_EQ(small->game.main_line().size(), 2u);
    auto negative = load(ngf("-19"), "x.ngf");
    ASSERT_TRUE(negative);
    ASSERT_EQ(negative->warnings.size(), 1u);
    EXPECT_EQ(i18n::describe::load_warning(negative->warnings[0]),
              "the board size -19 on line 2 of the NGF record names no board; the record is read "
              "as 19×19 and is saved so");
    auto big = load(ngf("99"), "x.ngf");
    ASSERT_FALSE(big);
    EXPECT_EQ(i18n::describe::load_failure(load_failure_of(big.error()), "/g/x.ngf"),
              "Could not load /g/x.ngf: the board is larger than 25×25");

    // The comment keeps its text up to the end of the file.
    auto cut = load("(;GM[1]SZ[9];B[ee];W[cc]C[lost\nat the end", "cut.sgf");
    ASSERT_TRUE(cut);
    const game::Game& g = cut->game;
    const auto* comment = sgf::node_values(g.entry(g.main_line().back()).properties(), "C");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(std::string(*comment->begin()), "lost\nat the end");
    // Moves off the board are still in the game, and so in what is saved.
    auto off = load("(;GM[1]SZ[9];B[ee];W[pd])", "off.sgf");
    ASSERT_TRUE(off);
    const game::Game& o = off->game;
    const auto* move = sgf::node_values(o.entry(o.main_line().back()).properties(), "W");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(std::string(*move->begin()), "pd");
}

// What a record's file could not give as it said is told once, when the record opens: bytes a
// UTF-8 record holds that are not UTF-8 (shown and saved as �), a character set no encoding
// has and the one read instead, the moves of a GIB record that lie off the board, a UGF size
// that names no board; and a UGF record that cannot be read says why.
TEST(DocumentWarnings, WhatTheFileCouldNotGiveIsSaidOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* file;
        std::size_t main_line;  // nodes, the root included
        std::vector<std::string> warnings;
    };

    const std::string sjis = fixtures::corpus("sabaki-sgf/japanese.sgf");
    ASSERT_FALSE(sjis.empty());
    const std::size_t ca = sjis.find("CA[");
    ASSERT_NE(ca, std::string::npos);
    const std::string klingon =
        sjis.substr(0, ca) + "CA[EBCDIC-Klingon]" + sjis.substr(sjis.find(']', ca) + 1);
    for (const Case& c : {
             Case{"players_not_utf8",
                  "(;GM[1]FF[4]CA[UTF-8]SZ[19]PB[Lee \xC0\xAF\xFF\xFE\xFD]PW[Cho \xFF];B[pd])",
                  "x.sgf",
                  2,
                  {"the player names held bytes that are not UTF-8; they are shown and saved as "
                   "�"}},
             Case{"comment_not_utf8",
                  "(;GM[1]CA[utf8]SZ[9];B[ee]C[good \xFF])",
                  "x.sgf",
                  2,
                  {"Comment (C) held bytes that are not UTF-8; they are shown and saved as �"}},
             Case{"unknown_charset",
                  klingon,
                  "x.sgf",
                  0,
                  {"the record names its character set EBCDIC-Klingon, which the program does not "
                   "know; it was read as Shift_JIS"}},
             Case{"gib_moves_off_the_board",
                  "\\[GAMEBLACKNAME=Lee\\]\nSTO 0 2 1 25 30\nSTO 0 3 2 -1 -1\n"
                  "STO 0 4 1 99999999999999 7\n",
                  "x.gib",
                  1,
                  {"3 moves lie outside the board and were left out (the first on line 2)"}},
             Case{"ugf_size_zero",
                  "[Header]\nPlayerB=Lee\nSize=0\n[Data]\nPD,B,1\nDP,W,2\n",
                  "x.ugf",
                  3,
                  {"the board size 0 on line 3 of the UGF record names no board; the record is "
                   "read as 19×19 and is saved so"}},
         }) {
        SCOPED_TRACE(c.name);
        auto r = load(c.bytes, c.file);
        ASSERT_TRUE(r);
        if (c.main_line > 0) {
            EXPECT_EQ(r->game.main_line().size(), c.main_line);
        }
        std::vector<std::string> texts;
        for (const LoadWarning& w : r->warnings)
            texts.push_back(i18n::describe::load_warning(w));
        EXPECT_EQ(texts, c.warnings);
        // The record holds U+FFFD, not the bytes: the save has nothing more to say.
        EXPECT_TRUE(root_keys_not_utf8(game::to_sgf(r->game)).empty());
    }

    auto header_only = load("[Header]\nSize=0\nDate=2020/01/02\n", "x.ugf");
    ASSERT_FALSE(header_only);
    EXPECT_EQ(i18n::describe::load_failure(load_failure_of(header_only.error()), "/g/x.ugf"),
              "Could not load /g/x.ugf: the UGF record holds no moves and names no Black player");
}

// A record's repairs name the field they were made on, by its name and identifier, with how
// many values it held or the kind of value it takes, in the language of the window.
TEST(DocumentWarnings, NameTheFieldAndWhatItTakes) {
    struct Case {
        const char* lang;
        const char* record;
        const char* text;
    };

    for (const Case& c : {
             Case{"en", "(;GM[1]FF[4]SZ;B[aa])",
                  "the Board size field (SZ) has no value and was left out (line 1)"},
             Case{"en", "(;GM[1]FF[4]SZ[])",
                  "the Board size field (SZ) holds something other than a number or a width "
                  "and height; kept as written (line 1)"},
             Case{"en", "(;GM[1]SZ[19]\nKM[6.5][7.5][8])",
                  "the Komi field (KM) takes one value but holds 3; all are kept (line 2)"},
             Case{"en", "(;GM[1]SZ[19]PL[X])",
                  "the Player to play field (PL) holds something other than B or W; kept as "
                  "written (line 1)"},
             Case{"en", "(;GM[1]SZ[19]HA[two])",
                  "the Handicap field (HA) holds something other than a whole number; kept as "
                  "written (line 1)"},
             Case{"en", "(;GM[1]SZ[19]ZQ;B[aa])",
                  "the ZQ field has no value and was left out (line 1)"},
             Case{"de", "(;GM[1]FF[4]SZ;B[aa])",
                  "das Feld Brettgröße (SZ) hat keinen Wert und wurde weggelassen (Zeile 1)"},
             Case{"de", "(;GM[1]SZ[19]PL[X])",
                  "das Feld Spieler am Zug (PL) enthält etwas anderes als B oder W; so "
                  "behalten, wie es steht (Zeile 1)"},
             Case{"ja", "(;GM[1]SZ[19]\nKM[6.5][7.5][8])",
                  "「コミ」の項目（KM）は値を一つしか取りませんが、値が 3 個あり、すべて残しました"
                  "（2 行目）"},
             // Bytes that are no field's name hold no second value of the field before them.
             Case{"en", "(;GM[1]SZ[19]xx[9])",
                  "a value that belongs to no field was left out (line 1)"},
             Case{"en", "(;GM[1]SZ[19]AP[Editor:1][Viewer:2])",
                  "the Application field (AP) takes one value but holds 2; all are kept (line 1)"},
             Case{"de", "(;GM[1]SZ[19]AP[Editor:1][Viewer:2])",
                  "das Feld Anwendung (AP) nimmt nur einen Wert, enthält aber 2; alle wurden "
                  "behalten (Zeile 1)"},
             Case{"es", "(;GM[1]SZ[19]AP[Editor:1][Viewer:2])",
                  "el campo Aplicación (AP) admite un solo valor, pero tiene 2; se conservaron "
                  "todos (línea 1)"},
             Case{
                 "ja", "(;GM[1]SZ[19]AP[Editor:1][Viewer:2])",
                 "「アプリケーション」の項目（AP）は値を一つしか取りませんが、値が 2 個あり、すべて"
                 "残しました（1 行目）"},
             Case{"ko", "(;GM[1]SZ[19]AP[Editor:1][Viewer:2])",
                  "'프로그램' 항목(AP)은 값을 하나만 받지만 값이 2개 있어 모두 남겼습니다 (1번째 "
                  "줄)"},
             Case{"zh-Hans", "(;GM[1]SZ[19]AP[Editor:1][Viewer:2])",
                  "“应用程序”字段（AP）只接受一个值，但有 2 个值，已全部保留（第 1 行）"},
             Case{"zh-Hant", "(;GM[1]SZ[19]AP[Editor:1][Viewer:2])",
                  "「應用程式」欄位（AP）只接受一個值，但有 2 個值，已全部保留（第 1 行）"},
         }) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.record);
        i18n::testing::ScopedLanguages language({}, {c.lang});
        auto r = load(c.record, "w.sgf");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->warnings.size(), 1u);
        EXPECT_EQ(i18n::describe::load_warning(r->warnings[0]), c.text);
    }
    // The other formats' readers name a header field in their own terms.
    const sgf::Warning field{sgf::warning::FieldNotOfType{"vertex", "x", sgf::ValueTypeKind::Point},
                             4};
    EXPECT_EQ(i18n::describe::sgf_warning(field, 5),
              "the vertex field holds something other than a point (line 5)");
    const sgf::Warning deep{sgf::warning::NestingTooDeep{1000}, 0};
    EXPECT_EQ(i18n::describe::sgf_warning(deep, 2),
              "variations nest more than 1,000 deep; the deeper ones were kept as one line of "
              "play (line 2)");
}

TEST(DocumentWarnings, FirstThreeAndACountOfTheRest) {
    EXPECT_EQ(warnings_text({}), std::nullopt);
    EXPECT_EQ(warnings_text({"a", "b", "c"}), "a; b; c");
    EXPECT_EQ(warnings_text({"a", "b", "c", "d"}), "a; b; c; and 1 more warning");
    EXPECT_EQ(warnings_text({"a", "b", "c", "d", "e"}), "a; b; c; and 2 more warnings");
    // Worded from the first clauses and the count alone.
    EXPECT_EQ(warnings_text({"a", "b", "c"}, 1000000), "a; b; c; and 999,997 more warnings");
    EXPECT_EQ(warnings_text({"a", "b"}, 2), "a; b");
    EXPECT_EQ(warnings_text({}, 0), std::nullopt);
}

TEST(DocumentSave, AFailedWriteLeavesNothingHalfWritten) {
    const fs::path dir = fs::temp_directory_path() / "moriv-document-save";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "folder") << "a file";
    auto r = save_record(dir / "folder" / "g.sgf", "(;SZ[19])");
    ASSERT_FALSE(r);
    const std::string text = i18n::describe::write_error(r.error());
    EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
    EXPECT_EQ(read_text(dir / "folder"), "a file");
    ASSERT_TRUE(save_record(dir / "g.sgf", "(;SZ[19])"));
    EXPECT_EQ(read_text(dir / "g.sgf"), "(;SZ[19])");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    fs::remove_all(dir);
}

// A save path that names no file is refused in the user's words and creates nothing.
TEST(DocumentSave, APathWithoutAFileNameIsRefusedInPlainWords) {
    const fs::path dir = fs::temp_directory_path() / "moriv-document-no-name";
    fs::remove_all(dir);
    fs::create_directories(dir / "a");
    for (const fs::path& path : {fs::path("/"), dir / "a" / ".."}) {
        SCOPED_TRACE(path.string());
        auto r = save_record(path, "(;SZ[19])");
        ASSERT_FALSE(r);
        EXPECT_EQ(i18n::describe::write_error(r.error()), path.string() + " has no file name");
    }
    EXPECT_EQ(
        std::distance(fs::recursive_directory_iterator(dir), fs::recursive_directory_iterator()),
        1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace moriv::app::document
