#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateReport.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/windows/WindowSignals.h"
#include "game/RegisterTypes.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityView.h"
#include "game/facilities/GameDataModel.h"
#include "game/context/GameRoot.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/MoneyCounterUIView.h"
#include "game/windows/UpgradeFacilityPopupView.h"

namespace game::windows::testing {

namespace fs = std::filesystem;

// The economy fixture of tests/data/economy (the application scene, then a game scene with the
// three window managers, a camera rig and three facilities) played in process without a
// renderer or tweens, so windows open at once. Facility definitions are written per test;
// templates, icons and the rest of the resources are the shipped ones.
class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        assets = _temp.Path();
        const fs::path source = fs::path(DEPOT_SOURCE_DIR);
        fs::create_directories(assets / "Resources" / "Facilities");
        fs::copy(source / "tests/data/economy/scenes", assets / "scenes",
                 fs::copy_options::recursive);
        fs::copy(source / "tests/data/economy/build.json", assets / "build.json");
        fs::create_directory_symlink(source / "assets/shaders", assets / "shaders");
        for (const char* folder :
             {"UI", "Icons", "BuildPipeline", "Primitives", "Materials", "Sounds"}) {
            fs::create_directory_symlink(source / "assets/Resources" / folder,
                                         assets / "Resources" / folder);
        }
        // The fixture's windows: the shipped popups and a counter whose pay list tests fill.
        fs::create_directory_symlink(source / "tests/data/economy/Resources/Windows",
                                     assets / "Resources" / "Windows");
        for (const auto& file :
             fs::directory_iterator(source / "tests/data/economy/Resources/Facilities")) {
            fs::copy(file.path(), assets / "Resources/Facilities" / file.path().filename());
        }
    }

    void TearDown() override {
        runtime.reset();
        fs::remove_all(assets);
    }

    // Writes (or replaces) Resources/Facilities/<name>.json.
    void Define(const std::string& name, const std::string& fields) const {
        std::ofstream(assets / "Resources" / "Facilities" / (name + ".json"))
            << R"({"type": "FacilityScriptable", "fields": )" << fields << "}";
    }

    // Replaces text in the copied game scene.
    void EditGameScene(const std::string& from, const std::string& to) const {
        const fs::path file = assets / "scenes/Game.json";
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(file) << text;
    }

    // Boots the application scene and runs until the game scene's money counter is open.
    void Start(float fixedStep = 1.0f / 60.0f) {
        runtime = engine::runtime::RuntimeBuilder({.assets = assets,
                                                   .dataPath = (assets / "data").string(),
                                                   .version = "1.0.0",
                                                   .fixedStep = fixedStep,
                                                   .tracePath = (assets / "trace.jsonl").string(),
                                                   .tweens = false})
                      .Register(game::RegisterTypes)
                      .Build();
        input = runtime->GetSystem<engine::input::InputSystem>();
        report = runtime->GetSystem<engine::core::StateReport>();
        scenes = runtime->GetSystem<engine::core::SceneManager>();
        scenes->LoadScene(0);
        for (int i = 0; i < 10 && OpenWindow(GameWindowLayers::MoneyCounter) == nullptr; ++i) {
            runtime->Frame();
        }
        ASSERT_EQ(scenes->GetActiveSceneBuildIndex(), 1);
        ASSERT_NE(OpenWindow(GameWindowLayers::MoneyCounter), nullptr);
        // The counter's mediator registers as the view starts, on the next frame.
        runtime->Frame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Frame();
        }
    }

    ioc::InjectionBinder& Binder() {
        auto* root = runtime->GetActiveScene().Find("GameRoot");
        return root->GetComponent<context::GameRoot>()->GetContext()->GetInjectionBinder();
    }
    template <class T>
    std::shared_ptr<T> Get() {
        return Binder().GetInstance<T>();
    }

    framework::windows::IBaseWindow* OpenWindow(framework::windows::WindowLayers layer) {
        if (scenes->GetActiveSceneBuildIndex() != 1) {
            return nullptr;
        }
        auto model = Get<framework::api::windows::IWindowsModel>();
        return model != nullptr ? model->GetOpenWindows(layer).Get() : nullptr;
    }
    UpgradeFacilityPopupView* Popup() {
        return dynamic_cast<UpgradeFacilityPopupView*>(
            OpenWindow(GameWindowLayers::UpgradeFacilitiesPopup));
    }
    MoneyCounterUIView* Counter() {
        return dynamic_cast<MoneyCounterUIView*>(OpenWindow(GameWindowLayers::MoneyCounter));
    }

    engine::core::GameObject& Object(const std::string& path) {
        engine::core::GameObject* object = runtime->GetActiveScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    facilities::FacilityView& Facility(const std::string& name) {
        return *Object("Depot/" + name).GetComponent<facilities::FacilityView>();
    }
    // The model of a definition by its resource path, e.g. "Facilities/RedBus".
    std::shared_ptr<facilities::FacilityModel> Model(const std::string& path) {
        auto definition =
            runtime->GetSystem<engine::core::Resources>()->Load<facilities::FacilityScriptable>(
                path);
        return Get<facilities::BalanceModel>()->GetModelByScriptable(*definition);
    }

    // A tap on a facility in the depot, then the frame in which the popup's mediator registers.
    void TapFacility(const std::string& name) {
        Facility(name).OnClick();
        runtime->Frame();
    }
    static void Click(const engine::core::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button);
        button->OnPointerClick({});
    }
    static std::string TextOf(const engine::core::Ref<engine::ui::Text>& text) {
        return text ? text->GetText() : "<no text>";
    }

    ::depot::testing::TempFolder _temp{"depot-popups"};
    fs::path assets;
    std::unique_ptr<engine::core::Runtime> runtime;
    engine::core::SceneManager* scenes = nullptr;
    engine::input::InputSystem* input = nullptr;
    engine::core::StateReport* report = nullptr;
};

}  // namespace game::windows::testing
