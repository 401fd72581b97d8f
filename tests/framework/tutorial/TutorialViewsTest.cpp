/*
 * Runs the tutorial views and step actions inside a real runtime with a headless renderer. The
 * fixture writes a small project to a temporary folder, loads its scene, runs one frame, and each
 * test then fetches views by scene path and checks the objects they switch, create or destroy.
 * Parts made from templates are counting test components, matched by the type names in the JSON.
 * The utilities service reaches the scene through a static field, so it has to be set before the
 * scene loads. Tests that destroy objects run another frame before checking that they are gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"
#include "framework/RegisterTypes.h"
#include "framework/api/tutorial/BaseTutorialUtilityView.h"
#include "framework/api/tutorial/NullTutorialComponentsService.h"
#include "framework/api/tutorial/NullTutorialUtilitiesService.h"
#include "framework/tutorial/ActivateTutorialUtilityAction.h"
#include "framework/tutorial/HideAllTutorialComponentsAction.h"
#include "framework/tutorial/ShowTutorialComponentAction.h"
#include "framework/tutorial/StartTutorialAction.h"
#include "framework/tutorial/Tutorial3DCharacterView.h"
#include "framework/tutorial/TutorialCharacterView.h"
#include "framework/tutorial/TutorialPointerView.h"
#include "framework/tutorial/TutorialTextDialogView.h"
#include "framework/tutorial/TutorialUnmaskView.h"
#include "ioc/ContextView.h"
#include "ioc/SceneContextRoot.h"
#include "tests/support/TempFolder.h"

namespace framework::tutorial {
namespace {

using api::tutorial::BaseTutorialUtilityView;
using api::tutorial::BaseTutorialView;
using engine::core::Ref;

// Templates' views that count what they are asked to do.
class TestPulse final : public BasePulseView {
public:
    // Counted per instance, so a value of 1 on a newly made part also shows that the part is not
    // an earlier one reused.
    int plays = 0;
    void PlayAnimation() override { ++plays; }
};
class TestPointer final : public BasePointerView {
public:
    int plays = 0;
    void PlayAnimation() override { ++plays; }
};
class TestDialogue final : public BaseTextDialogueView {
public:
    int presets = 0;
    void Preset() override { ++presets; }
    // Reports the end of the animation within the same call, so whatever waits for it continues
    // without a frame passing. The callback must not be empty, as calling an empty std::function
    // throws.
    void PlayAnimation(std::function<void()> onAnimatedEvent) override { onAnimatedEvent(); }
    void TextPrinted() override {}
};
// A scene object a tutorial step points at.
class ShopButtonUtility final : public BaseTutorialUtilityView {};

// A utilities service that keeps what registers, by class.
class RecordingUtilities final : public api::tutorial::ITutorialUtilitiesService {
public:
    // Keyed by the exact class of each view, so the map holds at most one view per class, and a
    // second of the same class replaces the first.
    std::map<std::type_index, Ref<BaseTutorialUtilityView>> views;
    void AddComponent(Ref<BaseTutorialUtilityView> component) override {
        // typeid on a reference to a polymorphic object gives its runtime class, so a
        // ShopButtonUtility is filed under ShopButtonUtility and not under
        // BaseTutorialUtilityView, although it arrives as a reference to the base.
        const BaseTutorialUtilityView& view = *component;
        views[std::type_index(typeid(view))] = component;
    }
    void RemoveComponent(std::type_index type) override { views.erase(type); }
    bool TryGetComponent(std::type_index type, Ref<BaseTutorialUtilityView>& component) override {
        // The out parameter is written on a miss too: it becomes null, so no earlier value
        // survives a failed lookup.
        component = GetComponent(type);
        return component != nullptr;
    }
    Ref<BaseTutorialUtilityView> GetComponent(std::type_index type) override {
        // Uses find because operator[] would insert an empty entry for each class that is merely
        // asked about.
        auto found = views.find(type);
        return found != views.end() ? found->second : nullptr;
    }
};

// The root of a context whose utilities service the test chooses; nothing asks the components
// service, so the do-nothing one serves.
class TutorialRoot final : public ioc::ContextView {
public:
    // Static because the runtime creates this component from its type name in the scene JSON,
    // which leaves the test no constructor or instance to hand the service to. It keeps its share
    // of the service until the next Start replaces it.
    static std::shared_ptr<api::tutorial::ITutorialUtilitiesService> utilities;

protected:
    void Awake() override {
        // The context has to be set first, since both bindings below reach the binder through
        // GetContext().
        SetContext(ioc::Context::Create<ioc::Context>(
            ioc::ContextStartup::ManualLaunch,
            std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
        // Binds the very instance the test passed to Start, so a test that keeps its own
        // shared_ptr sees what the scene's views register.
        GetContext()->GetInjectionBinder().Bind<api::tutorial::ITutorialUtilitiesService>().ToValue(
            utilities);
        GetContext()
            ->GetInjectionBinder()
            .Bind<api::tutorial::ITutorialComponentsService>()
            .To<api::tutorial::NullTutorialComponentsService>()
            .ToSingleton();
    }
};
std::shared_ptr<api::tutorial::ITutorialUtilitiesService> TutorialRoot::utilities;

class TutorialViewsTest : public ::testing::Test {
protected:
    // Builds the whole world for one test; each test calls it before using Get, Template or
    // ChildCount. It returns void because the ASSERT macros can only be used in functions that do.
    void Start(std::shared_ptr<api::tutorial::ITutorialUtilitiesService> utilities) {
        // Must come before LoadScene, because TutorialRoot::Awake reads this field when it binds
        // the service.
        TutorialRoot::utilities = std::move(utilities);
        // Resource names follow the folders below Resources without the extension:
        // Resources/Tutorial/Pulse.json is loaded as "Tutorial/Pulse".
        const auto resources = _folder / "Resources" / "Tutorial";
        std::filesystem::create_directories(resources);
        std::ofstream(_folder / "build.json") << R"({"scenes": []})";
        // Each stream here is a temporary that closes at the end of its statement, so the files
        // are complete on disk before the runtime reads them.
        std::ofstream(resources / "Pulse.json")
            << R"({"object": {"name": "Pulse", "components": [{"type": "TestPulse"}]}})";
        std::ofstream(resources / "Pointer.json")
            << R"({"object": {"name": "Pointer", "components": [{"type": "TestPointer"}]}})";
        std::ofstream(resources / "Dialogue.json") << R"({"object": {"name": "Dialogue",
            "components": [{"type": "RectTransform"}, {"type": "TestDialogue"}]}})";
        // An object with no components, used to check that a template lacking the wanted view is
        // turned down.
        std::ofstream(resources / "Empty.json") << R"({"object": {"name": "Empty"}})";
        // Idle is the default state, so finding the animator in Wave later shows that the guide
        // view chose it through its _animationName field.
        std::ofstream(resources / "Guide.json") << R"({"name": "Guide", "layers": [{"name": "Base",
            "defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Wave"}]}]})";
        // Numbers in "fields" refer to ids elsewhere in the scene, either a component or an
        // object. CharacterImage 21 is the Image beside the view, RectTransform 51 belongs to the
        // child Area, and RaycastBlocker 7 is the object named Blocker. Renumbering an id means
        // changing the fields that point to it.
        std::ofstream(_folder / "Tutorial.json") << R"({"name": "Tutorial", "objects": [
          {"id": 1, "name": "Root", "components": [{"type": "TutorialRoot"}], "children": [
            {"id": 2, "name": "Character", "components": [{"type": "RectTransform"},
               {"type": "Image", "id": 21, "fields": {"sprite": "Tutorial/Face"}},
               {"type": "TutorialCharacterView", "fields": {"CharacterImage": 21}}]},
            {"id": 3, "name": "Pointer", "components": [{"type": "TutorialPointerView"}]},
            {"id": 4, "name": "Dialog", "components": [{"type": "RectTransform"},
               {"type": "TutorialTextDialogView", "fields": {"RectTransform": 51}}],
             "children": [{"id": 5, "name": "Area",
                           "components": [{"type": "RectTransform", "id": 51}]}]},
            {"id": 6, "name": "Unmask", "components": [{"type": "TutorialUnmaskView",
               "fields": {"RaycastBlocker": 7}}],
             "children": [{"id": 7, "name": "Blocker"}]},
            {"id": 8, "name": "ShopButton", "components": [{"type": "ShopButtonUtility"}]},
            {"id": 9, "name": "Guide", "components": [{"type": "Tutorial3DCharacterView",
               "fields": {"_animator": 91, "_rawImage": 92, "_characterCamera": 93,
                          "_animationName": "Wave"}}],
             "children": [
               {"id": 10, "name": "Figure", "components": [
                  {"type": "Animator", "id": 91, "fields": {"controller": "Tutorial/Guide"}}]},
               {"id": 11, "name": "Picture", "components": [{"type": "RectTransform"},
                  {"type": "RawImage", "id": 92}]},
               {"id": 12, "name": "Camera", "components": [{"type": "Camera", "id": 93}]}]}]}]})";
        // A one-pixel picture for the character.
        const unsigned char png[] = {
            0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
            0x9C, 0x63, 0xF8, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x09, 0xFB, 0x03, 0xFD, 0xE3, 0x55,
            0xF2, 0x9C, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
        // Binary mode matters because the picture contains 0x0A bytes, which text mode would
        // expand on Windows and so corrupt the file.
        std::ofstream(resources / "Face.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png), sizeof(png));
        std::string error;
        // The runtime gets only a raw pointer to this host, so the fixture has to own it for as
        // long as the runtime lives.
        _render = engine::render::RenderHost::Create(
            {.size = {320, 180}, .shaderRoot = (_folder / "shaders").string()}, error);
        ASSERT_NE(_render, nullptr) << error;
        runtime =
            engine::runtime::RuntimeBuilder({.assets = _folder.Path(),
                                             .dataPath = (_folder / "data").string(),
                                             .render = _render.get()})
                .Register(framework::RegisterTypes)
                .Register([](engine::core::Runtime&, engine::serial::ComponentRegistry& registry) {
                    // These names must match the "type" strings in the JSON above, both in the
                    // templates and in the scene. They have to be registered before LoadScene
                    // turns those strings into components.
                    registry.Register<TestPulse>("TestPulse");
                    registry.Register<TestPointer>("TestPointer");
                    registry.Register<TestDialogue>("TestDialogue");
                    registry.Register<ShopButtonUtility>("ShopButtonUtility");
                    registry.Register<TutorialRoot>("TutorialRoot");
                })
                .Build();
        runtime->GetSystem<engine::core::SceneManager>()->LoadScene(_folder / "Tutorial.json");
        runtime->Frame();
    }

    // Paths are relative to Root: "Guide/Camera" looks up "Root/Guide/Camera". The object must
    // exist and hold a T, as neither lookup is checked before it is dereferenced.
    template <class T>
    T& Get(const std::string& path) {
        return *runtime->GetActiveScene().Find("Root/" + path)->GetComponent<T>();
    }
    const engine::serial::Template& Template(const std::string& name) {
        return *runtime->GetSystem<engine::core::Resources>()->Load<engine::serial::Template>(
            "Tutorial/" + name);
    }
    // Counts direct children only. After something has been destroyed, run a frame before calling
    // this.
    size_t ChildCount(const std::string& path) {
        return runtime->GetActiveScene().Find("Root/" + path)->GetTransform().Children().size();
    }

    // Members are destroyed in reverse order of declaration: the runtime first, then the render
    // host it points to, and the folder last. Keep this order when adding members.
    depot::testing::TempFolder _folder{"depot-tutorial"};
    // Headless: it draws nothing, but the views get a render system.
    std::unique_ptr<engine::render::RenderHost> _render;
    std::unique_ptr<engine::core::Runtime> runtime;
};

TEST_F(TutorialViewsTest, ThePointerMakesEachOfItsPartsOnceAndLetsThemGoWhenHidden) {
    Start(std::make_shared<RecordingUtilities>());
    auto& pointer = Get<TutorialPointerView>("Pointer");
    // Hidden with nothing made: only deactivated.
    pointer.Hide();
    EXPECT_FALSE(pointer.GetGameObject().ActiveSelf());
    EXPECT_EQ(ChildCount("Pointer"), 0u);

    pointer.Show();
    EXPECT_TRUE(pointer.GetGameObject().ActiveSelf());
    pointer.SetPulseView(Template("Pulse"));
    // The repeated call must neither add a second pulse nor replay the first: one pulse and one
    // pointer make the two children expected below, and plays stays at 1.
    pointer.SetPulseView(Template("Pulse"));
    pointer.SetPointerView(Template("Pointer"));
    ASSERT_NE(pointer.PulseView, nullptr);
    ASSERT_NE(pointer.PointerView, nullptr);
    EXPECT_EQ(ChildCount("Pointer"), 2u);
    // The static_cast holds because TestPulse is the only component in the Pulse template; the
    // same goes for TestPointer and its template.
    EXPECT_EQ(static_cast<TestPulse&>(*pointer.PulseView).plays, 1);
    EXPECT_EQ(static_cast<TestPointer&>(*pointer.PointerView).plays, 1);
    EXPECT_EQ(&pointer.PulseView->GetTransform().GetParent()->GetGameObject(),
              &pointer.GetGameObject());

    pointer.Hide();
    EXPECT_FALSE(pointer.GetGameObject().ActiveSelf());
    EXPECT_EQ(pointer.PulseView, nullptr);
    EXPECT_EQ(pointer.PointerView, nullptr);
    // The view drops its references at once in Hide, but the child objects are checked only after
    // a frame has let their destruction finish.
    runtime->Frame();
    EXPECT_EQ(ChildCount("Pointer"), 0u);

    // The next showing makes them again; a template without the view is refused.
    engine::core::LogCapture log;
    // The refusal must leave PulseView null, so that the valid template after it can still fill
    // the slot.
    pointer.SetPulseView(Template("Empty"));
    EXPECT_EQ(pointer.PulseView, nullptr);
    EXPECT_TRUE(log.Contains("has no"));
    pointer.SetPulseView(Template("Pulse"));
    EXPECT_EQ(static_cast<TestPulse&>(*pointer.PulseView).plays, 1);
}

TEST_F(TutorialViewsTest, TheDialogAreaKeepsOneSpeechBoxInsideItsArea) {
    Start(std::make_shared<RecordingUtilities>());
    auto& dialog = Get<TutorialTextDialogView>("Dialog");
    dialog.SetTextDialogueView(Template("Dialogue"));
    // A copy of the reference, not an alias of the field, so it goes on watching the first box
    // after the field has moved to the second.
    const Ref<BaseTextDialogueView> first = dialog.TextDialogueView;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<TestDialogue&>(*first).presets, 1);
    // The box lands under Area and not under Dialog itself, because the view's RectTransform field
    // points to component 51 on Area.
    EXPECT_EQ(first->GetTransform().GetParent()->GetGameObject().GetName(), "Area");
    // Unlike the pointer's parts, a second call here replaces the box: the field changes at once,
    // and the old box is gone after the next frame.
    dialog.SetTextDialogueView(Template("Dialogue"));
    ASSERT_NE(dialog.TextDialogueView, nullptr);
    EXPECT_NE(dialog.TextDialogueView, first);
    runtime->Frame();
    // Nothing assigned null to this reference; a Ref compares equal to null once its object has
    // been destroyed.
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(ChildCount("Dialog/Area"), 1u);
    dialog.Hide();
    runtime->Frame();
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.TextDialogueView, nullptr);
    EXPECT_EQ(ChildCount("Dialog/Area"), 0u);
}

TEST_F(TutorialViewsTest, TheCharacterLetsItsPictureGoAndTheUnmaskBlocksTapsUnlessInteractable) {
    Start(std::make_shared<RecordingUtilities>());
    auto& character = Get<TutorialCharacterView>("Character");
    ASSERT_NE(character.CharacterImage->GetSprite(), nullptr);
    character.Hide();
    EXPECT_FALSE(character.GetGameObject().ActiveSelf());
    EXPECT_EQ(character.CharacterImage->GetSprite(), nullptr);
    character.Show();
    EXPECT_TRUE(character.GetGameObject().ActiveSelf());
    // The scene JSON does not set this field, so the value comes from the view's own code.
    EXPECT_TRUE(character.NeedSafeArea);

    auto& unmask = Get<TutorialUnmaskView>("Unmask");
    // Goes off, on and off again, so the blocker is seen switching in both directions.
    // Interactable means the blocker is inactive, hence the negation.
    for (bool interactable : {true, false, true}) {
        unmask.SetInteractable(interactable);
        EXPECT_EQ(unmask.RaycastBlocker->ActiveSelf(), !interactable);
    }
    unmask.Hide();
    EXPECT_FALSE(unmask.GetGameObject().ActiveSelf());
}

TEST_F(TutorialViewsTest, The3DGuideLendsItsPictureFromShowToHide) {
    Start(std::make_shared<RecordingUtilities>());
    auto& guide = Get<Tutorial3DCharacterView>("Guide");
    auto& render = *runtime->GetSystem<engine::render::RenderSystem>();
    // Casting a reference throws std::bad_cast if the backend is another class, so the test stops
    // here and not on misleading counts later.
    auto& backend = dynamic_cast<engine::render::NullRenderBackend&>(render.GetBackend());
    engine::render::RenderTexturePool& pool = render.GetRenderTexturePool();
    auto& camera = Get<engine::render::Camera>("Guide/Camera");
    auto& picture = Get<engine::ui::RawImage>("Guide/Picture");
    auto& animator = Get<engine::anim::Animator>("Guide/Figure");
    // Reads each object's own flag, so the checks show that the view switches all four objects and
    // not just their parent. Looking them up by path still works while they are inactive.
    const auto active = [&] {
        std::vector<bool> flags;
        for (const char* path : {"Guide", "Guide/Figure", "Guide/Picture", "Guide/Camera"}) {
            flags.push_back(
                runtime->GetActiveScene().Find("Root/" + std::string(path))->ActiveSelf());
        }
        return flags;
    };
    // Capturing starts before the first Hide, so the later check for no warnings covers hiding
    // before any showing, the double Show and the ordinary Hide.
    engine::core::LogCapture log;
    // Hidden before it was ever shown: nothing to give back.
    guide.Hide();
    EXPECT_EQ(active(), std::vector<bool>(4, false));
    EXPECT_EQ(pool.Count(), 0u);

    // Shown twice, it holds one texture the size of the screen.
    guide.Show();
    guide.Show();
    EXPECT_EQ(active(), std::vector<bool>(4, true));
    // Kept in a shared_ptr so that it can be compared after Hide. Holding it does not count as
    // use: the pool still reports 0 in use below while this copy lives.
    const std::shared_ptr<engine::render::RenderTexture> texture = camera.GetTargetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(picture.GetTexture(), texture);
    EXPECT_EQ(texture->Width(), backend.CameraTargetSize().width);
    EXPECT_EQ(texture->Height(), backend.CameraTargetSize().height);
    EXPECT_EQ(pool.InUseCount(), 1u);
    EXPECT_TRUE(animator.IsInState("Wave"));
    runtime->Frame();
    // The list must hold exactly this one texture, so showing twice has not led to a second draw
    // into another target.
    EXPECT_EQ(backend.FrameCameraTargets(),
              std::vector<const engine::render::RenderTexture*>{texture.get()});

    guide.Hide();
    EXPECT_EQ(active(), std::vector<bool>(4, false));
    EXPECT_EQ(camera.GetTargetTexture(), nullptr);
    EXPECT_EQ(picture.GetTexture(), nullptr);
    EXPECT_EQ(pool.InUseCount(), 0u);
    // The texture went back to the pool and was not freed: none in use, but one still kept. That
    // is why the next Show can receive the same one.
    EXPECT_EQ(pool.Count(), 1u);
    // Even shown on the screen, the camera no longer draws into the texture.
    camera.GetGameObject().SetActive(true);
    runtime->Frame();
    EXPECT_TRUE(backend.FrameCameraTargets().empty());
    EXPECT_EQ(log.Texts(engine::core::LogLevel::Warning), std::vector<std::string>{});

    // Shown again, it gets the texture back; destroyed while shown, it gives it back.
    guide.Show();
    EXPECT_EQ(camera.GetTargetTexture(), texture);
    // Destroyed without a Hide, so giving the texture back has to happen as part of the
    // destruction. Don't use guide, camera, picture or animator after the next frame; the pool
    // belongs to the render system and stays valid.
    runtime->Destroy(guide.GetGameObject());
    runtime->Frame();
    EXPECT_EQ(pool.InUseCount(), 0u);
}

TEST_F(TutorialViewsTest, AUtilityViewRegistersWithTheUtilitiesServiceBeforeItsFirstFrame) {
    auto utilities = std::make_shared<RecordingUtilities>();
    Start(utilities);
    auto& button = Get<ShopButtonUtility>("ShopButton");
    ASSERT_EQ(utilities->GetComponent(typeid(ShopButtonUtility)), &button);

    // A tutorial step reaches it through an action.
    ActivateTutorialUtilityAction<ShopButtonUtility> hide(false);
    // The action is a plain local object that no context fills in, so its service is assigned by
    // hand before Execute.
    hide.TutorialUtilitiesService = utilities;
    EXPECT_TRUE(hide.Execute());
    EXPECT_FALSE(button.GetGameObject().ActiveSelf());
    ActivateTutorialUtilityAction<ShopButtonUtility> show;
    show.TutorialUtilitiesService = utilities;
    EXPECT_TRUE(show.Execute());
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    // A class nobody registered fails the step.
    ActivateTutorialUtilityAction<BaseTutorialUtilityView> other;
    other.TutorialUtilitiesService = utilities;
    EXPECT_FALSE(other.Execute());
}

TEST_F(TutorialViewsTest, WithTheDoNothingUtilitiesServiceAUtilityViewWarnsOnce) {
    // Has to exist before Start, since the warning is logged while the scene is being brought up.
    engine::core::LogCapture log;
    Start(std::make_shared<api::tutorial::NullTutorialUtilitiesService>());
    // Comparing the whole list checks two things: the message appears once, and nothing else in
    // the start-up logs a warning.
    EXPECT_EQ(log.Texts(engine::core::LogLevel::Warning),
              std::vector<std::string>{"NullTutorialUtilitiesService is null class"});
}

// A components service over a fixed set of components.
class FixedComponents final : public api::tutorial::ITutorialComponentsService {
public:
    // Filled directly by the test, because the interface as used here offers no way to add a
    // component.
    std::map<std::type_index, Ref<BaseTutorialView>> components;
    int hideAll = 0;
    void SetParentTransform(Ref<engine::core::Transform>) override {}
    bool TryGetComponent(std::type_index type, Ref<BaseTutorialView>& component) override {
        auto found = components.find(type);
        component = found != components.end() ? found->second : nullptr;
        return component != nullptr;
    }
    void HideAllComponents() override { ++hideAll; }
};

// A tutorial service that notes what it was asked to start.
class NotingTutorials final : public api::tutorial::ITutorialService {
public:
    // Each entry is the tutorial id and the addToQueue flag, in the order of the calls, so both
    // arguments can be checked.
    std::vector<std::pair<std::string, bool>> started;
    api::ListenerId AddOnTutorialBeginEventListener(api::Listener<const std::string&>) override {
        return {};
    }
    void RemoveOnTutorialBeginEventListener(api::ListenerId) override {}
    api::ListenerId AddOnTutorialCompleteEventListener(api::Listener<const std::string&>) override {
        return {};
    }
    void RemoveOnTutorialCompleteEventListener(api::ListenerId) override {}
    api::ListenerId AddOnTutorialAbortEventListener(api::Listener<const std::string&>) override {
        return {};
    }
    void RemoveOnTutorialAbortEventListener(api::ListenerId) override {}
    void InitializeTutorials() override {}
    std::string CurrentTutorialId() const override { return ""; }
    bool IsRunning() const override { return false; }
    int TutorialQueueLength() const override { return 0; }
    void TryStartTutorial(const std::string& id, bool addToQueue) override {
        started.emplace_back(id, addToQueue);
    }
    bool IsRunningAny(const std::vector<std::string>&) override { return false; }
    bool IsTutorialDone(const std::string&) override { return false; }
};

TEST_F(TutorialViewsTest, ComponentActionsShowAndHideWhatTheComponentsServiceHas) {
    Start(std::make_shared<RecordingUtilities>());
    auto components = std::make_shared<FixedComponents>();
    auto& character = Get<TutorialCharacterView>("Character");
    // The key must be the same class as the action's template argument, as that is what the lookup
    // goes by.
    components->components[typeid(TutorialCharacterView)] = &character;

    ShowTutorialComponentAction<TutorialCharacterView> hide(false);
    hide.TutorialComponentsService = components;
    EXPECT_TRUE(hide.Execute());
    EXPECT_FALSE(character.GetGameObject().ActiveSelf());
    ShowTutorialComponentAction<TutorialCharacterView> show;
    show.TutorialComponentsService = components;
    EXPECT_TRUE(show.Execute());
    EXPECT_TRUE(character.GetGameObject().ActiveSelf());
    // The scene does contain a TutorialPointerView, but the service's map does not, so the failure
    // shows that the action relies on the service and does not search the scene.
    ShowTutorialComponentAction<TutorialPointerView> missing;
    missing.TutorialComponentsService = components;
    EXPECT_FALSE(missing.Execute());

    // The fake hides nothing itself, so only the count shows that the request reached the service,
    // and that it did so once.
    HideAllTutorialComponentsAction all;
    all.TutorialComponentsService = components;
    EXPECT_TRUE(all.Execute());
    EXPECT_EQ(components->hideAll, 1);

    auto tutorials = std::make_shared<NotingTutorials>();
    // Passes true for the flag so that the value has to travel from the constructor through
    // Execute to TryStartTutorial; the comparison below would fail if either argument were dropped
    // or the start were made twice.
    StartTutorialAction start("first-bus", true);
    start.TutorialService = tutorials;
    EXPECT_TRUE(start.Execute());
    EXPECT_EQ(tutorials->started, (std::vector<std::pair<std::string, bool>>{{"first-bus", true}}));
}

}  // namespace
}  // namespace framework::tutorial
