/*
 * Gives economy tests a small game without scenes: definitions and saves on disk, a runtime to
 * step, and the two models wired to each other. A test writes its files first, calls Start to
 * build the services and models, then drives them through Frames, the signals, the quit event or
 * the clock. The signals, events, routines and clock belong to the fixture and carry over from one
 * Start to the next, while the resources, save service and models are replaced. Calling Start
 * again thus imitates a relaunch over the same folders.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/save/LocalStorageSaveService.h"
#include "framework/utilities/FrameRoutineProvider.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"
#include "ioc/Context.h"
#include "ioc/SceneContextRoot.h"
#include "ioc/Signal.h"
#include "tests/support/TempFolder.h"

namespace game::facilities::testing {

// Hands the quit notification to the test; focus and pause are never raised.
class QuitEventsProvider final : public framework::api::providers::IAppEventsProvider {
public:
    framework::api::ListenerId AddApplicationFocusEventListener(
        framework::api::Listener<bool> l) override {
        return _other.AddListener(std::move(l));
    }
    void RemoveApplicationFocusEventListener(framework::api::ListenerId id) override {
        _other.RemoveListener(id);
    }
    framework::api::ListenerId AddApplicationPauseEventListener(
        framework::api::Listener<bool> l) override {
        return _other.AddListener(std::move(l));
    }
    void RemoveApplicationPauseEventListener(framework::api::ListenerId id) override {
        _other.RemoveListener(id);
    }
    framework::api::ListenerId AddApplicationQuitEventListener(
        framework::api::Listener<> l) override {
        return quit.AddListener(std::move(l));
    }
    void RemoveApplicationQuitEventListener(framework::api::ListenerId id) override {
        quit.RemoveListener(id);
    }

    // Public so that a test can dispatch it and play the application's quit.
    ioc::Signal<> quit;

private:
    // Focus and pause listeners share this signal, so an id from either kind of registration is
    // removed from the same place.
    ioc::Signal<bool> _other;
};

// Keeps the warnings logged while it lives.
class WarningCapture final : public engine::core::LogSink {
public:
    // The level is set before the sink is added, so the log does not see it with another
    // threshold.
    WarningCapture() {
        minimumLevel = engine::core::LogLevel::Warning;
        engine::core::Log::AddSink(this);
    }
    // The log was given a plain pointer to this object, so it has to be taken out before the
    // object goes away.
    ~WarningCapture() override { engine::core::Log::RemoveSink(this); }
    // A copy would not have been added as a sink, yet its destructor would still try to remove
    // itself.
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    // The text is only a view, so it is copied into a string that outlasts the call. The level is
    // dropped.
    void Write(engine::core::LogLevel, std::string_view text) override { lines.emplace_back(text); }

    std::vector<std::string> lines;
};

// A temporary resource folder of facility definitions, a save folder, and the game data and
// balance models wired by hand the way the game context wires them. Their routines run on an
// application root of a runtime whose frames last a quarter of a second.
class EconomyFixture : public ::testing::Test {
protected:
    // The member initialisers have already made the runtime, its root and the context when this
    // body runs, so PostConstruct finds them in place. With this step, four frames make one
    // second.
    EconomyFixture() {
        _registry.RegisterAsset<FacilityScriptable>("FacilityScriptable");
        runtime.GetTime().SetFixedDeltaTime(0.25f);
        routines->PostConstruct();
    }

    void SetUp() override {
        _root = _temp.Path();
        // Define opens its files with ofstream, which does not create folders, so this one must
        // exist first.
        std::filesystem::create_directories(_root / "Resources" / "Facilities");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Writes Resources/Facilities/<name>.json with the given fields.
    void Define(const std::string& name, const std::string& fields) const {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before Start reads it. Reusing a name overwrites the earlier definition.
        std::ofstream(_root / "Resources" / "Facilities" / (name + ".json"))
            << R"({"type": "FacilityScriptable", "fields": )" << fields << "}";
    }

    // A new game scene start: fresh models on fresh services over the same folders.
    void Start() {
        // Locals and members are filled in order: the resources get their asset loaders and the
        // save service is initialised before either model receives them.
        resources = std::make_shared<engine::core::Resources>(_root / "Resources");
        _registry.AddAssetLoaders(*resources);
        auto service = std::make_shared<framework::save::LocalStorageSaveService>(_root / "Data");
        ASSERT_TRUE(service->Initialize("1.0.0", "1\n"));
        saveService = service;
        gameData = std::make_shared<GameDataModel>();
        balance = std::make_shared<BalanceModel>();
        gameData->SaveService = saveService;
        gameData->EventsProvider = events;
        gameData->RoutineProvider = routines;
        gameData->Balance = balance;
        gameData->ResetSignal = resetSignal;
        gameData->MoneySignal = moneySignal;
        gameData->FacilityResources = resources;
        gameData->Clock = clock;
        // The two models refer to each other, so both links are set before either Init runs.
        balance->SetGameDataModel(gameData);
        gameData->Init();
        balance->Init();
    }

    // The position counts in the model list's type-sorted order, not in the order of the Define
    // calls; at() throws when it is out of range.
    std::shared_ptr<FacilityModel> Model(std::size_t position) const {
        return balance->FacilityModels().at(position).second;
    }
    std::filesystem::path SaveFile() const { return _root / "Data" / "Saves" / "SaveData.data"; }
    std::filesystem::path SaveTimeFile() const {
        return _root / "Data" / "Saves" / "LastSaveTime.data";
    }
    // A missing file reads as an empty string, because the iterator over an unopened stream is at
    // its end at once.
    std::string ReadSaveFile() const {
        std::ifstream stream(SaveFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }
    // Creates the folder itself, so a test can plant a save before the first Start.
    void WriteSaveFile(const std::string& text) const {
        std::filesystem::create_directories(SaveFile().parent_path());
        std::ofstream(SaveFile(), std::ios::binary) << text;
    }

    // Advances the runtime by the given number of frames.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame();
        }
    }

    // Declared ahead of the root and context built on it, so it is also destroyed after them.
    engine::core::Runtime runtime;
    engine::core::GameObject& appRoot = runtime.CreateGameObject("AppRoot");
    std::unique_ptr<ioc::Context> appContext = ioc::Context::Create<ioc::Context>(
        ioc::ContextStartup::ManualLaunch, std::make_unique<ioc::SceneContextRoot>(appRoot));
    std::shared_ptr<framework::utilities::FrameRoutineProvider> routines =
        std::make_shared<framework::utilities::FrameRoutineProvider>();
    std::shared_ptr<QuitEventsProvider> events = std::make_shared<QuitEventsProvider>();
    std::shared_ptr<GameResetSignal> resetSignal = std::make_shared<GameResetSignal>();
    std::shared_ptr<ChangeMoneySignal> moneySignal = std::make_shared<ChangeMoneySignal>();
    // The calendar the saves are dated by: seconds since 1970, as the test sets them.
    int64_t now = 1'700'000'000;
    // The source reads now at the time of each query, so assigning to now moves the clock without
    // another Start. It captures the fixture and must not be queried after the fixture is gone.
    std::shared_ptr<engine::core::WallClock> clock = [this] {
        auto made = std::make_shared<engine::core::WallClock>();
        made->SetSource([this] { return now; });
        return made;
    }();
    // This and the three pointers below are null until Start fills them.
    std::shared_ptr<engine::core::Resources> resources;
    std::shared_ptr<framework::save::ISaveService> saveService;
    std::shared_ptr<GameDataModel> gameData;
    std::shared_ptr<BalanceModel> balance;

private:
    ::depot::testing::TempFolder _temp{"depot-economy"};
    std::filesystem::path _root;
    engine::serial::ComponentRegistry _registry;
};

}  // namespace game::facilities::testing
