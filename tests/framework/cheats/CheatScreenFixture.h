/*
 * Drives the cheat views from raw SDL events down to the recorded calls of the test classes. The
 * constructor prepares the runtime, the registry and the service, and a test then calls MakeScreen
 * before Display or OpenPage, because both go through the screen pointer. Display registers a
 * context's classes and shows them, OpenPage taps a class button, and Entry picks a row from that
 * page. Events take effect when a frame runs, so Tap, Click and Type advance frames themselves,
 * while Push leaves that to its caller.
 */
#pragma once

// A runtime with the framework's types and the shipped view templates, a cheat screen built
// under a root rectangle, a cheat service over the fixture's classes, and taps, clicks and
// typing that go through the input and the UI as a person's would.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/SceneReader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/RegisterTypes.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/cheats/CheatService.h"
#include "framework/cheats/views/CheatButtonView.h"
#include "framework/cheats/views/CheatEntryView.h"
#include "framework/cheats/views/CheatMainPageView.h"
#include "framework/cheats/views/CheatPageView.h"
#include "framework/cheats/views/CheatScreenView.h"
#include "framework/cheats/views/CheatViewBuilder.h"
#include "framework/cheats/views/DefaultCheatViewActivator.h"
#include "tests/framework/cheats/TestCheats.h"
#include "tests/support/TempFolder.h"

namespace framework::cheats::test {

// The screen, pages and rows handed out here are components of the runtime's scene, so they must
// not be used once the runtime is reset.
class CheatScreenFixture : public ::testing::Test {
protected:
    // Push divides by these sizes to get SDL's finger range of 0 to 1. They must match the screen
    // size behind ScreenPointOf, or taps land beside their target.
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    CheatScreenFixture() {
        runtime =
            engine::runtime::RuntimeBuilder({.assets = std::string(DEPOT_SOURCE_DIR) + "/assets",
                                             .dataPath = (folder.Path() / "data").string(),
                                             .fixedStep = 1.0f / 60.0f,
                                             .tracePath = (folder.Path() / "trace.jsonl").string()})
                .Register(framework::RegisterTypes)
                .Build();
        // The order of these calls shows in the map that Display returns: for the absent key it is
        // Sorted, Toggles, Enums, Parameters. Tests index that map, so a class added in between
        // would shift them.
        registry.Add(SortedCheats::DeclareCheats());
        registry.Add(ToggleCheats::DeclareCheats());
        registry.Add(EnumCheats::DeclareCheats());
        registry.Add(ParameterCheats::DeclareCheats());
        registry.Add(ContextCheats::DeclareCheats());
        service =
            std::make_unique<CheatService>(registry, runtime->GetSystem<engine::core::Prefs>());
    }
    // Ends the runtime, and with it the views, while the service and registry are still alive.
    // Member order alone would destroy those two first.
    ~CheatScreenFixture() override { runtime.reset(); }

    // The screen under a full-screen rectangle, initialised and shown or not.
    views::CheatScreenView& MakeScreen(bool show) {
        engine::core::GameObject& root = runtime->CreateGameObject("CheatsRoot");
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the rectangle over the whole
        // area.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto builder = std::make_unique<views::CheatViewBuilder>(
            *runtime->GetSystem<engine::core::Resources>(),
            *runtime->GetSystem<engine::serial::SceneReader>());
        // The builder makes the screen first and is then moved into it, so this call cannot come
        // after Initialize.
        screen = builder->BuildView<views::CheatScreenView>(rect);
        screen->Initialize(service->QuickAccessRegister(),
                           std::make_unique<views::DefaultCheatViewActivator>(Input()),
                           std::move(builder), show);
        // Lets the new objects start and be laid out before a test asks for their positions.
        Frames(1);
        return *screen;
    }

    // Registers a context's classes and shows them.
    api::cheats::CheatGroupsMap Display(const std::optional<std::string>& key) {
        // The result holds the classes of this key alone, while the screen adds them to those it
        // already shows.
        api::cheats::CheatGroupsMap map = service->RegisterCheats(key);
        screen->DisplayCheats(map);
        Frames(1);
        return map;
    }

    engine::input::Input& Input() {
        return runtime->GetSystem<engine::input::InputSystem>()->GetInput();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Frame();
        }
    }
    // Takes pixels, so 640 by 360 becomes 0.5 by 0.5. The finger id keeps simultaneous touches
    // apart, and a release must use the id of its press. The event is only queued here, so several
    // fingers can go down within one frame.
    void Push(Uint32 type, int64_t finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x / static_cast<float>(Width);
        event.tfinger.y = y / static_cast<float>(Height);
        Input().PushEvent(event);
    }
    // A tap on the centre of the object, as the screen shows it now.
    void Tap(const engine::core::GameObject& object) {
        const auto point = runtime->GetSystem<engine::ui::UiSystem>()->ScreenPointOf(object);
        // A failed assertion leaves this helper but not the test that called it, which goes on
        // with its next line and is reported as failed.
        ASSERT_TRUE(point) << object.GetName() << " is not on screen";
        Push(SDL_FINGERDOWN, 0, point->x, point->y);
        // Press and release fall in separate frames, so the UI sees the object held before it is
        // let go.
        Frames(1);
        Push(SDL_FINGERUP, 0, point->x, point->y);
        Frames(1);
    }
    // A left click on the centre of the object, as the screen shows it now.
    void Click(const engine::core::GameObject& object) {
        const auto point = runtime->GetSystem<engine::ui::UiSystem>()->ScreenPointOf(object);
        ASSERT_TRUE(point) << object.GetName() << " is not on screen";
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            // Mouse events carry whole pixels, so a centre at 640.5 is clicked at 640.
            event.button.x = static_cast<Sint32>(point->x);
            event.button.y = static_cast<Sint32>(point->y);
            Input().PushEvent(event);
            Frames(1);
        }
    }
    // The text reaches whichever field is selected, so a tap on the field comes first. It arrives
    // as one event, and SDL_strlcpy cuts text that does not fit the event's fixed buffer.
    void Type(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        Input().PushEvent(event);
        Frames(1);
    }

    // The page of the class of that name, opened through its button.
    views::CheatPageView& OpenPage(const api::cheats::CheatGroupsMap& map,
                                   const std::string& name) {
        for (const auto& [cheatClass, groups] : map) {
            if (cheatClass->Name() == name) {
                // The button is tapped for real, so the main page must be showing. The page is
                // looked up afterwards because the tap is what opens it.
                Tap(screen->MainPage()->ButtonOf(*cheatClass)->GetGameObject());
                views::CheatPageView* page = screen->PageOf(*cheatClass);
                EXPECT_NE(page, nullptr);
                return *page;
            }
        }
        ADD_FAILURE() << "no class " << name;
        return *screen->PageOf(*map.front().first);
    }
    // The id is the one the method is declared with, such as "set_level", not its label. The cast
    // also checks that the method got the kind of row the test expects.
    template <class T>
    T& Entry(views::CheatPageView& page, const std::string& id) {
        auto* entry = dynamic_cast<T*>(page.EntryOf(id));
        EXPECT_NE(entry, nullptr) << id;
        return *entry;
    }
    // Asks about the whole chain of parents, so a row that is switched on still counts as hidden
    // on a closed page. Null counts as hidden too.
    static bool Shown(const engine::core::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }

    depot::testing::TempFolder folder{"cheat-screen"};
    std::unique_ptr<engine::core::Runtime> runtime;
    // The service keeps using this very object, so a test may assign new contents to it and the
    // next Display works from those.
    CheatRegistry registry;
    std::unique_ptr<CheatService> service;
    views::CheatScreenView* screen = nullptr;
};

}  // namespace framework::cheats::test
