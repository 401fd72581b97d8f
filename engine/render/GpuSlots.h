#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine::render {

// The device's table of one kind of GPU object, addressed by handles (GpuHandle). A freed slot
// is reused with a new generation, so a handle kept from before finds nothing instead of the
// object that took its place. Slot 0 stays empty: the default handle is invalid.
template <class Handle, class T>
class GpuSlots {
public:
    Handle Add(T object) {
        uint32_t index = 1;
        while (index < _slots.size() && _slots[index].used) {
            ++index;
        }
        if (index == _slots.size()) {
            _slots.emplace_back();
        }
        Slot& slot = _slots[index];
        slot.object = std::move(object);
        slot.used = true;
        return Handle{index, slot.generation};
    }

    // The object the handle names; null for the invalid handle and for one whose object is gone.
    T* Find(Handle handle) { return Holds(handle) ? &_slots[handle.index].object : nullptr; }
    const T* Find(Handle handle) const {
        return Holds(handle) ? &_slots[handle.index].object : nullptr;
    }

    // Takes the object out for its GL names to be freed; nothing when the handle finds nothing.
    std::optional<T> Remove(Handle handle) {
        T* object = Find(handle);
        if (object == nullptr) {
            return std::nullopt;
        }
        Slot& slot = _slots[handle.index];
        std::optional<T> removed(std::move(*object));
        slot.object = T{};
        slot.used = false;
        ++slot.generation;
        return removed;
    }

    // Visits every object still in the table.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (Slot& slot : _slots) {
            if (slot.used) {
                visit(slot.object);
            }
        }
    }

private:
    bool Holds(Handle handle) const {
        return handle.index != 0 && handle.index < _slots.size() && _slots[handle.index].used &&
               _slots[handle.index].generation == handle.generation;
    }

    struct Slot {
        T object{};
        uint32_t generation = 0;
        bool used = false;
    };
    std::vector<Slot> _slots{1};
};

}  // namespace engine::render
