#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameProfiler.h"
#include "engine/render/GLDevice.h"
#include "engine/render/RenderBackend.h"

namespace engine::render {

class RenderTexture;
class Shader;
class Texture2D;

// Executes command buffers on a GL device. Meshes and textures are uploaded on first use and
// again when they change; shader passes are compiled on first use. All are released once their
// CPU-side owner is gone. A pass that does not compile is logged once and its draws are skipped.
// Temporary render targets are pooled: a released one is reused by the next request of the same
// size, format and filter, so a steady frame makes none. A global texture that names a
// temporary target is forgotten when the target is released. A render texture gets its target
// on first use, and a camera drawing into one the screen's size tests against the screen's
// depth, which it clears as it would clear the screen's; one of another size draws without depth.
class GLBackend : public RenderBackend {
public:
    // A named profiling sample of the last frame, in CPU milliseconds spent recording GL calls.
    struct Sample {
        std::string name;
        double milliseconds = 0.0;
    };

    explicit GLBackend(GLDevice& device) : _device(device) {}
    ~GLBackend() override;
    GLBackend(const GLBackend&) = delete;
    GLBackend& operator=(const GLBackend&) = delete;

    void BeginFrame() override;
    void Execute(const CommandBuffer& buffer) override;
    void ReleaseTemporaryTargets() override;
    TargetSize CameraTargetSize() const override;
    void SetCameraTarget(const RenderTexture* texture) override;
    void ResolveScreen(const Material* finalPass) override;
    GraphicsCapabilities Capabilities() const override { return _device.Capabilities(); }

    std::span<const Sample> Samples() const { return {_samples.data(), _sampleCount}; }
    // Execution counts as GPU submission in this profiler's frames (none by default).
    void SetProfiler(core::FrameProfiler* profiler) { _profiler = profiler; }

private:
    struct MeshEntry {
        std::weak_ptr<const void> owner;
        uint32_t version = 0;
        MeshBufferHandle buffer;
    };
    struct ShaderEntry {
        std::weak_ptr<const void> owner;
        // One per pass; invalid where the pass failed to build.
        std::vector<ProgramHandle> programs;
    };
    struct TextureEntry {
        std::weak_ptr<const void> owner;
        uint32_t version = 0;
        TextureHandle texture;
    };
    struct RenderTextureEntry {
        std::weak_ptr<const void> owner;
        RenderTargetHandle target;
        bool depthWarned = false;
    };
    struct TemporaryTarget {
        int32_t id = 0;
        bool inUse = false;
        TargetSize size;
        RenderTextureFormat format = RenderTextureFormat::ARGB32;
        FilterMode filter = FilterMode::Bilinear;
        RenderTargetHandle handle;
    };
    struct GlobalArray {
        std::string name;
        std::vector<float> values;
    };
    struct OpenSample {
        size_t index;
        double start;
    };

    void Draw(const DrawMeshCommand& draw, std::span<const DrawProperty> properties);
    void DrawProcedural(const DrawProceduralCommand& draw,
                        std::span<const DrawProperty> properties);
    void Blit(const BlitCommand& blit);
    void DrawUi(const DrawUiCommand& draw);
    // Uses the material's pass with the globals, then the material's values, then the draw's
    // property block; false to skip.
    bool Prepare(const Material& material, int pass, const math::Matrix4& matrix,
                 std::span<const DrawProperty> properties = {});
    void SetProperty(std::string_view name, const PropertyValue& value);
    void SetGlobal(std::string_view name, const PropertyValue& value);
    void SetGlobalArray(std::string_view name, std::span<const float> values);
    void GetTemporary(const GetTemporaryRTCommand& command);
    void ReleaseTemporary(int32_t id);
    // Drops the global textures that name the temporary target of that id, or any.
    void ForgetGlobalTargets(std::optional<int32_t> id);
    // The device target an id names; false (logged) for a temporary target not made.
    bool Resolve(RenderTargetId id, RenderTargetHandle& handle);
    void BindTarget(const SetRenderTargetCommand& command);
    MeshBufferHandle MeshBuffer(const Mesh& mesh);
    TextureHandle Texture(const Texture2D& texture);
    RenderTextureEntry& Target(const RenderTexture& texture);
    ProgramHandle Program(const Shader& shader, int pass);
    void DestroyPrograms(const ShaderEntry& entry);
    void ReleaseOrphans();

    GLDevice& _device;
    core::FrameProfiler* _profiler = nullptr;
    std::unordered_map<const Mesh*, MeshEntry> _meshes;
    std::unordered_map<const Shader*, ShaderEntry> _shaders;
    std::unordered_map<const Texture2D*, TextureEntry> _textures;
    std::unordered_map<const RenderTexture*, RenderTextureEntry> _renderTextures;
    // The render texture standing in for the screen as the camera target, if any.
    const RenderTexture* _cameraTexture = nullptr;
    std::vector<TemporaryTarget> _temporaries;
    std::vector<NamedProperty> _globals;
    std::vector<GlobalArray> _globalArrays;
    // Kept from frame to frame, their names overwritten, so that a frame's samples allocate
    // nothing once their names have been seen; the first _sampleCount are this frame's.
    std::vector<Sample> _samples;
    size_t _sampleCount = 0;
    std::vector<OpenSample> _openSamples;
};

}  // namespace engine::render
