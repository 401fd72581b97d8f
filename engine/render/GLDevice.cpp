// The one platform difference of rendering: a browser has WebGL 2, which is OpenGL ES 3.0 and
// nothing else, with its functions linked in; elsewhere libepoxy finds the driver's OpenGL 3.3
// core or OpenGL ES 3.0 functions.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
// CreateContext reads this next to its run-time argument, so a browser build goes straight to the
// embedded context, while the desktop attempt still has to compile there.
constexpr bool OnlyEmbeddedContexts = true;
#else
#include <epoxy/gl.h>
constexpr bool OnlyEmbeddedContexts = false;
#endif

#include "engine/render/GLDevice.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine::render {

namespace {

// These locations are the contract between the vertex arrays and the shaders. CreateProgram binds
// the attribute names to them before linking, and the mesh and UI vertex arrays are laid out on
// them, so programs can change without the arrays being set up again.
constexpr GLuint PositionLocation = 0;
constexpr GLuint NormalLocation = 1;
constexpr GLuint ColorLocation = 2;
constexpr GLuint UVLocation = 3;
// An instance's matrix takes four inputs, one column each.
constexpr GLuint InstanceLocation = 4;
// Floats per mesh vertex: 3 position + 3 normal + 4 color + 2 UV = 12. The attribute table in
// CreateMeshBuffer and the interleaving in UpdateMeshBuffer must both keep to this sum and this
// order.
constexpr int VertexFloats = 12;
// Copies overwrite whatever is in the target, depth or not.
constexpr RenderState CopyState{.depthWrite = false, .depthTest = false, .cull = CullMode::Off};

// Neither result reads mipmaps, which matters because the textures made here have a single level.
GLint Filter(FilterMode filter) {
    return filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

// SDL keeps these attributes globally and reads them when a window or context is created, so they
// have to be set before the creation they are meant for.
void SetDesktopAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
}

void SetEmbeddedAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

// Mesa keeps what it allocates while it sets up its first display and context for the life of
// the process; under the leak checker those allocations are not counted as ours.
#if defined(__SANITIZE_ADDRESS__)
using DriverSetUp = __lsan::ScopedDisabler;
#else
struct DriverSetUp {};
#endif

// The core context first; where the driver has none (or only ES is asked for), OpenGL ES 3.0.
SDL_GLContext CreateContext(SDL_Window* window, bool embeddedOnly, bool& embedded,
                            std::string& error) {
    // Lives to the end of the function, so that both context attempts are covered by it.
    [[maybe_unused]] const DriverSetUp driverSetUp;
    if (!embeddedOnly && !OnlyEmbeddedContexts) {
        SetDesktopAttributes();
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
            embedded = false;
            return context;
        }
        // The desktop failure is kept while ES is tried. If that fails too, both reasons are
        // reported, as in "first reason; OpenGL ES: second reason"; if it succeeds, the caller
        // gets a context and the text no longer matters.
        error = SDL_GetError();
    }
    SetEmbeddedAttributes();
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        embedded = true;
        return context;
    }
    error += "; OpenGL ES: " + std::string(SDL_GetError());
    // The attributes outlast this call, so a failure puts the desktop profile and version back
    // rather than leaving the embedded ones for whatever is created next.
    SetDesktopAttributes();
    return nullptr;
}

// Returns 0, which GL does not use as a shader name, when the stage does not compile. The error
// then names the stage and carries the driver's log; on success it is left as it was.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A driver may report a log length of 0, so there is at least one byte to write into. The
        // reported length includes the terminating null.
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = (stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The source and destination factors of a blended state.
std::pair<GLenum, GLenum> BlendFactors(const RenderState& state) {
    // The flags are tested in order: multiply wins over screen, and screen over additive. Multiply
    // gives source × destination, since the source's own term is zeroed.
    if (state.multiply) {
        return {GL_ZERO, GL_SRC_COLOR};
    }
    if (state.screen) {
        // Gives source + destination × (1 - source), so two values of 0.5 make 0.5 + 0.5 × 0.5 =
        // 0.75, and a result from inputs within 0 to 1 does not pass 1.
        return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    }
    // The source is weighted by its alpha in both remaining cases. Additive keeps the whole
    // destination, while ordinary blending fades it by the same alpha.
    return {GL_SRC_ALPHA, state.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA};
}

// Off would come out as GL_BACK here, so ApplyState handles Off by disabling culling before it
// asks for a face.
GLenum CullFace(CullMode mode) {
    return mode == CullMode::Front ? GL_FRONT : GL_BACK;
}

}  // namespace

// Must run before the window is created, because the window's pixel format is chosen from these
// attributes at that moment. CreateOffscreen calls it for its own window; whoever makes the window
// for CreateForWindow has to do the same.
void GLDevice::PrepareWindowAttributes() {
    SetDesktopAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth is tested in the camera target; what is drawn into the window tests none.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

uint32_t GLDevice::WindowFlags() {
    return SDL_WINDOW_OPENGL;
}

// The window stays the caller's: the device keeps its address without marking it as owned, so it
// has to outlive the device. Null is returned with the reason in error when no context can be
// made.
std::unique_ptr<GLDevice> GLDevice::CreateForWindow(SDL_Window& window, std::string& error) {
    auto device = std::make_unique<GLDevice>(ConstructionKey{});
    device->_window = &window;
    if (!device->Start(Profile::CoreOrEmbedded, error)) {
        return nullptr;
    }
    return device;
}

std::unique_ptr<GLDevice> GLDevice::CreateOffscreen(TargetSize size, std::string& error,
                                                    Profile profile) {
    auto device = std::make_unique<GLDevice>(ConstructionKey{});
    // A headless run must not wander through Wayland and X11 looking for a display.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        // SDL picks its video driver during initialization, so the hint has to come before
        // SDL_InitSubSystem. A driver named in the environment is left to decide instead.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    [[maybe_unused]] const DriverSetUp driverSetUp;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video for offscreen rendering: ") + SDL_GetError();
        return nullptr;
    }
    // Each ownership flag is set as soon as its step has succeeded. On an early return the
    // destructor then undoes the steps that were taken and no others.
    device->_ownsVideo = true;
    PrepareWindowAttributes();
    device->_window =
        SDL_CreateWindow("Depot offscreen", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (device->_window == nullptr) {
        error = std::string("no offscreen window: ") + SDL_GetError();
        return nullptr;
    }
    // Ownership also changes how the device behaves: Start asks for no vertical sync, BeginFrame
    // keeps the requested size instead of the window's, and Present finishes the commands instead
    // of swapping. It must therefore be set before Start.
    device->_ownsWindow = true;
    // The hidden window is a single pixel, so the size of the image comes from here. Start ends in
    // BeginFrame, which builds the camera target from it.
    device->_targetSize = size;
    if (!device->Start(profile, error)) {
        return nullptr;
    }
    return device;
}

// Brings up everything that needs a live context, in order: the context itself, the fixed GL
// state, the probes of the driver, and last the camera target. On failure _context stays null,
// which tells the destructor to make no GL calls.
bool GLDevice::Start(Profile profile, std::string& error) {
    _context = CreateContext(_window, profile == Profile::Embedded, _embedded, error);
    if (_context == nullptr) {
        error = (profile == Profile::Embedded ? "no OpenGL ES 3.0 context: "
                                              : "no OpenGL 3.3 or OpenGL ES 3.0 context: ") +
                error;
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    if (!_ownsWindow) {
        // Vertical sync where the driver has it; pacing falls back to the frame limiter.
        SDL_GL_SetSwapInterval(1);
    }
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a later pass over the same geometry draw at exactly the depth that an
    // earlier pass wrote.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our front faces wind clockwise in the left-handed world; the view's Z mirror keeps that
    // clockwise on screen.
    glFrontFace(GL_CW);
    // ApplyState sends GL just the differences from _state, so the defaults of RenderState have to
    // describe the state set above. Changing one without the other would leave a setting that is
    // believed to be in force but is not.
    _state = RenderState{};
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names of Mesa's software rasterizers. The answer switches on the periodic
    // flushing in CountDraw.
    _softwareRasterizer = renderer != nullptr && (std::strstr(renderer, "llvmpipe") != nullptr ||
                                                  std::strstr(renderer, "softpipe") != nullptr);
    FindRenderableFormats();
    // There is no framebuffer yet, so this first call creates the camera target and leaves it
    // bound, and the device can be drawn to as soon as it exists.
    BeginFrame();
    return true;
}

void GLDevice::FindRenderableFormats() {
    // Drivers may refuse to render to a format they sample from (OpenGL 3.3 does not require
    // RGB 5-6-5 targets), so each is tried once on a texel.
    auto renderable = [](GLenum internal, GLenum layout, GLenum type) {
        // GL holds errors until they are read. Draining the old ones first keeps an earlier
        // failure from being blamed on the format being tried.
        while (glGetError() != GL_NO_ERROR) {
        }
        GLuint texture = 0;
        GLuint framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), 1, 1, 0, layout, type,
                     nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // A format can fail in two ways: the driver rejects the image or the attachment with an
        // error, or it accepts both and then calls the framebuffer incomplete. Either one counts
        // as not renderable.
        const bool complete = glGetError() == GL_NO_ERROR &&
                              glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &texture);
        return complete;
    };
    _rgb565 = renderable(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
    // RG16 means two channels of 8 bits, 16 bits to a texel, which GL calls RG8.
    _rg16 = renderable(GL_RG8, GL_RG, GL_UNSIGNED_BYTE);
    if (!_rgb565 || !_rg16) {
        core::Log::Info(std::string("The driver renders ") + (_rgb565 ? "" : "RGB565 ") +
                        (_rg16 ? "" : "RG16 ") + "targets as ARGB32");
    }
}

bool GLDevice::CanRender(RenderTextureFormat format) const {
    switch (format) {
        case RenderTextureFormat::RGB565:
            return _rgb565;
        case RenderTextureFormat::RG16:
            return _rg16;
        case RenderTextureFormat::ARGB32:
            return true;
    }
    // Reached by a value outside the enumerators, which CreateRenderTarget then replaces with
    // ARGB32.
    return false;
}

GraphicsCapabilities GLDevice::Capabilities() const {
    // Both profiles draw instanced and have gl_VertexID.
    return {_embedded ? 35 : 45, true};
}

// Also runs for a device whose creation stopped halfway, so each part is released only if it was
// made. GL objects go while the context still exists, then the context, then the window it was
// made for, and the video subsystem last.
GLDevice::~GLDevice() {
    if (_context != nullptr) {
        _meshBuffers.ForEach([](MeshBuffer& buffer) {
            glDeleteVertexArrays(1, &buffer.vertexArray);
            glDeleteBuffers(1, &buffer.vertexBuffer);
            glDeleteBuffers(1, &buffer.indexBuffer);
        });
        if (_flushFence != nullptr) {
            glDeleteSync(_flushFence);
        }
        _programs.ForEach([](Program& program) { glDeleteProgram(program.name); });
        _renderTargets.ForEach(
            [](RenderTarget& target) { glDeleteFramebuffers(1, &target.framebuffer); });
        // Must come before the sweep over _textures: it deletes the camera's colour texture and
        // takes it out of that table, so the sweep does not meet its name again.
        DestroyCameraTarget();
        // What is left: the loaded textures and the colour textures of the render targets.
        _textures.ForEach([](uint32_t& name) { glDeleteTextures(1, &name); });
        if (_emptyVertexArray != 0) {
            glDeleteVertexArrays(1, &_emptyVertexArray);
        }
        if (_instanceBuffer != 0) {
            glDeleteBuffers(1, &_instanceBuffer);
        }
        if (_uiVertexArray != 0) {
            glDeleteVertexArrays(1, &_uiVertexArray);
            glDeleteBuffers(1, &_uiVertexBuffer);
            glDeleteBuffers(1, &_uiIndexBuffer);
        }
        SDL_GL_DeleteContext(_context);
    }
    if (_ownsWindow && _window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::string GLDevice::Description() const {
    auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value != nullptr ? value : "?");
    };
    return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

// Records the vertex layout once in a vertex array and leaves the contents to UpdateMeshBuffer.
// The layout refers to the buffer by name, so later updates can replace the data, even with
// another vertex count, without describing the attributes again.
MeshBufferHandle GLDevice::CreateMeshBuffer(const Mesh& mesh) {
    MeshBuffer buffer;
    glGenVertexArrays(1, &buffer.vertexArray);
    glGenBuffers(1, &buffer.vertexBuffer);
    glGenBuffers(1, &buffer.indexBuffer);
    glBindVertexArray(buffer.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indexBuffer);
    constexpr GLsizei stride = VertexFloats * sizeof(float);
    const std::pair<GLuint, int> attributes[] = {
        {PositionLocation, 3}, {NormalLocation, 3}, {ColorLocation, 4}, {UVLocation, 2}};
    size_t offset = 0;
    for (const auto& [location, size] : attributes) {
        glEnableVertexAttribArray(location);
        // The offset is counted in floats and turned into bytes here: 0, 3, 6 and 10 floats become
        // 0, 12, 24 and 40 bytes within a stride of 48.
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(size);
    }
    glBindVertexArray(0);

    const MeshBufferHandle handle = _meshBuffers.Add(buffer);
    UpdateMeshBuffer(handle, mesh);
    return handle;
}

// Replaces the whole contents, so the mesh may have grown or shrunk since the last upload. A
// handle that is no longer in the table is ignored.
void GLDevice::UpdateMeshBuffer(MeshBufferHandle handle, const Mesh& mesh) {
    const MeshBuffer* buffer = _meshBuffers.Find(handle);
    if (buffer == nullptr) {
        return;
    }
    const auto& positions = mesh.Positions();
    const auto& normals = mesh.Normals();
    const auto& colors = mesh.Colors();
    const auto& uvs = mesh.UVs();
    // A member serves as the scratch space, because clearing a vector keeps its capacity and later
    // uploads up to that size need no allocation.
    std::vector<float>& vertices = _vertexScratch;
    vertices.clear();
    for (size_t i = 0; i < positions.size(); ++i) {
        // The positions decide the vertex count. Where another list is shorter, its missing
        // entries are filled in with an upward normal, a default color and a zero UV; entries
        // beyond the positions are ignored.
        const math::Vector3 normal = i < normals.size() ? normals[i] : math::Vector3(0, 1, 0);
        const math::Color color = i < colors.size() ? colors[i] : math::Color();
        const math::Vector2 uv = i < uvs.size() ? uvs[i] : math::Vector2(0.0f);
        vertices.insert(vertices.end(),
                        {positions[i].x, positions[i].y, positions[i].z, normal.x, normal.y,
                         normal.z, color.r, color.g, color.b, color.a, uv.x, uv.y});
    }
    // The index buffer binding belongs to the vertex array, so bind that first.
    glBindVertexArray(buffer->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void GLDevice::DestroyMeshBuffer(MeshBufferHandle handle) {
    if (std::optional<MeshBuffer> buffer = _meshBuffers.Remove(handle)) {
        glDeleteVertexArrays(1, &buffer->vertexArray);
        glDeleteBuffers(1, &buffer->vertexBuffer);
        glDeleteBuffers(1, &buffer->indexBuffer);
    }
}

// The range is counted in indices, not triangles or bytes: a start of 6 becomes a byte offset of
// 24 into the 32-bit indices. The program, its uniforms and the render state must have been set
// beforehand.
void GLDevice::DrawMesh(MeshBufferHandle handle, uint32_t indexStart, uint32_t indexCount) {
    const MeshBuffer* buffer = _meshBuffers.Find(handle);
    if (buffer == nullptr) {
        return;
    }
    glBindVertexArray(buffer->vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(uintptr_t{indexStart} * sizeof(uint32_t)));
    glBindVertexArray(0);
    CountDraw();
}

void GLDevice::CountDraw() {
    // A software rasterizer keeps a copy of the pipeline state (tens of kilobytes) for every
    // draw with new uniforms until it has rasterized them, and its threads start on a pass only
    // when it is flushed. Handing it the work in parts, with at most one part in flight while
    // the next is recorded, bounds that memory; a GPU (a tiler above all) is better left alone.
    if (!_softwareRasterizer || ++_drawsSinceFlush < DrawsPerFlush) {
        return;
    }
    _drawsSinceFlush = 0;
    if (_flushFence != nullptr) {
        // Waits for the part before the one just recorded. With parts A, B and C, the end of A
        // places a fence and goes on; the end of B waits for A, then submits B; the end of C waits
        // for B.
        glClientWaitSync(_flushFence, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(_flushFence);
    }
    // The fence goes in before the flush, so the flush submits it together with the draws it
    // marks. A fence left unsubmitted could keep the next wait from ending, since that wait asks
    // for no flush itself.
    _flushFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

// Draws one copy of the index range per matrix in a single call. The program in use should be one
// built with instancing, which reads its object matrix from the four inputs fed here instead of
// from a uniform.
void GLDevice::DrawMeshInstanced(MeshBufferHandle handle, uint32_t indexStart, uint32_t indexCount,
                                 std::span<const math::Matrix4> matrices) {
    const MeshBuffer* buffer = _meshBuffers.Find(handle);
    if (buffer == nullptr || matrices.empty()) {
        return;
    }
    if (_instanceBuffer == 0) {
        // One buffer is shared by the instanced draws of all meshes, so the attribute pointers
        // have to be set again for the mesh's vertex array on each draw.
        glGenBuffers(1, &_instanceBuffer);
    }
    glBindVertexArray(buffer->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // New storage each draw, so the driver need not wait for draws still reading the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size_bytes()), matrices.data(),
                 GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(InstanceLocation + column);
        // A matrix input takes four consecutive locations, 4 to 7, and each reads one column: byte
        // offsets 0, 16, 32 and 48 within the matrix.
        glVertexAttribPointer(InstanceLocation + column, 4, GL_FLOAT, GL_FALSE,
                              sizeof(math::Matrix4),
                              reinterpret_cast<const void*>(column * sizeof(math::Vector4)));
        // A divisor of 1 moves on to the next matrix once per instance instead of once per vertex.
        glVertexAttribDivisor(InstanceLocation + column, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(uintptr_t{indexStart} * sizeof(uint32_t)),
                            static_cast<GLsizei>(matrices.size()));
    // The mesh's other draws read no instance inputs.
    for (GLuint column = 0; column < 4; ++column) {
        glDisableVertexAttribArray(InstanceLocation + column);
    }
    glBindVertexArray(0);
    CountDraw();
}

// Leaves the UI vertex array bound, and with it the index buffer, for the draw that follows in
// DrawUi. The vertex buffer is not part of that binding, so DrawUi binds it itself.
void GLDevice::EnsureUiBuffers(uint32_t quadCount) {
    if (_uiVertexArray == 0) {
        glGenVertexArrays(1, &_uiVertexArray);
        glGenBuffers(1, &_uiVertexBuffer);
        glGenBuffers(1, &_uiIndexBuffer);
        glBindVertexArray(_uiVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _uiVertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIndexBuffer);
        constexpr GLsizei stride = sizeof(UiVertex);
        glEnableVertexAttribArray(PositionLocation);
        glVertexAttribPointer(PositionLocation, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(UVLocation);
        glVertexAttribPointer(UVLocation, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(ColorLocation);
        glVertexAttribPointer(ColorLocation, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    }
    glBindVertexArray(_uiVertexArray);
    // The array is bound above even when nothing has to grow, because the caller draws from it
    // either way.
    if (quadCount <= _uiQuadCapacity) {
        return;
    }
    // Grows by doubling, so a steady UI stops reallocating after its first frames.
    _uiQuadCapacity = std::max(quadCount, _uiQuadCapacity * 2);
    std::vector<uint32_t> indices;
    indices.reserve(size_t{_uiQuadCapacity} * 6);
    for (uint32_t quad = 0; quad < _uiQuadCapacity; ++quad) {
        const uint32_t base = quad * 4;
        // Expects the four corners of a quad in order around its edge and splits it along the
        // diagonal from the first to the third. Quad 1 gets 4, 5, 6 and 4, 6, 7. The pattern does
        // not depend on the vertices, so it is rewritten only on growth.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(size_t{_uiQuadCapacity} * 4 * sizeof(UiVertex)), nullptr,
                 GL_STREAM_DRAW);
}

// Takes four vertices per quad. The store is renewed at full capacity but filled only as far as
// this draw reaches, and the index count of 6 per quad keeps the draw within the filled part.
void GLDevice::DrawUi(const UiVertex* vertices, uint32_t quadCount) {
    if (quadCount == 0) {
        return;
    }
    EnsureUiBuffers(quadCount);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVertexBuffer);
    // Orphaning the store lets the driver hand out fresh memory instead of waiting for the
    // previous draw from it to finish.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(size_t{_uiQuadCapacity} * 4 * sizeof(UiVertex)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(size_t{quadCount} * 4 * sizeof(UiVertex)), vertices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    CountDraw();
}

// Draws without any vertex data: the vertex shader has to work out its positions from gl_VertexID,
// as the copy program does. A count of zero or less draws nothing.
void GLDevice::DrawProcedural(MeshTopology topology, int vertexCount, int instanceCount) {
    if (vertexCount <= 0 || instanceCount <= 0) {
        return;
    }
    // Core profiles draw only with a vertex array bound, even an empty one.
    if (_emptyVertexArray == 0) {
        glGenVertexArrays(1, &_emptyVertexArray);
    }
    const GLenum mode = topology == MeshTopology::Lines           ? GL_LINES
                        : topology == MeshTopology::TriangleStrip ? GL_TRIANGLE_STRIP
                                                                  : GL_TRIANGLES;
    glBindVertexArray(_emptyVertexArray);
    if (instanceCount == 1) {
        glDrawArrays(mode, 0, vertexCount);
    } else {
        glDrawArraysInstanced(mode, 0, vertexCount, instanceCount);
    }
    glBindVertexArray(0);
    CountDraw();
}

TextureHandle GLDevice::CreateTexture(int width, int height, TextureFormat format,
                                      const uint8_t* texels, FilterMode filter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed. GL's default alignment of 4 would take a one-byte-per-texel row of
    // width 5 to be 8 bytes long, and would skew the image and read past its end.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows come top first; GL counts from the bottom. Shaders sample with v = 0 at the top row.
    const bool single = format == TextureFormat::Alpha8;
    // Alpha8 is stored in the red channel, so shaders read its value from r, not from a.
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, width, height, 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // GL's default minifying filter expects mipmaps, and a texture without them would count as
    // incomplete and sample as black. Setting the filter is therefore required, not a matter of
    // looks.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Filter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, Filter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return _textures.Add(name);
}

// The size and format have to fit the image that CreateTexture made, since the texels are written
// into its existing storage. A texture that changes size needs a new handle.
void GLDevice::UpdateTexture(TextureHandle handle, int width, int height, TextureFormat format,
                             const uint8_t* texels) {
    const uint32_t* name = _textures.Find(handle);
    if (name == nullptr) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, *name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // In place: a new image would make the driver keep the old storage and a new one while
    // drawing still reads the old.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height,
                    format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GLDevice::DestroyTexture(TextureHandle handle) {
    // The camera target's texture is handed out by RenderTargetTexture like any other, but it
    // belongs to the camera target and goes with it.
    if (handle == _cameraTexture) {
        return;
    }
    if (std::optional<uint32_t> name = _textures.Remove(handle)) {
        glDeleteTextures(1, &*name);
    }
}

// Makes a colour-only target; depth is lent to it later by BindRenderTarget. A format that the
// driver cannot render to becomes ARGB32, so the result may hold more channels than were asked
// for.
RenderTargetHandle GLDevice::CreateRenderTarget(TargetSize size, RenderTextureFormat format,
                                                FilterMode filter) {
    if (!CanRender(format)) {
        format = RenderTextureFormat::ARGB32;
    }
    GLenum internal = GL_RGBA8;
    GLenum layout = GL_RGBA;
    GLenum type = GL_UNSIGNED_BYTE;
    if (format == RenderTextureFormat::RGB565) {
        internal = GL_RGB565;
        layout = GL_RGB;
        type = GL_UNSIGNED_SHORT_5_6_5;
    } else if (format == RenderTextureFormat::RG16) {
        internal = GL_RG8;
        layout = GL_RG;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), size.width, size.height, 0, layout,
                 type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Filter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, Filter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    RenderTarget target;
    // The colour texture enters the same table as loaded textures, so a target can be sampled
    // through an ordinary texture handle.
    target.color = _textures.Add(texture);
    target.size = size;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        core::Log::Error("A temporary render target framebuffer is incomplete");
    }
    // Goes back to the framebuffer the frame is drawn into, not to whichever one was bound before
    // the call. Code that was drawing into another target has to bind it again.
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
    return _renderTargets.Add(target);
}

void GLDevice::DestroyRenderTarget(RenderTargetHandle handle) {
    if (std::optional<RenderTarget> target = _renderTargets.Remove(handle)) {
        glDeleteFramebuffers(1, &target->framebuffer);
        DestroyTexture(target->color);
    }
}

// An invalid handle stands for the camera target, here and in the two lookups below. A handle to a
// target that has been destroyed leaves the current binding as it was.
void GLDevice::BindRenderTarget(RenderTargetHandle handle, bool withCameraDepth) {
    if (!handle.IsValid()) {
        BindCameraTarget();
        return;
    }
    RenderTarget* found = _renderTargets.Find(handle);
    if (found == nullptr) {
        return;
    }
    RenderTarget& target = *found;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    const bool sameSize =
        target.size.width == _targetSize.width && target.size.height == _targetSize.height;
    if (withCameraDepth && !sameSize) {
        core::Log::Warning("A target smaller than the camera target cannot share its depth");
    }
    // The depth buffer has the size of the camera target and its contents line up with that image
    // pixel for pixel, so it is lent only to targets of equal size.
    const bool wantDepth = withCameraDepth && sameSize;
    // The attachment is remembered per target, so binding the same target again in the same way
    // does not make the driver validate the framebuffer anew.
    if (wantDepth != target.hasCameraDepth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  wantDepth ? _depthBuffer : 0);
        target.hasCameraDepth = wantDepth;
    }
    glViewport(0, 0, target.size.width, target.size.height);
}

TextureHandle GLDevice::RenderTargetTexture(RenderTargetHandle handle) const {
    if (!handle.IsValid()) {
        return _cameraTexture;
    }
    const RenderTarget* target = _renderTargets.Find(handle);
    // A destroyed target yields an invalid texture handle, which SetTexture ignores.
    return target != nullptr ? target->color : TextureHandle{};
}

TargetSize GLDevice::RenderTargetSize(RenderTargetHandle handle) const {
    if (!handle.IsValid()) {
        return _targetSize;
    }
    const RenderTarget* target = _renderTargets.Find(handle);
    return target != nullptr ? target->size : TargetSize{};
}

// Scales when the sizes differ, because the copy is a draw that fills the destination's viewport.
// The destination stays bound afterwards.
void GLDevice::BlitRenderTarget(RenderTargetHandle source, RenderTargetHandle destination) {
    // A target that is gone has nothing to copy, nor room for a copy.
    for (RenderTargetHandle handle : {source, destination}) {
        if (handle.IsValid() && _renderTargets.Find(handle) == nullptr) {
            return;
        }
    }
    BindRenderTarget(destination, false);
    DrawCopy(RenderTargetTexture(source));
}

// Draws the source over the whole of the bound framebuffer. It leaves its own program, render
// state and texture unit in place, so the next draw has to set up its own.
void GLDevice::DrawCopy(TextureHandle source) {
    // A draw, not glBlitFramebuffer: software drivers do that copy on the CPU, after waiting for
    // everything drawn so far, where a draw waits for nothing.
    if (!_copyProgram.IsValid()) {
        // One triangle covers the screen. Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1,
        // 3), with UVs (0, 0), (2, 0) and (0, 2). The part within the viewport has UVs from 0 to
        // 1, and there is no diagonal seam as with two triangles.
        const ShaderPass copy{"Copy",
                              "out vec2 uv;\n"
                              "void main() {\n"
                              "    vec2 corner = vec2(float((gl_VertexID & 1) << 2),\n"
                              "                       float((gl_VertexID & 2) << 1)) - 1.0;\n"
                              "    uv = corner * 0.5 + 0.5;\n"
                              "    gl_Position = vec4(corner, 0.0, 1.0);\n"
                              "}\n",
                              "uniform sampler2D _Source;\n"
                              "in vec2 uv;\n"
                              "out vec4 fragColor;\n"
                              "void main() { fragColor = texture(_Source, uv); }\n",
                              CopyState};
        std::string error;
        // Built on first use and kept in _programs, so the destructor releases it with the others.
        // A failed build leaves the handle invalid, and the next copy tries again.
        _copyProgram = CreateProgram(copy, error);
        if (!_copyProgram.IsValid()) {
            core::Log::Error("The copy program does not build: " + error);
            return;
        }
    }
    // The program comes first, because SetTexture looks up its uniform in the program in use.
    UseProgram(_copyProgram);
    ApplyState(CopyState);
    ResetTextureUnits();
    SetTexture("_Source", source);
    DrawProcedural(MeshTopology::Triangles, 3, 1);
}

// Takes shader sources without a version line, as the header that fits the context is put in
// front, and GLSL wants the version before anything else. An invalid handle means failure, with
// the failing stage or the link step named in error.
ProgramHandle GLDevice::CreateProgram(const ShaderPass& pass, std::string& error,
                                      bool instanced) {
    std::string header = _embedded
                             ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             : "#version 330 core\n";
    if (instanced) {
        header += "#define INSTANCING\n";
    }
    // Lets one source serve both ways of drawing: code that multiplies by _ObjectToWorld reads the
    // per-instance matrix instead. INSTANCING is defined for both stages, the matrix input for the
    // vertex stage alone.
    const std::string vertexInstance =
        instanced ? "in mat4 _InstanceToWorld;\n#define _ObjectToWorld _InstanceToWorld\n" : "";
    const GLuint vertex =
        CompileStage(GL_VERTEX_SHADER, header + vertexInstance + pass.vertex, error);
    if (vertex == 0) {
        return {};
    }
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, header + pass.fragment, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return {};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at linking, so they have to be bound before it. Naming an attribute
    // that the shader does not have is harmless.
    glBindAttribLocation(program, PositionLocation, "_Position");
    glBindAttribLocation(program, NormalLocation, "_Normal");
    glBindAttribLocation(program, ColorLocation, "_Color");
    glBindAttribLocation(program, UVLocation, "_UV");
    if (instanced) {
        glBindAttribLocation(program, InstanceLocation, "_InstanceToWorld");
    }
    glLinkProgram(program);
    // The stages are still attached, so GL merely marks them now and frees them with the program.
    // This way neither the success nor the failure path below has to think of them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = "link: " + log;
        glDeleteProgram(program);
        return {};
    }
    return _programs.Add(Program{program, {}});
}

void GLDevice::DestroyProgram(ProgramHandle handle) {
    std::optional<Program> program = _programs.Remove(handle);
    if (!program) {
        return;
    }
    // GL puts off deleting a program that is in use, so it is taken out of use first. Clearing
    // _currentProgram also keeps UseProgram from skipping a bind on the strength of an old handle.
    if (_currentProgram == handle) {
        glUseProgram(0);
        _currentProgram = {};
    }
    glDeleteProgram(program->name);
}

void GLDevice::UseProgram(ProgramHandle handle) {
    if (_currentProgram == handle) {
        return;
    }
    // A program that is gone leaves none in use, so its uniforms and draws go nowhere.
    const Program* program = _programs.Find(handle);
    glUseProgram(program != nullptr ? program->name : 0);
    _currentProgram = program != nullptr ? handle : ProgramHandle{};
}

// Finds a uniform in the program in use and remembers the answer per program. Names the program
// lacks are remembered as -1 too, so setting a property that a shader ignores asks the driver once
// and not on each draw.
int GLDevice::Location(std::string_view name) {
    Program* program = _programs.Find(_currentProgram);
    if (program == nullptr) {
        return -1;
    }
    auto found = program->locations.find(name);
    if (found == program->locations.end()) {
        const std::string key(name);
        found =
            program->locations.emplace(key, glGetUniformLocation(program->name, key.c_str())).first;
    }
    return found->second;
}

void GLDevice::SetUniformArray(std::string_view name, std::span<const float> values) {
    const GLint location = Location(name);
    if (location >= 0 && !values.empty()) {
        glUniform1fv(location, static_cast<GLsizei>(values.size()), values.data());
    }
}

// Gives the texture the next free unit and points the sampler at it. A name the program lacks or a
// texture that is gone takes up no unit. Units count up until ResetTextureUnits, which therefore
// belongs before the first texture of a draw.
void GLDevice::SetTexture(std::string_view name, TextureHandle texture) {
    const GLint location = Location(name);
    const uint32_t* textureName = _textures.Find(texture);
    if (location < 0 || textureName == nullptr) {
        return;
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(_nextTextureUnit));
    glBindTexture(GL_TEXTURE_2D, *textureName);
    glUniform1i(location, _nextTextureUnit);
    ++_nextTextureUnit;
    // Creating and updating textures binds them on the active unit, so unit 0 is made active again
    // whatever unit was just filled.
    glActiveTexture(GL_TEXTURE0);
}

// The type held by the value picks the GL call, and a kind not listed here is passed over. It must
// agree with the uniform's declared type, since GL refuses a mismatch.
void GLDevice::SetUniform(std::string_view name, const PropertyValue& value) {
    const GLint location = Location(name);
    if (location < 0) {
        return;
    }
    if (const auto* number = std::get_if<float>(&value)) {
        glUniform1f(location, *number);
    } else if (const auto* vector = std::get_if<math::Vector4>(&value)) {
        glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
    } else if (const auto* matrix = std::get_if<math::Matrix4>(&value)) {
        // Matrices are stored column by column, as GL expects, so they are passed without
        // transposing.
        glUniformMatrix4fv(location, 1, GL_FALSE, &(*matrix)[0][0]);
    }
}

// Compares with _state and sends GL just what changed. This holds only as long as these settings
// are changed nowhere else after Start; a direct glEnable or glDepthMask would make later
// comparisons wrong.
void GLDevice::ApplyState(const RenderState& state) {
    if (state.alphaBlend != _state.alphaBlend) {
        if (state.alphaBlend) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
    // Factors are not sent while blending is off, though _state still records the flags. They are
    // therefore sent whenever blending comes on, even if the recorded flags look the same.
    if (state.alphaBlend && (!_state.alphaBlend || BlendFactors(state) != BlendFactors(_state))) {
        const auto [source, destination] = BlendFactors(state);
        glBlendFunc(source, destination);
    }
    if (state.alphaBlend && (!_state.alphaBlend || state.maximum != _state.maximum)) {
        // The blend factors do not apply to GL_MAX.
        glBlendEquation(state.maximum ? GL_MAX : GL_FUNC_ADD);
    }
    if (state.depthWrite != _state.depthWrite) {
        glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    }
    if (state.depthTest != _state.depthTest) {
        if (state.depthTest) {
            glEnable(GL_DEPTH_TEST);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
    }
    if (state.cull != _state.cull) {
        if (state.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            // Off leaves GL's culled face unspecified in the record, so coming from Off both
            // enables culling and sets the face. Going from Back to Front needs the face alone.
            if (_state.cull == CullMode::Off) {
                glEnable(GL_CULL_FACE);
            }
            glCullFace(CullFace(state.cull));
        }
    }
    _state = state;
}

// The rectangle counts from the lower left corner, as GL does. While the test is off it is neither
// sent nor recorded, so _scissorRect keeps matching what GL last received.
void GLDevice::SetScissor(bool enabled, const PixelRect& rect) {
    if (enabled != _scissor) {
        if (enabled) {
            glEnable(GL_SCISSOR_TEST);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        _scissor = enabled;
    }
    if (enabled && rect != _scissorRect) {
        // GL rejects negative sizes and would keep the previous rectangle, so an inverted one is
        // made empty and clips everything away.
        glScissor(rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0));
        _scissorRect = rect;
    }
}

// Starts a frame on the camera target, following the window's size in pixels, or the requested
// size when offscreen.
void GLDevice::BeginFrame() {
    TargetSize size = _targetSize;
    if (!_ownsWindow) {
        SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    }
    // A minimized window can report a size of 0, and a framebuffer with an empty image is
    // incomplete, so each side is at least 1.
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    if (_framebuffer == 0 || size.width != _targetSize.width || size.height != _targetSize.height) {
        ResizeCameraTarget(size);
    }
    // ResolveScreen may have moved the last frame to the window or the screen image, so each frame
    // is pointed back at the camera target.
    _frameFramebuffer = _framebuffer;
    BindCameraTarget();
}

void GLDevice::BindCameraTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
    glViewport(0, 0, _targetSize.width, _targetSize.height);
}

// Moves the frame from the camera target to where the finished image belongs; later binds of the
// camera target then go there. With passDraws the caller draws the image itself afterwards,
// sampling the camera's texture. Without it the image is copied as it is.
void GLDevice::ResolveScreen(bool passDraws) {
    if (ScreenIsWindow()) {
        _frameFramebuffer = 0;
    } else if (passDraws) {
        // The pass reads the camera's colour texture, and GL does not define the result of
        // sampling an image while drawing into it, so the output needs an image of its own.
        EnsureScreenBuffer();
        _frameFramebuffer = _screenFramebuffer;
    } else {
        // Nothing to draw, and nowhere else to draw it: the camera target is the screen image.
        return;
    }
    BindCameraTarget();
    if (!passDraws) {
        DrawCopy(_cameraTexture);
    }
}

void GLDevice::EnsureScreenBuffer() {
    // Made once, at the camera target's size, and kept from frame to frame. DestroyCameraTarget
    // removes it, so after a resize the next call builds it with the new size and depth buffer.
    if (_screenFramebuffer != 0) {
        return;
    }
    glGenTextures(1, &_screenTexture);
    glBindTexture(GL_TEXTURE_2D, _screenTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _targetSize.width, _targetSize.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_screenFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _screenTexture, 0);
    // What is drawn over the screen image drew with the camera target's depth before it.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              _depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        core::Log::Error("The screen image framebuffer is incomplete");
    }
}

void GLDevice::Clear(bool depth, bool color, const Color& backgroundColor) {
    GLbitfield mask = 0;
    if (color) {
        glClearColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // Clearing depth obeys the depth mask.
        RenderState writable = _state;
        writable.depthWrite = true;
        // Going through ApplyState keeps _state true to GL. Depth writes stay on after the clear,
        // until the next draw applies its own state.
        ApplyState(writable);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask != 0) {
        glClear(mask);
    }
}

void GLDevice::Present() {
    if (_ownsWindow) {
        // No one sees an offscreen frame, but it must end as a window's does, with its commands
        // done: otherwise the driver queues frame after frame (gigabytes within a minute).
        glFinish();
        return;
    }
    // True when ResolveScreen did not send this frame to the window. The copy scales to the
    // window's present size, which can differ from the target's if the window was resized during
    // the frame.
    if (_frameFramebuffer != 0) {
        // The frame was not drawn into the back buffer.
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_window, &width, &height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _targetSize.width, _targetSize.height, 0, 0, width, height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    SDL_GL_SwapWindow(_window);
}

// Reads whichever image the frame is drawn into at the moment: the camera target, or the screen
// image after a final pass. The call waits until the GPU has finished drawing it.
std::vector<uint8_t> GLDevice::ReadCameraTarget() {
    const auto rowBytes = static_cast<size_t>(_targetSize.width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(_targetSize.height));
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _targetSize.width, _targetSize.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    // GL reads rows from the bottom; images start at the top.
    std::vector<uint8_t> topDown(bottomUp.size());
    // In an image 3 rows high, GL's rows 0, 1 and 2 become rows 2, 1 and 0.
    for (int row = 0; row < _targetSize.height; ++row) {
        std::copy_n(
            bottomUp.begin() + static_cast<ptrdiff_t>(rowBytes * row), rowBytes,
            topDown.begin() + static_cast<ptrdiff_t>(rowBytes * (_targetSize.height - 1 - row)));
    }
    return topDown;
}

// Builds colour and depth anew instead of resizing them, so the earlier contents are lost and
// earlier handles to the camera's texture stop resolving.
void GLDevice::ResizeCameraTarget(TargetSize size) {
    DestroyCameraTarget();
    _targetSize = size;
    glGenTextures(1, &_colorTexture);
    // Registered in the common table so that passes can sample the camera's image by handle, while
    // _colorTexture keeps the GL name for deletion.
    _cameraTexture = _textures.Add(_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Passes that read the image next to its border must not see the opposite border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    // Depth is a renderbuffer because it is tested against but not sampled. Its size has to equal
    // the colour image's, which is also the condition on which BindRenderTarget lends it out.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              _depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        core::Log::Error("The camera target framebuffer is incomplete");
    }
}

void GLDevice::DestroyCameraTarget() {
    // Does nothing before the first camera target exists, which is the case on the first resize
    // and when a device failed to start.
    if (_framebuffer != 0) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_colorTexture);
        // Takes the name out of the table along with the texture. GL may give a deleted name to a
        // new texture, and an old handle must not lead to that one.
        _textures.Remove(_cameraTexture);
        _cameraTexture = {};
        // The screen image shares the camera target's size and depth buffer, so it cannot outlive
        // them.
        if (_screenFramebuffer != 0) {
            glDeleteFramebuffers(1, &_screenFramebuffer);
            glDeleteTextures(1, &_screenTexture);
            _screenFramebuffer = _screenTexture = 0;
        }
        // Targets that borrowed the old depth buffer must attach the new one.
        _renderTargets.ForEach([](RenderTarget& target) { target.hasCameraDepth = false; });
        glDeleteRenderbuffers(1, &_depthBuffer);
        _framebuffer = _colorTexture = _depthBuffer = _frameFramebuffer = 0;
    }
}

}  // namespace engine::render
