// The drawing colours as values: the sRGB conversions of the picker, the hex box's reading,
// and the colour lists read from and written back to the settings.
#include "panels/tool_shelf/colour.h"

#include <gtest/gtest.h>

#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "panels/tool_shelf/swatches.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::tool_shelf {
namespace {

TEST(ColourConversions, EveryByteSurvivesLinearLightAndBack) {
    for (int c = 0; c <= 255; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(linear_to_byte(byte_to_linear(static_cast<std::uint8_t>(c))), c);
    }
    EXPECT_EQ(linear_to_byte(-0.5), 0);
    EXPECT_EQ(linear_to_byte(1.5), 255);
}

TEST(ColourConversions, HueSaturationAndValueComeBackToTheSameBytes) {
    struct Case {
        const char* name;
        game::Rgb colour;
        std::optional<Hsv> hsv;  // checked when given
    };

    const Case cases[] = {
        {"pure red", {255, 0, 0}, Hsv{0, 1, 1}},
        {"pure green", {0, 255, 0}, Hsv{1.0 / 3, 1, 1}},
        {"pure blue", {0, 0, 255}, Hsv{2.0 / 3, 1, 1}},
        {"white", {255, 255, 255}, Hsv{0, 0, 1}},
        {"black", {0, 0, 0}, Hsv{0, 0, 0}},
        {"first default", {0x30, 0x70, 0xe0}, std::nullopt},
        {"dark grey", {0x20, 0x20, 0x20}, std::nullopt},
        {"magenta-ish", {0x90, 0x50, 0xd0}, std::nullopt},
        {"near black", {1, 2, 3}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Hsv hsv = to_hsv(c.colour);
        if (c.hsv) {
            EXPECT_NEAR(hsv.h, c.hsv->h, 1e-9);
            EXPECT_NEAR(hsv.s, c.hsv->s, 1e-9);
            EXPECT_NEAR(hsv.v, c.hsv->v, 1e-9);
        }
        EXPECT_EQ(from_hsv(hsv), c.colour);
    }
    // The value is gamma-encoded: half linear light is not half the value.
    EXPECT_NEAR(to_hsv({188, 188, 188}).v, 188.0 / 255, 0.01);
}

TEST(HexBox, ReadsSixOrEightDigitsAndLeavesTheColourOtherwise) {
    struct Case {
        const char* text;
        std::optional<game::Rgb> colour;
    };

    const Case cases[] = {
        {"#3070E0", game::Rgb{48, 112, 224}},
        {"3070e0", game::Rgb{48, 112, 224}},
        {"##3070e0", game::Rgb{48, 112, 224}},
        {"  #3070e0 ", game::Rgb{48, 112, 224}},
        {"#3070e", std::nullopt},
        {"#3070e0f", std::nullopt},
        {"#3070g0", std::nullopt},
        {"", std::nullopt},
        {"#ffffff00", game::Rgb{0, 0, 0}},
        {"#ff000080", game::Rgb{128, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game::Rgb colour{1, 2, 3};
        EXPECT_EQ(apply_hex(c.text, colour), c.colour.has_value());
        EXPECT_EQ(colour, c.colour.value_or(game::Rgb{1, 2, 3}));
    }
    EXPECT_EQ(colour_text({48, 112, 224}), "#3070e0");
}

TEST(ColourWords, EachColourIsReadAsItsNearestNameInWords) {
    struct Case {
        game::Rgb colour;
        const char* words;
    };

    const Case cases[] = {
        // The shelf's default palette.
        {{48, 112, 224}, "Blue"},
        {{48, 176, 80}, "Green"},
        {{144, 80, 208}, "Purple"},
        {{224, 48, 48}, "Red"},
        {{32, 32, 32}, "Black"},
        {{244, 244, 244}, "White"},
        // Grays by lightness, and a tinge too faint to name.
        {{0, 0, 0}, "Black"},
        {{64, 64, 64}, "Dark gray"},
        {{128, 128, 128}, "Gray"},
        {{150, 128, 128}, "Gray"},
        {{200, 200, 200}, "Light gray"},
        {{255, 255, 255}, "White"},
        // Hues, dark and light, round the wheel and across red's two ends.
        {{128, 0, 0}, "Dark red"},
        {{255, 0, 40}, "Red"},
        {{255, 160, 160}, "Light red"},
        {{139, 69, 19}, "Brown"},
        {{255, 165, 0}, "Orange"},
        {{128, 128, 0}, "Dark yellow"},
        {{255, 255, 0}, "Yellow"},
        {{0, 128, 0}, "Dark green"},
        {{144, 238, 144}, "Light green"},
        {{0, 128, 128}, "Dark cyan"},
        {{0, 255, 255}, "Cyan"},
        {{0, 0, 128}, "Dark blue"},
        {{173, 216, 230}, "Light blue"},
        {{128, 0, 128}, "Dark purple"},
        {{255, 105, 180}, "Pink"},
        {{255, 200, 230}, "Light pink"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(colour_text(c.colour));
        EXPECT_EQ(i18n::tr(colour_word(c.colour)), c.words);
    }
}

// The swatches and the button of the colour in force, as a screen reader reads them: each
// named by its colour in words, with no code after it.
TEST(ColourButtons, SayTheirColourInWordsAlone) {
    access::set_listening(true);
    testing::HeadlessImgui ui;
    std::vector<Swatch> list{{settings::Rgba8{0xf4, 0xf4, 0xf4, 255}, std::nullopt},
                             {settings::Rgba8{128, 0, 0, 255}, std::nullopt}};
    game::Rgb colour{128, 0, 0};
    bool reset = false;
    access::begin_frame();
    ui.frame([&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({400, 300});
        ImGui::Begin("w", nullptr, ImGuiWindowFlags_NoDecoration);
        SwatchFrame frame{list, colour, true};
        (void)swatch_rows(frame, "swatches", 4);
        (void)pick_color_button(colour, reset);
        ImGui::End();
    });
    access::end_frame();
    std::vector<std::pair<std::string, std::string>> said;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::Button)
            said.emplace_back(n.name, n.value);
    }
    access::set_listening(false);
    EXPECT_EQ(said, (std::vector<std::pair<std::string, std::string>>{
                        {"White", ""}, {"Dark red", ""}, {"Pick color", "Dark red"}}));
}

TEST(ColourLists, AnEmptyOrUnreadablePaletteShowsTheDefaultsAndWritesBackTheirTexts) {
    for (const std::vector<std::string>& setting :
         {std::vector<std::string>{}, std::vector<std::string>{"red", "#12"}}) {
        const std::vector<Swatch> palette = read_palette(setting);
        ASSERT_EQ(palette.size(), 6u);
        EXPECT_EQ(opaque(palette.front().colour), (game::Rgb{0x30, 0x70, 0xe0}));
        EXPECT_EQ(write_list(palette), (std::vector<std::string>{"#3070e0", "#30b050", "#9050d0",
                                                                 "#e03030", "#202020", "#f4f4f4"}));
    }
    // The recent colours have no defaults.
    EXPECT_TRUE(read_list({}).empty());
}

TEST(ColourLists, WritingBackKeepsAnUneditedColourWithAlphaAndLowersTheRest) {
    std::vector<Swatch> list = read_list({"#ff000080", "#ABCDEF", "bad", "#112233"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].colour, (settings::Rgba8{128, 0, 0, 128}));
    // Untouched, the half-transparent red stays what it was instead of becoming an opaque
    // dark red.
    EXPECT_EQ(write_list(list), (std::vector<std::string>{"#ff000080", "#abcdef", "#112233"}));
    // Edited, an entry is opaque and written by its colour.
    list[2] = Swatch{settings::Rgba8{1, 2, 3, 255}, std::nullopt};
    list.erase(list.begin() + 1);
    EXPECT_EQ(write_list(list), (std::vector<std::string>{"#ff000080", "#010203"}));
}

// The picker's hue bar as the keyboard moves it: a click gives it the focus, and each arrow
// press moves the hue by a thirty-sixth of a turn (10 degrees), up to its ends.
class HueBar : public ::testing::Test {
protected:
    void SetUp() override {
        access::set_listening(true);
        ImGuiIO& io = ImGui::GetIO();
        io.KeyMap[ImGuiKey_RightArrow] = GLFW_KEY_RIGHT;
        io.KeyMap[ImGuiKey_LeftArrow] = GLFW_KEY_LEFT;
        io.KeyMap[ImGuiKey_UpArrow] = GLFW_KEY_UP;
        io.KeyMap[ImGuiKey_DownArrow] = GLFW_KEY_DOWN;
    }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        access::begin_frame();
        ui_.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({400, 500});
            ImGui::Begin("w", nullptr, ImGuiWindowFlags_NoDecoration);
            color_picker(7, colour_);
            ImGui::End();
        });
        access::end_frame();
    }

    const access::Node* hue() const {
        for (const access::Node& n : access::last_frame()) {
            if (n.name == "Hue")
                return &n;
        }
        return nullptr;
    }

    int degrees() const { return hue() != nullptr ? std::stoi(hue()->value) : -1; }

    void key(int glfw_key) {
        ui_.press(glfw_key);
        frame();
        frame();
    }

    testing::HeadlessImgui ui_;
    game::Rgb colour_{224, 64, 64};
};

TEST_F(HueBar, ArrowsMoveTheHueTenDegreesAStepAndStopAtItsEnds) {
    frame();
    frame();
    const access::Node* bar = hue();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->bounds);
    // A click at the bar's middle: half a turn.
    const ImVec2 at{bar->bounds->x + bar->bounds->width / 2, bar->bounds->y + 4};
    ui_.pointer(at, true);
    frame();
    ui_.pointer(at, false);
    frame();
    frame();
    ASSERT_EQ(degrees(), 180);
    key(GLFW_KEY_RIGHT);
    EXPECT_EQ(degrees(), 190);
    key(GLFW_KEY_UP);
    EXPECT_EQ(degrees(), 200);
    key(GLFW_KEY_LEFT);
    key(GLFW_KEY_DOWN);
    key(GLFW_KEY_DOWN);
    EXPECT_EQ(degrees(), 170);
    for (int i = 0; i < 20; ++i)
        key(GLFW_KEY_DOWN);
    EXPECT_EQ(degrees(), 0) << "the hue stops at its start";
    for (int i = 0; i < 40; ++i)
        key(GLFW_KEY_RIGHT);
    EXPECT_EQ(degrees(), 360) << "and at its end";
}

// An assistive technology meets the hue bar as a slider: its number in degrees with its range
// and step, and the actions that set it or step it, which move the hue as the arrows do.
TEST_F(HueBar, ItIsASliderThatAssistiveTechnologyStepsAndSets) {
    frame();
    frame();
    const access::Node* bar = hue();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role, access::Role::Slider);
    EXPECT_EQ(bar->minimum, 0.0);
    EXPECT_EQ(bar->maximum, 360.0);
    EXPECT_EQ(bar->step, 10.0);
    EXPECT_EQ(bar->actions, static_cast<std::uint8_t>(access::Action::Increment) |
                                static_cast<std::uint8_t>(access::Action::Decrement) |
                                static_cast<std::uint8_t>(access::Action::SetValue));
    ASSERT_NE(bar->key, 0u);
    const std::uint32_t key = bar->key;
    const auto asked = [&](const std::vector<access::Request>& requests) {
        for (const access::Request& r : requests)
            access::ask(r);
        frame();
        frame();
        return hue() != nullptr && hue()->number ? static_cast<int>(*hue()->number) : -1;
    };
    EXPECT_EQ(asked({{key, access::Action::SetValue, 90.0}}), 90);
    EXPECT_EQ(hue()->value, "90");
    EXPECT_EQ(asked({{key, access::Action::Increment, std::nullopt}}), 100);
    EXPECT_EQ(asked({{key, access::Action::Decrement, std::nullopt}}), 90);
    EXPECT_EQ(asked({{key, access::Action::Increment, std::nullopt},
                     {key, access::Action::Decrement, std::nullopt}}),
              90)
        << "a step up and a step down in one frame cancel";
    EXPECT_EQ(asked({{key, access::Action::SetValue, 500.0}}), 360) << "set values are clamped";
    EXPECT_EQ(asked({{key, access::Action::SetValue, -20.0}}), 0);
    EXPECT_EQ(asked({{key + 1, access::Action::SetValue, 200.0}}), 0) << "another node's request";
    // Set to 240 degrees at full saturation and value: pure blue.
    colour_ = {255, 0, 0};
    frame();
    EXPECT_EQ(asked({{key, access::Action::SetValue, 240.0}}), 240);
    EXPECT_EQ(colour_, (game::Rgb{0, 0, 255}));
}

TEST_F(HueBar, TheHexBoxIsSetInTheFixedWidthFace) {
    ImGuiIO& io = ImGui::GetIO();
    fonts::install(io, "en", 17);
    ASSERT_NE(fonts::mono(io), nullptr) << "Noto Sans Mono is installed with the program's fonts";
    frame();
    frame();
    const access::Node* box = nullptr;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::TextInput && n.name == "Hex")
            box = &n;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->monospace);
    EXPECT_EQ(box->value, "#e04040");
}

}  // namespace
}  // namespace moriv::app::tool_shelf
