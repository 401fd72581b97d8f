#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::core {

// A list of listeners called in the order they were added. Listeners may be added or removed
// while the event is being invoked: removed ones are skipped, added ones hear the next call.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Listener listener) {
        const Id id = _nextId++;
        _listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void Remove(Id id) {
        for (Entry& entry : _listeners) {
            if (entry.id == id) {
                entry.id = 0;
                _holes = true;
            }
        }
        Compact();
    }

    void Invoke(Args... args) {
        ++_depth;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (_listeners[i].id != 0) {
                // Held while it runs: a listener added meanwhile may move the list.
                std::shared_ptr<Listener> listener = _listeners[i].listener;
                (*listener)(args...);
            }
        }
        --_depth;
        Compact();
    }

    size_t Count() const {
        size_t count = 0;
        for (const Entry& entry : _listeners) {
            count += entry.id != 0 ? 1 : 0;
        }
        return count;
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> listener;
    };

    void Compact() {
        if (_depth == 0 && _holes) {
            std::erase_if(_listeners, [](const Entry& entry) { return entry.id == 0; });
            _holes = false;
        }
    }

    std::vector<Entry> _listeners;
    Id _nextId = 1;
    int _depth = 0;
    bool _holes = false;
};

}  // namespace engine::core
