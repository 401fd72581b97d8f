#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Sink.h"
#include "tests/support/ListenerListCases.h"

namespace engine::core {
namespace {

using depot::testing::Recorder;

// The owner's own view of its event.
struct EventAdapter {
    using List = Event<int>;
    static ListenerId Add(List& list, std::function<void(int)> f) { return list.Add(f); }
    static ListenerId AddOnce(List& list, std::function<void(int)> f) { return list.AddOnce(f); }
    static ListenerId AddMethod(List& list, Recorder* r, void (Recorder::*m)(int)) {
        return list.Add(r, m);
    }
    static void Remove(List& list, ListenerId id) { list.Remove(id); }
    static void RemoveMethod(List& list, Recorder* r, void (Recorder::*m)(int)) {
        list.Remove(r, m);
    }
    static void RemoveAll(List& list) { list.RemoveAll(); }
    static size_t Count(const List& list) { return list.Count(); }
    static void Raise(List& list, int value) { list.Invoke(value); }
};

// Everyone else's: listeners come and go through the sink the owner hands out.
struct SinkAdapter : EventAdapter {
    static ListenerId Add(List& list, std::function<void(int)> f) { return Sink(list).Add(f); }
    static ListenerId AddOnce(List& list, std::function<void(int)> f) {
        return Sink(list).AddOnce(f);
    }
    static ListenerId AddMethod(List& list, Recorder* r, void (Recorder::*m)(int)) {
        return Sink(list).Add(r, m);
    }
    static void Remove(List& list, ListenerId id) { Sink(list).Remove(id); }
    static void RemoveMethod(List& list, Recorder* r, void (Recorder::*m)(int)) {
        Sink(list).Remove(r, m);
    }
};

// Only the owner raises: a sink subscribes and unsubscribes, nothing more.
template <class T>
concept Raisable = requires(T list) { list.Invoke(1); };
static_assert(Raisable<Event<int>>);
static_assert(!Raisable<Sink<int>>);

// A removed listener lets go of what it captured: at once, or when the dispatch that removed
// it ends; its entry serves the next listener added.
TEST(EventTest, ARemovedListenerLetsGoOfWhatItCaptured) {
    Event<int> event;
    auto held = std::make_shared<int>(0);
    event.Remove(event.Add([held](int) {}));
    EXPECT_EQ(held.use_count(), 1);

    int calls = 0;
    ListenerId self = ListenerId::None;
    self = event.Add([&event, &calls, &self, held](int) {
        ++calls;
        event.Remove(self);
    });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(held.use_count(), 1);

    int heard = 0;
    event.Add([&heard](int value) { heard = value; });
    event.Invoke(3);
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace engine::core

namespace depot::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(EventListeners, ListenerListCases, engine::core::EventAdapter);
INSTANTIATE_TYPED_TEST_SUITE_P(SinkListeners, ListenerListCases, engine::core::SinkAdapter);
}  // namespace depot::testing
