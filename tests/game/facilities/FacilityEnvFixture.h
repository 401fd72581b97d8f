#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "game/RegisterTypes.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"
#include "game/context/GameRoot.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "ioc/Context.h"

namespace game::facilities::testing {

// A game started the way the player starts it (application scene, then the game scene with its
// context) over a temporary assets folder: the facilities Bus, Seat (its dependent) and Stop,
// the three highlight materials as authored, and a game scene made of the test's objects.
class FacilityEnvFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        _assets = _temp.Path();
        fs::create_directories(_assets / "scenes");
        fs::create_directories(_assets / "Resources" / "BuildPipeline");
        fs::create_directories(_assets / "Resources" / "Facilities");
        fs::create_directories(_assets / "Resources" / "Materials");
        std::ofstream(_assets / "Resources" / "BuildPipeline" / "buildNumber.txt") << "1";
        fs::create_directory_symlink(fs::path(DEPOT_SOURCE_DIR) / "assets" / "shaders",
                                     _assets / "shaders");
        const fs::path authored = fs::path(DEPOT_SOURCE_DIR) / "assets" / "Resources" / "Materials";
        for (const char* name :
             {"FacilityDefault.json", "FacilityWhiteGlow.json", "FacilityGreenTransparent.json"}) {
            fs::copy_file(authored / name, _assets / "Resources" / "Materials" / name);
        }
        // A variant of the default material by name, and a material that is not highlighted.
        std::ofstream(_assets / "Resources" / "Materials" / "FacilityDefaultRed.json")
            << R"({"material": {"shader": "Depot/Lit", "properties": {"_BaseColor": [1, 0, 0, 1]}}})";
        std::ofstream(_assets / "Resources" / "Materials" / "Glass.json")
            << R"({"material": {"shader": "Depot/LitTransparent"}})";
        std::ofstream(_assets / "build.json")
            << R"({"scenes": ["scenes/App.json", "scenes/Game.json"]})";
        std::ofstream(_assets / "scenes" / "App.json")
            << R"({"name": "App", "objects": [{"id": 1, "name": "AppRoot",
                 "components": [{"type": "AppRoot", "fields": {"Installers": [2]}}],
                 "children": [{"id": 3, "name": "Save",
                               "components": [{"type": "SavePackageInstaller", "id": 2}]}]}]})";
    }
    void TearDown() override {
        _runtime.reset();
        std::filesystem::remove_all(_assets);
    }

    // Starts a new game whose facilities are at the given levels (0 where not named) in a game
    // scene holding the objects (a JSON array of scene objects; ids from 10 up), and runs until
    // every view of the scene has registered.
    void StartGame(const std::string& objects, const std::map<std::string, int>& levels = {}) {
        auto level = [&levels](const std::string& name) {
            const auto found = levels.find(name);
            return std::to_string(found == levels.end() ? 0 : found->second);
        };
        Define("Bus", R"({"facilityClass": {"module": "RedBus", "type": "NoColor"},
                          "FacilityName": "Bus", "CurrentLevel": )" +
                          level("Bus") + "}");
        Define("Seat", R"({"facilityClass": {"module": "RedBus", "type": "Seat"},
                           "FacilityName": "Seat", "masterScriptable": "Facilities/Bus",
                           "CurrentLevel": )" +
                           level("Seat") + "}");
        Define("Stop", R"({"facilityClass": {"module": "RedStop", "type": "StopBuild"},
                           "FacilityName": "Stop", "CurrentLevel": )" +
                           level("Stop") + "}");
        std::ofstream(_assets / "scenes" / "Game.json")
            << R"({"name": "Game", "objects": [{"id": 1, "name": "GameRoot",
                 "components": [{"type": "GameRoot", "fields": {"Installers": [2]}}],
                 "children": [{"id": 3, "name": "Signals",
                               "components": [{"type": "MyInstaller", "id": 2}]}]}, )"
            << objects.substr(objects.find('[') + 1) << "}";

        _runtime = engine::runtime::RuntimeBuilder({.assets = _assets,
                                                    .dataPath = (_assets / "data").string(),
                                                    .version = "1.0.0",
                                                    .fixedStep = 1.0f / 60.0f,
                                                    .tweens = false})
                       .Register(game::RegisterTypes)
                       .Build();
        _scenes = _runtime->GetSystem<engine::core::SceneManager>();
        _scenes->LoadScene(0);
        for (int i = 0; i < 5 && _scenes->GetActiveSceneBuildIndex() != 1; ++i) {
            _runtime->Frame();
        }
        ASSERT_EQ(_scenes->GetActiveSceneBuildIndex(), 1);
        // Views activated while others registered start on the next frame.
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _runtime->Frame();
        }
    }

    ioc::InjectionBinder& Binder() {
        auto* root = _runtime->GetActiveScene().Find("GameRoot");
        return root->GetComponent<context::GameRoot>()->GetContext()->GetInjectionBinder();
    }
    template <class T>
    std::shared_ptr<T> Get() {
        return Binder().GetInstance<T>();
    }

    // The facility of the definition with that FacilityName.
    const FacilityClass* Facility(const std::string& name) {
        for (const auto& definition : Get<GameDataModel>()->FacilityScriptableList()) {
            if (definition->FacilityName == name) {
                return &definition->facilityClass;
            }
        }
        ADD_FAILURE() << "no facility " << name;
        return nullptr;
    }

    // Sets the facility's level and tells the game, as a purchase in the popup does.
    void Upgrade(const std::string& name, int level) {
        const FacilityClass* facility = Facility(name);
        Get<BalanceModel>()->GetModel(*facility)->CalculateCurrentData(level);
        Get<OnUpgradeFacilitySignal>()->Dispatch(facility);
    }

    engine::core::GameObject* Object(const std::string& path) {
        engine::core::GameObject* object = _runtime->GetActiveScene().Find(path);
        if (object == nullptr) {
            ADD_FAILURE() << "no object " << path;
        }
        return object;
    }
    bool Shown(const std::string& path) {
        const engine::core::GameObject* object = Object(path);
        return object != nullptr && object->ActiveSelf();
    }

    // The names of the materials on the object's renderer, in slot order.
    std::vector<std::string> MaterialNames(const std::string& path) {
        std::vector<std::string> names;
        const engine::core::GameObject* object = Object(path);
        const auto* renderer = object ? object->GetComponent<engine::render::Renderer>() : nullptr;
        if (renderer == nullptr) {
            return names;
        }
        for (const auto& material : renderer->GetSharedMaterials()) {
            names.push_back(material ? material->GetName() : "null");
        }
        return names;
    }

    engine::core::Runtime& GetRuntime() { return *_runtime; }

private:
    void Define(const std::string& name, const std::string& fields) const {
        std::ofstream(_assets / "Resources" / "Facilities" / (name + ".json"))
            << R"({"type": "FacilityScriptable", "fields": )" << fields << "}";
    }

    ::depot::testing::TempFolder _temp{"depot-env"};
    std::filesystem::path _assets;
    std::unique_ptr<engine::core::Runtime> _runtime;
    engine::core::SceneManager* _scenes = nullptr;
};

}  // namespace game::facilities::testing
