// The installed thumbnailer as a file manager meets it: the entry read with GKeyFile, its Exec
// line expanded for a file whose URI needs escapes, the real program run as a child, and the
// MIME types of the records as GIO guesses them once update-mime-database has run.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/stat.h>

#include "moriv/game/final_position.h"
#include "moriv/game/geometry.h"
#include "moriv/thumbnail/render.h"

#include "child.h"
#include "file_uri.h"

namespace moriv::thumbnailer {
namespace {

using testing::ChildResult;
using testing::data_file;
using testing::run_child;
using testing::slurp;
using testing::TempDir;
using testing::write_file;
namespace provider = thumbnail_shell::provider;

// The thumbnailer's files installed into a fresh prefix, as `cmake --install` places them.
class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        const ChildResult r = run_child({MORIV_CMAKE_COMMAND, "--install", MORIV_BINARY_DIR,
                                         "--component", "thumbnailer", "--prefix", prefix()},
                                        {}, 60000);
        ASSERT_EQ(r.exit_code, 0) << r.err;
    }

    std::string prefix() const { return root_.path() + "/prefix"; }

    std::string entry_path() const { return prefix() + "/share/thumbnailers/moriv.thumbnailer"; }

    struct Entry {
        std::string try_exec;
        std::string exec;
        std::vector<std::string> mime_types;
    };

    Entry read_entry() const {
        Entry e;
        std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> kf(g_key_file_new(), g_key_file_free);
        GError* error = nullptr;
        const bool loaded =
            g_key_file_load_from_file(kf.get(), entry_path().c_str(), G_KEY_FILE_NONE, &error);
        EXPECT_TRUE(loaded) << (error != nullptr ? error->message : "");
        if (!loaded) {
            g_clear_error(&error);
            return e;
        }
        const auto take = [&](const char* key) {
            gchar* v = g_key_file_get_string(kf.get(), "Thumbnailer Entry", key, nullptr);
            std::string out = v != nullptr ? v : "";
            g_free(v);
            return out;
        };
        e.try_exec = take("TryExec");
        e.exec = take("Exec");
        gsize n = 0;
        gchar** types =
            g_key_file_get_string_list(kf.get(), "Thumbnailer Entry", "MimeType", &n, nullptr);
        for (gsize i = 0; i < n; ++i)
            e.mime_types.emplace_back(types[i]);
        g_strfreev(types);
        gchar* first = g_key_file_get_start_group(kf.get());
        EXPECT_STREQ(first, "Thumbnailer Entry");
        g_free(first);
        return e;
    }

    // The Exec line split as a shell would, each field code replaced as a file manager does.
    std::vector<std::string> expand(const std::string& exec,
                                    const std::string& size,
                                    const std::string& uri,
                                    const std::string& output) const {
        gint argc = 0;
        gchar** argv = nullptr;
        EXPECT_TRUE(g_shell_parse_argv(exec.c_str(), &argc, &argv, nullptr));
        std::vector<std::string> out;
        for (gint i = 0; i < argc; ++i) {
            const std::string a = argv[i];
            if (a == "%s")
                out.push_back(size);
            else if (a == "%u" || a == "%i")
                out.push_back(uri);
            else if (a == "%o")
                out.push_back(output);
            else
                out.push_back(a);
        }
        g_strfreev(argv);
        // The program is looked up where it was installed, as PATH would find it.
        if (!out.empty())
            out[0] = prefix() + "/bin/" + out[0];
        return out;
    }

    TempDir root_;
};

TEST_F(Installed, TheEntryFollowsTheThumbnailerRules) {
    const Entry e = read_entry();
    EXPECT_EQ(e.try_exec, "moriv-thumbnailer");

    struct stat st {};

    ASSERT_EQ(::stat((prefix() + "/bin/" + e.try_exec).c_str(), &st), 0) << "TryExec is installed";
    EXPECT_TRUE(S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR) != 0);
    EXPECT_EQ(::stat((prefix() + "/share/mime/packages/moriv.xml").c_str(), &st), 0);

    // Exec names the program and uses only the field codes a thumbnailer may: %u or %i, %o, %s.
    gint argc = 0;
    gchar** argv = nullptr;
    ASSERT_TRUE(g_shell_parse_argv(e.exec.c_str(), &argc, &argv, nullptr));
    ASSERT_GE(argc, 1);
    EXPECT_STREQ(argv[0], "moriv-thumbnailer");
    int inputs = 0;
    int outputs = 0;
    for (gint i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        for (std::size_t at = a.find('%'); at != std::string::npos; at = a.find('%', at + 2)) {
            ASSERT_LT(at + 1, a.size()) << a;
            const char code = a[at + 1];
            EXPECT_TRUE(code == 'u' || code == 'i' || code == 'o' || code == 's') << a;
            inputs += code == 'u' || code == 'i';
            outputs += code == 'o';
        }
    }
    g_strfreev(argv);
    EXPECT_EQ(inputs, 1);
    EXPECT_EQ(outputs, 1);
    for (const char* type : {"application/x-go-sgf", "application/x-go-gib", "application/x-go-ngf",
                             "application/x-go-ugf"})
        EXPECT_NE(std::find(e.mime_types.begin(), e.mime_types.end(), type), e.mime_types.end())
            << type;
}

// A record of each format, under a name that needs escapes in its URI, through the Exec line.
TEST_F(Installed, ARecordOfEachFormatBecomesAPngOfItsFinalPosition) {
    const Entry e = read_entry();
    TempDir work;
    const std::string folder = work.path() + "/Go games 100% \xE6\xA3\x8B #1";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);

    const struct {
        const char* name;
        const char* size;
        std::uint32_t edge;
    } cases[] = {
        {"sgf-beginner_game.sgf", "128", 128}, {"gib-utf8.gib", "256", 256},
        {"ngf-even.ngf", "512", 512},          {"ugf-amateur.ugf", "1024", 1024},
        {"transcript-endgame-9.sgf", "4", 16}, {"small-13.sgf", "9000", 2048},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = slurp(data_file(c.name));
        ASSERT_FALSE(bytes.empty());
        const std::string input = folder + "/é " + c.name;
        write_file(input, bytes);
        const std::string output = work.path() + "/out " + c.name + ".png";
        const std::string uri = file_uri(input);
        EXPECT_NE(uri.find("%20"), std::string::npos);
        EXPECT_NE(uri.find("%25"), std::string::npos);
        EXPECT_NE(uri.find("%E6%A3%8B"), std::string::npos);

        // Drawing 2048 pixels under the sanitizers takes a good part of a second: the deadline
        // here only catches a hang.
        const ChildResult r = run_child(expand(e.exec, c.size, uri, output), {}, 60000);
        ASSERT_FALSE(r.hung);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, "");

        const std::string png = slurp(output);
        int w = 0;
        int h = 0;
        int channels = 0;
        std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                  static_cast<int>(png.size()), &w, &h, &channels, 4),
            stbi_image_free);
        ASSERT_TRUE(pixels) << "not a PNG";
        EXPECT_EQ(channels, 4) << "RGBA";
        ASSERT_EQ(w, static_cast<int>(c.edge));
        ASSERT_EQ(h, static_cast<int>(c.edge));

        // The same pixels the drawing gives for those bytes and that edge.
        const auto drawn = provider::render(bytes, c.edge);
        ASSERT_TRUE(drawn);
        ASSERT_TRUE(std::equal(drawn->rgba.begin(), drawn->rgba.end(), pixels.get()));

        // And each stone where the final position has it.
        const auto preview = game::final_position::of_bytes(std::nullopt, bytes);
        ASSERT_TRUE(preview && preview.value().position);
        const game::Board& board = preview.value().position->board;
        const auto side = static_cast<float>(c.edge);
        const auto g =
            game::geometry::fit({0, 0, side, side}, board.width(), board.height(), false);
        ASSERT_TRUE(g);
        for (std::uint8_t y = 0; y < board.height(); ++y) {
            for (std::uint8_t x = 0; x < board.width(); ++x) {
                const std::uint8_t v = board.points()[board.index({x, y})];
                // The last move's ring reaches the centre pixel on small pictures.
                if (v == 0 || preview.value().position->last_move == game::Point{x, y})
                    continue;
                const game::Vec2 at = game::geometry::point_center(*g, {x, y});
                const std::size_t i =
                    (static_cast<std::size_t>(at.y) * c.edge + static_cast<std::size_t>(at.x)) * 4;
                const provider::Rgba8 seen{pixels.get()[i], pixels.get()[i + 1],
                                           pixels.get()[i + 2], pixels.get()[i + 3]};
                if (c.edge >= 128) {
                    EXPECT_EQ(seen, v == 1 ? provider::BLACK_STONE : provider::WHITE_STONE);
                }
            }
        }
        // From 256 pixels the board's rounded corner leaves the corner pixel wholly outside.
        if (c.edge >= 256) {
            EXPECT_EQ(pixels.get()[3], 0) << "the corner outside the board is transparent";
        }
    }
    // Nothing but the PNGs was left in the output folder.
    int files = 0;
    for (const auto& f : std::filesystem::directory_iterator(work.path()))
        files += f.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 6);
}

TEST_F(Installed, AfterUpdateMimeDatabaseGioGuessesATypeTheEntryLists) {
    const Entry e = read_entry();
    const std::string share = prefix() + "/share";
    const ChildResult r = run_child({"/usr/bin/update-mime-database", share + "/mime"}, {}, 60000);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // GIO reads the data folders once, at its first guess: set them before it.
    ::setenv("XDG_DATA_DIRS", (share + ":/usr/share").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_.path() + "/no-user-data").c_str(), 1);
    for (const char* name :
         {"sgf-beginner_game.sgf", "gib-utf8.gib", "ngf-even.ngf", "ugf-amateur.ugf"}) {
        const std::string bytes = slurp(data_file(name));
        gboolean uncertain = FALSE;
        gchar* type = g_content_type_guess(name, reinterpret_cast<const guchar*>(bytes.data()),
                                           bytes.size(), &uncertain);
        gchar* mime = g_content_type_get_mime_type(type);
        const std::string got = mime != nullptr ? mime : "";
        g_free(mime);
        g_free(type);
        EXPECT_NE(std::find(e.mime_types.begin(), e.mime_types.end(), got), e.mime_types.end())
            << name << " was guessed as " << got;
    }
}

}  // namespace
}  // namespace moriv::thumbnailer
