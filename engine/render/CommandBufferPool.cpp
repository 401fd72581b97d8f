/*
 * Owns its buffers for the pool's lifetime and lends them through a free list, so a buffer's
 * address stays valid between loans.
 */
#include "engine/render/CommandBufferPool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::render {

CommandBuffer& CommandBufferPool::Get(std::string_view name) {
    CommandBuffer* buffer = nullptr;
    if (_free.empty()) {
        _buffers.push_back(std::make_unique<CommandBuffer>());
        buffer = _buffers.back().get();
    } else {
        // The buffer returned last goes out first.
        buffer = _free.back();
        _free.pop_back();
    }
    buffer->Clear();
    buffer->SetName(name);
    return *buffer;
}

// Refuses foreign buffers and repeated releases; a buffer listed twice as free could be lent to
// two callers.
void CommandBufferPool::Release(CommandBuffer& buffer) {
    const bool ours = std::any_of(_buffers.begin(), _buffers.end(),
                                  [&](const auto& owned) { return owned.get() == &buffer; });
    if (!ours || std::find(_free.begin(), _free.end(), &buffer) != _free.end()) {
        core::Log::Error("CommandBufferPool: released \"" + buffer.GetName() +
                         "\", which is not out of this pool");
        return;
    }
    _free.push_back(&buffer);
}

}  // namespace engine::render
