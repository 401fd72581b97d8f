/*
 * Checks that a view applies a named preset's colours and font to the parts below it. Load writes
 * a preset list and a screen scene to a temporary folder and loads the scene in a fresh runtime.
 * The styling is complete when the load returns, so the tests read the components at once and run
 * no frame. One test goes on to switch presets in code, the other names a preset that is not in
 * the list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/RegisterTypes.h"
#include "app/loading/SelectionPresetView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "tests/support/TempFolder.h"

namespace app::loading {
namespace {

using engine::math::Color;

// A loading screen's styled parts under a SelectionPresetView that names a preset of a list in
// the resource folder; the title sits on an inactive object.
class SelectionPresetViewTest : public ::testing::Test {
protected:
    // The name is pasted into the JSON without escaping, so it must not contain quotes or
    // backslashes.
    void Load(const std::string& presetName) {
        std::filesystem::create_directories(_folder / "Resources" / "LoadingScreen");
        std::ofstream(_folder / "build.json") << R"({"scenes": []})";
        // Night carries a font and Plain does not. Colours may have three or four numbers; only a
        // shadow here gives the fourth, 0.5.
        std::ofstream(_folder / "Resources" / "LoadingScreen" / "Presets.json") << R"({
            "type": "LoadingScreenPresetList", "fields": {"Presets": [
              {"PresetName": "Night", "TopColor": [0, 0, 0.2], "BottomColor": [0.2, 0, 0],
               "ShadowColor": [0, 0, 0, 0.5], "TextColor": [1, 1, 0.5], "TextFont": "DejaVuSans-Bold"},
              {"PresetName": "Plain", "TopColor": [1, 1, 1], "BottomColor": [0.5, 0.5, 0.5],
               "ShadowColor": [0.1, 0.1, 0.1], "TextColor": [0, 0, 0]}]}})";
        // The preset list is named relative to Resources and without its extension. The shadow's
        // grey and the title's font differ from those in Night, so a test can tell authored values
        // from applied ones. Bare has a PresetText but no Text beside it, so loading also covers a
        // part with nothing to style.
        std::ofstream(_folder / "Screen.json") << R"({"name": "Screen", "objects": [
          {"id": 1, "name": "Screen", "components": [{"type": "RectTransform"},
             {"type": "Canvas"},
             {"type": "SelectionPresetView", "fields": {
                "_presets": "LoadingScreen/Presets", "_presetName": ")" +
                                                      presetName + R"("}}],
           "children": [
             {"id": 2, "name": "Background", "components": [{"type": "RectTransform"},
                {"type": "Image"}, {"type": "UIGradient"}, {"type": "PresetBackgroundImage"}]},
             {"id": 3, "name": "Shadow", "components": [{"type": "RectTransform"},
                {"type": "Image", "fields": {"color": [0.3, 0.3, 0.3, 1]}},
                {"type": "PresetShadowImage"}]},
             {"id": 4, "name": "Title", "active": false, "components": [{"type": "RectTransform"},
                {"type": "Text", "fields": {"text": "Depot", "font": "DejaVuSansMono"}},
                {"type": "PresetGameNameText"}]},
             {"id": 5, "name": "Bare", "components": [{"type": "RectTransform"},
                {"type": "PresetText"}]}]}]})";
        // The app's types must be registered before the scene loads, because the scene refers to
        // its components by type name.
        runtime = engine::runtime::RuntimeBuilder(
                      {.assets = _folder.Path(), .dataPath = (_folder / "data").string()})
                      .Register(app::RegisterTypes)
                      .Build();
        runtime->GetSystem<engine::core::SceneManager>()->LoadScene(_folder / "Screen.json");
    }

    // Both the object and the component must exist, as neither pointer is checked. Inactive
    // objects are found too: the title is read this way.
    template <class T>
    T& Get(const std::string& path) {
        return *runtime->GetActiveScene().Find(path)->GetComponent<T>();
    }

    // Declared before the runtime so that the folder is destroyed after it.
    depot::testing::TempFolder _folder{"depot-presets"};
    std::unique_ptr<engine::core::Runtime> runtime;
};

TEST_F(SelectionPresetViewTest, TheNamedPresetStylesEveryPartInactiveOnesToo) {
    Load("Night");
    // This reference and the title's are kept across the preset changes below, so the later checks
    // look at the very same components.
    auto& gradient = Get<engine::ui::UIGradient>("Screen/Background");
    EXPECT_EQ(gradient.TopColor, Color(0, 0, 0.2f));
    EXPECT_EQ(gradient.BottomColor, Color(0.2f, 0, 0));
    EXPECT_TRUE(gradient.IsEnabled());
    EXPECT_EQ(Color(Get<engine::ui::Image>("Screen/Shadow").GetColor()), Color(0, 0, 0, 0.5f));
    auto& title = Get<engine::ui::Text>("Screen/Title");
    EXPECT_EQ(Color(title.GetColor()), Color(1, 1, 0.5f));
    EXPECT_EQ(title.GetFontName(), "DejaVuSans-Bold");
    // A preset changes the look only; the authored words stay.
    EXPECT_EQ(title.GetText(), "Depot");
    auto& selection = Get<SelectionPresetView>("Screen");
    // An assertion that ends the test, because the next line reads through the optional.
    ASSERT_TRUE(selection.CurrentPreset().has_value());
    EXPECT_EQ(selection.CurrentPreset()->PresetName, "Night");

    // Another preset restyles the same parts; one without a font keeps the text's; an absent
    // preset changes nothing.
    LoadingScreenPreset plain;
    plain.PresetName = "Plain";
    plain.TextColor = Color(0, 0, 0);
    plain.TopColor = Color(1, 1, 1);
    // The null call follows directly, so the checks after it cover both calls: Plain's values were
    // applied, and null neither cleared nor replaced them.
    selection.SetPreset(&plain);
    selection.SetPreset(nullptr);
    EXPECT_EQ(selection.CurrentPreset()->PresetName, "Plain");
    EXPECT_EQ(Color(title.GetColor()), Color(0, 0, 0));
    // Still the font from Night, not the authored DejaVuSansMono: a preset without a font keeps
    // the current one.
    EXPECT_EQ(title.GetFontName(), "DejaVuSans-Bold");
    EXPECT_EQ(gradient.TopColor, Color(1, 1, 1));
}

TEST_F(SelectionPresetViewTest, AnUnknownPresetKeepsTheAuthoredLookWithAWarning) {
    // Opened before Load because the warning is given during loading.
    engine::core::LogCapture log;
    Load("Dawn");
    EXPECT_TRUE(log.Contains("no loading screen preset named 'Dawn'"));
    EXPECT_FALSE(Get<SelectionPresetView>("Screen").CurrentPreset().has_value());
    // The grey written in the scene, not a shadow colour from either listed preset, so there is no
    // fallback to another entry.
    EXPECT_EQ(Color(Get<engine::ui::Image>("Screen/Shadow").GetColor()),
              Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(Get<engine::ui::Text>("Screen/Title").GetFontName(), "DejaVuSansMono");
}

}  // namespace
}  // namespace app::loading
