/*
 * Stands in for a GPU by walking each command buffer, counting its draws and temporary targets,
 * and optionally copying its commands. BeginFrame empties what the last frame gathered, then
 * Execute appends buffer after buffer. Commands that refer to data inside their buffer get that
 * data copied into this backend's own lists and their offsets rewritten, so they can be read after
 * the buffer is refilled.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/RenderTexture.h"

namespace engine::render {

void NullRenderBackend::BeginFrame() {
    // Commands and value lists are cleared together because kept commands hold offsets into those
    // lists. The camera target is not reset and carries over until SetCameraTarget changes it.
    _frameCommands.clear();
    _frameBuffers.clear();
    _frameFloats.clear();
    _frameMatrices.clear();
    _frameTargets.clear();
    _frameProperties.clear();
    _stats = {};
}

TargetSize NullRenderBackend::CameraTargetSize() const {
    return _cameraTarget != nullptr ? TargetSize{_cameraTarget->Width(), _cameraTarget->Height()}
                                    : _size;
}

void NullRenderBackend::SetCameraTarget(const RenderTexture* texture) {
    _cameraTarget = texture;
    // Null goes back to the backend's own size and is not noted; setting one texture twice notes
    // it twice.
    if (texture != nullptr) {
        _frameTargets.push_back(texture);
    }
}

void NullRenderBackend::Execute(const CommandBuffer& buffer) {
    if (_keepCommands) {
        _frameBuffers.push_back(buffer.GetName());
    }
    for (const RenderCommand& command : buffer.Commands()) {
        // Counting comes before the keep check, so the statistics are the same in both modes. An
        // instanced draw counts once, however many matrices it has.
        if (std::holds_alternative<DrawMeshCommand>(command) ||
            std::holds_alternative<DrawMeshInstancedCommand>(command) ||
            std::holds_alternative<DrawProceduralCommand>(command) ||
            std::holds_alternative<BlitCommand>(command) ||
            std::holds_alternative<DrawUiCommand>(command)) {
            ++_stats.drawCalls;
        } else if (std::holds_alternative<GetTemporaryRTCommand>(command)) {
            ++_stats.temporaryTargets;
        }
        if (!_keepCommands) {
            continue;
        }
        if (const auto* array = std::get_if<SetGlobalFloatArrayCommand>(&command)) {
            SetGlobalFloatArrayCommand kept = *array;
            // The offset is taken before the values are appended: with 8 floats already kept, an
            // array of 4 gets offset 8 and is read back from 8 to 11.
            kept.offset = _frameFloats.size();
            const std::span<const float> values = buffer.FloatArray(*array);
            _frameFloats.insert(_frameFloats.end(), values.begin(), values.end());
            _frameCommands.emplace_back(std::move(kept));
        } else if (const auto* instanced = std::get_if<DrawMeshInstancedCommand>(&command)) {
            DrawMeshInstancedCommand kept = *instanced;
            kept.offset = _frameMatrices.size();
            // Looked up with the original command, since the copy's offset now points into this
            // backend's list.
            const std::span<const math::Matrix4> matrices = buffer.Matrices(*instanced);
            _frameMatrices.insert(_frameMatrices.end(), matrices.begin(), matrices.end());
            _frameCommands.emplace_back(std::move(kept));
        } else if (const auto* mesh = std::get_if<DrawMeshCommand>(&command)) {
            DrawMeshCommand kept = *mesh;
            kept.properties = Keep(buffer, mesh->properties);
            _frameCommands.emplace_back(std::move(kept));
        } else if (const auto* procedural = std::get_if<DrawProceduralCommand>(&command)) {
            DrawProceduralCommand kept = *procedural;
            kept.properties = Keep(buffer, procedural->properties);
            _frameCommands.emplace_back(std::move(kept));
        } else {
            _frameCommands.push_back(command);
        }
    }
}

PropertyRange NullRenderBackend::Keep(const CommandBuffer& buffer, const PropertyRange& range) {
    // The start has to be read before the insert below moves the end of the list; the count
    // carries over unchanged.
    const PropertyRange kept{_frameProperties.size(), range.count};
    const std::span<const DrawProperty> values = buffer.Properties(range);
    _frameProperties.insert(_frameProperties.end(), values.begin(), values.end());
    return kept;
}

}  // namespace engine::render
