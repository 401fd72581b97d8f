#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/GpuSlots.h"
#include "engine/render/PropertyValue.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

struct SDL_Window;

namespace engine::render {

using math::Color;

class Mesh;

// The OpenGL context and every GL object made through it, referred to by handles. It asks for
// OpenGL 3.3 core (or OpenGL ES 3.0 where that is all there is), uses only what both have, and
// takes whatever newer version the driver gives. Cameras draw into the camera target, an
// offscreen colour and depth buffer; the frame's last full-screen pass (ResolveScreen) draws it
// into the screen image, which the rest of the frame draws over and Present shows. A window's
// screen image is its back buffer, unless it keeps its frames; elsewhere it is a second colour
// buffer. Screenshots read the screen image.
class GLDevice {
public:
    // Sets the context attributes; call before creating a window the device will draw to.
    static void PrepareWindowAttributes();
    // SDL window flags such a window needs.
    static uint32_t WindowFlags();

    // A context for a window made with WindowFlags; the camera target follows its drawable
    // size (pixels, which differ from window units on high-DPI screens).
    static std::unique_ptr<GLDevice> CreateForWindow(SDL_Window& window, std::string& error);
    // Which context to ask for: OpenGL 3.3 core and, where there is none, OpenGL ES 3.0; or
    // OpenGL ES 3.0 only (to check what a phone would run).
    enum class Profile { CoreOrEmbedded, Embedded };
    // A context with no visible window; the camera target has the given size. Starts SDL's
    // video (the offscreen driver unless one is chosen) and stops it again when destroyed.
    static std::unique_ptr<GLDevice> CreateOffscreen(TargetSize size, std::string& error,
                                                     Profile profile = Profile::CoreOrEmbedded);

    // Only the factories above make devices.
    class ConstructionKey {
        friend class GLDevice;
        ConstructionKey() = default;
    };
    explicit GLDevice(ConstructionKey) {}
    ~GLDevice();
    GLDevice(const GLDevice&) = delete;
    GLDevice& operator=(const GLDevice&) = delete;

    bool IsEmbedded() const { return _embedded; }
    GraphicsCapabilities Capabilities() const;
    // What the driver reports, for the log.
    std::string Description() const;

    // A handle whose object was destroyed finds nothing, even once another object has taken its
    // slot: calls with it do nothing.
    MeshBufferHandle CreateMeshBuffer(const Mesh& mesh);
    void UpdateMeshBuffer(MeshBufferHandle handle, const Mesh& mesh);
    void DestroyMeshBuffer(MeshBufferHandle handle);
    void DrawMesh(MeshBufferHandle handle, uint32_t indexStart, uint32_t indexCount);
    // Draws the indices once per matrix, for a program built instanced.
    void DrawMeshInstanced(MeshBufferHandle handle, uint32_t indexStart, uint32_t indexCount,
                           std::span<const math::Matrix4> matrices);

    // Draws vertexCount vertices, instanceCount times, without vertex data (shaders use
    // gl_VertexID).
    void DrawProcedural(MeshTopology topology, int vertexCount, int instanceCount);
    // Draws screen-space quads from one shared stream buffer with the program in use.
    void DrawUi(const UiVertex* vertices, uint32_t quadCount);

    // A texture of the format (RGBA8 or R8) from rows starting at the top.
    TextureHandle CreateTexture(int width, int height, TextureFormat format, const uint8_t* texels,
                                FilterMode filter);
    // Replaces all pixels of a texture made with this size and format, in place.
    void UpdateTexture(TextureHandle handle, int width, int height, TextureFormat format,
                       const uint8_t* texels);
    void DestroyTexture(TextureHandle handle);
    // A colour target of its own size; it can borrow the camera target's depth when the sizes
    // match. A format the driver cannot render to is made as ARGB32, the nearest it has.
    RenderTargetHandle CreateRenderTarget(TargetSize size, RenderTextureFormat format,
                                          FilterMode filter);
    // Whether targets of this format are made as asked.
    bool CanRender(RenderTextureFormat format) const;
    void DestroyRenderTarget(RenderTargetHandle handle);
    // The invalid handle is the camera target; one whose target is gone binds nothing and has
    // neither texture nor size.
    void BindRenderTarget(RenderTargetHandle handle, bool withCameraDepth);
    TextureHandle RenderTargetTexture(RenderTargetHandle handle) const;
    TargetSize RenderTargetSize(RenderTargetHandle handle) const;
    // Copies a target's colour over another's (within the scissor rect), stretched with the
    // source's filtering; leaves the destination bound. The two must differ.
    void BlitRenderTarget(RenderTargetHandle source, RenderTargetHandle destination);

    // Compiles and links a pass; vertex inputs are _Position, _Normal, _Color and _UV (meshes
    // and UI quads alike). On failure returns an invalid handle and the compiler's message in
    // error. Instanced, it defines INSTANCING and _ObjectToWorld is the per-instance input
    // _InstanceToWorld (see Shader).
    ProgramHandle CreateProgram(const ShaderPass& pass, std::string& error,
                                bool instanced = false);
    void DestroyProgram(ProgramHandle handle);
    void UseProgram(ProgramHandle handle);
    // Sets a uniform of the program in use; names the program lacks are ignored.
    void SetUniform(std::string_view name, const PropertyValue& value);
    // Sets a float array uniform (`uniform float name[N]`); extra values are ignored by GL.
    void SetUniformArray(std::string_view name, std::span<const float> values);
    // Binds a texture to the next free unit for a sampler uniform; units are handed out from
    // the first again after ResetTextureUnits (once per draw).
    void SetTexture(std::string_view name, TextureHandle texture);
    void ResetTextureUnits() { _nextTextureUnit = 0; }
    // Applies the state, touching GL only where it differs from the last one applied.
    void ApplyState(const RenderState& state);
    // Limits draws, blits and clears to a rectangle of the bound target, or lifts the limit.
    void SetScissor(bool enabled, const PixelRect& rect);

    // Makes the camera target match the window's drawable size (windows) and binds it.
    void BeginFrame();
    // Binds the camera target, or the screen image once the frame has been resolved to it.
    void BindCameraTarget();
    // Binds the screen image for the frame's last full-screen pass, which reads the camera
    // target's texture; from then on to the next BeginFrame the camera target means the screen
    // image. Without a pass to draw, a window's back buffer gets a copy of the camera target,
    // and elsewhere the camera target is the screen image.
    void ResolveScreen(bool passDraws);
    // Whether the screen image is a window's back buffer, which Present discards.
    bool ScreenIsWindow() const { return _window != nullptr && !_ownsWindow && !_keepsFrames; }
    // A window that keeps its frames draws them into a buffer of its own and copies that to
    // the window, so the last frame can still be read after Present (for a screenshot).
    void SetKeepsFrames(bool keeps) { _keepsFrames = keeps; }
    TargetSize CameraTargetSize() const { return _targetSize; }
    void Clear(bool depth, bool color, const Color& backgroundColor);
    // Shows the screen image (a window's back buffer is swapped; a buffer of our own is copied
    // to the window first); offscreen devices wait for the frame to be drawn instead.
    void Present();
    // The screen image's pixels (the camera target's before the frame is resolved) as RGBA rows
    // from the top; a window's back buffer is readable only until Present.
    std::vector<uint8_t> ReadCameraTarget();

private:
    // Flushes the driver every DrawsPerFlush draws.
    void CountDraw();
    struct MeshBuffer {
        uint32_t vertexArray = 0;
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
    };
    struct RenderTarget {
        uint32_t framebuffer = 0;
        TextureHandle color;
        TargetSize size;
        bool hasCameraDepth = false;
    };
    struct Program {
        uint32_t name = 0;
        std::map<std::string, int, std::less<>> locations;
    };

    bool Start(Profile profile, std::string& error);
    // Which of the small formats the driver can render to.
    void FindRenderableFormats();
    void EnsureUiBuffers(uint32_t quadCount);
    int Location(std::string_view name);
    void ResizeCameraTarget(TargetSize size);
    void DestroyCameraTarget();
    // Made on first use, in the camera target's size, sharing its depth.
    void EnsureScreenBuffer();
    // Draws a texture over the whole bound target.
    void DrawCopy(TextureHandle source);

    SDL_Window* _window = nullptr;
    bool _ownsWindow = false;
    bool _ownsVideo = false;
    void* _context = nullptr;
    bool _embedded = false;
    TargetSize _targetSize;
    uint32_t _framebuffer = 0;
    uint32_t _colorTexture = 0;
    uint32_t _depthBuffer = 0;
    // The screen image when it is not a window's back buffer.
    uint32_t _screenFramebuffer = 0;
    uint32_t _screenTexture = 0;
    bool _keepsFrames = false;
    // What the camera target means for the rest of the frame: the camera target's framebuffer
    // from BeginFrame, the screen image's (0, a window's back buffer) from ResolveScreen.
    uint32_t _frameFramebuffer = 0;
    GpuSlots<MeshBufferHandle, MeshBuffer> _meshBuffers;
    GpuSlots<ProgramHandle, Program> _programs;
    // GL texture names.
    GpuSlots<TextureHandle, uint32_t> _textures;
    GpuSlots<RenderTargetHandle, RenderTarget> _renderTargets;
    TextureHandle _cameraTexture;
    uint32_t _emptyVertexArray = 0;
    // The matrices of the instanced draw in progress.
    uint32_t _instanceBuffer = 0;
    int _nextTextureUnit = 0;
    // Reused by uploads so that meshes rebuilt each frame do not allocate.
    std::vector<float> _vertexScratch;
    // Draws handed to the driver since it was last flushed, and the fence of that flush (see
    // CountDraw).
    static constexpr int DrawsPerFlush = 128;
    bool _softwareRasterizer = false;
    int _drawsSinceFlush = 0;
    struct __GLsync* _flushFence = nullptr;
    // The UI stream: vertices rewritten each draw, indices for as many quads as drawn so far.
    uint32_t _uiVertexArray = 0;
    uint32_t _uiVertexBuffer = 0;
    uint32_t _uiIndexBuffer = 0;
    uint32_t _uiQuadCapacity = 0;
    ProgramHandle _currentProgram;
    // Made on the first copy.
    ProgramHandle _copyProgram;
    RenderState _state;
    bool _scissor = false;
    PixelRect _scissorRect;
    bool _rgb565 = false;
    bool _rg16 = false;
};

}  // namespace engine::render
