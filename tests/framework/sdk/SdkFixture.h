#pragma once

// A runtime built as the executable builds it over the shipped assets (their consent popups and
// identifier asset), with a data folder and a trace of the test's own, and a scene holding the
// SDK core as the application scene has it.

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

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/StateReport.h"
#include "engine/net/Http.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/SceneReader.h"
#include "engine/ui/UiSystem.h"
#include "framework/RegisterTypes.h"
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

    // A new runtime on the same data folder (a new start of the application), built as the
    // executable builds it over the shipped assets.
    void Build(engine::net::Http::Settings http = {}) {
        runtime.reset();
        runtime = engine::runtime::RuntimeBuilder(
                      {.assets = fs::path(DEPOT_SOURCE_DIR) / "assets",
                       .dataPath = DataPath(),
                       .version = "1.0.0",
                       .fixedStep = 1.0f / 60.0f,
                       .tracePath =
                           (folder / ("trace" + std::to_string(++_starts) + ".jsonl")).string()})
                      .Register(framework::RegisterTypes)
                      .Build();
        runtime->GetSystem<engine::net::Http>()->SetSettings(http);
        prefs = runtime->GetSystem<engine::core::Prefs>();
        report = runtime->GetSystem<engine::core::StateReport>();
        ui = runtime->GetSystem<engine::ui::UiSystem>();
        reader = runtime->GetSystem<engine::serial::SceneReader>();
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
};

}  // namespace framework::sdk::test
