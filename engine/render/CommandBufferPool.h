#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/CommandBuffer.h"

namespace engine::render {

// Hands out named command buffers and takes them back, so passes that record every frame reuse
// the same buffers (and their storage) instead of making new ones.
class CommandBufferPool {
public:
    // An empty buffer with that name; it stays the caller's until released.
    CommandBuffer& Get(std::string_view name);
    // Returns a buffer from Get; it is cleared on its next Get.
    void Release(CommandBuffer& buffer);

    size_t CreatedCount() const { return _buffers.size(); }
    size_t FreeCount() const { return _free.size(); }

private:
    std::vector<std::unique_ptr<CommandBuffer>> _buffers;
    std::vector<CommandBuffer*> _free;
};

// A buffer of the pool for one scope: it goes back to the pool when the scope ends, also by an
// exception.
class PooledCommandBuffer {
public:
    PooledCommandBuffer(CommandBufferPool& pool, std::string_view name)
        : _pool(pool), _buffer(pool.Get(name)) {}
    ~PooledCommandBuffer() { _pool.Release(_buffer); }
    PooledCommandBuffer(const PooledCommandBuffer&) = delete;
    PooledCommandBuffer& operator=(const PooledCommandBuffer&) = delete;

    CommandBuffer& Get() const { return _buffer; }

private:
    CommandBufferPool& _pool;
    CommandBuffer& _buffer;
};

}  // namespace engine::render
