/*
 * Checks how types are turned into printable names: a registered name comes first, otherwise the
 * C++ name with dots for "::", and the short form keeps the last segment.
 */
#include "ioc/TypeName.h"

#include <gtest/gtest.h>

namespace game::economy {
struct FacilityModel {};
template <class T>
struct Holder {};
}  // namespace game::economy

namespace ioc {
namespace {

struct RegisteredCommand {};

TEST(TypeNameTest, RegisteredNameWinsOverTheCppName) {
    // Must come before the registration, which replaces this fallback name for later lookups.
    EXPECT_EQ(TypeName<RegisteredCommand>(), "ioc.(anonymous namespace).RegisteredCommand");
    RegisterTypeName<RegisteredCommand>("Core.WindowsManager.Installer.WindowsInitializeCommand");
    EXPECT_EQ(TypeName<RegisteredCommand>(),
              "Core.WindowsManager.Installer.WindowsInitializeCommand");
    EXPECT_EQ(ShortTypeName<RegisteredCommand>(), "WindowsInitializeCommand");
}

TEST(TypeNameTest, UnregisteredTypesPrintDottedCppNames) {
    EXPECT_EQ(TypeName<game::economy::FacilityModel>(), "game.economy.FacilityModel");
    EXPECT_EQ(TypeName<game::economy::Holder<game::economy::FacilityModel>>(),
              "game.economy.Holder<game.economy.FacilityModel>");
    EXPECT_EQ(TypeName<int>(), "int");
}

TEST(TypeNameTest, ShortNameIsTheLastSegmentOutsideBrackets) {
    // Dots inside angle brackets do not split: the third case is cut after "ioc", not after
    // "game". In the fourth the last dot outside brackets follows the ">", which leaves "Inner".
    const std::pair<const char*, const char*> cases[] = {
        {"Core.Api.NullSaveService", "NullSaveService"},
        {"NullSaveService", "NullSaveService"},
        {"ioc.DispatchCommand<game.GameResetSignal>", "DispatchCommand<game.GameResetSignal>"},
        {"a.Outer<b.X>.Inner", "Inner"},
        {"", ""},
    };
    for (const auto& [full, expected] : cases) {
        EXPECT_EQ(ShortTypeName(full), expected) << full;
    }
}

}  // namespace
}  // namespace ioc
