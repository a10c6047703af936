// Importing and exporting the chosen layout files: the round trip, the size limit, a file that
// cannot be read, and the bad files that are refused with their message.
#include "app/layouts/layout_dialogs.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/atomic_file.h"
#include "moriv/docking/tree.h"

#include "app/app.h"
#include "app/layouts/experience.h"
#include "layouts/experience.h"
#include "layouts/layout_files.h"

namespace moriv::app::layouts {
namespace {

namespace fs = std::filesystem;
namespace dk = moriv::docking;

struct LayoutDialogs : ::testing::Test {
    App app;
    fs::path dir = fs::temp_directory_path() /
                   ("moriv-layout-dialogs-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path answer;  // the file chosen

    LayoutDialogs() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        experience::apply_standard_layout(app, experience::Experience::Developer);
    }

    ~LayoutDialogs() override { fs::remove_all(dir); }
};

TEST_F(LayoutDialogs, AnExportedLayoutImportsUnderAFreeNameAndIsPutInPlace) {
    answer = dir / "study.json";
    const auto exported = export_to(app, answer, std::nullopt, app.docking.layout);
    ASSERT_TRUE(exported) << exported.error();
    EXPECT_EQ(*exported, dir / "study.json");
    const auto text = moriv::files::read_file(answer, dk::MAX_LAYOUT_FILE_BYTES);
    ASSERT_TRUE(text);
    EXPECT_EQ(parse_layout_file(*text)->name, "study") << "named by the file without extension";
    const dk::DockTree developer = app.docking.layout;

    experience::apply_standard_layout(app, experience::Experience::Simple);
    save_current(app.shell.settings.ui, app.docking.layout, "study");
    for (const char* expected : {"study (2)", "study (3)"}) {
        const auto imported = import_path(app, answer);
        ASSERT_TRUE(imported) << imported.error();
        EXPECT_EQ(*imported, expected);
        EXPECT_TRUE(dk::tree::layout_eq(app.docking.layout, developer));
    }
    EXPECT_EQ(saved_layout_names(app.shell.settings.ui),
              (std::vector<std::string>{"study", "study (2)", "study (3)"}));
}

TEST_F(LayoutDialogs, TooLargeAndUnreadableFilesChangeNothing) {
    const std::string before = node_of(app.docking.layout).json;
    answer = dir / "big.json";
    std::ofstream(answer) << std::string(dk::MAX_LAYOUT_FILE_BYTES + 1, ' ');
    auto big = import_path(app, answer);
    ASSERT_FALSE(big);
    EXPECT_EQ(big.error(), "Layout files must be smaller than 1 MB.");

    auto missing = import_path(app, dir / "missing.json");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().rfind("Could not read layout: ", 0), 0u) << missing.error();

    auto unwritable = export_to(app, dir / "no folder" / "out.json", "x", app.docking.layout);
    ASSERT_FALSE(unwritable);
    EXPECT_EQ(unwritable.error().rfind("Could not write layout: ", 0), 0u) << unwritable.error();

    EXPECT_EQ(node_of(app.docking.layout).json, before);
    EXPECT_TRUE(app.shell.settings.ui.saved_layouts.empty());
}

TEST_F(LayoutDialogs, BadFilesAreRefusedWithTheirMessageAndKeepTheSavedLayouts) {
    save_current(app.shell.settings.ui, app.docking.layout, "kept");
    const auto saved_before = app.shell.settings.ui.saved_layouts;
    const std::string before = node_of(app.docking.layout).json;
    const std::string board = R"({"editor": "board"})";

    struct Case {
        const char* name;
        std::string text;  // the file's bytes; none for a FIFO
        bool fifo;
        const char* message;  // what the message begins with
    };

    const Case cases[] = {
        {"one byte over the limit", std::string(dk::MAX_LAYOUT_FILE_BYTES + 1, ' '), false,
         "Layout files must be smaller than 1 MB."},
        {"a byte-order mark",
         "\xEF\xBB\xBF{\"version\": 1, \"name\": \"n\", \"layout\": " + board + "}", false,
         "Invalid layout file: "},
        {"version 2", "{\"version\": 2, \"name\": \"n\", \"layout\": " + board + "}", false,
         "Unsupported layout version: 2"},
        {"version as text", "{\"version\": \"1\", \"name\": \"n\", \"layout\": " + board + "}",
         false, "Invalid layout file: "},
        {"a member given twice",
         "{\"version\": 1, \"name\": \"a\", \"name\": \"b\", \"layout\": " + board + "}", false,
         "Invalid layout file: duplicate field `name`"},
        {"200,000 nested arrays", std::string(200'000, '[') + std::string(200'000, ']'), false,
         "Invalid layout file: nesting deeper than"},
        // Opening a FIFO for reading would wait for a writer for ever.
        {"a FIFO", "", true, "Could not read layout: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer = dir / (std::string(c.name) + ".json");
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(answer.c_str(), 0600), 0);
        } else {
            std::ofstream(answer, std::ios::binary) << c.text;
        }
        const auto imported = import_path(app, answer);
        ASSERT_FALSE(imported);
        EXPECT_EQ(imported.error().rfind(c.message, 0), 0u) << imported.error();
        EXPECT_EQ(app.shell.settings.ui.saved_layouts, saved_before);
        EXPECT_EQ(node_of(app.docking.layout).json, before);
    }
}

// A file without one of the three members is refused in words that name the file and the
// member it lacks, not in the JSON reader's.
TEST_F(LayoutDialogs, AFileLackingAMemberIsRefusedNamingTheFileAndTheMember) {
    const std::string board = R"({"editor": "board"})";

    struct Case {
        const char* file;
        std::string text;
        const char* message;
    };

    const Case cases[] = {
        {"no version.json", R"({"name": "n", "layout": )" + board + "}",
         "Invalid layout file: no version.json has no “version”: a layout file holds "
         "“version”, “name” and “layout”."},
        {"study.json", R"({"version": 1, "layout": )" + board + "}",
         "Invalid layout file: study.json has no “name”: a layout file holds “version”, "
         "“name” and “layout”."},
        {"board only.json", R"({"version": 1, "name": "n"})",
         "Invalid layout file: board only.json has no “layout”: a layout file holds "
         "“version”, “name” and “layout”."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        answer = dir / c.file;
        std::ofstream(answer, std::ios::binary) << c.text;
        const auto imported = import_path(app, answer);
        ASSERT_FALSE(imported);
        EXPECT_EQ(imported.error(), c.message);
    }
}

}  // namespace
}  // namespace moriv::app::layouts
