#include "window/kept_gl.h"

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

// The buffer and attribute calls past GL 1.1, found through the window system once.
struct BufferCalls {
    PFNGLGENBUFFERSPROC gen = nullptr;
    PFNGLDELETEBUFFERSPROC remove = nullptr;
    PFNGLBINDBUFFERPROC bind = nullptr;
    PFNGLBUFFERDATAPROC data = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC attribute = nullptr;
    PFNGLGETATTRIBLOCATIONPROC location = nullptr;

    bool ready() const {
        return gen != nullptr && remove != nullptr && bind != nullptr && data != nullptr &&
               attribute != nullptr && location != nullptr;
    }
};

const BufferCalls& buffer_calls() {
    static const BufferCalls calls = [] {
        BufferCalls c;
        c.gen = reinterpret_cast<PFNGLGENBUFFERSPROC>(glfwGetProcAddress("glGenBuffers"));
        c.remove = reinterpret_cast<PFNGLDELETEBUFFERSPROC>(glfwGetProcAddress("glDeleteBuffers"));
        c.bind = reinterpret_cast<PFNGLBINDBUFFERPROC>(glfwGetProcAddress("glBindBuffer"));
        c.data = reinterpret_cast<PFNGLBUFFERDATAPROC>(glfwGetProcAddress("glBufferData"));
        c.attribute = reinterpret_cast<PFNGLVERTEXATTRIBPOINTERPROC>(
            glfwGetProcAddress("glVertexAttribPointer"));
        c.location =
            reinterpret_cast<PFNGLGETATTRIBLOCATIONPROC>(glfwGetProcAddress("glGetAttribLocation"));
        return c;
    }();
    return calls;
}

// What the frame being drawn is: set around the renderer's drawing of it.
struct Drawing {
    std::unordered_map<std::uint64_t, Buffers::Uploaded>* uploaded = nullptr;
    const ImDrawData* data = nullptr;
};

Drawing drawing;

// Fills `u` with `geometry`: its vertices as they are, its indices counted from the first
// vertex of all (32 bits), so that every piece draws without a base vertex.
void upload(const BufferCalls& gl, Buffers::Uploaded& u, const ui::KeptGeometry& geometry) {
    if (u.vertices == 0)
        gl.gen(1, &u.vertices);
    if (u.indices == 0)
        gl.gen(1, &u.indices);
    std::vector<std::uint32_t> indices(geometry.indices.size());
    for (const ui::KeptPiece& p : geometry.pieces) {
        for (std::uint32_t k = 0; k < p.indices; ++k)
            indices[p.first_index + k] = p.first_vertex + geometry.indices[p.first_index + k];
    }
    gl.bind(GL_ARRAY_BUFFER, u.vertices);
    gl.data(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(ImDrawVert)),
            geometry.vertices.data(), GL_STATIC_DRAW);
    gl.bind(GL_ELEMENT_ARRAY_BUFFER, u.indices);
    gl.data(GL_ELEMENT_ARRAY_BUFFER,
            static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
            GL_STATIC_DRAW);
}

// The renderer's vertex layout (ImDrawVert's), read from the buffer bound.
void point_attributes(const BufferCalls& gl, GLuint program) {
    const GLint pos = gl.location(program, "Position");
    const GLint uv = gl.location(program, "UV");
    const GLint col = gl.location(program, "Color");
    const auto at = [](std::size_t offset) {
        return reinterpret_cast<const void*>(offset);
    };
    if (pos >= 0)
        gl.attribute(static_cast<GLuint>(pos), 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                     at(offsetof(ImDrawVert, pos)));
    if (uv >= 0)
        gl.attribute(static_cast<GLuint>(uv), 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                     at(offsetof(ImDrawVert, uv)));
    if (col >= 0)
        gl.attribute(static_cast<GLuint>(col), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                     at(offsetof(ImDrawVert, col)));
}

void draw_kept(const ImDrawList& /*list*/,
               const ImDrawCmd& /*cmd*/,
               const ui::kept_geometry::Named& named) {
    const BufferCalls& gl = buffer_calls();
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

    Buffers::Uploaded& u = (*drawing.uploaded)[named.id];
    if (u.generation != named.generation || u.vertices == 0) {
        upload(gl, u, *named.geometry);
        u.generation = named.generation;
    }
    gl.bind(GL_ARRAY_BUFFER, u.vertices);
    point_attributes(gl, static_cast<GLuint>(program));
    gl.bind(GL_ELEMENT_ARRAY_BUFFER, u.indices);

    // The scissor as the renderer sets it for a command's clip.
    const ImVec2 off = data.DisplayPos;
    const ImVec2 scale = data.FramebufferScale;
    const int fb_height = static_cast<int>(data.DisplaySize.y * scale.y);
    for (const ui::KeptPiece& p : named.geometry->pieces) {
        const ImVec2 lo((p.clip.x - off.x) * scale.x, (p.clip.y - off.y) * scale.y);
        const ImVec2 hi((p.clip.z - off.x) * scale.x, (p.clip.w - off.y) * scale.y);
        if (hi.x <= lo.x || hi.y <= lo.y || p.indices == 0)
            continue;
        glScissor(static_cast<int>(lo.x), static_cast<int>(static_cast<float>(fb_height) - hi.y),
                  static_cast<int>(hi.x - lo.x), static_cast<int>(hi.y - lo.y));
        glBindTexture(GL_TEXTURE_2D,
                      static_cast<GLuint>(reinterpret_cast<std::intptr_t>(p.texture)));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(p.indices), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(std::uintptr_t{p.first_index} * sizeof(std::uint32_t)));
    }

    // The renderer's own buffers and layout for the commands after this one.
    gl.bind(GL_ARRAY_BUFFER, static_cast<GLuint>(last_vertices));
    point_attributes(gl, static_cast<GLuint>(program));
    gl.bind(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(last_indices));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    glScissor(last_scissor[0], last_scissor[1], last_scissor[2], last_scissor[3]);
}

void free_buffers(const BufferCalls& gl, const Buffers::Uploaded& u) {
    if (!gl.ready())
        return;
    if (u.vertices != 0)
        gl.remove(1, &u.vertices);
    if (u.indices != 0)
        gl.remove(1, &u.indices);
}

}  // namespace

void Buffers::render(ImDrawData* data) {
    const BufferCalls& gl = buffer_calls();
    // Without the buffer calls kept geometry cannot be drawn here: the frames after this one
    // have it copied into their lists.
    ui::kept_geometry::set_renderer_draws(gl.ready());
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        const ui::kept_geometry::Named now = ui::kept_geometry::named(it->first);
        if (now.geometry == nullptr) {
            free_buffers(gl, it->second);
            it = uploaded_.erase(it);
        } else {
            ++it;
        }
    }
    drawing = Drawing{&uploaded_, data};
    ui::kept_geometry::set_drawer(draw_kept);
    ImGui_ImplOpenGL3_RenderDrawData(data);
    ui::kept_geometry::set_drawer(nullptr);
    drawing = Drawing{};
}

void Buffers::release() {
    const BufferCalls& gl = buffer_calls();
    for (const auto& [id, u] : uploaded_)
        free_buffers(gl, u);
    uploaded_.clear();
}

}  // namespace moriv::app::kept_gl
