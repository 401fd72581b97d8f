#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace ioc {

// Names one listener of one signal; AddListener hands it out, RemoveListener takes it back.
enum class ListenerId : std::uint64_t { None = 0 };

// The part of every typed signal that does not depend on its arguments: the listener list, and
// removal that is safe while a dispatch walks that list. Binders keep signals of any type
// through this base.
class BaseSignal {
public:
    BaseSignal() = default;
    virtual ~BaseSignal() = default;
    BaseSignal(const BaseSignal&) = delete;
    BaseSignal& operator=(const BaseSignal&) = delete;

    // Removing an unknown or already removed listener does nothing.
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    // Listeners still to be called by the next dispatch.
    size_t ListenerCount() const;

protected:
    // Identity of an (object, member function) listener, so the pair can be removed by itself.
    struct MethodKey {
        const void* object = nullptr;
        const std::type_info* methodType = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        bool operator==(const MethodKey& other) const;
    };

    struct Listener {
        virtual ~Listener() = default;
        ListenerId id = ListenerId::None;
        MethodKey key;
        bool alive = true;
        bool once = false;
    };

    // Keeps the dispatch depth; the outermost scope compacts the list when it ends.
    class DispatchScope {
    public:
        explicit DispatchScope(BaseSignal& signal);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        BaseSignal& _signal;
    };

    ListenerId Insert(std::unique_ptr<Listener> listener);
    // The live listener with this key, or None.
    ListenerId Find(const MethodKey& key) const;
    // Marks the listener dead during a dispatch, erases it otherwise.
    void Kill(size_t index);

    // Entries are heap-allocated so a listener that adds listeners does not move the one running.
    std::vector<std::unique_ptr<Listener>> _listeners;

private:
    void Compact();

    std::uint64_t _nextId = 1;
    int _dispatchDepth = 0;
    bool _hasDead = false;
};

}  // namespace ioc
