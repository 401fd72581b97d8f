/*
 * Writes a small asset folder, builds a runtime over it and checks that the directives load from
 * JSON as a typed list. The static defaults are checked apart from the file: they hold three
 * entries, the file two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/RegisterTypes.h"
#include "framework/utilities/DirectivesList.h"
#include "framework/utilities/DirectivesSettingsData.h"
#include "tests/support/TempFolder.h"

namespace framework::utilities {
namespace {

TEST(DirectivesListTest, TheBuildSwitchesAreDataTheToolsRead) {
    depot::testing::TempFolder folder("depot-directives");
    std::filesystem::create_directories(folder / "Resources" / "Directives");
    std::ofstream(folder / "build.json") << R"({"scenes": []})";
    // The files are written before the runtime is built over the folder. `type` names the class to
    // create, which is why RegisterTypes is passed to the builder. The second entry leaves out
    // CanDelete to show its default.
    std::ofstream(folder / "Resources" / "Directives" / "DirectivesHolder.json") << R"({
        "type": "DirectivesList", "fields": {"DataList": [
          {"Path": "Assets/ZorvCore/WindowsPackage", "DirectiveSymbol": "WINDOWS_LAYER_SAFE_MODE",
           "CanDelete": false},
          {"Path": "Assets/Extra", "DirectiveSymbol": "EXTRA"}]}})";
    auto runtime = engine::runtime::RuntimeBuilder(
                       {.assets = folder.Path(), .dataPath = (folder / "data").string()})
                       .Register(framework::RegisterTypes)
                       .Build();
    EXPECT_EQ(DirectivesSettingsData::ObjectFullPath,
              "Assets/ZorvCore/Resources/Directives/DirectivesHolder.asset");
    ASSERT_EQ(DirectivesSettingsData::DefaultDirectivesList.size(), 3u);
    EXPECT_EQ(DirectivesSettingsData::DefaultDirectivesList[1].DirectiveSymbol,
              "WINDOWS_LAYER_SAFE_MODE");

    // The constant has to lead to the file written above; otherwise the null check stops the test
    // before the list is read.
    const auto list = runtime->GetSystem<engine::core::Resources>()->Load<DirectivesList>(
        DirectivesSettingsData::ResourcesFullPath);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->DataList.size(), 2u);
    EXPECT_FALSE(list->DataList[0].CanDelete);
    EXPECT_EQ(list->DataList[1].DirectiveSymbol, "EXTRA");
    // Without the field CanDelete is true, so an entry has to set false explicitly.
    EXPECT_TRUE(list->DataList[1].CanDelete);
}

}  // namespace
}  // namespace framework::utilities
