/*
 * Boots the window system in a temporary copy of the test scene and gives tests short helpers to
 * send signals, step frames and inspect the outcome. SetUp copies the assets and names the layers;
 * Start then builds the runtime and the context, runs the initialize command and loads the scene.
 * The helpers work on the runtime, context and systems that Start stores, so they may be used only
 * after it. Changes to the configuration belong before Start, because the boot reads it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "engine/core/Trace.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/RegisterTypes.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/api/windows/IWindowsTutorialModel.h"
#include "framework/ui/ShadingUI.h"
#include "framework/windows/WindowClassRegistry.h"
#include "framework/windows/WindowSignals.h"
#include "framework/windows/WindowsInitializeCommand.h"
#include "framework/windows/WindowsPackageInstaller.h"
#include "ioc/ContextView.h"
#include "ioc/SceneContextRoot.h"
#include "tests/framework/windows/TestWindows.h"

namespace framework::windows::test {

namespace fs = std::filesystem;

// The context root of the tests: owns a plain context on its object.
class TestRoot final : public ioc::ContextView {
public:
    // Called by Start after AddComponent, since the context root is built on the game object that
    // holds this component.
    void Build() {
        SetContext(ioc::Context::Create<ioc::Context>(
            ioc::ContextStartup::ManualLaunch,
            std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
    }
};

// The test scene of tests/data/windows (two managers, three window templates) copied to a
// folder of its own, with a runtime, a context booted by the windows package, a trace and
// the log captured.
class WindowsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        assets = _temp.Path();
        fs::copy(fs::path(DEPOT_SOURCE_DIR) / "tests/data/windows", assets,
                 fs::copy_options::recursive);
        // These names appear in the log, the state report and the trace. The Unmanaged layer is
        // left without one.
        RegisterWindowLayerName(TestLayers::Popup, "Popup");
        RegisterWindowLayerName(TestLayers::Counter, "Counter");
    }

    void TearDown() override {
        // The trace file lies inside this folder, so the runtime has to release it first; on
        // Windows an open file generally cannot be deleted.
        runtime.reset();
        fs::remove_all(assets);
    }

    void WriteConfig(const std::string& text) {
        // Replaces the whole file. The temporary stream closes at the end of the statement, so the
        // text is written out before a following Start reads it.
        std::ofstream(assets / "Resources/WindowsPackage/windows.json") << text;
    }

    // Boots the window system, then loads the scene of managers and starts them.
    void Start() {
        // A test may call Start repeatedly. The new runtime is built completely before the
        // assignment destroys the old one, and pointers or references to windows of the old one
        // are invalid from then on.
        runtime =
            engine::runtime::RuntimeBuilder({.assets = assets,
                                             .dataPath = (assets / "data").string(),
                                             .fixedStep = 1.0f / 60.0f,
                                             .tracePath = (assets / "trace.jsonl").string()})
                .Register(framework::RegisterTypes)
                .Register([](engine::core::Runtime& runtime,
                             engine::serial::ComponentRegistry& registry) {
                    registry.Register<TestPopupWindow>("TestPopupWindow");
                    registry.Register<TestOtherPopupWindow>("TestOtherPopupWindow");
                    registry.Register<TestCounterWindow>("TestCounterWindow");
                    registry.Register<TestPopupManager>("TestPopupManager");
                    registry.Register<TestCounterManager>("TestCounterManager");
                    // The windows are entered a second time here, in the registry of window
                    // classes; the managers are only components and appear above alone.
                    auto& classes = WindowClassRegistry::Of(runtime);
                    classes.Register<TestPopupWindow>("TestPopupWindow");
                    classes.Register<TestOtherPopupWindow>("TestOtherPopupWindow");
                    classes.Register<TestCounterWindow>("TestCounterWindow");
                })
                .Build();
        input = runtime->GetSystem<engine::input::InputSystem>();
        trace = runtime->GetSystem<engine::core::Trace>();
        state = runtime->GetSystem<engine::core::StateReport>();
        reader = runtime->GetSystem<engine::serial::SceneReader>();
        auto& resources = *runtime->GetSystem<engine::core::Resources>();
        auto& classes = *runtime->GetSystem<WindowClassRegistry>();

        engine::core::GameObject& rootObject = runtime->CreateGameObject("Root");
        // This object carries the context and has to outlive the scene change made by LoadScene
        // below.
        runtime->DontDestroyOnLoad(rootObject);
        auto& root = rootObject.AddComponent<TestRoot>();
        root.Build();
        context = root.GetContext();
        ioc::InjectionBinder& binder = context->GetInjectionBinder();
        // The runtime's systems are bound before MapDependencies and InjectInto, so that they can
        // be found when something asks for them.
        binder.Bind<engine::core::Trace>().ToValue(*trace).CrossContext();
        binder.Bind<engine::core::StateReport>().ToValue(*state).CrossContext();
        binder.Bind<engine::core::Resources>().ToValue(resources).CrossContext();
        binder.Bind<WindowClassRegistry>().ToValue(classes).CrossContext();
        auto& installer = rootObject.AddComponent<WindowsPackageInstaller>();
        installer.MapDependencies(binder, context->GetMediationBinder(),
                                  context->GetCommandBinder());
        // The command is run by hand: its dependencies are injected before Execute, and the scene
        // is loaded afterwards, so the managers start in a window system that is already running.
        WindowsInitializeCommand command;
        binder.InjectInto(command);
        command.Execute();

        reader->LoadScene((assets / "scenes/Windows.json").string(), 1);
        runtime->Frame();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return context->GetInjectionBinder().GetInstance<T>();
    }

    void Open(const OpenWindowRequestPtr& request) { Get<OpenWindowSignal>()->Dispatch(request); }
    void Close(WindowLayers layer) { Get<CloseWindowSignal>()->Dispatch(layer); }

    // A frame advances 1/60 s, the fixedStep given to the runtime. A tween of 0.35 s thus takes 21
    // frames, and the 23 of Settle leave two to spare.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Frame();
        }
    }
    // Long enough for a 0.35 s tween to complete.
    void Settle() { Frames(23); }

    // Null when no window is registered as open in the layer, which includes the time a window is
    // still animating in.
    IBaseWindow* OpenWindow(WindowLayers layer) {
        return Get<api::windows::IWindowsModel>()->GetOpenWindows(layer).Get();
    }

    // The name may be a path below Canvas, such as "PopupManager/Popups", so children of a manager
    // can be reached too.
    engine::core::GameObject* Manager(const std::string& name) {
        return runtime->GetActiveScene().Find("Canvas/" + name);
    }

    // The instances of a window class in the active scene.
    template <class T>
    std::vector<T*> Instances() {
        std::vector<T*> found;
        for (engine::core::Transform* rootTransform : runtime->GetActiveScene().Roots()) {
            // Passing true takes in inactive objects, so preloaded and closed windows are found as
            // well.
            rootTransform->GetGameObject().GetComponentsInChildren(found, true);
        }
        return found;
    }

    void PressKey(SDL_Keycode key) {
        // Press and release get a frame each, so the key is up again on return and the next call
        // counts as a new press.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        input->GetInput().PushEvent(event);
        runtime->Frame();
        event.type = SDL_KEYUP;
        input->GetInput().PushEvent(event);
        runtime->Frame();
    }

    std::vector<nlohmann::json> TraceLines() {
        std::vector<nlohmann::json> lines;
        // The runtime is still alive here, so this sees the events written out so far. A line that
        // is not valid JSON makes parse throw and fails the test.
        std::ifstream file(assets / "trace.jsonl");
        for (std::string line; std::getline(file, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    ::depot::testing::TempFolder _temp{"depot-windows"};
    fs::path assets;
    // Start does not clear it, so a test that boots several times and compares whole lists has to
    // call Clear itself.
    engine::core::LogCapture log;
    std::unique_ptr<engine::core::Runtime> runtime;
    // This and the pointers below are borrowed: Start sets them, and they dangle once the runtime
    // is replaced or reset.
    engine::input::InputSystem* input = nullptr;
    engine::core::Trace* trace = nullptr;
    engine::core::StateReport* state = nullptr;
    engine::serial::SceneReader* reader = nullptr;
    ioc::Context* context = nullptr;
};

}  // namespace framework::windows::test
