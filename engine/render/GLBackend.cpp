/*
 * Replays recorded command buffers on a device and mirrors engine resources as device objects.
 * Execute hands each command to its handler; draws with a material go through Prepare, which
 * selects the program and sets state and properties before the draw call. Meshes, textures,
 * shaders and render textures get their device objects on first use, in caches keyed by address
 * and checked against the owner's identity. BeginFrame frees objects whose owners are gone and
 * resets the camera texture, so SetCameraTarget has to follow it. Global properties and temporary
 * targets are shared by the buffers executed and outlast a single Execute.
 */
#include "engine/render/GLBackend.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {

// Merges several lambdas into one callable with an overload for each command type, which
// std::visit needs; a command type without a handler does not compile.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// clang 14 does not deduce an aggregate's arguments on its own.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Whether an entry still mirrors this very object: the address may have been reused.
bool SameOwner(const std::weak_ptr<const void>& entry, const ResourceIdentity& identity) {
    // When neither side orders before the other, both share one control block. The weak entry
    // keeps that block allocated after its owner dies, so a new object at the old address has a
    // different one and does not match.
    return !entry.expired() && !entry.owner_before(identity.Token()) &&
           !identity.Token().owner_before(entry);
}

// The steady clock does not jump when the system time is changed, so differences are reliable; a
// single value means nothing by itself.
double NowMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The device objects belong to this backend, so they are destroyed even when the resources they
// mirror live on. Temporary targets go whether or not they are in use.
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
    for (const TemporaryTarget& target : _temporaries) {
        _device.DestroyRenderTarget(target.handle);
    }
    for (auto& [texture, entry] : _renderTextures) {
        _device.DestroyRenderTarget(entry.target);
    }
}

void GLBackend::BeginFrame() {
    _cameraTexture = nullptr;
    ReleaseOrphans();
    _device.BeginFrame();
    _stats = {};
    // Forgetting the last program and material makes the first draw of a frame count as a state
    // change.
    _lastProgram = {};
    _lastMaterial = nullptr;
    // Only the count is reset: the entries stay in _samples, so their name strings can be reused.
    // Readers have to go by the count, not by the vector's size.
    _sampleCount = 0;
    _openSamples.clear();
    // Pooled targets of another size than the camera target's (after a resize) go.
    const TargetSize camera = _device.CameraTargetSize();
    for (auto it = _temporaries.begin(); it != _temporaries.end();) {
        // A free target goes when it exceeds the camera target in either dimension. With a
        // 1280x720 camera target, a 1920x1080 one is destroyed, while a 640x360 one stays for
        // later requests.
        if (!it->inUse && (it->size.width > camera.width || it->size.height > camera.height)) {
            _device.DestroyRenderTarget(it->handle);
            it = _temporaries.erase(it);
        } else {
            ++it;
        }
    }
}

// GetTemporary takes missing dimensions from here, so temporary targets follow the render texture
// while a camera draws into one.
TargetSize GLBackend::CameraTargetSize() const {
    return _cameraTexture != nullptr ? TargetSize{_cameraTexture->Width(), _cameraTexture->Height()}
                                     : _device.CameraTargetSize();
}

void GLBackend::SetCameraTarget(const RenderTexture* texture) {
    _cameraTexture = texture;
}

void GLBackend::ResolveScreen(const Material* finalPass) {
    const core::ProfileScope scope(_profiler, core::ProfilePhase::GpuSubmission);
    // A pass that cannot draw leaves the image as it is.
    const bool drawn = finalPass != nullptr && Prepare(*finalPass, 0, math::Matrix4(1.0f));
    _device.ResolveScreen(drawn);
    if (!drawn) {
        return;
    }
    // The empty handle names the device's own camera target, even while a camera texture is set.
    // The source is set after Prepare, so it replaces a _MainTex of the material.
    _device.SetTexture("_MainTex", _device.RenderTargetTexture({}));
    _device.DrawProcedural(MeshTopology::Triangles, 3, 1);
    ++_stats.drawCalls;
}

void GLBackend::Execute(const CommandBuffer& buffer) {
    const core::ProfileScope scope(_profiler, core::ProfilePhase::GpuSubmission);
    for (const RenderCommand& command : buffer.Commands()) {
        std::visit(
            Overloaded{
                [&](const ClearCommand& clear) {
                    _device.Clear(clear.depth, clear.color, clear.backgroundColor);
                },
                [&](const SetRenderTargetCommand& target) { BindTarget(target); },
                [&](const SetScissorCommand& scissor) {
                    _device.SetScissor(scissor.enabled, scissor.rect);
                },
                [&](const DrawMeshCommand& draw) { Draw(draw, buffer.Properties(draw.properties)); },
                [&](const DrawMeshInstancedCommand& draw) {
                    DrawInstanced(draw, buffer.Matrices(draw));
                },
                [&](const DrawProceduralCommand& draw) {
                    DrawProcedural(draw, buffer.Properties(draw.properties));
                },
                [&](const BlitCommand& blit) { Blit(blit); },
                [&](const DrawUiCommand& draw) { DrawUi(draw); },
                [&](const DrawExternalCommand& draw) {
                    const TargetSize size = _device.CameraTargetSize();
                    _stats.drawCalls += draw.draw->Draw(size.width, size.height);
                },
                [&](const SetGlobalCommand& global) { SetGlobal(global.name, global.value); },
                [&](const SetGlobalFloatArrayCommand& array) {
                    SetGlobalArray(array.name, buffer.FloatArray(array));
                },
                [&](const GetTemporaryRTCommand& temporary) { GetTemporary(temporary); },
                [&](const ReleaseTemporaryRTCommand& release) { ReleaseTemporary(release.id); },
                [&](const BeginSampleCommand& begin) {
                    // Samples may nest, so the stack remembers which entry each one fills.
                    // Beginning A and then B opens entries 0 and 1; ending B times entry 1 and
                    // leaves A on top, ready to be closed.
                    _openSamples.push_back({_sampleCount, NowMilliseconds()});
                    if (_sampleCount == _samples.size()) {
                        _samples.emplace_back();
                    }
                    _samples[_sampleCount].name.assign(begin.name);
                    _samples[_sampleCount].milliseconds = 0.0;
                    ++_sampleCount;
                },
                [&](const EndSampleCommand& end) {
                    // Only the innermost open sample can be closed. A name that does not match
                    // leaves it open at 0 milliseconds until its own end arrives, possibly in a
                    // later buffer of the frame.
                    if (_openSamples.empty() ||
                        _samples[_openSamples.back().index].name != end.name) {
                        core::Log::Warning("EndSample(\"" + std::string(end.name) +
                                           "\") does not close the open sample");
                        return;
                    }
                    // This is the time spent replaying the commands on the CPU, not the time the
                    // GPU takes to carry them out.
                    _samples[_openSamples.back().index].milliseconds =
                        NowMilliseconds() - _openSamples.back().start;
                    _openSamples.pop_back();
                },
            },
            command);
    }
    // Lifting the scissor here keeps a buffer that never disabled it from clipping the next one.
    _device.SetScissor(false, {});
}

// Makes a pass of the material ready to draw. It returns false for a missing shader, a pass out of
// range or a program that did not build, before selecting a program or state; the caller then has
// to skip its draw.
bool GLBackend::Prepare(const Material& material, int pass, const math::Matrix4& matrix,
                        std::span<const DrawProperty> properties, bool instanced) {
    const Shader* shader = material.GetShader().get();
    if (shader == nullptr || pass < 0 || pass >= static_cast<int>(shader->Passes().size())) {
        return false;
    }
    const ProgramHandle program = Program(*shader, pass, instanced);
    if (!program.IsValid()) {
        return false;
    }
    NoteState(program, &material);
    _device.UseProgram(program);
    _device.ApplyState(shader->Passes()[static_cast<size_t>(pass)].state);
    _device.ResetTextureUnits();
    // Later values replace earlier ones of the same name, so the order sets the precedence:
    // globals, then the material, then the property block. A _Color that is white globally, red in
    // the material and blue in the block draws blue.
    for (const NamedProperty& global : _globals) {
        SetProperty(global.name, global.value);
    }
    for (const GlobalArray& array : _globalArrays) {
        _device.SetUniformArray(array.name, array.values);
    }
    for (const NamedProperty& property : material.Properties()) {
        SetProperty(property.name, property.value);
    }
    for (const DrawProperty& property : properties) {
        SetProperty(property.name, property.value);
    }
    // An instanced draw gets its matrices with the draw call itself, so there is no single one to
    // set.
    if (!instanced) {
        _device.SetUniform("_ObjectToWorld", matrix);
    }
    return true;
}

// Counts one change when the program, the material or both differ from the last draw. The material
// is only compared by address and never read, which lets DrawUi pass its texture instead.
void GLBackend::NoteState(ProgramHandle program, const void* material) {
    if (program != _lastProgram || material != _lastMaterial) {
        ++_stats.stateChanges;
        _lastProgram = program;
        _lastMaterial = material;
    }
}

void GLBackend::SetProperty(std::string_view name, const PropertyValue& value) {
    if (const auto* texture = std::get_if<std::shared_ptr<const Texture2D>>(&value)) {
        // A null or empty texture binds nothing. ForgetGlobalTargets relies on this when it leaves
        // a null texture under a global's name.
        if (*texture && (*texture)->Width() > 0) {
            _device.SetTexture(name, Texture(**texture));
        }
    } else if (const auto* target = std::get_if<RenderTargetId>(&value)) {
        RenderTargetHandle handle;
        // A temporary target that is not held is skipped after Resolve's warning, and the draw
        // itself still goes ahead.
        if (Resolve(*target, handle)) {
            _device.SetTexture(name, _device.RenderTargetTexture(handle));
        }
    } else {
        _device.SetUniform(name, value);
    }
}

void GLBackend::Draw(const DrawMeshCommand& draw, std::span<const DrawProperty> properties) {
    // The index is checked before Prepare, so a bad sub-mesh changes no state. With 2 sub-meshes,
    // 0 and 1 draw while -1 and 2 are skipped.
    if (draw.subMesh < 0 || draw.subMesh >= static_cast<int>(draw.mesh->SubMeshCount()) ||
        !Prepare(*draw.material, draw.pass, draw.matrix, properties)) {
        return;
    }
    const SubMesh& sub = draw.mesh->SubMeshes()[static_cast<size_t>(draw.subMesh)];
    // MeshBuffer uploads the mesh on its first draw and again after it has changed, so unchanged
    // meshes cost no upload.
    _device.DrawMesh(MeshBuffer(*draw.mesh), sub.indexStart, sub.indexCount);
    ++_stats.drawCalls;
}

void GLBackend::DrawInstanced(const DrawMeshInstancedCommand& draw,
                              std::span<const math::Matrix4> matrices) {
    if (draw.subMesh < 0 || draw.subMesh >= static_cast<int>(draw.mesh->SubMeshCount()) ||
        matrices.empty()) {
        return;
    }
    const Shader* shader = draw.material->GetShader().get();
    // The fallback goes through Draw in matrix order, so 100 matrices count as 100 draw calls
    // where instancing makes 1. Each of them runs Prepare again.
    if (shader == nullptr || !shader->SupportsInstancing() || !_device.Capabilities().instancing) {
        // One draw per matrix, as the shader or the device draws only single copies.
        for (const math::Matrix4& matrix : matrices) {
            Draw({draw.mesh, matrix, draw.material, draw.subMesh, draw.pass, {}}, {});
        }
        return;
    }
    // The front matrix only fills the parameter, as Prepare sets no matrix for an instanced draw.
    // The final true picks the program variant built for instancing.
    if (!Prepare(*draw.material, draw.pass, matrices.front(), {}, true)) {
        return;
    }
    const SubMesh& sub = draw.mesh->SubMeshes()[static_cast<size_t>(draw.subMesh)];
    _device.DrawMeshInstanced(MeshBuffer(*draw.mesh), sub.indexStart, sub.indexCount, matrices);
    ++_stats.drawCalls;
}

// There is no mesh here, hence no buffer to look up and no sub-mesh to check. The draw counts
// once, however many instances it has.
void GLBackend::DrawProcedural(const DrawProceduralCommand& draw,
                               std::span<const DrawProperty> properties) {
    if (!Prepare(*draw.material, draw.pass, draw.matrix, properties)) {
        return;
    }
    _device.DrawProcedural(draw.topology, draw.vertexCount, draw.instanceCount);
    ++_stats.drawCalls;
}

void GLBackend::Blit(const BlitCommand& blit) {
    RenderTargetHandle source;
    RenderTargetHandle destination;
    // Both ends are resolved before anything is bound, so a missing target leaves the current
    // binding as it was.
    if (!Resolve(blit.source, source) || !Resolve(blit.destination, destination)) {
        return;
    }
    // Sampling a target while drawing into it gives undefined results in GL. Comparing handles
    // rather than ids works for the camera target as well as for temporary ones.
    if (source == destination) {
        core::Log::Warning("Blit from a target onto itself is skipped");
        return;
    }
    if (blit.material == nullptr) {
        _device.BlitRenderTarget(source, destination);
        ++_stats.drawCalls;
        return;
    }
    // The destination is bound without depth and is not unbound afterwards. Commands that should
    // draw elsewhere need a SetRenderTarget of their own after a blit with a material.
    _device.BindRenderTarget(destination, false);
    if (!Prepare(*blit.material, blit.pass, math::Matrix4(1.0f))) {
        return;
    }
    // This has to follow Prepare, which resets the texture units and may set a _MainTex from the
    // globals or the material.
    _device.SetTexture("_MainTex", _device.RenderTargetTexture(source));
    // One triangle that covers the whole target.
    _device.DrawProcedural(MeshTopology::Triangles, 3, 1);
    ++_stats.drawCalls;
}

// UI quads have no material, so this selects program and state itself instead of calling Prepare,
// and globals are not applied. A draw without a shader, a texture of either kind or a valid pass
// is dropped silently.
void GLBackend::DrawUi(const DrawUiCommand& draw) {
    if (draw.shader == nullptr || (draw.texture == nullptr && draw.renderTexture == nullptr) ||
        draw.shader->Passes().empty()) {
        return;
    }
    if (draw.pass < 0 || static_cast<size_t>(draw.pass) >= draw.shader->Passes().size()) {
        return;
    }
    const ProgramHandle program = Program(*draw.shader, draw.pass);
    if (!program.IsValid()) {
        return;
    }
    // The texture takes the material's place in the count, so consecutive UI draws with the same
    // program and texture add no state change.
    NoteState(program, draw.renderTexture != nullptr ? static_cast<const void*>(draw.renderTexture)
                                                     : draw.texture);
    _device.UseProgram(program);
    _device.ApplyState(draw.shader->Passes()[static_cast<size_t>(draw.pass)].state);
    const TargetSize size = _device.CameraTargetSize();
    _device.SetUniform("_ScreenSize", math::Vector4(static_cast<float>(size.width),
                                                    static_cast<float>(size.height), 0, 0));
    _device.ResetTextureUnits();
    _device.SetTexture("_MainTex",
                       draw.renderTexture != nullptr
                           ? _device.RenderTargetTexture(Target(*draw.renderTexture).target)
                           : Texture(*draw.texture));
    _device.DrawUi(draw.vertices, draw.quadCount);
    ++_stats.drawCalls;
}

// Globals stay set across buffers and frames until they are set again. The name is copied because
// the command's view points into its buffer, which may not live as long.
void GLBackend::SetGlobal(std::string_view name, const PropertyValue& value) {
    for (NamedProperty& global : _globals) {
        if (global.name == name) {
            global.value = value;
            return;
        }
    }
    _globals.push_back({std::string(name), value});
}

void GLBackend::SetGlobalArray(std::string_view name, std::span<const float> values) {
    for (GlobalArray& array : _globalArrays) {
        if (array.name == name) {
            // The new values replace the old array as a whole, so setting 4 floats over 8 leaves
            // 4.
            array.values.assign(values.begin(), values.end());
            return;
        }
    }
    _globalArrays.push_back({std::string(name), {values.begin(), values.end()}});
}

void GLBackend::GetTemporary(const GetTemporaryRTCommand& command) {
    // Releasing the id first means that one id names at most one held target. A repeated request
    // gives the old target back to the pool, and may well receive the same one again.
    ReleaseTemporary(command.id);
    const TargetSize camera = CameraTargetSize();
    // Each dimension falls back by itself: a request of 0 by 256 with a 1280x720 camera target
    // gives 1280x256.
    const TargetSize size{
        command.descriptor.width > 0 ? command.descriptor.width : camera.width,
        command.descriptor.height > 0 ? command.descriptor.height : camera.height};
    for (TemporaryTarget& target : _temporaries) {
        // Size, format and filter all have to match. A reused target is not cleared here, so it
        // may still hold an earlier user's image; passes should clear it or cover every pixel.
        if (!target.inUse && target.size.width == size.width && target.size.height == size.height &&
            target.format == command.descriptor.format && target.filter == command.filter) {
            target.inUse = true;
            target.id = command.id;
            return;
        }
    }
    const RenderTargetHandle handle =
        _device.CreateRenderTarget(size, command.descriptor.format, command.filter);
    _temporaries.push_back(
        {command.id, true, size, command.descriptor.format, command.filter, handle});
    // Only newly created targets are counted; a request met from the pool returned above.
    ++_stats.temporaryTargets;
}

// The device target is kept for a later request of the same kind. Releasing an id that is not held
// changes no target.
void GLBackend::ReleaseTemporary(int32_t id) {
    for (TemporaryTarget& target : _temporaries) {
        if (target.inUse && target.id == id) {
            target.inUse = false;
        }
    }
    ForgetGlobalTargets(id);
}

// Returns all temporary targets to the pool at once, whatever their ids; the empty id below stands
// for all of them.
void GLBackend::ReleaseTemporaryTargets() {
    for (TemporaryTarget& target : _temporaries) {
        target.inUse = false;
    }
    ForgetGlobalTargets(std::nullopt);
}

void GLBackend::ForgetGlobalTargets(std::optional<int32_t> id) {
    // A global texture naming a target that is gone would be looked up, and warned about, by
    // every later draw. It is kept with no texture, which draws bind nothing for, so that the
    // next frame's setting of it finds its name instead of making it again.
    for (NamedProperty& global : _globals) {
        const auto* target = std::get_if<RenderTargetId>(&global.value);
        // Globals that name the camera target are left alone, since that target is not released.
        // With an id given, only globals naming that temporary target are emptied.
        if (target != nullptr && target->IsTemporary() && (!id || target->TemporaryId() == *id)) {
            global.value = std::shared_ptr<const Texture2D>();
        }
    }
}

// Turns a recorded id into a device handle. The camera target always resolves, to the camera
// texture's target or else to the empty handle for the device's own. An id that is not held
// returns false and leaves the handle untouched.
bool GLBackend::Resolve(RenderTargetId id, RenderTargetHandle& handle) {
    if (id.IsCameraTarget()) {
        handle = _cameraTexture != nullptr ? Target(*_cameraTexture).target : RenderTargetHandle{};
        return true;
    }
    for (const TemporaryTarget& target : _temporaries) {
        if (target.inUse && target.id == id.TemporaryId()) {
            handle = target.handle;
            return true;
        }
    }
    core::Log::Warning("Render target " + std::to_string(id.TemporaryId()) +
                       " is not a temporary target held now; commands using it are skipped");
    return false;
}

void GLBackend::BindTarget(const SetRenderTargetCommand& command) {
    RenderTargetHandle handle;
    if (!Resolve(command.target, handle)) {
        return;
    }
    bool withCameraDepth = command.withCameraDepth;
    if (command.target.IsCameraTarget() && _cameraTexture != nullptr) {
        const TargetSize screen = _device.CameraTargetSize();
        RenderTextureEntry& entry = Target(*_cameraTexture);
        // The camera's depth can be shared only when the texture matches the screen's size. A
        // 512x512 texture with a 1280x720 screen is bound without it, and the flag on its cache
        // entry limits the warning to once per entry.
        withCameraDepth =
            _cameraTexture->Width() == screen.width && _cameraTexture->Height() == screen.height;
        if (!withCameraDepth && !entry.depthWarned) {
            core::Log::Warning(
                "A camera draws into a render texture of another size than the "
                "screen without a depth test");
            entry.depthWarned = true;
        }
    }
    _device.BindRenderTarget(handle, withCameraDepth);
    const bool clearColor = command.load == RenderBufferLoadAction::Clear;
    // With shared camera depth, the depth's own load action decides. Otherwise depth is cleared
    // only for the camera target, along with its colour; a plain temporary target has just its
    // colour cleared.
    const bool clearDepth = command.withCameraDepth
                                ? command.depthLoad == RenderBufferLoadAction::Clear
                                : command.target.IsCameraTarget() && clearColor;
    if (clearColor || clearDepth) {
        _device.Clear(clearDepth, clearColor, Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
}

// Finds or makes the device buffer of a mesh. An entry left by a dead mesh at the same address is
// destroyed first; otherwise its version could happen to match and the old geometry would be
// drawn.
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
    // The same mesh with a new version keeps its buffer handle and only has the contents uploaded
    // again.
    if (found->second.version != mesh.Version()) {
        _device.UpdateMeshBuffer(found->second.buffer, mesh);
        found->second.version = mesh.Version();
    }
    return found->second.buffer;
}

// Works like MeshBuffer: a stale owner means a new texture, a new version means an upload into the
// existing one. SetProperty filters out textures of zero width before calling this.
TextureHandle GLBackend::Texture(const Texture2D& texture) {
    auto found = _textures.find(&texture);
    if (found != _textures.end() && !SameOwner(found->second.owner, texture.Identity())) {
        _device.DestroyTexture(found->second.texture);
        _textures.erase(found);
        found = _textures.end();
    }
    if (found == _textures.end()) {
        TextureEntry entry{texture.Identity().Token(), texture.Version(),
                           _device.CreateTexture(texture.Width(), texture.Height(),
                                                 texture.Format(), texture.Pixels().data(),
                                                 texture.GetFilterMode())};
        return _textures.emplace(&texture, entry).first->second.texture;
    }
    if (found->second.version != texture.Version()) {
        _device.UpdateTexture(found->second.texture, texture.Width(), texture.Height(),
                              texture.Format(), texture.Pixels().data());
        found->second.version = texture.Version();
    }
    return found->second.texture;
}

// Render textures have no version to compare, as their contents are drawn on the device and not
// uploaded. The whole entry is returned, because BindTarget also keeps its warning flag there.
GLBackend::RenderTextureEntry& GLBackend::Target(const RenderTexture& texture) {
    auto found = _renderTextures.find(&texture);
    if (found != _renderTextures.end() && !SameOwner(found->second.owner, texture.Identity())) {
        _device.DestroyRenderTarget(found->second.target);
        _renderTextures.erase(found);
        found = _renderTextures.end();
    }
    if (found == _renderTextures.end()) {
        RenderTextureEntry entry{
            texture.Identity().Token(),
            _device.CreateRenderTarget({texture.Width(), texture.Height()}, texture.Format(),
                                       FilterMode::Bilinear)};
        found = _renderTextures.emplace(&texture, entry).first;
    }
    return found->second;
}

// Returns the program of a pass, building the plain programs of all the shader's passes on first
// use. The pass is used as an index unchecked, so callers have to test its range first, as Prepare
// and DrawUi do.
ProgramHandle GLBackend::Program(const Shader& shader, int pass, bool instanced) {
    auto found = _shaders.find(&shader);
    if (found != _shaders.end() && !SameOwner(found->second.owner, shader.Identity())) {
        DestroyPrograms(found->second);
        _shaders.erase(found);
        found = _shaders.end();
    }
    if (found == _shaders.end()) {
        ShaderEntry entry{shader.Identity().Token(), {}, {}};
        for (const ShaderPass& shaderPass : shader.Passes()) {
            std::string error;
            entry.programs.push_back(_device.CreateProgram(shaderPass, error));
            // A failed program keeps its place as an invalid handle, so indices still match the
            // passes. It also keeps the shader from being rebuilt, and its error from being
            // logged, on every draw.
            if (!entry.programs.back().IsValid()) {
                core::Log::Error("Shader " + shader.GetName() + " pass '" + shaderPass.name +
                                 "': " + error);
            }
        }
        entry.instancedPrograms.resize(entry.programs.size());
        found = _shaders.emplace(&shader, std::move(entry)).first;
    }
    const size_t index = static_cast<size_t>(pass);
    if (!instanced) {
        return found->second.programs[index];
    }
    // Instanced variants are built one pass at a time, when first asked for. An empty optional
    // means not tried yet, while an invalid handle means the build failed and is not repeated.
    std::optional<ProgramHandle>& built = found->second.instancedPrograms[index];
    if (!built) {
        const ShaderPass& shaderPass = shader.Passes()[index];
        std::string error;
        built = _device.CreateProgram(shaderPass, error, true);
        if (!built->IsValid()) {
            core::Log::Error("Shader " + shader.GetName() + " pass '" + shaderPass.name +
                             "' (instanced): " + error);
        }
    }
    return *built;
}

// Passes that failed to build hold invalid handles, and instanced variants may never have been
// built, so both are skipped. The caller still has to erase the entry, whose handles are dead
// after this.
void GLBackend::DestroyPrograms(const ShaderEntry& entry) {
    for (ProgramHandle program : entry.programs) {
        if (program.IsValid()) {
            _device.DestroyProgram(program);
        }
    }
    for (const std::optional<ProgramHandle>& program : entry.instancedPrograms) {
        if (program && program->IsValid()) {
            _device.DestroyProgram(*program);
        }
    }
}

// Entries hold their owners weakly, so a destroyed resource leaves its device object behind until
// this runs at the next BeginFrame. Erasing returns the next iterator, which is why the loops
// advance only when they keep an entry.
void GLBackend::ReleaseOrphans() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired()) {
            _device.DestroyMeshBuffer(it->second.buffer);
            it = _meshes.erase(it);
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
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired()) {
            _device.DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _renderTextures.begin(); it != _renderTextures.end();) {
        if (it->second.owner.expired()) {
            _device.DestroyRenderTarget(it->second.target);
            it = _renderTextures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
