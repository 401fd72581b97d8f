/*
 * Keeps listeners in the order they were added, in a list that may change while it is being
 * walked. The depth that DispatchGuard raises decides how removal works: at zero an entry leaves
 * the list at once, above zero it is only marked dead and swept out when the outermost guard ends.
 * Entries that leave through removal go to a linked stack of spares, from which TakeSpare hands
 * them back for reuse.
 */
#include "engine/core/ListenerList.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine::core {

bool ListenerList::MethodKey::operator==(const MethodKey& other) const {
    // A key without a method type equals nothing, not even itself, so Find cannot match an entry
    // whose key was left at its default.
    return object == other.object && methodType != nullptr && other.methodType != nullptr &&
           *methodType == *other.methodType && method == other.method;
}

ListenerList::DispatchGuard::DispatchGuard(ListenerList& list) : _list(list) {
    ++_list._depth;
}

ListenerList::DispatchGuard::~DispatchGuard() {
    // A nested dispatch ending takes the depth from 2 to 1 and leaves dead entries in place,
    // because the outer walk still relies on its indices.
    if (--_list._depth == 0 && _list._hasDead) {
        _list.Compact();
    }
}

ListenerList::~ListenerList() {
    DropSpares();
}

ListenerList::ListenerList(ListenerList&& other) noexcept
    : _entries(std::move(other._entries)),
      _spare(std::move(other._spare)),
      _nextId(other._nextId),
      _hasDead(other._hasDead) {
    assert(other._depth == 0);
    other._entries.clear();
    other._hasDead = false;
}

ListenerList& ListenerList::operator=(ListenerList&& other) noexcept {
    assert(_depth == 0 && other._depth == 0);
    if (this != &other) {
        _entries = std::move(other._entries);
        // Assigning over a chain of spares would destroy it recursively through nextSpare, so the
        // old chain is emptied first.
        DropSpares();
        _spare = std::move(other._spare);
        _nextId = other._nextId;
        _hasDead = other._hasDead;
        other._entries.clear();
        other._hasDead = false;
    }
    return *this;
}

void ListenerList::Remove(ListenerId id) {
    if (id == ListenerId::None) {
        return;
    }
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->alive && _entries[i]->id == id) {
            Kill(i);
            return;
        }
    }
}

void ListenerList::RemoveAll() {
    if (_depth == 0) {
        for (auto& entry : _entries) {
            Retire(std::move(entry));
        }
        _entries.clear();
        _hasDead = false;
        return;
    }
    for (auto& entry : _entries) {
        entry->alive = false;
    }
    _hasDead = !_entries.empty();
}

size_t ListenerList::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                             [](const auto& entry) { return entry->alive; }));
}

ListenerId ListenerList::Insert(std::unique_ptr<Entry> entry) {
    // A reused entry gets a new number too, so an id kept from its earlier listener does not match
    // the new one.
    entry->id = static_cast<ListenerId>(_nextId++);
    const ListenerId id = entry->id;
    _entries.push_back(std::move(entry));
    return id;
}

ListenerId ListenerList::Find(const MethodKey& key) const {
    for (const auto& entry : _entries) {
        if (entry->alive && entry->key == key) {
            return entry->id;
        }
    }
    return ListenerId::None;
}

void ListenerList::Kill(size_t index) {
    if (_depth > 0) {
        _entries[index]->alive = false;
        _hasDead = true;
    } else {
        Retire(std::move(_entries[index]));
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void ListenerList::Compact() {
    for (auto& entry : _entries) {
        if (!entry->alive) {
            // The move leaves a null slot, which is what the erase below looks for.
            Retire(std::move(entry));
        }
    }
    std::erase_if(_entries, [](const auto& entry) { return entry == nullptr; });
    _hasDead = false;
}

void ListenerList::DropSpares() {
    while (_spare) {
        _spare = std::move(_spare->nextSpare);
    }
}

void ListenerList::Retire(std::unique_ptr<Entry> entry) {
    entry->Release();
    entry->nextSpare = std::move(_spare);
    _spare = std::move(entry);
}

std::unique_ptr<ListenerList::Entry> ListenerList::TakeSpare() {
    std::unique_ptr<Entry> entry = std::move(_spare);
    if (entry) {
        _spare = std::move(entry->nextSpare);
        // Only alive is restored here: Insert sets the id, while key and once still hold the
        // previous listener's values.
        entry->alive = true;
    }
    return entry;
}

}  // namespace engine::core
