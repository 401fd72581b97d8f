#pragma once

// A runtime with the SDK layer registered over the shipped resource folder (its consent
// popups and identifier asset), a data folder, a trace and an HTTP client of the test's own,
// and a scene holding the SDK core as the application scene has it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/StateReport.h"
#include "engine/core/Trace.h"
#include "engine/net/Http.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/sdk/RegisterSdkTypes.h"
#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/bundle/ZorvSDKCore.h"
#include "framework/sdk/consent/ConsentLawProtocol.h"
#include "framework/sdk/consent/UserConsentFeature.h"
#include "tests/support/TempFolder.h"

namespace framework::sdk::test {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Counts the ends of the consent updates.
struct CountingProtocol final : consent::ConsentLawProtocol {
    int accepted = 0;
    void ConsentLawAccepted() override { ++accepted; }
};

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = _temp.Path();
        bundle::ZorvLog::level = bundle::ZorvLogLevel::INFOS;
    }
    void TearDown() override {
        runtime.reset();
        bundle::ZorvLog::level = bundle::ZorvLogLevel::INFOS;
    }

    // A new runtime on the same data folder (a new start of the application).
    void Build(engine::net::Http::Settings http = {}) {
        runtime.reset();
        runtime = std::make_unique<engine::core::Runtime>();
        engine::core::Time& time = runtime->GetTime();
        time.SetFixedDeltaTime(1.0f / 60.0f);
        runtime->AddSystem(std::make_unique<engine::core::Application>(
            engine::core::Application::Settings{DataPath(), "1.0.0"}));
        prefs = &runtime->AddSystem(std::make_unique<engine::core::Prefs>(DataPath()));
        runtime->AddSystem(std::make_unique<engine::core::Trace>(
            time, (folder / ("trace" + std::to_string(++_starts) + ".jsonl")).string()));
        report = &runtime->AddSystem(std::make_unique<engine::core::StateReport>());
        runtime->AddSystem(std::make_unique<engine::net::Http>(http));
        auto& registry = runtime->AddSystem(std::make_unique<engine::serial::ComponentRegistry>());
        registry.Register<engine::ui::RectTransform>("RectTransform");
        registry.Register<engine::ui::Canvas>("Canvas");
        registry.Register<engine::ui::CanvasScaler>("CanvasScaler");
        registry.Register<engine::ui::Image>("Image");
        registry.Register<engine::ui::Text>("Text");
        registry.Register<engine::ui::Button>("Button");
        registry.Register<engine::ui::Slider>("Slider");
        registry.Register<engine::ui::VerticalLayoutGroup>("VerticalLayoutGroup");
        RegisterSdkTypes(*runtime, registry);
        auto& resources = runtime->AddSystem(std::make_unique<engine::core::Resources>(
            fs::path(DEPOT_SOURCE_DIR) / "assets/Resources"));
        engine::render::AddRenderAssetLoaders(resources, _shaders);
        ui = &engine::ui::UiSystem::Install(*runtime);
        reader = &runtime->AddSystem(
            std::make_unique<engine::serial::SceneReader>(registry, resources, *runtime));
    }

    // Loads a scene with the core and its identifier provider; fields are the core's own, as
    // JSON members ("forceGrantConsent": false, ...).
    bundle::ZorvSDKCore& LoadCore(const std::string& fields) {
        const fs::path scene = folder / "App.json";
        std::ofstream(scene) << R"({"name": "App", "objects": [{"id": 1, "name": "ZorvSDKCore",
            "components": [{"type": "IDHolderManager", "id": 2},
                           {"type": "ZorvSDKCore", "id": 3, "fields": {"iDHolder": 2, )"
                             << fields << "}}]}]}";
        reader->LoadScene(scene.string(), 0);
        return *bundle::ZorvSDKCore::Instance();
    }

    // A start whose boot sets the protocol, as the SDK service does.
    consent::UserConsentFeature& Boot(const std::string& fields) {
        bundle::ZorvSDKCore& core = LoadCore(fields);
        core.SetProtocol(protocol);
        return *core.GetComponent<consent::UserConsentFeature>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Frame();
        }
    }
    // Runs frames (a millisecond of real time each, so local HTTP answers come) until done
    // holds or ten seconds pass.
    bool RunUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            runtime->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::string DataPath() const { return (folder / "data").string(); }
    fs::path ConsentFile() const { return folder / "data/.ZorvSDK/user_consent.save"; }

    static std::vector<Json> JsonLines(const fs::path& file) {
        std::vector<Json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }
    // The trace of the current start, only the events of the given names.
    std::vector<Json> Events(const std::vector<std::string>& names) const {
        std::vector<Json> events;
        for (Json& event : JsonLines(folder / ("trace" + std::to_string(_starts) + ".jsonl"))) {
            for (const std::string& name : names) {
                if (event["event"] == name) {
                    events.push_back(event);
                }
            }
        }
        return events;
    }
    // "service call" of every outbox record so far.
    std::vector<std::string> Outbox() const {
        std::vector<std::string> calls;
        for (const Json& line : JsonLines(folder / "data/sdk-outbox.jsonl")) {
            calls.push_back(line["service"].get<std::string>() + " " +
                            line["call"].get<std::string>());
        }
        return calls;
    }

    ::depot::testing::TempFolder _temp{"depot-sdk"};
    fs::path folder;
    std::unique_ptr<engine::core::Runtime> runtime;
    engine::core::Prefs* prefs = nullptr;
    engine::core::StateReport* report = nullptr;
    engine::ui::UiSystem* ui = nullptr;
    engine::serial::SceneReader* reader = nullptr;
    std::shared_ptr<CountingProtocol> protocol = std::make_shared<CountingProtocol>();

private:
    int _starts = 0;
    engine::render::ShaderLibrary _shaders{(fs::path(DEPOT_SOURCE_DIR) / "assets/shaders").string()};
};

}  // namespace framework::sdk::test
