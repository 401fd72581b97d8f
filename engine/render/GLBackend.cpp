#include "engine/render/GLBackend.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::render {

namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// Whether an entry still mirrors this very object: the address may have been reused.
bool SameOwner(const std::weak_ptr<const void>& entry, const ResourceIdentity& identity) {
    return !entry.expired() && !entry.owner_before(identity.Token()) &&
           !identity.Token().owner_before(entry);
}

}  // namespace

GLBackend::~GLBackend() {
    for (auto& [mesh, entry] : _meshes) {
        _device.DestroyMeshBuffer(entry.buffer);
    }
    for (auto& [shader, entry] : _shaders) {
        DestroyPrograms(entry);
    }
    for (auto& [texture, entry] : _textures) {
        _device.DestroyTexture(entry.texture);
    }
}

void GLBackend::BeginFrame() {
    ReleaseOrphans();
    _device.BeginFrame();
}

void GLBackend::Execute(const CommandBuffer& buffer) {
    for (const RenderCommand& command : buffer.Commands()) {
        std::visit(Overloaded{
                       [&](const ClearCommand& clear) {
                           _device.Clear(clear.depth, clear.color, clear.backgroundColor);
                       },
                       [&](const SetRenderTargetCommand&) { _device.BindCameraTarget(); },
                       [&](const DrawMeshCommand& draw) { Draw(draw); },
                       [&](const SetGlobalCommand& global) { SetGlobal(global.property); },
                       [&](const DrawUiCommand& draw) { DrawUi(draw); },
                   },
                   command);
    }
}

void GLBackend::Draw(const DrawMeshCommand& draw) {
    const Shader* shader = draw.material->GetShader().get();
    if (shader == nullptr || draw.pass < 0 ||
        draw.pass >= static_cast<int>(shader->Passes().size()) || draw.subMesh < 0 ||
        draw.subMesh >= static_cast<int>(draw.mesh->SubMeshCount())) {
        return;
    }
    const ProgramHandle program = Program(*shader, draw.pass);
    if (!program.IsValid()) {
        return;
    }
    _device.UseProgram(program);
    _device.ApplyState(shader->Passes()[static_cast<size_t>(draw.pass)].state);
    for (const NamedProperty& global : _globals) {
        _device.SetUniform(global.name, global.value);
    }
    for (const NamedProperty& property : draw.material->Properties()) {
        _device.SetUniform(property.name, property.value);
    }
    _device.SetUniform("_ObjectToWorld", draw.matrix);
    const SubMesh& sub = draw.mesh->SubMeshes()[static_cast<size_t>(draw.subMesh)];
    _device.DrawMesh(MeshBuffer(*draw.mesh), sub.indexStart, sub.indexCount);
}

void GLBackend::DrawUi(const DrawUiCommand& draw) {
    if (draw.shader == nullptr || draw.texture == nullptr || draw.shader->Passes().empty()) {
        return;
    }
    const ProgramHandle program = Program(*draw.shader, 0);
    if (!program.IsValid()) {
        return;
    }
    _device.UseProgram(program);
    _device.ApplyState(draw.shader->Passes().front().state);
    const TargetSize size = _device.CameraTargetSize();
    _device.SetUniform("_ScreenSize", math::Vector4(static_cast<float>(size.width),
                                                    static_cast<float>(size.height), 0, 0));
    _device.DrawUi(draw.vertices, draw.quadCount, TextureOf(*draw.texture));
}

TextureHandle GLBackend::TextureOf(const Texture& texture) {
    auto found = _textures.find(&texture);
    if (found != _textures.end() && !SameOwner(found->second.owner, texture.Identity())) {
        _device.DestroyTexture(found->second.texture);
        _textures.erase(found);
        found = _textures.end();
    }
    if (found == _textures.end()) {
        TextureEntry entry{texture.Identity().Token(), texture.Version(),
                           _device.CreateTexture(texture)};
        return _textures.emplace(&texture, entry).first->second.texture;
    }
    if (found->second.version != texture.Version()) {
        _device.UpdateTexture(found->second.texture, texture);
        found->second.version = texture.Version();
    }
    return found->second.texture;
}

void GLBackend::SetGlobal(const NamedProperty& property) {
    for (NamedProperty& global : _globals) {
        if (global.name == property.name) {
            global.value = property.value;
            return;
        }
    }
    _globals.push_back(property);
}

MeshBufferHandle GLBackend::MeshBuffer(const Mesh& mesh) {
    auto found = _meshes.find(&mesh);
    if (found != _meshes.end() && !SameOwner(found->second.owner, mesh.Identity())) {
        _device.DestroyMeshBuffer(found->second.buffer);
        _meshes.erase(found);
        found = _meshes.end();
    }
    if (found == _meshes.end()) {
        MeshEntry entry{mesh.Identity().Token(), mesh.Version(), _device.CreateMeshBuffer(mesh)};
        return _meshes.emplace(&mesh, entry).first->second.buffer;
    }
    if (found->second.version != mesh.Version()) {
        _device.UpdateMeshBuffer(found->second.buffer, mesh);
        found->second.version = mesh.Version();
    }
    return found->second.buffer;
}

ProgramHandle GLBackend::Program(const Shader& shader, int pass) {
    auto found = _shaders.find(&shader);
    if (found != _shaders.end() && !SameOwner(found->second.owner, shader.Identity())) {
        DestroyPrograms(found->second);
        _shaders.erase(found);
        found = _shaders.end();
    }
    if (found == _shaders.end()) {
        ShaderEntry entry{shader.Identity().Token(), {}};
        for (const ShaderPass& shaderPass : shader.Passes()) {
            std::string error;
            entry.programs.push_back(_device.CreateProgram(shaderPass, error));
            if (!entry.programs.back().IsValid()) {
                core::Log::Error("Shader " + shader.GetName() + " pass '" + shaderPass.name +
                                 "': " + error);
            }
        }
        found = _shaders.emplace(&shader, std::move(entry)).first;
    }
    return found->second.programs[static_cast<size_t>(pass)];
}

void GLBackend::DestroyPrograms(const ShaderEntry& entry) {
    for (ProgramHandle program : entry.programs) {
        if (program.IsValid()) {
            _device.DestroyProgram(program);
        }
    }
}

void GLBackend::ReleaseOrphans() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired()) {
            _device.DestroyMeshBuffer(it->second.buffer);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            _device.DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _shaders.begin(); it != _shaders.end();) {
        if (it->second.owner.expired()) {
            DestroyPrograms(it->second);
            it = _shaders.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
