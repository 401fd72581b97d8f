// The device's handle tables: a handle kept after its object was destroyed finds nothing, even
// once a new object has taken its slot, and cannot destroy that new object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/GpuHandle.h"
#include "engine/render/GpuSlots.h"

namespace engine::render {
namespace {

using Slots = GpuSlots<TextureHandle, std::string>;

TEST(GpuSlotsTest, AStaleHandleFindsNothingOnceItsSlotIsReused) {
    Slots slots;
    const TextureHandle first = slots.Add("first");
    const TextureHandle second = slots.Add("second");
    ASSERT_NE(slots.Find(first), nullptr);
    EXPECT_EQ(*slots.Find(first), "first");

    ASSERT_EQ(slots.Remove(first), "first");
    EXPECT_EQ(slots.Find(first), nullptr);
    const TextureHandle reused = slots.Add("reused");
    EXPECT_EQ(reused.index, first.index);
    EXPECT_NE(reused, first);
    EXPECT_EQ(slots.Find(first), nullptr);
    ASSERT_NE(slots.Find(reused), nullptr);
    EXPECT_EQ(*slots.Find(reused), "reused");

    // Destroying through the stale handle a second time leaves the new object alone.
    EXPECT_FALSE(slots.Remove(first).has_value());
    ASSERT_NE(slots.Find(reused), nullptr);
    EXPECT_EQ(*slots.Find(second), "second");
}

TEST(GpuSlotsTest, TheInvalidHandleAndHandlesBeyondTheTableFindNothing) {
    Slots slots;
    EXPECT_EQ(slots.Find(TextureHandle{}), nullptr);
    const TextureHandle only = slots.Add("only");
    EXPECT_TRUE(only.IsValid());
    EXPECT_EQ(slots.Find(TextureHandle{only.index + 1, only.generation}), nullptr);
    EXPECT_FALSE(slots.Remove(TextureHandle{}).has_value());
}

TEST(GpuSlotsTest, ForEachVisitsTheObjectsStillThere) {
    Slots slots;
    slots.Add("a");
    const TextureHandle b = slots.Add("b");
    slots.Add("c");
    slots.Remove(b);
    std::vector<std::string> seen;
    slots.ForEach([&](std::string& object) { seen.push_back(object); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
}

}  // namespace
}  // namespace engine::render
