/*
 * Checks that Signal passes its arguments on to its listeners, and plugs an int signal into a
 * listener test suite shared with other code. SignalAdapter translates the suite's static calls
 * into Signal's methods, so the suite needs no knowledge of the class it tests.
 */
#include "ioc/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/ListenerListCases.h"

namespace ioc {
namespace {

using depot::testing::Recorder;

class ValueSignal : public Signal<int> {};

// Removal and counting go through the untyped base, as the binders do.
struct SignalAdapter {
    using List = ValueSignal;
    static ListenerId Add(List& list, std::function<void(int)> f) { return list.AddListener(f); }
    static ListenerId AddOnce(List& list, std::function<void(int)> f) { return list.AddOnce(f); }
    // Object and method together identify this listener, so RemoveMethod can find it again without
    // the returned id.
    static ListenerId AddMethod(List& list, Recorder* r, void (Recorder::*m)(int)) {
        return list.AddListener(r, m);
    }
    static void Remove(BaseSignal& list, ListenerId id) { list.RemoveListener(id); }
    static void RemoveMethod(List& list, Recorder* r, void (Recorder::*m)(int)) {
        list.RemoveListener(r, m);
    }
    static void RemoveAll(BaseSignal& list) { list.RemoveAllListeners(); }
    static size_t Count(const BaseSignal& list) { return list.ListenerCount(); }
    static void Raise(List& list, int value) { list.Dispatch(value); }
};

TEST(SignalTest, ListenersGetEveryArgument) {
    Signal<int, std::string, float, bool> signal;
    std::vector<std::string> calls;
    signal.AddListener([&](int i, std::string s, float f, bool b) {
        // The cast drops the fraction, so 2.5f prints as 2 and the whole call gives "a1x2t".
        calls.push_back("a" + std::to_string(i) + s + std::to_string(static_cast<int>(f)) +
                        (b ? "t" : "f"));
    });
    signal.AddListener([&](int, std::string, float, bool) { calls.push_back("b"); });
    signal.Dispatch(1, "x", 2.5f, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x2t", "b"}));

    Signal<> empty;
    int count = 0;
    empty.AddListener([&] { ++count; });
    empty.Dispatch();
    empty.Dispatch();
    EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace ioc

namespace depot::testing {
// Creates the suite's tests for this adapter; without this line the adapter would compile but
// nothing would run through it.
INSTANTIATE_TYPED_TEST_SUITE_P(SignalListeners, ListenerListCases, ioc::SignalAdapter);
}  // namespace depot::testing
