// The view builder over a resource folder of the test's own: what a broken view configuration
// logs, a method's custom template, and the colours of a scheme on a new view.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/SceneReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/RegisterTypes.h"
#include "framework/cheats/CheatColors.h"
#include "framework/cheats/views/CheatButtonView.h"
#include "framework/cheats/views/CheatGroupView.h"
#include "framework/cheats/views/CheatSplitterView.h"
#include "framework/cheats/views/CheatViewBuilder.h"
#include "tests/support/TempFolder.h"

namespace framework::cheats::test {
namespace {

namespace fs = std::filesystem;
using engine::core::LogLevel;

// MakeAssets has to come first in a test: it creates the runtime that Builder() takes its systems
// from and the root that views are built under.
class CheatViewBuilderTest : public ::testing::Test {
protected:
    // A resource folder with the shipped templates, a second button template of its own
    // ("Custom/RedButton") and this view configuration (none when empty).
    void MakeAssets(const std::string& config) {
        const fs::path resources = folder / "assets/Resources";
        // Creates the Resources folder along with Custom. The copy below needs that parent to
        // exist, since it creates only the last folder of its target.
        fs::create_directories(resources / "Custom");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the runtime is built from the folder.
        std::ofstream(folder / "assets/build.json") << R"({"scenes": []})";
        fs::copy(fs::path(DEPOT_SOURCE_DIR) / "assets/Resources/Cheats", resources / "Cheats");
        std::ifstream button(resources / "Cheats/CheatButtonView.json");
        std::string text((std::istreambuf_iterator<char>(button)), {});
        // 17 is the length of "CheatButtonView" with its quotes, 15 + 2. Only the first occurrence
        // changes, which renames the object and leaves it a template of the same view class. If
        // the shipped template lost that text, replace would throw std::out_of_range.
        text.replace(text.find("\"CheatButtonView\""), 17, "\"RedButton\"");
        std::ofstream(resources / "Custom/RedButton.json") << text;
        // The text is pasted in as raw JSON, so it has to be a complete array such as
        // ["Cheats/CheatButtonView"]. The closing braces end "fields" and the whole object.
        if (!config.empty()) {
            std::ofstream(resources / "CheatViewConfig.json")
                << R"({"type": "CheatViewConfig", "fields": {"_views": )" << config << "}}";
        }
        runtime = engine::runtime::RuntimeBuilder(
                      {.assets = folder / "assets", .dataPath = (folder / "data").string()})
                      .Register(framework::RegisterTypes)
                      .Build();
        // The reference comes from the runtime's own object, so the pointer is good only while the
        // runtime lives.
        root = &runtime->CreateGameObject("Root").AddComponent<engine::ui::RectTransform>();
    }
    std::unique_ptr<views::CheatViewBuilder> Builder() {
        // Both systems are dereferenced without a check, so this may be called only once the
        // runtime is built.
        return std::make_unique<views::CheatViewBuilder>(
            *runtime->GetSystem<engine::core::Resources>(),
            *runtime->GetSystem<engine::serial::SceneReader>());
    }

    // Declared before the runtime, so the folder is destroyed after it.
    depot::testing::TempFolder folder{"cheat-view-builder"};
    std::unique_ptr<engine::core::Runtime> runtime;
    engine::ui::RectTransform* root = nullptr;
};

TEST_F(CheatViewBuilderTest, WithoutItsConfigurationTheBuilderRefusesToStart) {
    MakeAssets("");
    // Caught by hand instead of with EXPECT_THROW, so that the exact message can be compared. Any
    // other exception type escapes and fails the test.
    try {
        Builder();
        FAIL() << "the builder started without its configuration";
    } catch (const views::CheatViewConfigMissing& missing) {
        EXPECT_STREQ(missing.what(),
                     "Cheat view config not found! Cheats will not be available.\n"
                     "Make sure you have it under the resources folder in your project.");
    }
}

TEST_F(CheatViewBuilderTest, TheConfigurationKeepsTheFirstTemplateOfAClassAndReportsTheRest) {
    // One list sets up each error expected below: a null entry, a second template for the button
    // class, and no entry for the group view.
    MakeAssets(
        R"([null, "Cheats/CheatButtonView", "Custom/RedButton", "Cheats/CheatSplitterView"])");
    // Capturing starts before the builder exists, so errors from its construction are recorded
    // together with those of the later builds.
    engine::core::LogCapture log;
    auto builder = Builder();
    auto* button = builder->BuildView<views::CheatButtonView>(*root);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetGameObject().GetName(), "CheatButtonView");
    // The new view must hang directly under the parent it was given.
    EXPECT_EQ(&button->GetTransform().GetParent()->GetGameObject(), &root->GetGameObject());
    // A class without a template gives a null view and an error, not an exception, and the next
    // build still works.
    EXPECT_EQ(builder->BuildView<views::CheatGroupView>(*root), nullptr);
    EXPECT_NE(builder->BuildView<views::CheatSplitterView>(*root), nullptr);
    // Compares the whole list, so an additional error or a different order fails too.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "CheatViewConfig: a cheat view template cannot be empty",
                  "CheatViewConfig: a second template of CheatButtonView (object \"RedButton\"); "
                  "the first one stays",
                  "CheatViewConfig: the template of CheatGroupView is missing from the view "
                  "configuration"}));
}

TEST_F(CheatViewBuilderTest, ACustomTemplateReplacesTheStandardOneOnlyForItsOwnClass) {
    MakeAssets(R"(["Cheats/CheatButtonView", "Cheats/CheatSplitterView"])");
    engine::core::LogCapture log;
    auto builder = Builder();
    // Turns a null view into "(none)", so a failed build shows up as a readable mismatch and not
    // as a crash.
    const auto name = [](const views::CheatViewBase* view) {
        return view != nullptr ? view->GetGameObject().GetName() : "(none)";
    };
    // The red button is not in this configuration, so a custom template is found by its resource
    // path alone.
    EXPECT_EQ(name(builder->BuildView<views::CheatButtonView>(*root, {}, "Custom/RedButton")),
              "RedButton");
    // The custom template holds a button while a splitter is asked for, so the standard splitter
    // is used. That is not reported: the error list at the end has no line for it.
    EXPECT_EQ(name(builder->BuildView<views::CheatSplitterView>(*root, {}, "Custom/RedButton")),
              "CheatSplitterView");
    // A missing one falls back, and is looked for once.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(name(builder->BuildView<views::CheatButtonView>(*root, {}, "Custom/Gone")),
                  "CheatButtonView");
    }
    // Two builds with the missing path leave a single error, so the failed lookup is remembered
    // between calls.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Couldn't find custom cheat view Custom/Gone!"}));
}

TEST_F(CheatViewBuilderTest, ASchemeColoursTheNewViewsGraphicsAndNoneKeepsTheAuthoredOnes) {
    MakeAssets(R"(["Cheats/CheatButtonView"])");
    auto builder = Builder();
    // Reads the image on the view's own object and the text on its child "Label", in that order;
    // the expected pairs below follow it.
    const auto colors = [](const views::CheatButtonView* view) {
        const auto& object = view->GetGameObject();
        return std::vector<engine::math::Vector4>{
            object.GetComponent<engine::ui::Image>()->GetColor(),
            object.GetTransform()
                .Find("Label")
                ->GetGameObject()
                .GetComponent<engine::ui::Text>()
                ->GetColor()};
    };
    // Built without a scheme, this gives the template's own colours, to which the None scheme is
    // compared at the end.
    const auto authored = colors(builder->BuildView<views::CheatButtonView>(*root));
    // For this scheme the image turns green and the label black.
    EXPECT_EQ(colors(builder->BuildView<views::CheatButtonView>(
                  *root, CheatColorScheme(CheatColorSchemes::GreenAndWhite))),
              (std::vector<engine::math::Vector4>{CheatColors::green, CheatColors::black}));
    // "#ff8800" splits into ff = 255, 88 = 136 and 00 = 0, each divided by 255, with an alpha of
    // 1. The second text cannot be read, so only the label falls back; the first colour still
    // applies.
    EXPECT_EQ(colors(builder->BuildView<views::CheatButtonView>(
                  *root, CheatColorScheme("#ff8800", "not a colour"))),
              (std::vector<engine::math::Vector4>{{1.0f, 136.0f / 255.0f, 0.0f, 1.0f},
                                                  CheatColorScheme::SecondaryFallback}));
    // None counts as a scheme that is given but changes nothing, the same result as passing no
    // scheme.
    EXPECT_EQ(colors(builder->BuildView<views::CheatButtonView>(
                  *root, CheatColorScheme(CheatColorSchemes::None))),
              authored);
}

}  // namespace
}  // namespace framework::cheats::test
