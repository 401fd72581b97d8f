#include "ioc/Signal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ioc {
namespace {

class FocusSignal : public Signal<int> {};

// Records its calls; listens through member functions as mediators do.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;

    void OnFocus(int value) { log->push_back(name + std::to_string(value)); }
    void OnOther(int value) { log->push_back(name + "-other" + std::to_string(value)); }
};

TEST(SignalTest, ListenersRunInOrderWithEveryArgument) {
    Signal<int, std::string, float, bool> signal;
    std::vector<std::string> calls;
    signal.AddListener([&](int i, std::string s, float f, bool b) {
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

TEST(SignalTest, RemovalByIdAndByObjectAndMethod) {
    FocusSignal signal;
    std::vector<std::string> calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    ListenerId lambda =
        signal.AddListener([&](int v) { calls.push_back(std::string("l").append(std::to_string(v))); });
    signal.AddListener(&a, &Recorder::OnFocus);
    signal.AddListener(&a, &Recorder::OnFocus);  // the same pair again: still one listener
    signal.AddListener(&a, &Recorder::OnOther);
    signal.AddListener(&b, &Recorder::OnFocus);
    EXPECT_EQ(signal.ListenerCount(), 4u);

    signal.RemoveListener(&a, &Recorder::OnFocus);  // neither a's other method nor b's
    signal.RemoveListener(lambda);
    signal.RemoveListener(lambda);  // twice is harmless
    signal.RemoveListener(ListenerId::None);
    signal.Dispatch(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-other7", "b7"}));
}

TEST(SignalTest, ChangesDuringDispatchFollowTheSnapshotRule) {
    Signal<> signal;
    std::vector<std::string> calls;
    ListenerId second = ListenerId::None;
    ListenerId self = ListenerId::None;
    self = signal.AddListener([&] {
        calls.push_back("self");
        signal.RemoveListener(self);
    });
    signal.AddListener([&] {
        calls.push_back("remover");
        signal.RemoveListener(second);
        signal.AddListener([&] { calls.push_back("added"); });
    });
    second = signal.AddListener([&] { calls.push_back("second"); });

    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}));
    EXPECT_EQ(signal.ListenerCount(), 2u);

    calls.clear();
    signal.Dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST(SignalTest, RecursiveDispatchSeesRemovalsOfTheInnerDispatch) {
    Signal<int> signal;
    std::vector<std::string> calls;
    ListenerId last = ListenerId::None;
    signal.AddListener([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            signal.Dispatch(1);
        }
    });
    signal.AddListener([&](int depth) {
        calls.push_back("middle" + std::to_string(depth));
        if (depth == 1) {
            signal.RemoveListener(last);
        }
    });
    last = signal.AddListener([&](int depth) { calls.push_back("last" + std::to_string(depth)); });

    signal.Dispatch(0);
    // The inner dispatch removed "last" before the outer one reached it.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "middle1", "middle0"}));
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST(SignalTest, OnceListenerRunsOnceEvenWhenItDispatchesAgain) {
    Signal<> signal;
    int once = 0;
    int always = 0;
    signal.AddOnce([&] {
        ++once;
        signal.Dispatch();
    });
    signal.AddListener([&] { ++always; });
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 3);  // inner and outer of the first dispatch, then the second
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(SignalTest, ThrowingListenerLeavesTheSignalUsable) {
    Signal<> signal;
    int calls = 0;
    ListenerId thrower = ListenerId::None;
    thrower = signal.AddListener([&] {
        signal.RemoveListener(thrower);
        throw std::runtime_error("broken");
    });
    signal.AddListener([&] { ++calls; });
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(signal.ListenerCount(), 1u);
    signal.Dispatch();
    EXPECT_EQ(calls, 1);
    // Removal outside a dispatch takes effect at once.
    signal.RemoveAllListeners();
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

}  // namespace
}  // namespace ioc
