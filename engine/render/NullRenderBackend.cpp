#include "engine/render/NullRenderBackend.h"

namespace engine::render {

void NullRenderBackend::Execute(const CommandBuffer& buffer) {
    if (!_keepCommands) {
        return;
    }
    _frameCommands.insert(_frameCommands.end(), buffer.Commands().begin(), buffer.Commands().end());
}

}  // namespace engine::render
