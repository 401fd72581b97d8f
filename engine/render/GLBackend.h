#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GLDevice.h"
#include "engine/render/RenderBackend.h"

namespace engine::render {

class Shader;
class Texture;

// Executes command buffers on a GL device. Meshes are uploaded on first draw and again when
// they change; shader passes are compiled on first use. Both are released once their CPU-side
// owner is gone. A pass that does not compile is logged once and its draws are skipped.
class GLBackend : public RenderBackend {
public:
    explicit GLBackend(GLDevice& device) : _device(device) {}
    ~GLBackend() override;
    GLBackend(const GLBackend&) = delete;
    GLBackend& operator=(const GLBackend&) = delete;

    void BeginFrame() override;
    void Execute(const CommandBuffer& buffer) override;
    TargetSize CameraTargetSize() const override { return _device.CameraTargetSize(); }

private:
    struct MeshEntry {
        std::weak_ptr<const void> owner;
        uint32_t version = 0;
        MeshBufferHandle buffer;
    };
    struct TextureEntry {
        std::weak_ptr<const void> owner;
        uint32_t version = 0;
        TextureHandle texture;
    };
    struct ShaderEntry {
        std::weak_ptr<const void> owner;
        // One per pass; invalid where the pass failed to build.
        std::vector<ProgramHandle> programs;
    };

    void Draw(const DrawMeshCommand& draw);
    void DrawUi(const DrawUiCommand& draw);
    TextureHandle TextureOf(const Texture& texture);
    void SetGlobal(const NamedProperty& property);
    MeshBufferHandle MeshBuffer(const Mesh& mesh);
    ProgramHandle Program(const Shader& shader, int pass);
    void DestroyPrograms(const ShaderEntry& entry);
    void ReleaseOrphans();

    GLDevice& _device;
    std::unordered_map<const Mesh*, MeshEntry> _meshes;
    std::unordered_map<const Shader*, ShaderEntry> _shaders;
    std::unordered_map<const Texture*, TextureEntry> _textures;
    std::vector<NamedProperty> _globals;
};

}  // namespace engine::render
