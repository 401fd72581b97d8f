/*
 * Tests a callable wrapper that stores its target within its own bytes. A probe that counts its
 * live instances and records its address shows where the target sits and that it is destroyed once
 * through moves, reset and scope end. The remaining tests cover empty sources, arguments with
 * mutable state, and a delayed call that owns a unique_ptr.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

// Counts the live copies of a callable and remembers where the last call found it.
struct Probe {
    int* alive;
    const void** calledAt;
    explicit Probe(int* count, const void** at) : alive(count), calledAt(at) { ++*alive; }
    // The source stays counted until its own destructor runs, so a wrapper that moves a probe
    // without destroying the old one leaves the count too high.
    Probe(Probe&& other) noexcept : alive(other.alive), calledAt(other.calledAt) { ++*alive; }
    Probe(const Probe&) = delete;
    ~Probe() { --*alive; }
    void operator()() const { *calledAt = this; }
};

TEST(InlineFunctionTest, KeepsTheCallableInsideItselfThroughMovesAndLetsItGoOnce) {
    int alive = 0;
    const void* calledAt = nullptr;
    {
        InlineFunction<void()> first(Probe(&alive, &calledAt));
        EXPECT_EQ(alive, 1);
        first();
        const auto* begin = reinterpret_cast<const std::byte*>(&first);
        const auto* at = static_cast<const std::byte*>(calledAt);
        EXPECT_TRUE(at >= begin && at < begin + sizeof(first)) << "the callable is on the heap";

        InlineFunction<void()> second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
        EXPECT_EQ(alive, 1);

        InlineFunction<void()> third;
        third = std::move(second);
        EXPECT_EQ(alive, 1);
        third = nullptr;
        EXPECT_EQ(alive, 0);
        third = InlineFunction<void()>(Probe(&alive, &calledAt));
    }
    EXPECT_EQ(alive, 0);
}

TEST(InlineFunctionTest, EmptyCallablesStayEmpty) {
    EXPECT_FALSE(InlineFunction<void()>());
    EXPECT_FALSE(InlineFunction<void()>(nullptr));
    // An empty std::function is itself a callable object, so the wrapper has to look inside it to
    // come out empty.
    EXPECT_FALSE(InlineFunction<void()>(std::function<void()>()));
    EXPECT_FALSE(InlineFunction<void()>(static_cast<void (*)()>(nullptr)));
    EXPECT_THROW(InlineFunction<void()>()(), std::bad_function_call);
    EXPECT_TRUE(InlineFunction<void()>(std::function<void()>([] {})));
}

TEST(InlineFunctionTest, PassesArgumentsAndKeepsStateBetweenCalls) {
    InlineFunction<int(int)> counter([total = 0](int step) mutable { return total += step; });
    EXPECT_EQ(counter(2), 2);
    EXPECT_EQ(counter(3), 5);
}

TEST(InlineFunctionTest, ADelayedCallTakesAMoveOnlyCallable) {
    core::Runtime runtime;
    auto& tweens = runtime.AddSystem(std::make_unique<TweenManager>(runtime.GetTime()));
    runtime.GetTime().SetFixedDeltaTime(0.25f);
    int heard = 0;
    // The unique_ptr capture makes the lambda impossible to copy, which std::function would
    // refuse. At 0.25 s a frame, 0.5 s is up on the second frame.
    tweens.DelayedCall(0.5f, [value = std::make_unique<int>(7), &heard] { heard = *value; });
    runtime.Frame();
    EXPECT_EQ(heard, 0);
    runtime.Frame();
    EXPECT_EQ(heard, 7);
}

}  // namespace
}  // namespace engine::tween
