/*
 * Draws the toolkit's frames with some geometry kept in GL buffers between them, and repaints only
 * what changed. render_changes draws into a texture of the window's size, whole or in the damaged
 * places, then copies it to the window. It calls render, which installs draw_kept for the length
 * of one drawing; the file-wide `drawing` tells that callback which frame and places it serves.
 * Buffers are uploaded again when a geometry's generation changes and freed when its id is no
 * longer named. All of it needs the GL context current.
 */
#include "window/kept_gl.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <GL/gl.h>
#include <GL/glext.h>
#include <GLFW/glfw3.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "ui/kept_geometry.h"

namespace moriv::app::kept_gl {
namespace {

// The calls past GL 1.1 this file makes, found through the window system once.
struct GlCalls {
    // Buffers and vertex attributes, for kept geometry.
    PFNGLGENBUFFERSPROC gen = nullptr;
    PFNGLDELETEBUFFERSPROC remove = nullptr;
    PFNGLBINDBUFFERPROC bind = nullptr;
    PFNGLBUFFERDATAPROC data = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC attribute = nullptr;
    PFNGLGETATTRIBLOCATIONPROC location = nullptr;
    // Framebuffers, for the window's own picture.
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC remove_framebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC attach = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC status = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit = nullptr;

    // The two groups are checked apart, so a GL without framebuffer calls still draws kept
    // geometry and loses only the picture.
    bool ready() const { return found(gen, remove, bind, data, attribute, location); }

    bool framebuffers_ready() const {
        return found(gen_framebuffers, remove_framebuffers, bind_framebuffer, attach, status, blit);
    }

private:
    template <typename... Call>
    static bool found(Call... calls) {
        // True only when no pointer in the list is null.
        return ((calls != nullptr) && ...);
    }
};

// The name must be that of the function whose type `Call` is, as the cast checks nothing. A call
// that is not found stays null.
template <typename Call>
void find(Call& call, const char* name) {
    call = reinterpret_cast<Call>(glfwGetProcAddress(name));
}

// The lookup runs on the first call, which must come with a GL context current, since
// glfwGetProcAddress needs one. The result, nulls included, stands for the rest of the run.
const GlCalls& gl_calls() {
    static const GlCalls calls = [] {
        GlCalls c;
        find(c.gen, "glGenBuffers");
        find(c.remove, "glDeleteBuffers");
        find(c.bind, "glBindBuffer");
        find(c.data, "glBufferData");
        find(c.attribute, "glVertexAttribPointer");
        find(c.location, "glGetAttribLocation");
        find(c.gen_framebuffers, "glGenFramebuffers");
        find(c.remove_framebuffers, "glDeleteFramebuffers");
        find(c.bind_framebuffer, "glBindFramebuffer");
        find(c.attach, "glFramebufferTexture2D");
        find(c.status, "glCheckFramebufferStatus");
        find(c.blit, "glBlitFramebuffer");
        return c;
    }();
    return calls;
}

// What the frame being drawn is: set around the renderer's drawing of it.
struct Drawing {
    // Null outside a drawing, which makes draw_kept return at once.
    std::unordered_map<std::uint64_t, Buffers::Uploaded>* uploaded = nullptr;
    const ImDrawData* data = nullptr;
    // The places of the frame being drawn, when it is drawn in places.
    const std::vector<drawn_frame::PixelRect>* places = nullptr;
};

// Written by render and render_changes and read by draw_kept, whose parameters carry no frame. A
// single instance serves, so drawings cannot be nested.
Drawing drawing;

// The ranges of a piece drawn in one place, kept from call to call.
std::vector<drawn_frame::IndexRange>& drawing_ranges() {
    // Reusing one vector spares an allocation for each piece and place; whoever takes it has to
    // clear it first.
    static std::vector<drawn_frame::IndexRange> ranges;
    return ranges;
}

// Fills `u` with `geometry`: its vertices as they are, its indices counted from the first
// vertex of all (32 bits), so that every piece draws without a base vertex.
void upload(const GlCalls& gl, Buffers::Uploaded& u, const ui::KeptGeometry& geometry) {
    // Buffer names are made once and kept: a later generation replaces the contents under the same
    // names.
    if (u.vertices == 0)
        gl.gen(1, &u.vertices);
    if (u.indices == 0)
        gl.gen(1, &u.indices);
    std::vector<std::uint32_t> indices(geometry.indices.size());
    // A piece whose first vertex is 100 has its indices 0, 1, 2 stored as 100, 101, 102.
    for (const ui::KeptPiece& p : geometry.pieces) {
        for (std::uint32_t k = 0; k < p.indices; ++k)
            indices[p.first_index + k] = p.first_vertex + geometry.indices[p.first_index + k];
    }
    // One entry for each piece in the same order, since draw_kept looks up the runs by the piece's
    // position.
    u.runs.assign(geometry.pieces.size(), {});
    for (std::size_t k = 0; k < geometry.pieces.size(); ++k)
        drawn_frame::runs_of(geometry, geometry.pieces[k], u.runs[k]);
    // Both bindings are left changed; draw_kept binds what it needs next and restores the
    // renderer's at its end.
    gl.bind(GL_ARRAY_BUFFER, u.vertices);
    gl.data(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(ImDrawVert)),
            geometry.vertices.data(), GL_STATIC_DRAW);
    gl.bind(GL_ELEMENT_ARRAY_BUFFER, u.indices);
    gl.data(GL_ELEMENT_ARRAY_BUFFER,
            static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
            GL_STATIC_DRAW);
}

// The renderer's vertex layout (ImDrawVert's), read from the buffer bound.
void point_attributes(const GlCalls& gl, GLuint program) {
    // A location is -1 when the program has no such active attribute, and that attribute is then
    // left alone.
    const GLint pos = gl.location(program, "Position");
    const GLint uv = gl.location(program, "UV");
    const GLint col = gl.location(program, "Color");
    // With a buffer bound, GL reads this pointer argument as a byte offset into it.
    const auto at = [](std::size_t offset) {
        return reinterpret_cast<const void*>(offset);
    };
    if (pos >= 0)
        gl.attribute(static_cast<GLuint>(pos), 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                     at(offsetof(ImDrawVert, pos)));
    if (uv >= 0)
        gl.attribute(static_cast<GLuint>(uv), 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                     at(offsetof(ImDrawVert, uv)));
    // The four colour bytes are normalised, so 255 reaches the shader as 1.0.
    if (col >= 0)
        gl.attribute(static_cast<GLuint>(col), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                     at(offsetof(ImDrawVert, col)));
}

// Indices of the buffers bound, under the scissor and texture set.
void draw_range(std::uint32_t first_index, std::uint32_t indices) {
    // The offset is in bytes: a first index of 300 starts at byte 1200.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(std::uintptr_t{first_index} * sizeof(std::uint32_t)));
}

void bind_texture_of(const ui::KeptPiece& p) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(p.texture)));
}

// Runs in the middle of the renderer's drawing, so it notes the state it is about to change and
// puts it back at the end. It relies on the renderer's program being in use and takes the
// attribute locations from it.
void draw_kept(const ImDrawList& /*list*/,
               const ImDrawCmd& /*cmd*/,
               const ui::kept_geometry::Named& named) {
    const GlCalls& gl = gl_calls();
    if (drawing.uploaded == nullptr || drawing.data == nullptr || !gl.ready())
        return;
    const ImDrawData& data = *drawing.data;
    GLint program = 0;
    GLint last_vertices = 0;
    GLint last_indices = 0;
    GLint last_texture = 0;
    GLint last_scissor[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &last_vertices);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &last_indices);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    glGetIntegerv(GL_SCISSOR_BOX, last_scissor);

    // An id seen for the first time gets an empty entry here, and its zero buffer name forces the
    // upload whatever its generation says.
    Buffers::Uploaded& u = (*drawing.uploaded)[named.id];
    if (u.generation != named.generation || u.vertices == 0) {
        upload(gl, u, *named.geometry);
        u.generation = named.generation;
    }
    // The vertex buffer must be bound before the attributes are set, because each attribute
    // remembers the buffer bound at that moment.
    gl.bind(GL_ARRAY_BUFFER, u.vertices);
    point_attributes(gl, static_cast<GLuint>(program));
    gl.bind(GL_ELEMENT_ARRAY_BUFFER, u.indices);

    // The scissor as the renderer sets it for a command's clip.
    const ImVec2 off = data.DisplayPos;
    const ImVec2 scale = data.FramebufferScale;
    // The height in pixels, needed to turn rectangles measured from the top into GL's, measured
    // from the bottom.
    const int fb_height = static_cast<int>(data.DisplaySize.y * scale.y);
    const std::vector<ui::KeptPiece>& pieces = named.geometry->pieces;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const ui::KeptPiece& p = pieces[k];
        if (drawing.places != nullptr) {
            // Drawn in places: the scale is 1 and the piece's runs that reach a place are drawn
            // there.
            const drawn_frame::PixelRect clip = drawn_frame::scissor_of(p.clip, off, fb_height);
            for (const drawn_frame::PixelRect& place : *drawing.places) {
                // A piece is drawn once for each place its clip meets, with the scissor cut to the
                // shared part so that nothing outside the place is touched.
                const drawn_frame::PixelRect r = drawn_frame::overlap(clip, place);
                if (r.empty() || p.indices == 0)
                    continue;
                std::vector<drawn_frame::IndexRange>& ranges = drawing_ranges();
                ranges.clear();
                drawn_frame::ranges_reaching(u.runs[k], r, off, ranges);
                // The clip can meet a place that none of the piece's runs reaches; the scissor and
                // texture calls are then spared.
                if (ranges.empty())
                    continue;
                // In a framebuffer 600 high, a rectangle from y 100 to 150 gets its lower edge at
                // 450 and a height of 50.
                glScissor(r.x0, fb_height - r.y1, r.x1 - r.x0, r.y1 - r.y0);
                bind_texture_of(p);
                for (const drawn_frame::IndexRange& range : ranges)
                    draw_range(range.first_index, range.indices);
            }
            continue;
        }
        // The clip is moved to the display's origin and scaled to pixels: with the origin at 0 and
        // a scale of 2, x from 10 to 110 becomes 20 to 220.
        const ImVec2 lo((p.clip.x - off.x) * scale.x, (p.clip.y - off.y) * scale.y);
        const ImVec2 hi((p.clip.z - off.x) * scale.x, (p.clip.w - off.y) * scale.y);
        // An inside-out clip would give glScissor a negative size, which is a GL error.
        if (hi.x <= lo.x || hi.y <= lo.y || p.indices == 0)
            continue;
        glScissor(static_cast<int>(lo.x), static_cast<int>(static_cast<float>(fb_height) - hi.y),
                  static_cast<int>(hi.x - lo.x), static_cast<int>(hi.y - lo.y));
        bind_texture_of(p);
        draw_range(p.first_index, p.indices);
    }

    // The renderer's own buffers and layout for the commands after this one.
    gl.bind(GL_ARRAY_BUFFER, static_cast<GLuint>(last_vertices));
    point_attributes(gl, static_cast<GLuint>(program));
    gl.bind(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(last_indices));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    glScissor(last_scissor[0], last_scissor[1], last_scissor[2], last_scissor[3]);
}

// Leaves the names in `u` as they are, so the caller must drop the entry afterwards; render erases
// it and release clears the map.
void free_buffers(const GlCalls& gl, const Buffers::Uploaded& u) {
    if (!gl.ready())
        return;
    if (u.vertices != 0)
        gl.remove(1, &u.vertices);
    if (u.indices != 0)
        gl.remove(1, &u.indices);
}

}  // namespace

// Draws one frame into whichever framebuffer is bound, after freeing the buffers of geometry that
// has gone.
void Buffers::render(ImDrawData* data) {
    const GlCalls& gl = gl_calls();
    // Without the buffer calls kept geometry cannot be drawn here: the frames after this one
    // have it copied into their lists.
    ui::kept_geometry::set_renderer_draws(gl.ready());
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        // An id without geometry is no longer in use. Erasing returns the next entry, so the loop
        // advances by itself only when it keeps one.
        const ui::kept_geometry::Named now = ui::kept_geometry::named(it->first);
        if (now.geometry == nullptr) {
            free_buffers(gl, it->second);
            it = uploaded_.erase(it);
        } else {
            ++it;
        }
    }
    // The places were set by render_changes before this call and have to survive the new value;
    // they are null when the frame is drawn whole.
    const std::vector<drawn_frame::PixelRect>* places = drawing.places;
    drawing = Drawing{&uploaded_, data, places};
    ui::kept_geometry::set_drawer(draw_kept);
    ImGui_ImplOpenGL3_RenderDrawData(data);
    // The drawer and the frame's pointers are withdrawn together, so that none outlives the data
    // it points to.
    ui::kept_geometry::set_drawer(nullptr);
    drawing = Drawing{};
}

// Makes sure there is a picture of this size to draw into, and returns false when the frame must
// go straight to the window. `made` tells the caller that the picture is new and its contents
// undefined, so it has to be drawn whole.
bool Buffers::picture(int width, int height, bool& made) {
    const GlCalls& fb = gl_calls();
    made = false;
    if (picture_failed_ || !fb.framebuffers_ready())
        return false;
    if (picture_framebuffer_ != 0 && picture_width_ == width && picture_height_ == height)
        return true;
    // A window of several samples a pixel cannot take a copy of a picture of one.
    GLint samples = 0;
    // Asked before the picture is bound, so the answer is about the window's framebuffer.
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    if (samples > 0) {
        // The failure is remembered, so later frames go to the window without trying again.
        picture_failed_ = true;
        return false;
    }
    GLint last_texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    if (picture_texture_ == 0)
        glGenTextures(1, &picture_texture_);
    glBindTexture(GL_TEXTURE_2D, picture_texture_);
    // The default minifying filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // On a change of size the same texture gets new storage. The null pointer allocates it without
    // filling it, hence `made`.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    if (picture_framebuffer_ == 0)
        fb.gen_framebuffers(1, &picture_framebuffer_);
    fb.bind_framebuffer(GL_FRAMEBUFFER, picture_framebuffer_);
    fb.attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_texture_, 0);
    const bool complete = fb.status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The window's framebuffer is bound again before either return, so the fallback drawing lands
    // in the window.
    fb.bind_framebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // This GL draws no picture of its own: every frame goes whole to the window instead.
        picture_failed_ = true;
        release_picture();
        return false;
    }
    picture_width_ = width;
    picture_height_ = height;
    made = true;
    return true;
}

// Zeroing the names and the size makes a second call harmless and stops picture from taking the
// old size as a match. picture_failed_ keeps its value.
void Buffers::release_picture() {
    const GlCalls& fb = gl_calls();
    if (picture_framebuffer_ != 0 && fb.framebuffers_ready())
        fb.remove_framebuffers(1, &picture_framebuffer_);
    if (picture_texture_ != 0)
        glDeleteTextures(1, &picture_texture_);
    picture_framebuffer_ = 0;
    picture_texture_ = 0;
    picture_width_ = 0;
    picture_height_ = 0;
}

// The width and height are the framebuffer's, in pixels. The clear colour is set before the choice
// of path, as each of them clears with it.
void Buffers::render_changes(ImDrawData* data,
                             const drawn_frame::Damage& damage,
                             const std::array<float, 4>& clear,
                             int width,
                             int height) {
    glViewport(0, 0, width, height);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    bool made = false;
    if (!picture(width, height, made)) {
        glClear(GL_COLOR_BUFFER_BIT);
        render(data);
        return;
    }
    const GlCalls& fb = gl_calls();
    fb.bind_framebuffer(GL_FRAMEBUFFER, picture_framebuffer_);
    // A new picture holds nothing to keep, so it is drawn whole even when the damage lists only a
    // few places.
    if (damage.whole || made) {
        // glClear obeys the scissor, so the test is off for a full clear.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        render(data);
    } else {
        glEnable(GL_SCISSOR_TEST);
        // Only the damaged places are cleared; the rest of the picture keeps what earlier frames
        // drew.
        for (const drawn_frame::PixelRect& place : damage.rects) {
            glScissor(place.x0, height - place.y1, place.x1 - place.x0, place.y1 - place.y0);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // `part` is in use until give_back, so the drawing has to fall between the two calls. The
        // places are set before render, which passes them on to draw_kept.
        ImDrawData& part = places_.build(*data, damage.rects);
        drawing.places = &damage.rects;
        render(&part);
        drawing.places = nullptr;
        places_.give_back();
    }
    // The scissor also limits a blit, so leaving it on would copy only the last rectangle set.
    glDisable(GL_SCISSOR_TEST);
    // The whole picture is copied even after a small change, because a window's back buffer is
    // undefined after a swap.
    fb.bind_framebuffer(GL_READ_FRAMEBUFFER, picture_framebuffer_);
    fb.bind_framebuffer(GL_DRAW_FRAMEBUFFER, 0);
    fb.blit(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    fb.bind_framebuffer(GL_FRAMEBUFFER, 0);
}

// Must run while the GL context is still current, as the deletes are GL calls. Drawing again later
// uploads the geometry afresh.
void Buffers::release() {
    const GlCalls& gl = gl_calls();
    for (const auto& [id, u] : uploaded_)
        free_buffers(gl, u);
    uploaded_.clear();
    release_picture();
}

}  // namespace moriv::app::kept_gl
