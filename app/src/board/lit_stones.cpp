/*
 * Computes pictures of stones, shadows and rims on the CPU, has them turned into textures, and
 * draws stones with them. A draw finds the `StoneTextures` in the current context's user data,
 * which looks the texture up by key and on a miss uploads a picture. Stone pictures come from a
 * small list shared by all contexts, while shape pictures are computed afresh for each
 * `StoneTextures`. Failed uploads are remembered as null, and the stone draw then returns false so
 * that its caller can draw another way.
 */
#include "board/lit_stones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace moriv::app::stones {
namespace {

// `base` and `diffuse` scale the stone's own colour, while `specular` adds a white highlight that
// `exponent` narrows. The last four fields are strengths of mirrored lights and count only when
// `f0` is above 0, because `shade` skips the reflections otherwise.
struct Lighting {
    double base;
    double diffuse;
    double exponent;
    double specular;
    double f0;
    double window;
    double strip;
    double sky;
    double ground;
};

// The light of each look on each stone: a soft worn finish, or a glossy one that also mirrors
// a window, a strip light, the sky and the ground (the Fresnel term f0 > 0).
Lighting lighting(board::StoneLook look, bool white) {
    if (look == board::StoneLook::Glossy)
        return white ? Lighting{0.72, 0.28, 1, 0, 0.04, 5, 1.6, 0, 0}
                     : Lighting{0.6, 0.35, 6, 0.09, 0.05, 16, 6, 0.5, 0.35};
    return white ? Lighting{0.74, 0.3, 40, 0.12, 0, 0, 0, 0, 0}
                 : Lighting{0.62, 0.45, 22, 0.3, 0, 0, 0, 0, 0};
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// 1 inside, easing to 0 as u grows from 0 to 1: the soft edge of a reflected light.
double smooth(double u) {
    // A negative u clamps to 0 and gives 1, so callers can pass (distance - half width) / fade
    // width directly. Halfway through the fade, u = 0.5 gives 1 - 0.25 * 2 = 0.5.
    const double v = clamp01(u);
    return 1.0 - v * v * (3.0 - 2.0 * v);
}

double dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The colour (0-1 per channel, clamped) of the stone's surface at (x, y) of the unit disc.
std::array<double, 3> shade(
    double x, double y, double r, const Lighting& l, const std::array<double, 3>& colour) {
    // Both are unit vectors, with y growing downwards and z towards the viewer. HALF is the
    // normalised sum of LIGHT and the view direction (0, 0, 1), so it has to be worked out again
    // whenever LIGHT changes.
    constexpr std::array<double, 3> LIGHT{-0.4504281, -0.600571, 0.6606279};
    constexpr std::array<double, 3> HALF{-0.2471578, -0.329544, 0.9112157};
    // The surface: a sphere flattened towards its middle, as a stone is.
    const double rc = std::clamp(r, 0.0001, 0.999);
    // k is the surface's slope at this radius: about 0.28 at r = 0.5, and over 13 at the clamped
    // rim. The clamp of r keeps the division by rc finite at the centre and the root above zero at
    // the edge, where samples slightly past r = 1 still arrive.
    const double k = 0.66 * std::pow(rc, 1.4) / std::sqrt(1.0 - std::pow(rc, 2.4));
    const double gx = k * x / rc;
    const double gy = k * y / rc;
    const double len = std::sqrt(gx * gx + gy * gy + 1.0);
    const std::array<double, 3> n{gx / len, gy / len, 1.0 / len};
    const double d = std::max(0.0, dot(n, LIGHT));
    const double h = std::pow(std::max(0.0, dot(n, HALF)), l.exponent);
    const double f = l.base + l.diffuse * d;
    std::array<double, 3> out{};
    for (int c = 0; c < 3; ++c)
        out[c] = f * colour[c] + l.specular * h;
    if (l.f0 > 0.0) {
        // The view direction (0, 0, 1) mirrored about the normal, 2(n·v)n - v, which tells what
        // part of the surroundings this point reflects.
        const double rx = 2.0 * n[2] * n[0];
        const double ry = 2.0 * n[2] * n[1];
        const double rz = 2.0 * n[2] * n[2] - 1.0;
        // Schlick's approximation of the Fresnel term: the weight is f0 where the surface faces
        // the viewer (n[2] = 1) and rises towards 1 where it is seen edge on, so the reflections
        // are strongest near the rim.
        const double w = l.f0 + (1.0 - l.f0) * std::pow(1.0 - n[2], 5.0);
        double window = 0.0;
        // q is how far the reflected ray points towards the window. Dividing by it projects the
        // ray onto the window's plane, and the test q > 0 rules out both a division by zero and a
        // second image from the opposite direction.
        if (const double q = -0.29897 * rx - 0.398627 * ry + 0.867014 * rz; q > 0.0) {
            const double wu = (0.8 * rx - 0.6 * ry) / q;
            const double wv = (0.5202084 * rx + 0.6936111 * ry + 0.4982839 * rz) / q;
            // Full strength up to 0.165 across and 0.085 along the other axis, fading to nothing
            // at 0.235 and 0.155.
            window = l.window * smooth((std::abs(wu) - 0.165) / 0.07) *
                     smooth((std::abs(wv) - 0.085) / 0.07);
        }
        double strip = 0.0;
        // The same projection for a second light on the other side, narrow in su (gone at 0.09)
        // and long in sv (gone at 0.25).
        if (const double q = 0.601687 * rx + 0.501406 * ry + 0.621743 * rz; q > 0.0) {
            const double su = (-0.4776365 * rx - 0.3980304 * ry + 0.783221 * rz) / q;
            const double sv = (-0.6401844 * rx + 0.7682213 * ry) / q;
            strip = l.strip * smooth((std::abs(su) - 0.03) / 0.06) *
                    smooth((std::abs(sv) - 0.19) / 0.06);
        }
        const double sky = l.sky * std::max(rz, 0.0) * std::max(rz, 0.0);
        // The ground is at full strength for rz <= 0 and gone from rz = 1/3 on, where 3 * rz
        // reaches 1.
        const double ground = l.ground * (1.0 - clamp01(3.0 * rz));
        // Window and sky add equally to the three channels; the strip and the ground add less
        // green and still less blue, which makes them warm.
        out[0] += w * (strip + window + sky + 0.86 * ground);
        out[1] += w * (0.92 * strip + window + sky + 0.68 * ground);
        out[2] += w * (0.8 * strip + window + sky + 0.36 * ground);
    }
    // The highlights can push a channel past 1, so each sample is clamped before the caller
    // averages it.
    for (double& c : out)
        c = clamp01(c);
    return out;
}

// `std::lround` returns long, so the bounds are long too: `std::clamp` takes one type for all its
// arguments.
std::uint8_t byte_of(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

StonePicture lit_stone_picture(board::StoneLook look, bool white, ImU32 colour) {
    const Lighting l = lighting(look, white);
    const std::array<double, 3> rgb{board::colour::channel(colour, IM_COL32_R_SHIFT) / 255.0,
                                    board::colour::channel(colour, IM_COL32_G_SHIFT) / 255.0,
                                    board::colour::channel(colour, IM_COL32_B_SHIFT) / 255.0};
    constexpr int SIDE = PICTURE_SIDE;
    // Samples along one side, two per texel: 512. The first one lies at 0.5 / 512 * 2 - 1, about
    // -0.998, so the samples sit symmetrically about the centre.
    constexpr double SAMPLES = 2.0 * SIDE;
    StonePicture out;
    out.rgba.assign(static_cast<std::size_t>(SIDE) * SIDE * 4, 0);
    for (int i = 0; i < SIDE; ++i) {
        for (int j = 0; j < SIDE; ++j) {
            // Four samples a texel, so the disc's edge is smooth in the picture itself.
            std::array<double, 3> sum{};
            double covered = 0.0;
            for (int b = 0; b < 2; ++b) {
                for (int a = 0; a < 2; ++a) {
                    const double x = ((2 * j + a) + 0.5) / SAMPLES * 2.0 - 1.0;
                    const double y = ((2 * i + b) + 0.5) / SAMPLES * 2.0 - 1.0;
                    const double r = std::sqrt(x * x + y * y);
                    // Samples are 1/256 of the radius apart, so this ramp is one sample wide: 1 up
                    // to r = 1 - 1/512, 0.5 at r = 1, and 0 from r = 1 + 1/512.
                    const double coverage = clamp01((1.0 - r) * 256.0 + 0.5);
                    if (coverage <= 0.0)
                        continue;
                    const std::array<double, 3> c = shade(x, y, r, l, rgb);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += c[k] * coverage;
                    covered += coverage;
                }
            }
            // A texel outside the disc keeps its zeros, and the division by `covered` below never
            // meets 0.
            if (covered <= 0.0)
                continue;
            std::uint8_t* texel = &out.rgba[(static_cast<std::size_t>(i) * SIDE + j) * 4];
            // Dividing by the coverage rather than by 4 is what makes the alpha straight: a half
            // covered texel keeps the stone's full colour and gets alpha 128.
            for (int k = 0; k < 3; ++k)
                texel[k] = byte_of(sum[k] / covered * 255.0);
            texel[3] = byte_of(covered / 4.0 * 255.0);
        }
    }
    return out;
}

StonePicture shape_picture(ShapeKind kind, int inner_steps) {
    constexpr int SIDE = PICTURE_SIDE;
    // With 0 steps the inner disc covers no sample, so a shadow is the faint disc alone and a rim
    // a full disc. With SHAPE_STEPS both discs coincide and a rim is empty.
    const double inner = std::clamp(inner_steps, 0, SHAPE_STEPS) / double{SHAPE_STEPS};
    // How much of a sample at `rho` (in outer radii) a disc of radius `radius` covers: a ramp a
    // sample wide across its edge, as the stones' own pictures have.
    const auto covered = [](double radius, double rho) {
        return clamp01((radius - rho) * SIDE + 0.5);
    };
    StonePicture out;
    out.fine = kind == ShapeKind::Rim;
    // White throughout, so that filtering towards a clear texel never darkens the tint.
    out.rgba.assign(static_cast<std::size_t>(SIDE) * SIDE * 4, 255);
    for (int i = 0; i < SIDE; ++i) {
        for (int j = 0; j < SIDE; ++j) {
            double alpha = 0.0;
            for (int b = 0; b < 2; ++b) {
                for (int a = 0; a < 2; ++a) {
                    const double x = ((2 * j + a) + 0.5) / SIDE - 1.0;
                    const double y = ((2 * i + b) + 0.5) / SIDE - 1.0;
                    const double rho = std::sqrt(x * x + y * y);
                    const double outer_part = covered(1.0, rho);
                    const double inner_part = covered(inner, rho);
                    // Composing the two discs multiplies what each lets through: inside the inner
                    // radius 1 - (235/255) * (195/255) is about 0.295, an alpha of 75; between the
                    // radii the alpha is 20.
                    if (kind == ShapeKind::Shadow)
                        alpha += 1.0 - (1.0 - outer_part * 20.0 / 255.0) *
                                           (1.0 - inner_part * 60.0 / 255.0);
                    else
                        alpha += std::max(0.0, outer_part - inner_part);
                }
            }
            out.rgba[(static_cast<std::size_t>(i) * SIDE + j) * 4 + 3] =
                byte_of(alpha / 4.0 * 255.0);
        }
    }
    return out;
}

namespace {

// The pictures made last, newest first, shared by the textures of every context: a window
// opened later (a pop-out area, the program's own dialogs) uploads these rather than
// computing the samples again. A few colours are in use at once; a colour being chosen
// passes through many, so only the last few are kept.
constexpr std::size_t KEPT_PICTURES = 8;

// The returned reference points into the list and lasts only until that entry is dropped by later
// misses, so use it at once, as `texture` does.
const StonePicture& kept_picture(board::StoneLook look, bool white, ImU32 colour) {
    struct Kept {
        board::StoneLook look;
        bool white;
        ImU32 colour;
        StonePicture picture;
    };

    // Held by pointer, so reordering moves pointers and leaves the pictures, 256 KiB each, where
    // they are.
    static std::vector<std::unique_ptr<Kept>> kept;
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& k) {
        return k->look == look && k->white == white && k->colour == colour;
    });
    if (it != kept.end()) {
        // Brings the entry found to the front and keeps the others in order: a hit on C in A, B, C
        // gives C, A, B. The last entry is thus the one unused for longest, and the one dropped
        // when the list is full.
        std::rotate(kept.begin(), it, it + 1);
    } else {
        if (kept.size() == KEPT_PICTURES)
            kept.pop_back();
        kept.insert(kept.begin(),
                    std::make_unique<Kept>(
                        Kept{look, white, colour, lit_stone_picture(look, white, colour)}));
    }
    return kept.front()->picture;
}

}  // namespace

StoneTextures::StoneTextures(TextureSource source)
    : source_(std::move(source)), context_(ImGui::GetCurrentContext()) {
    if (context_ != nullptr)
        ImGui::GetIO().UserData = this;
}

StoneTextures::~StoneTextures() {
    // Null ids stand for uploads that failed, so there is nothing to release for them.
    for (const auto& [key, id] : made_) {
        if (id != nullptr && source_.release)
            source_.release(id);
    }
    for (const auto& [key, id] : shapes_made_) {
        if (id != nullptr && source_.release)
            source_.release(id);
    }
    if (context_ == nullptr)
        return;
    // `GetIO` reads the current context, so the remembered one is made current for the moment and
    // the caller's is put back. The remembered context must therefore still exist when this object
    // is destroyed.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    // The slot is cleared only while it points here; another object attached since then keeps its
    // place.
    if (ImGui::GetIO().UserData == this)
        ImGui::GetIO().UserData = nullptr;
    ImGui::SetCurrentContext(previous);
}

ImTextureID StoneTextures::texture(board::StoneLook look, bool white, ImU32 colour) {
    // Only the colour's RGB shapes the picture.
    const Key key{
        look == board::StoneLook::Glossy ? board::StoneLook::Glossy : board::StoneLook::Worn, white,
        colour | IM_COL32_A_MASK};
    if (const auto it = made_.find(key); it != made_.end())
        return it->second;
    ImTextureID id = nullptr;
    if (source_.upload) {
        ++uploads_;
        id = source_.upload(kept_picture(std::get<0>(key), white, std::get<2>(key)));
    }
    // A null id is stored as well, so a failed upload is not tried again on every frame.
    made_.emplace(key, id);
    return id;
}

ImTextureID StoneTextures::shape_texture(ShapeKind kind, float inner) {
    // A fraction that is not finite has no step to round to, so it is turned away before
    // `std::lround`.
    if (!source_.shapes || !source_.upload || !std::isfinite(inner))
        return nullptr;
    // Rounding lets nearby fractions share a texture: 0.9 * 128 = 115.2 becomes step 115.
    // Fractions outside 0 to 1 fall on the end steps.
    const int steps = static_cast<int>(
        std::clamp(std::lround(static_cast<double>(inner) * SHAPE_STEPS), 0L, long{SHAPE_STEPS}));
    const std::pair<ShapeKind, int> key{kind, steps};
    if (const auto it = shapes_made_.find(key); it != shapes_made_.end())
        return it->second;
    ImTextureID id = source_.upload(shape_picture(kind, steps));
    shapes_made_.emplace(key, id);
    return id;
}

StoneTextures* current_textures() {
    if (ImGui::GetCurrentContext() == nullptr)
        return nullptr;
    // The slot is an untyped pointer, so this cast holds only while nothing but `StoneTextures`
    // stores its address in the user data of a context drawn with here.
    return static_cast<StoneTextures*>(ImGui::GetIO().UserData);
}

bool lit_stone_texture(ImDrawList& painter,
                       ImVec2 centre,
                       float radius,
                       board::StoneLook look,
                       bool white,
                       ImU32 colour,
                       float outline_width,
                       ImU32 outline_colour) {
    StoneTextures* textures = current_textures();
    if (textures == nullptr)
        return false;
    ImTextureID id = textures->texture(look, white, colour);
    if (id == nullptr)
        return false;
    // Drawn without a tint, since the stone's colour is already in the picture; the alpha of
    // `colour` has no effect.
    painter.AddImage(id, ImVec2(centre.x - radius, centre.y - radius),
                     ImVec2(centre.x + radius, centre.y + radius));
    // The circle's middle line is moved in by half its width so that the ring ends at the stone's
    // edge: radius 10 and width 2 cover 8 to 10. The 0 lets the toolkit choose the number of
    // segments.
    if (outline_width > 0.0F)
        painter.AddCircle(centre, radius - outline_width / 2.0F,
                          board::colour::at_opacity(outline_colour, 0.4F), 0, outline_width);
    return true;
}

}  // namespace moriv::app::stones
