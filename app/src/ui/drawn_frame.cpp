#include "ui/drawn_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "ui/kept_geometry.h"

namespace moriv::app::drawn_frame {
namespace {

std::uint64_t generation = 0;

// Places this close are drawn as one: each place drawn costs a draw call for every command
// under it.
constexpr int JOIN_WITHIN = 16;

enum class Kind : std::uint8_t {
    Triangles,  // the list's own triangles
    Kept,       // kept geometry, named by id and generation: its pieces follow it
    Piece,      // a piece of kept geometry: triangles of the geometry's own
    Reset,      // the renderer sets its state again: draws nothing
    Own,        // a callback of its own: what it draws is not in the lists
};

// One command as far as its pixels go.
struct Command {
    Kind kind = Kind::Triangles;
    ImVec4 clip{0, 0, 0, 0};
    ImTextureID texture = nullptr;
    unsigned vtx_offset = 0;
    unsigned idx_offset = 0;
    unsigned elems = 0;
    std::uint64_t kept_id = 0;
    std::uint64_t kept_generation = 0;
    // A kept geometry's command holds it while the frame is the last one drawn, so that the
    // next frame compares its triangles with this one's; its pieces point into it.
    std::shared_ptr<const ui::KeptGeometry> geometry;
    const ImDrawVert* piece_vtx = nullptr;
    std::size_t piece_vtx_count = 0;
    const ImDrawIdx* piece_idx = nullptr;
};

bool same_clip(const ImVec4& a, const ImVec4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Vertices that draw alike (a NaN is never alike: such a vertex is drawn again).
bool same_vertex(const ImDrawVert& a, const ImDrawVert& b) {
    return a.pos.x == b.pos.x && a.pos.y == b.pos.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           a.col == b.col;
}

// Whether elements of the two commands draw alike, their corners being the same: one kind,
// clip and texture.
bool drawn_alike(const Command& a, const Command& b) {
    return a.kind == b.kind && same_clip(a.clip, b.clip) && a.texture == b.texture;
}

bool same_command(const Command& a, const Command& b) {
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
        case Kind::Triangles:
            return same_clip(a.clip, b.clip) && a.texture == b.texture &&
                   a.vtx_offset == b.vtx_offset && a.idx_offset == b.idx_offset &&
                   a.elems == b.elems;
        case Kind::Kept:
            return a.kept_id == b.kept_id && a.kept_generation == b.kept_generation;
        case Kind::Piece:
            // A geometry held is never changed nor freed: the same place in it is the same.
            return a.piece_vtx == b.piece_vtx && a.piece_idx == b.piece_idx && a.elems == b.elems &&
                   same_clip(a.clip, b.clip) && a.texture == b.texture;
        case Kind::Reset:
            return true;
        case Kind::Own:
            return false;
    }
    return false;
}

// A rectangle in the draw lists' coordinates: x, y the top left, z, w the bottom right.
ImVec4 join(const ImVec4& a, const ImVec4& b) {
    return ImVec4(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w));
}

ImVec4 meet(const ImVec4& a, const ImVec4& b) {
    return ImVec4(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w));
}

bool none(const ImVec4& r) {
    return !(r.z > r.x && r.w > r.y);
}

constexpr float FAR = std::numeric_limits<float>::max();
const ImVec4 NOWHERE(FAR, FAR, -FAR, -FAR);

// A place as far as a triangle may reach into it, in the lists' coordinates: a pixel more on
// each side keeps the rasteriser's rounding on the safe side.
ImVec4 reach_of(const PixelRect& place, const ImVec2& origin) {
    return ImVec4(
        static_cast<float>(place.x0) + origin.x - 1, static_cast<float>(place.y0) + origin.y - 1,
        static_cast<float>(place.x1) + origin.x + 1, static_cast<float>(place.y1) + origin.y + 1);
}

// Whether a box of the lists' coordinates lies wholly outside a reach.
bool apart(const ImVec4& box, const ImVec4& reach) {
    return box.z < reach.x || box.x > reach.z || box.w < reach.y || box.y > reach.w;
}

// The commands `cmd` stands for, appended to `out`: itself, and for kept geometry each of its
// pieces after it.
void commands_of(const ImDrawCmd& cmd, std::vector<Command>& out) {
    Command c;
    c.clip = cmd.ClipRect;
    c.texture = cmd.TextureId;
    c.vtx_offset = cmd.VtxOffset;
    c.idx_offset = cmd.IdxOffset;
    c.elems = cmd.ElemCount;
    if (cmd.UserCallback == nullptr) {
        out.push_back(std::move(c));
        return;
    }
    c.elems = 0;
    if (cmd.UserCallback == ImDrawCallback_ResetRenderState) {
        c.kind = Kind::Reset;
        out.push_back(std::move(c));
        return;
    }
    const ui::kept_geometry::Named kept = ui::kept_geometry::named_by(cmd);
    if (kept.id == 0) {
        c.kind = Kind::Own;
        out.push_back(std::move(c));
        return;
    }
    c.kind = Kind::Kept;
    c.kept_id = kept.id;
    c.kept_generation = kept.generation;
    c.geometry = ui::kept_geometry::held(kept.id);
    const std::shared_ptr<const ui::KeptGeometry> g = c.geometry;
    out.push_back(std::move(c));
    if (g == nullptr)
        return;
    for (const ui::KeptPiece& p : g->pieces) {
        Command piece;
        piece.kind = Kind::Piece;
        piece.clip = p.clip;
        piece.texture = p.texture;
        const bool whole = std::size_t{p.first_vertex} <= g->vertices.size() &&
                           std::size_t{p.first_index} + p.indices <= g->indices.size();
        if (whole) {
            piece.piece_vtx = g->vertices.data() + p.first_vertex;
            piece.piece_vtx_count = g->vertices.size() - p.first_vertex;
            piece.piece_idx = g->indices.data() + p.first_index;
            piece.elems = p.indices;
        }
        out.push_back(std::move(piece));
    }
}

// One list of a frame, whether the frame's own or the copy kept of the last one.
struct ListView {
    const ImDrawVert* vtx = nullptr;
    std::size_t vtx_count = 0;
    const ImDrawIdx* idx = nullptr;
    std::size_t idx_count = 0;
    const Command* cmds = nullptr;
    std::size_t cmd_count = 0;
};

bool same_list(const ListView& a, const ListView& b) {
    if (a.vtx_count != b.vtx_count || a.idx_count != b.idx_count || a.cmd_count != b.cmd_count)
        return false;
    for (std::size_t i = 0; i < a.cmd_count; ++i) {
        if (!same_command(a.cmds[i], b.cmds[i]))
            return false;
    }
    return (a.vtx_count == 0 || std::memcmp(a.vtx, b.vtx, a.vtx_count * sizeof(ImDrawVert)) == 0) &&
           (a.idx_count == 0 || std::memcmp(a.idx, b.idx, a.idx_count * sizeof(ImDrawIdx)) == 0);
}

// A list's commands as one run of elements in draw order: its own triangles and its kept
// geometry's, piece by piece. Equal elements draw the same pixels. Walked with cursors, forwards or
// backwards, an element at a time.
class Elements {
public:
    struct Cursor {
        std::size_t cmd = 0;
        std::size_t triangle = 0;
    };

    void reset(const ListView& view) {
        view_ = view;
        count_ = 0;
        for (std::size_t c = 0; c < view.cmd_count; ++c)
            count_ += count_of(view.cmds[c]);
    }

    std::size_t count() const { return count_; }

    // The first element (the list has one).
    Cursor first() const {
        Cursor at;
        while (count_of(view_.cmds[at.cmd]) == 0)
            ++at.cmd;
        return at;
    }

    // The last element (the list has one).
    Cursor last() const {
        Cursor at{view_.cmd_count - 1, 0};
        while (count_of(view_.cmds[at.cmd]) == 0)
            --at.cmd;
        at.triangle = count_of(view_.cmds[at.cmd]) - 1;
        return at;
    }

    // To the next element; past the last one the cursor is not to be read.
    void forward(Cursor& at) const {
        if (++at.triangle < count_of(view_.cmds[at.cmd]))
            return;
        at.triangle = 0;
        while (++at.cmd < view_.cmd_count && count_of(view_.cmds[at.cmd]) == 0) {
        }
    }

    // To the element before; before the first one the cursor is not to be read.
    void backward(Cursor& at) const {
        if (at.triangle > 0) {
            --at.triangle;
            return;
        }
        while (at.cmd > 0) {
            --at.cmd;
            const std::size_t n = count_of(view_.cmds[at.cmd]);
            if (n > 0) {
                at.triangle = n - 1;
                return;
            }
        }
    }

    // The elements of the command at `at` from it on, and up to it.
    std::size_t ahead(const Cursor& at) const { return count_of(view_.cmds[at.cmd]) - at.triangle; }

    static std::size_t behind(const Cursor& at) { return at.triangle + 1; }

    // `n` elements on (`n` at most `ahead`), or back (at most `behind`), as `n` steps would.
    void skip(Cursor& at, std::size_t n) const {
        at.triangle += n - 1;
        forward(at);
    }

    void skip_back(Cursor& at, std::size_t n) const {
        at.triangle -= n - 1;
        backward(at);
    }

    // Whether the `n` elements from `a` on, all in its command, equal the `n` from `b` on in
    // `other`, told at once: their indices are the same, and so are the vertices they reach,
    // compared as one span. False when they differ, and also when the span cannot tell (it
    // reaches out of its list, or far wider than the elements' own corners): then compare the
    // elements one by one.
    bool equal_run(const Cursor& a, const Elements& other, const Cursor& b, std::size_t n) const {
        const Command& ca = view_.cmds[a.cmd];
        const Command& cb = other.view_.cmds[b.cmd];
        if (!drawn_alike(ca, cb))
            return false;
        Span sa;
        Span sb;
        if (!span_of(ca, a.triangle, n, sa) || !other.span_of(cb, b.triangle, n, sb))
            return false;
        const std::size_t corners = n * 3;
        if (std::memcmp(sa.idx, sb.idx, corners * sizeof(ImDrawIdx)) != 0)
            return false;
        const auto [low, high] = std::minmax_element(sa.idx, sa.idx + corners);
        const std::size_t first = *low;
        const std::size_t last = *high;
        if (last >= sa.vtx_count || last >= sb.vtx_count || last - first >= corners * 2)
            return false;
        for (std::size_t v = first; v <= last; ++v) {
            if (!same_vertex(sa.vtx[v], sb.vtx[v]))
                return false;
        }
        return true;
    }

    bool equal(const Cursor& a, const Elements& other, const Cursor& b) const {
        const Command& ca = view_.cmds[a.cmd];
        const Command& cb = other.view_.cmds[b.cmd];
        if (!drawn_alike(ca, cb))
            return false;
        for (unsigned q = 0; q < 3; ++q) {
            const ImDrawVert* va = vertex(ca, a.triangle, q);
            const ImDrawVert* vb = other.vertex(cb, b.triangle, q);
            if (va == nullptr || vb == nullptr || !same_vertex(*va, *vb))
                return false;
        }
        return true;
    }

    // A hash of part of what `equal` compares (the corners' places and colours, not their
    // texture coordinates): equal elements have equal hashes. A sum of the words under odd
    // factors: cheap, and its collisions (a glyph changed in place) cost only a comparison.
    std::uint64_t hash(const Cursor& at) const {
        const Command& c = view_.cmds[at.cmd];
        std::uint64_t h = static_cast<std::uint64_t>(c.kind) * 0x9E3779B97F4A7C15ULL;
        h += reinterpret_cast<std::uintptr_t>(c.texture) * 0x165667B19E3779F9ULL;
        constexpr std::array<std::uint64_t, 3> FACTORS = {
            0x9E3779B185EBCA87ULL, 0xC2B2AE3D27D4EB4FULL, 0x27D4EB2F165667C5ULL};
        for (unsigned q = 0; q < 3; ++q) {
            const ImDrawVert* v = vertex(c, at.triangle, q);
            if (v == nullptr)
                return h + q;
            std::uint32_t x = 0;
            std::uint32_t y = 0;
            std::memcpy(&x, &v->pos.x, sizeof x);
            std::memcpy(&y, &v->pos.y, sizeof y);
            const std::uint64_t part = x * FACTORS[0] + y * FACTORS[1] + v->col * FACTORS[2];
            h = ((h << 21) | (h >> 43)) ^ part;
        }
        return h;
    }

    // Where the element at `at` can put pixels, in the lists' coordinates.
    ImVec4 bounds(const Cursor& at) const {
        const Command& c = view_.cmds[at.cmd];
        ImVec4 box = NOWHERE;
        for (unsigned q = 0; q < 3; ++q) {
            const ImDrawVert* v = vertex(c, at.triangle, q);
            if (v == nullptr)
                return c.clip;  // a broken index: anywhere its clip allows
            box.x = std::min(box.x, v->pos.x);
            box.y = std::min(box.y, v->pos.y);
            box.z = std::max(box.z, v->pos.x);
            box.w = std::max(box.w, v->pos.y);
        }
        return meet(box, c.clip);
    }

private:
    static std::size_t count_of(const Command& c) {
        switch (c.kind) {
            case Kind::Triangles:
            case Kind::Piece:
                return c.elems / 3;
            case Kind::Kept:
            case Kind::Reset:
            case Kind::Own:
                return 0;
        }
        return 0;
    }

    // A run of a command's elements: their indices, and the vertices those count from.
    struct Span {
        const ImDrawIdx* idx = nullptr;
        const ImDrawVert* vtx = nullptr;
        std::size_t vtx_count = 0;
    };

    // The `n` elements of `c` from `triangle` on; false when its list does not hold them.
    bool span_of(const Command& c, std::size_t triangle, std::size_t n, Span& out) const {
        if (c.kind == Kind::Piece) {
            out = {c.piece_idx + triangle * 3, c.piece_vtx, c.piece_vtx_count};
            return (triangle + n) * 3 <= c.elems;
        }
        const std::size_t at = c.idx_offset + triangle * 3;
        if (at + n * 3 > view_.idx_count || c.vtx_offset > view_.vtx_count)
            return false;
        out = {view_.idx + at, view_.vtx + c.vtx_offset, view_.vtx_count - c.vtx_offset};
        return true;
    }

    const ImDrawVert* vertex(const Command& c, std::size_t triangle, unsigned corner) const {
        if (c.kind == Kind::Piece) {
            const std::size_t v = c.piece_idx[triangle * 3 + corner];
            return v < c.piece_vtx_count ? c.piece_vtx + v : nullptr;
        }
        const std::size_t at = c.idx_offset + triangle * 3 + corner;
        if (at >= view_.idx_count)
            return nullptr;
        const std::size_t v = c.vtx_offset + view_.idx[at];
        return v < view_.vtx_count ? view_.vtx + v : nullptr;
    }

    ListView view_;
    std::size_t count_ = 0;
};

// A list gives at most this many places of its own; more are joined into one.
constexpr std::size_t MOST_PLACES_OF_A_LIST = 64;

bool near(const PixelRect& a, const PixelRect& b);
PixelRect join_pixels(const PixelRect& a, const PixelRect& b);
PixelRect pixels_of(const ImVec4& box, const ImVec2& origin, int width, int height);

// Gathers the places one list changed, joining each into the one before when near it.
class ListPlaces {
public:
    ListPlaces(std::vector<PixelRect>& into, const ImVec2& origin, int width, int height)
        : into_(into), origin_(origin), width_(width), height_(height), first_(into.size()) {}

    // Elements come one at a time: each joins the run before it while it lies within reach
    // of it, which costs a few comparisons; a run is made a place when the next lies further.
    void add(const ImVec4& box) {
        if (none(box))
            return;
        const auto reach = static_cast<float>(JOIN_WITHIN);
        if (!none(run_) && box.x <= run_.z + reach && run_.x <= box.z + reach &&
            box.y <= run_.w + reach && run_.y <= box.w + reach) {
            run_ = join(run_, box);
            return;
        }
        flush();
        run_ = box;
    }

    // Too many places of one list are drawn as the one around them all.
    void finish() {
        flush();
        if (into_.size() - first_ <= MOST_PLACES_OF_A_LIST)
            return;
        PixelRect all = into_[first_];
        for (std::size_t k = first_ + 1; k < into_.size(); ++k)
            all = join_pixels(all, into_[k]);
        into_.resize(first_);
        into_.push_back(all);
    }

private:
    void flush() {
        const PixelRect r = pixels_of(run_, origin_, width_, height_);
        run_ = NOWHERE;
        if (r.empty())
            return;
        if (into_.size() > first_ && near(into_.back(), r)) {
            into_.back() = join_pixels(into_.back(), r);
            return;
        }
        into_.push_back(r);
    }

    std::vector<PixelRect>& into_;
    ImVec2 origin_;
    int width_;
    int height_;
    std::size_t first_;
    ImVec4 run_ = NOWHERE;
};

// Every element of a list: where a list opened or closed.
void all_of(const Elements& list, ListPlaces& places) {
    if (list.count() == 0)
        return;
    Elements::Cursor at = list.first();
    ImVec4 box = NOWHERE;
    for (std::size_t k = 0; k < list.count(); ++k, list.forward(at))
        box = join(box, list.bounds(at));
    places.add(box);
}

// The elements between the runs two frames of a list share at their start and their end: the
// fewest elements taken away and put in that turn the one into the other (the greedy
// shortest-edit search), when the middles are short and the edits few, give the places;
// otherwise the elements a matching in order passes over. An element inserted into a chart's
// curve leaves the rest of the curve as it was, and only the new part and the figures that
// changed are drawn.
class Middle {
public:
    // The middles' elements, the old ones hashed; the new ones are hashed here too when
    // `hash_new` (for the search), else as the matching looks them up.
    void fill(const Elements& before,
              Elements::Cursor b,
              std::size_t old_count,
              const Elements& now,
              Elements::Cursor n,
              std::size_t new_count,
              bool hash_new) {
        old_.clear();
        new_.clear();
        for (std::size_t k = 0; k < old_count; ++k, before.forward(b))
            old_.push_back({b, before.hash(b), true});
        for (std::size_t k = 0; k < new_count; ++k, now.forward(n))
            new_.push_back({n, hash_new ? now.hash(n) : 0, hash_new});
    }

    // The shortest edits from the old middle to the new one, as places; false (and no place)
    // when there are more than MOST_EDITS.
    bool differences(const Elements& before, const Elements& now, ListPlaces& places) {
        const auto n = static_cast<long>(old_.size());
        const auto m = static_cast<long>(new_.size());
        const long most = std::min<long>(n + m, MOST_EDITS);
        const auto same = [&](long x, long y) {
            return old_[static_cast<std::size_t>(x)].hash ==
                       new_[static_cast<std::size_t>(y)].hash &&
                   before.equal(old_[static_cast<std::size_t>(x)].at, now,
                                new_[static_cast<std::size_t>(y)].at);
        };
        const long width = 2 * most + 1;
        std::vector<long>& v = furthest_;
        v.assign(static_cast<std::size_t>(width + 2), -1);
        trace_.clear();
        const auto at = [most](long k) {
            return static_cast<std::size_t>(k + most + 1);
        };
        v[at(1)] = 0;
        long found = -1;
        for (long d = 0; d <= most && found < 0; ++d) {
            trace_.insert(trace_.end(), v.begin(), v.end());
            for (long k = -d; k <= d; k += 2) {
                long x = (k == -d || (k != d && v[at(k - 1)] < v[at(k + 1)])) ? v[at(k + 1)]
                                                                              : v[at(k - 1)] + 1;
                long y = x - k;
                while (x < n && y < m && same(x, y)) {
                    ++x;
                    ++y;
                }
                v[at(k)] = x;
                if (x >= n && y >= m) {
                    found = d;
                    break;
                }
            }
        }
        if (found < 0)
            return false;
        // Back from the end along the edits found: each step down is an element put in,
        // each step across one taken away.
        long x = n;
        long y = m;
        for (long d = found; d > 0; --d) {
            const long* row = trace_.data() + static_cast<std::size_t>(d) * v.size();
            const auto row_at = [&](long k) {
                return row[at(k)];
            };
            const long k = x - y;
            const bool down = k == -d || (k != d && row_at(k - 1) < row_at(k + 1));
            const long prev_k = down ? k + 1 : k - 1;
            const long prev_x = row_at(prev_k);
            const long prev_y = prev_x - prev_k;
            if (down)
                places.add(now.bounds(new_[static_cast<std::size_t>(prev_y)].at));
            else
                places.add(before.bounds(old_[static_cast<std::size_t>(prev_x)].at));
            x = prev_x;
            y = prev_y;
        }
        return true;
    }

    // The middles matched in order, greedily: equal elements pass together; at one that
    // differs, the matching resumes at the first new element found further on in the old
    // middle with the RUN elements after it equal too. What either middle passes over is a
    // place. Linear in the middles' length (each old position is passed over once in the
    // search), where the shortest edits cost in proportion to their number: a list changed
    // in many places at once (a chart's curve moved in a few columns under an animated wash)
    // is still drawn only where it changed. Any matching in order is sound: a pixel that no
    // unmatched element reaches is drawn by equal elements in the same order in both frames.
    void matched(const Elements& before, const Elements& now, ListPlaces& places) {
        index_old();
        const std::size_t n = old_.size();
        const std::size_t m = new_.size();
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < n && j < m) {
            if (before.equal(old_[i].at, now, new_[j].at)) {
                ++i;
                ++j;
                continue;
            }
            std::size_t ri = NONE;
            std::size_t rj = j;
            for (; rj < m && ri == NONE; ++rj)
                ri = found_after(before, now, rj, i);
            if (ri == NONE)
                break;
            --rj;
            for (; i < ri; ++i)
                places.add(before.bounds(old_[i].at));
            for (; j < rj; ++j)
                places.add(now.bounds(new_[j].at));
        }
        for (; i < n; ++i)
            places.add(before.bounds(old_[i].at));
        for (; j < m; ++j)
            places.add(now.bounds(new_[j].at));
    }

    // A middle longer than this is not searched for its shortest edits: it is matched.
    static constexpr std::size_t MOST_SEARCHED = 1024;
    // A middle longer than this is not matched either (a list laid out anew): it counts whole.
    static constexpr std::size_t MOST_MATCHED = std::size_t{1} << 18;

private:
    // More edits than this and the middle is matched instead: the search costs time in
    // proportion.
    static constexpr long MOST_EDITS = 128;
    // Elements that must match after a new one for the matching to resume there (fewer at
    // the middles' ends): a lone equal triangle (a repeated shape) resumes nothing.
    static constexpr std::size_t RUN = 4;
    // Old positions of one hash tried for a new element before it counts as put in.
    static constexpr int MOST_TRIES = 8;
    static constexpr std::uint32_t NONE_AT = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();

    // The old positions by hash: a chain for each slot of the table, in order of position.
    void index_old() {
        std::size_t size = 64;
        while (size < 2 * old_.size())
            size *= 2;
        heads_.assign(size, NONE_AT);
        next_.assign(old_.size(), NONE_AT);
        for (std::size_t i = old_.size(); i-- > 0;) {
            std::uint32_t& head = heads_[slot(old_[i].hash)];
            next_[i] = head;
            head = static_cast<std::uint32_t>(i);
        }
    }

    std::size_t slot(std::uint64_t hash) const { return (hash >> 17) & (heads_.size() - 1); }

    // The first old position from `from` on where new element `y` and the RUN after it (or
    // all to both ends) match; NONE when there is none within MOST_TRIES of its hash. The
    // matching only moves on, so positions before `from` leave their chains for good.
    std::size_t found_after(const Elements& before,
                            const Elements& now,
                            std::size_t y,
                            std::size_t from) {
        Item& wanted = new_[y];
        if (!wanted.hashed) {
            wanted.hash = now.hash(wanted.at);
            wanted.hashed = true;
        }
        std::uint32_t& head = heads_[slot(wanted.hash)];
        while (head != NONE_AT && head < from)
            head = next_[head];
        int tries = 0;
        for (std::uint32_t x = head; x != NONE_AT && tries < MOST_TRIES; x = next_[x]) {
            if (old_[x].hash != wanted.hash)
                continue;
            ++tries;
            const std::size_t len = std::min({RUN, old_.size() - x, new_.size() - y});
            std::size_t k = 0;
            while (k < len && before.equal(old_[x + k].at, now, new_[y + k].at))
                ++k;
            if (k == len && (len == RUN || (x + len == old_.size() && y + len == new_.size())))
                return x;
        }
        return NONE;
    }

    struct Item {
        Elements::Cursor at;
        std::uint64_t hash = 0;
        bool hashed = false;
    };

    std::vector<Item> old_;
    std::vector<Item> new_;
    std::vector<long> furthest_;
    std::vector<long> trace_;
    std::vector<std::uint32_t> heads_;
    std::vector<std::uint32_t> next_;
};

// One search's room, kept from frame to frame (the UI thread's alone).
Middle& middle_scratch() {
    static Middle middle;
    return middle;
}

// Elements are compared a run at a time, at most this many, within a command: runs that are
// the same are passed over at once, and only a run that differs is walked element by element.
constexpr std::size_t RUN_COMPARED = 32;

// Which way the lists are walked: from the start on, or from the end back.
enum class Way : std::uint8_t { Ahead, Back };

// The elements both lists share from `b` and `n` on (or, back, up to them), at most `most`;
// the cursors end at the first two that differ.
std::size_t shared_run(const Elements& before,
                       Elements::Cursor& b,
                       const Elements& now,
                       Elements::Cursor& n,
                       std::size_t most,
                       Way way) {
    const bool back = way == Way::Back;
    const auto room = [back](const Elements& e, const Elements::Cursor& at) {
        return back ? Elements::behind(at) : e.ahead(at);
    };
    // A run back ends at the cursor.
    const auto start = [back](const Elements::Cursor& at, std::size_t run) {
        return back ? Elements::Cursor{at.cmd, at.triangle + 1 - run} : at;
    };
    const auto step = [back](const Elements& e, Elements::Cursor& at, std::size_t count) {
        if (back)
            e.skip_back(at, count);
        else
            e.skip(at, count);
    };
    std::size_t shared = 0;
    while (shared < most) {
        const std::size_t run =
            std::min({RUN_COMPARED, most - shared, room(before, b), room(now, n)});
        if (run > 1 && before.equal_run(start(b, run), now, start(n, run), run)) {
            step(before, b, run);
            step(now, n, run);
            shared += run;
            continue;
        }
        for (std::size_t k = 0; k < run; ++k, ++shared) {
            if (!before.equal(b, now, n))
                return shared;
            step(before, b, 1);
            step(now, n, 1);
        }
    }
    return shared;
}

// The places a list changed. With as many elements as before, the elements that differ from
// the one in their place, in either frame; otherwise, between the elements both frames share
// at the start and those they share at the end, the middles' differences (Middle).
void changed_between(const Elements& before, const Elements& now, ListPlaces& places) {
    if (before.count() == 0 || now.count() == 0) {
        all_of(before, places);
        all_of(now, places);
        return;
    }
    Elements::Cursor b = before.first();
    Elements::Cursor n = now.first();
    if (before.count() == now.count()) {
        std::size_t k = 0;
        while (k < now.count()) {
            k += shared_run(before, b, now, n, now.count() - k, Way::Ahead);
            if (k == now.count())
                break;
            places.add(before.bounds(b));
            places.add(now.bounds(n));
            ++k;
            before.forward(b);
            now.forward(n);
        }
        return;
    }
    const std::size_t shorter = std::min(before.count(), now.count());
    const std::size_t head = shared_run(before, b, now, n, shorter, Way::Ahead);
    Elements::Cursor b_end = before.last();
    Elements::Cursor n_end = now.last();
    const std::size_t tail = shared_run(before, b_end, now, n_end, shorter - head, Way::Back);
    const std::size_t old_middle = before.count() - tail - head;
    const std::size_t new_middle = now.count() - tail - head;
    if (old_middle + new_middle > Middle::MOST_MATCHED) {
        for (std::size_t k = 0; k < old_middle; ++k, before.forward(b))
            places.add(before.bounds(b));
        for (std::size_t k = 0; k < new_middle; ++k, now.forward(n))
            places.add(now.bounds(n));
        return;
    }
    Middle& middle = middle_scratch();
    const bool search = old_middle + new_middle <= Middle::MOST_SEARCHED;
    middle.fill(before, b, old_middle, now, n, new_middle, search);
    if (search && middle.differences(before, now, places))
        return;
    middle.matched(before, now, places);
}

PixelRect pixels_of(const ImVec4& box, const ImVec2& origin, int width, int height) {
    if (none(box))
        return {};
    // A pixel is drawn when its centre is inside: one pixel more on each side keeps the
    // rounding of the rasteriser on the safe side.
    const auto low = [](float v) {
        return static_cast<int>(std::max(-1e6F, std::floor(v))) - 1;
    };
    const auto high = [](float v) {
        return static_cast<int>(std::min(1e6F, std::ceil(v))) + 1;
    };
    PixelRect r{low(box.x - origin.x), low(box.y - origin.y), high(box.z - origin.x),
                high(box.w - origin.y)};
    r.x0 = std::clamp(r.x0, 0, width);
    r.y0 = std::clamp(r.y0, 0, height);
    r.x1 = std::clamp(r.x1, 0, width);
    r.y1 = std::clamp(r.y1, 0, height);
    return r;
}

PixelRect join_pixels(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Whether two places are drawn as one: they overlap (places drawn apart must not), or they
// nearly touch and the one around both is hardly larger than the two.
bool near(const PixelRect& a, const PixelRect& b) {
    if (!overlap(a, b).empty())
        return true;
    const bool close = a.x0 <= b.x1 + JOIN_WITHIN && b.x0 <= a.x1 + JOIN_WITHIN &&
                       a.y0 <= b.y1 + JOIN_WITHIN && b.y0 <= a.y1 + JOIN_WITHIN;
    const long long both = a.area() + b.area();
    return close && join_pixels(a, b).area() <= both + both / 4 + JOIN_WITHIN * JOIN_WITHIN;
}

// Joins every two places that touch or nearly do, until none do.
void join_near(std::vector<PixelRect>& places) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < places.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < places.size() && !joined; ++j) {
                if (near(places[i], places[j])) {
                    places[i] = join_pixels(places[i], places[j]);
                    places.erase(places.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
}

// Joins places that touch or nearly do, then the pairs that cost least to join until few are
// left, so that no two overlap; a frame that changed half its pixels or more is drawn whole.
Damage settle(std::vector<PixelRect> places, int width, int height) {
    Damage damage;
    join_near(places);
    while (places.size() > MOST_PLACES) {
        std::size_t best_i = 0;
        std::size_t best_j = 1;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                const long long cost =
                    join_pixels(places[i], places[j]).area() - places[i].area() - places[j].area();
                if (cost < best) {
                    best = cost;
                    best_i = i;
                    best_j = j;
                }
            }
        }
        places[best_i] = join_pixels(places[best_i], places[best_j]);
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(best_j));
        // The joined place may reach over another now.
        join_near(places);
    }
    long long area = 0;
    for (const PixelRect& p : places)
        area += p.area();
    if (area * 2 >= static_cast<long long>(width) * height) {
        damage.whole = true;
        return damage;
    }
    damage.rects = std::move(places);
    return damage;
}

}  // namespace

void textures_changed() {
    ++generation;
}

std::uint64_t texture_generation() {
    return generation;
}

// What a frame was, kept to compare the next one with.
struct DrawnFrame::Recorded {
    struct List {
        std::string owner;
        std::vector<ImDrawVert> vtx;
        std::vector<ImDrawIdx> idx;
        std::vector<Command> cmds;

        ListView view() const {
            return {vtx.data(), vtx.size(), idx.data(), idx.size(), cmds.data(), cmds.size()};
        }
    };

    int width = 0;
    int height = 0;
    std::array<float, 4> clear{};
    std::uint64_t textures = 0;
    ImVec2 origin;
    ImVec2 size;
    ImVec2 scale;
    std::vector<List> lists;  // the first `count` hold the frame
    std::size_t count = 0;
    bool own_callback = false;

    bool same_frame(const Recorded& o) const {
        return width == o.width && height == o.height && clear == o.clear &&
               textures == o.textures && origin.x == o.origin.x && origin.y == o.origin.y &&
               size.x == o.size.x && size.y == o.size.y && scale.x == o.scale.x &&
               scale.y == o.scale.y;
    }
};

DrawnFrame::DrawnFrame()
    : last_(std::make_unique<Recorded>()), next_(std::make_unique<Recorded>()) {}

DrawnFrame::~DrawnFrame() = default;

Damage DrawnFrame::changes(const ImDrawData& data,
                           int width,
                           int height,
                           const std::array<float, 4>& clear) {
    Recorded& next = *next_;
    Recorded& last = *last_;
    next.width = width;
    next.height = height;
    next.clear = clear;
    next.textures = generation;
    next.origin = data.DisplayPos;
    next.size = data.DisplaySize;
    next.scale = data.FramebufferScale;
    next.own_callback = false;
    next.count = static_cast<std::size_t>(std::max(data.CmdListsCount, 0));
    if (next.lists.size() < next.count)
        next.lists.resize(next.count);
    for (std::size_t i = 0; i < next.count; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        Recorded::List& into = next.lists[i];
        into.owner.assign(list._OwnerName != nullptr ? list._OwnerName : "");
        into.cmds.clear();
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            commands_of(cmd, into.cmds);
            next.own_callback = next.own_callback || into.cmds.back().kind == Kind::Own;
        }
    }
    const ImVec2 origin = data.DisplayPos;
    const bool in_parts = valid_ && last.same_frame(next) && !next.own_callback &&
                          data.FramebufferScale.x == 1 && data.FramebufferScale.y == 1 &&
                          origin.x == std::floor(origin.x) && origin.y == std::floor(origin.y);

    // Each list of this frame is matched with the next list of the same window in the last
    // one; lists passed over were closed, lists not found were opened.
    std::vector<PixelRect> places;
    Elements before;
    Elements now;
    std::size_t from = 0;
    for (std::size_t i = 0; i < next.count; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        Recorded::List& into = next.lists[i];
        const ListView live{list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size),
                            list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size),
                            into.cmds.data(),    into.cmds.size()};
        std::size_t match = last.count;
        if (in_parts) {
            for (std::size_t k = from; k < last.count; ++k) {
                if (last.lists[k].owner == into.owner) {
                    match = k;
                    break;
                }
            }
        }
        ListPlaces of_list(places, origin, width, height);
        if (match < last.count) {
            for (std::size_t k = from; k < match; ++k) {
                before.reset(last.lists[k].view());
                all_of(before, of_list);
            }
            from = match + 1;
            Recorded::List& old = last.lists[match];
            if (same_list(old.view(), live)) {
                // Unchanged: its copy moves over instead of being made again.
                of_list.finish();
                into.vtx.swap(old.vtx);
                into.idx.swap(old.idx);
                continue;
            }
            before.reset(old.view());
            now.reset(live);
            changed_between(before, now, of_list);
        } else if (in_parts) {
            now.reset(live);
            all_of(now, of_list);
        }
        of_list.finish();
        into.vtx.assign(list.VtxBuffer.Data, list.VtxBuffer.Data + list.VtxBuffer.Size);
        into.idx.assign(list.IdxBuffer.Data, list.IdxBuffer.Data + list.IdxBuffer.Size);
    }
    if (in_parts) {
        ListPlaces closed(places, origin, width, height);
        for (std::size_t k = from; k < last.count; ++k) {
            before.reset(last.lists[k].view());
            all_of(before, closed);
        }
        closed.finish();
    }
    // Lists that changed only where nothing shows (or not at all) leave no place: the frame
    // repeats the last one.
    Damage damage;
    if (!in_parts) {
        damage.whole = true;
    } else if (!places.empty()) {
        damage = settle(std::move(places), width, height);
    }
    std::swap(last_, next_);
    valid_ = !last_->own_callback;
    return damage;
}

PixelRect scissor_of(const ImVec4& clip, const ImVec2& origin, int height) {
    // The renderer's own arithmetic: its rounding decides which pixels a command may touch.
    const float min_x = clip.x - origin.x;
    const float min_y = clip.y - origin.y;
    const float max_x = clip.z - origin.x;
    const float max_y = clip.w - origin.y;
    if (max_x <= min_x || max_y <= min_y)
        return {};
    const int x = static_cast<int>(min_x);
    const int y = static_cast<int>(static_cast<float>(height) - max_y);
    const int w = static_cast<int>(max_x - min_x);
    const int h = static_cast<int>(max_y - min_y);
    return {x, height - (y + h), x + w, height - y};
}

void runs_of(const ui::KeptGeometry& geometry,
             const ui::KeptPiece& piece,
             std::vector<TriangleRun>& out) {
    const std::uint32_t end = piece.first_index + piece.indices - piece.indices % 3;
    for (std::uint32_t first = piece.first_index; first < end;) {
        const std::uint32_t count = std::min(end - first, RUN_TRIANGLES * 3);
        ImVec4 box = NOWHERE;
        for (std::uint32_t k = first; k < first + count; ++k) {
            const std::size_t v = k < geometry.indices.size()
                                      ? std::size_t{piece.first_vertex} + geometry.indices[k]
                                      : geometry.vertices.size();
            if (v >= geometry.vertices.size()) {
                box = piece.clip;  // a broken index: anywhere its clip allows
                break;
            }
            const ImVec2 at = geometry.vertices[v].pos;
            box = join(box, ImVec4(at.x, at.y, at.x, at.y));
        }
        out.push_back(TriangleRun{first, count, box});
        first += count;
    }
}

void ranges_reaching(const std::vector<TriangleRun>& runs,
                     const PixelRect& place,
                     const ImVec2& origin,
                     std::vector<IndexRange>& out) {
    const ImVec4 reach = reach_of(place, origin);
    bool open = false;
    for (const TriangleRun& run : runs) {
        if (apart(run.box, reach)) {
            open = false;
            continue;
        }
        if (open && out.back().first_index + out.back().indices == run.first_index) {
            out.back().indices += run.indices;
            continue;
        }
        out.push_back(IndexRange{run.first_index, run.indices});
        open = true;
    }
}

PlaceLists::PlaceLists() = default;

PlaceLists::~PlaceLists() {
    give_back();
}

// Commands [c, end) of `list`, none a callback, drawn place by place: the places do not
// overlap, so a command drawn in each in turn puts every pixel where it would have
// been, over the same commands before it; and in one place, neighbouring commands
// of one texture and one clip there are one draw, as a software renderer sets up
// each draw at a cost of its own. Each command's triangles are read once, and
// sorted into the places they reach.
bool PlaceLists::sort_into_places(const ImDrawList& list,
                                  int c,
                                  int end,
                                  const std::vector<PixelRect>& places,
                                  const ImVec2& origin,
                                  int height,
                                  ImDrawList& own) {
    bool draws = false;
    for (std::size_t k = 0; k < places.size(); ++k) {
        place_idx_[k].clear();
        place_parts_[k].clear();
    }
    for (int j = c; j < end; ++j) {
        const ImDrawCmd& part_of = list.CmdBuffer[j];
        const PixelRect scissor = scissor_of(part_of.ClipRect, origin, height);
        reached_.clear();
        for (std::size_t k = 0; k < places.size(); ++k) {
            const PixelRect clip = overlap(scissor, places[k]);
            if (!clip.empty()) {
                reached_.push_back(k);
                place_parts_[k].push_back({j, clip, place_idx_[k].size(), 0});
            }
        }
        if (reached_.empty())
            continue;
        const ImDrawIdx* idx = list.IdxBuffer.Data + part_of.IdxOffset;
        const ImDrawVert* vtx = list.VtxBuffer.Data + part_of.VtxOffset;
        for (unsigned t = 0; t + 2 < part_of.ElemCount; t += 3) {
            const ImVec2 a = vtx[idx[t]].pos;
            const ImVec2 b = vtx[idx[t + 1]].pos;
            const ImVec2 d = vtx[idx[t + 2]].pos;
            const ImVec4 box(std::min({a.x, b.x, d.x}), std::min({a.y, b.y, d.y}),
                             std::max({a.x, b.x, d.x}), std::max({a.y, b.y, d.y}));
            for (const std::size_t k : reached_) {
                if (apart(box, reach_[k]))
                    continue;
                std::vector<ImDrawIdx>& into = place_idx_[k];
                into.push_back(idx[t]);
                into.push_back(idx[t + 1]);
                into.push_back(idx[t + 2]);
            }
        }
        for (const std::size_t k : reached_) {
            Part& part = place_parts_[k].back();
            part.elems = static_cast<unsigned>(place_idx_[k].size() - part.first);
        }
    }
    for (std::size_t k = 0; k < places.size(); ++k) {
        const std::vector<ImDrawIdx>& from = place_idx_[k];
        for (const Part& part : place_parts_[k]) {
            if (part.elems == 0)
                continue;
            const ImDrawCmd& part_of = list.CmdBuffer[part.cmd];
            const auto first = static_cast<unsigned>(own.IdxBuffer.Size);
            own.IdxBuffer.resize(own.IdxBuffer.Size + static_cast<int>(part.elems));
            std::copy_n(from.data() + part.first, part.elems, own.IdxBuffer.Data + first);
            draws = true;
            const PixelRect& clip = part.clip;
            const ImVec4 clip_rect(
                static_cast<float>(clip.x0) + origin.x, static_cast<float>(clip.y0) + origin.y,
                static_cast<float>(clip.x1) + origin.x, static_cast<float>(clip.y1) + origin.y);
            if (!own.CmdBuffer.empty()) {
                ImDrawCmd& last = own.CmdBuffer.back();
                // The last draw is in this place (no other place has its clip) and
                // its indices end where these begin.
                if (last.UserCallback == nullptr && last.TextureId == part_of.TextureId &&
                    last.VtxOffset == part_of.VtxOffset &&
                    last.IdxOffset + last.ElemCount == first &&
                    same_clip(last.ClipRect, clip_rect)) {
                    last.ElemCount += part.elems;
                    continue;
                }
            }
            ImDrawCmd part_cmd = part_of;
            part_cmd.ClipRect = clip_rect;
            part_cmd.IdxOffset = first;
            part_cmd.ElemCount = part.elems;
            own.CmdBuffer.push_back(part_cmd);
        }
    }
    return draws;
}

ImDrawData& PlaceLists::build(ImDrawData& data, const std::vector<PixelRect>& places) {
    give_back();
    drawn_.clear();
    const ImVec2 origin = data.DisplayPos;
    const int height = static_cast<int>(data.DisplaySize.y);
    reach_.clear();
    for (const PixelRect& p : places)
        reach_.push_back(reach_of(p, origin));
    if (place_idx_.size() < places.size()) {
        place_idx_.resize(places.size());
        place_parts_.resize(places.size());
    }
    int vertices = 0;
    int indices = 0;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        ImDrawList& list = *data.CmdLists[l];
        if (drawn_.size() == lists_.size())
            lists_.push_back(std::make_unique<ImDrawList>(nullptr));
        ImDrawList& own = *lists_[drawn_.size()];
        own.CmdBuffer.resize(0);
        own.IdxBuffer.resize(0);
        bool draws = false;
        const int count = list.CmdBuffer.Size;
        for (int c = 0; c < count;) {
            const ImDrawCmd& cmd = list.CmdBuffer[c];
            if (cmd.UserCallback != nullptr) {
                // Kept geometry is clipped to the places by its drawer; the renderer's reset
                // and other callbacks keep their place in the order.
                const ui::kept_geometry::Named kept = ui::kept_geometry::named_by(cmd);
                bool reaches = kept.id == 0;
                if (kept.geometry != nullptr) {
                    for (const ui::KeptPiece& piece : kept.geometry->pieces) {
                        const PixelRect clip = scissor_of(piece.clip, origin, height);
                        for (const PixelRect& p : places)
                            reaches = reaches || !overlap(clip, p).empty();
                    }
                }
                if (reaches) {
                    own.CmdBuffer.push_back(cmd);
                    draws = draws || cmd.UserCallback != ImDrawCallback_ResetRenderState;
                }
                ++c;
                continue;
            }
            int end = c;
            while (end < count && list.CmdBuffer[end].UserCallback == nullptr)
                ++end;
            draws = sort_into_places(list, c, end, places, origin, height, own) || draws;
            c = end;
        }
        if (!draws)
            continue;
        own.VtxBuffer.swap(list.VtxBuffer);
        lent_.emplace_back(&own, &list);
        drawn_.push_back(&own);
        vertices += own.VtxBuffer.Size;
        indices += own.IdxBuffer.Size;
    }
    data_ = data;
    data_.CmdLists = drawn_.data();
    data_.CmdListsCount = static_cast<int>(drawn_.size());
    data_.TotalVtxCount = vertices;
    data_.TotalIdxCount = indices;
    return data_;
}

void PlaceLists::give_back() {
    for (auto& [own, theirs] : lent_)
        own->VtxBuffer.swap(theirs->VtxBuffer);
    lent_.clear();
}

}  // namespace moriv::app::drawn_frame
