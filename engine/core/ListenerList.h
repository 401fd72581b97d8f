#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine::core {

// Names one listener of one list; adding hands it out, removing takes it back.
enum class ListenerId : std::uint64_t { None = 0 };

// The part of every event that does not depend on its arguments: the listeners in the order
// they were added, and changes to them that are safe while a dispatch walks the list. A
// dispatch visits only the listeners present when it started; one removed meanwhile is marked
// dead and skipped, and the list is compacted when the outermost dispatch ends, even when a
// listener throws.
class ListenerList {
public:
    ListenerList() = default;
    ~ListenerList();
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    // Moves every listener and its id; never while a dispatch runs.
    ListenerList(ListenerList&& other) noexcept;
    ListenerList& operator=(ListenerList&& other) noexcept;

    // Removing an unknown or already removed listener does nothing.
    void Remove(ListenerId id);
    void RemoveAll();
    // Listeners still to be called by the next dispatch.
    size_t Count() const;

protected:
    // Identity of an (object, member function) listener, so the pair can be removed by itself.
    struct MethodKey {
        const void* object = nullptr;
        const std::type_info* methodType = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        bool operator==(const MethodKey& other) const;
    };

    // Heap-allocated, so a listener that adds listeners does not move the one running.
    struct Entry {
        virtual ~Entry() = default;
        // Lets go of the listener itself once it is removed.
        virtual void Release() {}
        ListenerId id = ListenerId::None;
        MethodKey key;
        bool alive = true;
        bool once = false;
        // The next spare entry, while this one is spare: keeping one allocates nothing.
        std::unique_ptr<Entry> nextSpare;
    };

    // Holds the dispatch depth for one dispatch; the outermost one compacts the list when it
    // ends, however it ends.
    class DispatchGuard {
    public:
        explicit DispatchGuard(ListenerList& list);
        ~DispatchGuard();
        DispatchGuard(const DispatchGuard&) = delete;
        DispatchGuard& operator=(const DispatchGuard&) = delete;

    private:
        ListenerList& _list;
    };

    ListenerId Insert(std::unique_ptr<Entry> entry);
    // An entry of a removed listener, released, for the next Insert; null when there is none.
    // Lists that come and go with their listeners then allocate only while they grow.
    std::unique_ptr<Entry> TakeSpare();
    // The live listener with this key, or None.
    ListenerId Find(const MethodKey& key) const;
    // Marks the listener dead during a dispatch, erases it otherwise.
    void Kill(size_t index);

    // Nothing is erased from it while a dispatch runs, so indices stay valid.
    std::vector<std::unique_ptr<Entry>> _entries;

private:
    void Compact();
    void Retire(std::unique_ptr<Entry> entry);
    // One by one, so that a long chain of spares does not recurse.
    void DropSpares();

    std::unique_ptr<Entry> _spare;
    std::uint64_t _nextId = 1;
    int _depth = 0;
    bool _hasDead = false;
};

}  // namespace engine::core
