/*
 * Exercises the table of layer names: a registered name is returned by WindowLayerName, a later
 * registration replaces it, and the two built-in layers keep their names and answer an attempt to
 * rename them with a warning.
 */
#include "framework/windows/WindowLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace framework::windows {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// The window system knows only None and All; the names of a game's layers are the game's.
TEST(WindowLayersTest, AGameNamesItsLayersAndTheWindowSystemKeepsItsOwn) {
    constexpr WindowLayers shop{20};
    constexpr WindowLayers unnamed{21};
    LogCapture log;

    RegisterWindowLayerName(shop, "Shop");
    EXPECT_EQ(WindowLayerName(shop), "Shop");
    RegisterWindowLayerName(shop, "Store");
    EXPECT_EQ(WindowLayerName(shop), "Store");
    // A layer without a registered name reads as its number.
    EXPECT_EQ(WindowLayerName(unnamed), "21");

    RegisterWindowLayerName(WindowLayers::None, "Shop");
    RegisterWindowLayerName(WindowLayers::All, "Everything");
    EXPECT_EQ(WindowLayerName(WindowLayers::None), "None");
    EXPECT_EQ(WindowLayerName(WindowLayers::All), "All");
    // The whole list is compared, so changing Shop to Store must not have warned either.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Window layer None belongs to the window system and keeps its name",
                  "Window layer All belongs to the window system and keeps its name"}));
}

}  // namespace
}  // namespace framework::windows
