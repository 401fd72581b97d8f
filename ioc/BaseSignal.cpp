/*
 * Keeps a signal's listeners in the order they were added and lets them be removed while a
 * dispatch is under way. During a dispatch, removal only marks an entry dead, so the other entries
 * keep their indices. The outermost DispatchScope sweeps the dead ones as it ends; outside a
 * dispatch they are erased at once.
 */
#include "ioc/BaseSignal.h"

#include <algorithm>

namespace ioc {

bool BaseSignal::MethodKey::operator==(const MethodKey& other) const {
    // A key without a methodType equals nothing, not even itself, so Find passes over listeners
    // that carry none.
    return object == other.object && methodType != nullptr && other.methodType != nullptr &&
           *methodType == *other.methodType && method == other.method;
}

BaseSignal::DispatchScope::DispatchScope(BaseSignal& signal) : _signal(signal) {
    ++_signal._dispatchDepth;
}

BaseSignal::DispatchScope::~DispatchScope() {
    // With nested dispatches only the scope that takes the depth from 1 to 0 sweeps, as an outer
    // one may still be using the list.
    if (--_signal._dispatchDepth == 0 && _signal._hasDead) {
        _signal.Compact();
    }
}

void BaseSignal::RemoveListener(ListenerId id) {
    for (size_t i = 0; i < _listeners.size(); ++i) {
        if (_listeners[i]->alive && _listeners[i]->id == id) {
            Kill(i);
            return;
        }
    }
}

void BaseSignal::RemoveAllListeners() {
    if (_dispatchDepth == 0) {
        _listeners.clear();
        return;
    }
    for (auto& listener : _listeners) {
        listener->alive = false;
    }
    _hasDead = !_listeners.empty();
}

size_t BaseSignal::ListenerCount() const {
    return static_cast<size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                             [](const auto& listener) { return listener->alive; }));
}

ListenerId BaseSignal::Insert(std::unique_ptr<Listener> listener) {
    listener->id = static_cast<ListenerId>(_nextId++);
    // Read before the move below, which leaves the pointer null.
    ListenerId id = listener->id;
    _listeners.push_back(std::move(listener));
    return id;
}

ListenerId BaseSignal::Find(const MethodKey& key) const {
    for (const auto& listener : _listeners) {
        if (listener->alive && listener->key == key) {
            return listener->id;
        }
    }
    return ListenerId::None;
}

void BaseSignal::Kill(size_t index) {
    if (_dispatchDepth > 0) {
        _listeners[index]->alive = false;
        _hasDead = true;
    } else {
        _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void BaseSignal::Compact() {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->alive; });
    _hasDead = false;
}

}  // namespace ioc
