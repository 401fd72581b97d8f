/*
 * Sets up a loading screen in a real runtime for tests to drive by hand. Start writes a small
 * scene to a temporary folder, builds a runtime on it, loads the scene and runs one frame, then
 * fetches the three progress signals from the root's context. Tests dispatch those signals, step
 * frames and read the bars, texts and alpha through the helpers, which work only after Start. The
 * manifest exists before Start, so a test can fill it first to imitate a boot already under way.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/BootSequenceManifest.h"
#include "app/BootSignals.h"
#include "app/RegisterTypes.h"
#include "app/loading/LoadingScreenMediator.h"
#include "app/loading/LoadingScreenView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ioc/ContextView.h"
#include "ioc/SceneContextRoot.h"
#include "tests/support/TempFolder.h"

namespace app::loading::testing {

// The root of a bare context that binds what the loading screen needs: its mediator, the three
// progress signals and a boot manifest, which the tests then drive by hand.
class BootRoot : public ioc::ContextView {
public:
    // The scene loader creates BootRoot from its type name and can pass it nothing, so Start
    // leaves the manifest here before loading.
    static std::shared_ptr<BootSequenceManifest> manifest;

protected:
    // The context is never launched, so no boot runs and signals fire only when a test dispatches
    // them. Singleton bindings make the mediator and the fixture share the same signal objects,
    // and the manifest is bound as the test's own instance.
    void Awake() override {
        SetContext(ioc::Context::Create<ioc::Context>(
            ioc::ContextStartup::ManualLaunch,
            std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
        ioc::Context& context = *GetContext();
        context.GetMediationBinder().Bind<LoadingScreenView>().To<LoadingScreenMediator>();
        auto& binder = context.GetInjectionBinder();
        binder.Bind<PreInstallersSignal>().ToSingleton();
        binder.Bind<NextInstallerCommandSignal>().ToSingleton();
        binder.Bind<PostInstallersSignal>().ToSingleton();
        binder.Bind<BootSequenceManifest>().ToValue(manifest);
    }
};
inline std::shared_ptr<BootSequenceManifest> BootRoot::manifest;

// What a test's loading screen is made of.
struct ScreenParts {
    // Switching a part off only drops the view's references to it. The objects stay in the scene,
    // so a test can still look them up and see that they were left alone.
    bool bars = true;
    bool stageTexts = true;
    bool canvasGroup = true;
    bool loadOnStart = true;
    // Pasted into the scene as it stands, so it must be a valid JSON array; "[]" gives a screen
    // without stage names.
    std::string stageNames = R"(["one", "two", "three", "four", "five", "six", "seven", "eight"])";
};

// A runtime at a fixed 1/60 s step with a loading screen under a BootRoot.
class LoadingScreenFixture : public ::testing::Test {
protected:
    // Call once, after any changes to the manifest: the screen reads it while registering, within
    // this call.
    void Start(const ScreenParts& parts = {}) {
        BootRoot::manifest = manifest;
        std::filesystem::create_directories(_folder / "Resources");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the runtime reads it.
        std::ofstream(_folder / "build.json") << R"({"scenes": []})";
        // Each optional piece begins with a comma because it follows LoadOnStart, which is always
        // written. The numbers are the ids of components further down in the scene.
        const std::string bars =
            parts.bars ? R"(, "_loadingProgress": 21, "_animateProgress": 22)" : "";
        const std::string texts =
            parts.stageTexts ? R"(, "_loadingStageText": [31, 32], "_currentCommandText": 33)" : "";
        const std::string group = parts.canvasGroup ? R"(, "_canvasGroup": 11)" : "";
        // The + operators bind before <<, so the text is joined first and then written whole. The
        // std::string around the flag is needed, since two plain literals cannot be added.
        std::ofstream(_folder / "Boot.json")
            << R"({"name": "Boot", "objects": [
          {"id": 1, "name": "Root", "components": [{"type": "BootRoot"}], "children": [
            {"id": 2, "name": "LoadingScreen", "components": [
              {"type": "RectTransform"}, {"type": "Canvas"},
              {"type": "CanvasGroup", "id": 11},
              {"type": "LoadingScreenView", "fields": {"LoadOnStart": )" +
                   std::string(parts.loadOnStart ? "true" : "false") + group + bars + texts +
                   R"(, "_loadingStageNames": )" + parts.stageNames + R"(}}],
             "children": [
              {"id": 3, "name": "Plain", "components": [{"type": "RectTransform"},
                                                        {"type": "Slider", "id": 21}]},
              {"id": 4, "name": "Animated", "components": [{"type": "RectTransform"},
                                                           {"type": "Slider", "id": 22}]},
              {"id": 5, "name": "StageA", "components": [{"type": "RectTransform"},
                                                         {"type": "Text", "id": 31}]},
              {"id": 6, "name": "StageB", "components": [{"type": "RectTransform"},
                                                         {"type": "Text", "id": 32}]},
              {"id": 7, "name": "Command", "components": [{"type": "RectTransform"},
                                                          {"type": "Text", "id": 33}]}]}]}]})";
        // With a step of 1/60 s, tests can turn time into frames: 60 frames are one second, 30 are
        // half a second.
        runtime =
            engine::runtime::RuntimeBuilder({.assets = _folder.Path(),
                                             .dataPath = (_folder / "data").string(),
                                             .fixedStep = 1.0f / 60.0f,
                                             .tracePath = (_folder / "trace.jsonl").string()})
                .Register(app::RegisterTypes)
                .Register([](engine::core::Runtime&, engine::serial::ComponentRegistry& registry) {
                    // BootRoot exists only for tests, so it is registered here in addition to the
                    // app's types; the scene names it by this string.
                    registry.Register<BootRoot>("BootRoot");
                })
                .Build();
        runtime->GetSystem<engine::core::SceneManager>()->LoadScene(_folder / "Boot.json");
        // The screen starts, registers and gets its mediator.
        runtime->Frame();
        // The fixture keeps its own shared pointers, so listener counts can still be read after
        // the screen has gone.
        auto& binder = context().GetInjectionBinder();
        initialize = binder.GetInstance<PreInstallersSignal>();
        update = binder.GetInstance<NextInstallerCommandSignal>();
        hide = binder.GetInstance<PostInstallersSignal>();
    }

    ioc::Context& context() { return *Find("Root")->GetComponent<BootRoot>()->GetContext(); }
    engine::core::GameObject* Find(const std::string& path) {
        return runtime->GetActiveScene().Find(path);
    }
    // Null once the screen is destroyed, which is how tests see that it has gone. The bar, text
    // and alpha helpers do not check, so use them only while it exists.
    LoadingScreenView* View() {
        engine::core::GameObject* screen = Find("Root/LoadingScreen");
        return screen ? screen->GetComponent<LoadingScreenView>() : nullptr;
    }
    engine::ui::Slider& Bar(const char* name) {
        return *Find(std::string("Root/LoadingScreen/") + name)->GetComponent<engine::ui::Slider>();
    }
    std::string TextOf(const char* name) {
        return Find(std::string("Root/LoadingScreen/") + name)
            ->GetComponent<engine::ui::Text>()
            ->GetText();
    }
    // Reads the component directly, so it works even when the view was given no canvas group.
    float Alpha() {
        return Find("Root/LoadingScreen")->GetComponent<engine::ui::CanvasGroup>()->GetAlpha();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Frame();
        }
    }
    // Gives an empty string if the file cannot be opened.
    std::string Trace() {
        std::ifstream in(_folder / "trace.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Declared before the runtime so that it is destroyed after it, and the folder outlasts
    // everything that uses its files.
    depot::testing::TempFolder _folder{"depot-loading"};
    std::shared_ptr<BootSequenceManifest> manifest = std::make_shared<BootSequenceManifest>();
    std::unique_ptr<engine::core::Runtime> runtime;
    std::shared_ptr<PreInstallersSignal> initialize;
    std::shared_ptr<NextInstallerCommandSignal> update;
    std::shared_ptr<PostInstallersSignal> hide;
};

}  // namespace app::loading::testing
