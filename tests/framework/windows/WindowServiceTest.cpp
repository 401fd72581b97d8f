/*
 * Drives the window system through its signals and checks the results from outside: the register
 * of open windows, the objects in the scene, the log and the trace. A test calls Start to boot,
 * dispatches open or close requests and steps the frames by hand, because an animated show or hide
 * takes about 21 frames while an instant one finishes inside the dispatch. Frames(5) or Frames(10)
 * therefore lands in the middle of a tween, and Settle lands after it. QueueTest builds on the
 * same fixture and adds a popup that is already open, so its tests begin with a busy layer.
 */
#include <gtest/gtest.h>

#include "engine/core/DataError.h"

#include "framework/windows/IWindowQueueService.h"
#include "framework/windows/WindowClassName.h"
#include "framework/windows/WindowsTutorialModel.h"
#include "tests/framework/windows/WindowsFixture.h"

namespace framework::windows::test {
namespace {

using engine::core::LogLevel;

class WindowServiceTest : public WindowsFixture {};

TEST_F(WindowServiceTest, BootLogsItsStepsInOrderAndPreloadsOnlyTheListedWindow) {
    Start();
    std::vector<std::string> boot;
    for (const std::string& line : log.Texts(LogLevel::Info)) {
        // The boot may log other info lines, so the filter keeps those about the command and the
        // initialized services. Comparing the whole filtered list then checks the order and that
        // no step is logged twice.
        if (line.find("Windows Manager") != std::string::npos ||
            line.find("initialized") != std::string::npos) {
            boot.push_back(line);
        }
    }
    EXPECT_EQ(boot,
              (std::vector<std::string>{"[AppContext] Windows Manager Command Begin",
                                        "WindowCacheModel initialized", "WindowService initialized",
                                        "[AppContext] Windows Manager Command End"}));
    // Only the second entry of windows.json has LoadOnStart: made under its manager, inactive.
    auto counters = Instances<TestCounterWindow>();
    // Stops the test on a wrong count, since the lines below index the vector.
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]->GetTransform().GetParent(), &Manager("CounterManager")->GetTransform());
    EXPECT_FALSE(counters[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Instances<TestPopupWindow>().empty());
}

TEST_F(WindowServiceTest, AMissingConfigurationMeansNoPreloadAndWindowsStillOpen) {
    // The file has to go before Start, because the preload list is read during the boot.
    fs::remove(assets / "Resources/WindowsPackage/windows.json");
    Start();
    EXPECT_TRUE(log.Has(LogLevel::Info, "WindowCacheModel initialized"));
    EXPECT_TRUE(Instances<TestCounterWindow>().empty());
    auto request = OpenWindowRequest::For<TestCounterWindow>();
    request->AnimationOptions = AnimationOptions::Instant;
    Open(request);
    // The cast gives null for an empty layer as well as for a window of another class, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<TestCounterWindow*>(OpenWindow(TestLayers::Counter)), nullptr);
}

TEST_F(WindowServiceTest, AnUnusableConfigurationEndsTheStartNamingFileEntryAndField) {
    const std::string file = (assets / "Resources/WindowsPackage/windows.json").string();
    struct Case {
        const char* config;
        std::string message;
    };
    // Entries are counted from zero. In the fourth case entry 0 is valid, so the message has to
    // point at entry 1 and not simply at the start of the list.
    const Case cases[] = {
        {R"([{"Name": )", file + ": not valid JSON ([json.exception.parse_error.101]"},
        {R"({"Name": "X"})", file + ": expected an array of windows"},
        {R"([{"Name": "X", "Type": "Nope", "LoadOnStart": true}])",
         file + R"(: entry 0: field "Type": unknown window class "Nope")"},
        {R"([{"Name": "X", "Type": "TestCounterWindow", "LoadOnStart": true}, {"Name": 1}])",
         file + R"(: entry 1: field "Name": expected a string)"},
        {R"([{"Name": "X", "Type": "TestCounterWindow", "LoadOnStart": "yes"}])",
         file + R"(: entry 0: field "LoadOnStart": expected true or false)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        WriteConfig(c.config);
        try {
            Start();
            // Reached only when Start returns normally; without this line a configuration that was
            // wrongly accepted would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const engine::core::DataError& error) {
            // With position 0, rfind can match only at the very start, so this is a "starts with"
            // test. The JSON parser's own wording after its error number is thereby left free.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

TEST_F(WindowServiceTest, AnAnimatedWindowScalesInThenOutAndIsTraced) {
    Start();
    auto request = OpenWindowRequest::For<TestPopupWindow>();
    int shown = 0;
    // Counts completed openings. The signal has to stay silent during the tween, so the count is
    // still 0 after 10 frames and becomes 1 once the window has settled.
    Get<HandleOpenWindowSignal>()->AddListener([&](WindowRef) { ++shown; });
    Open(request);
    auto popups = Instances<TestPopupWindow>();
    ASSERT_EQ(popups.size(), 1u);
    TestPopupWindow& popup = *popups[0];
    EXPECT_EQ(popup.GetTransform().GetParent(), &Manager("PopupManager/Popups")->GetTransform());
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    // Still showing: not registered, and its close button does nothing.
    EXPECT_EQ(OpenWindow(TestLayers::Popup), nullptr);
    popup.Hide();
    Frames(10);
    // A scale above zero shows that the tween is running on and that the early Hide did not turn
    // it back.
    EXPECT_GT(popup.GetTransform().GetLocalScale().x, 0.0f);
    EXPECT_EQ(shown, 0);
    Settle();
    EXPECT_EQ(OpenWindow(TestLayers::Popup), &popup);
    EXPECT_EQ(popup.GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_TRUE(popup.IsWindowInitialized());
    EXPECT_EQ(shown, 1);
    // The state report uses the registered layer name as its key, and holds null under it when the
    // layer is empty.
    EXPECT_EQ(state->Collect()["windows"]["Popup"], "TestPopupWindow");

    // The window's own close request closes its layer with the InBack tween.
    popup.Hide();
    // Only 5 of about 21 frames of the hide have passed, so the object must still be active; it is
    // switched off when the tween is over.
    Frames(5);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    Settle();
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.GetTransform().GetLocalScale().x, 0.0f);
    EXPECT_EQ(OpenWindow(TestLayers::Popup), nullptr);
    EXPECT_TRUE(state->Collect()["windows"]["Popup"].is_null());

    // Each trace line is reduced to event, window and layer. Comparing the full list also proves
    // that the Hide sent during the opening left no event of its own.
    std::vector<std::string> events;
    for (const auto& line : TraceLines()) {
        events.push_back(line["event"].get<std::string>() + " " +
                         line["window"].get<std::string>() + " " +
                         line["layer"].get<std::string>());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"window-opened TestPopupWindow Popup",
                                                "window-closed TestPopupWindow Popup"}));
}

TEST_F(WindowServiceTest, ShowAndHideTakeTheSameRealTimeWhateverTheTimeScale) {
    // A tween on scaled time would fail at each of these values: at 0 it would not move, at 0.25
    // it would need 84 frames and outlast the Settle, and at 4 it would be done within 6 frames,
    // before the halfway check.
    for (const float scale : {0.0f, 0.25f, 4.0f}) {
        SCOPED_TRACE(scale);
        Start();
        // Set after Start because each pass gets a new runtime with its own time.
        runtime->GetTime().SetTimeScale(scale);
        Open(OpenWindowRequest::For<TestPopupWindow>());
        TestPopupWindow& popup = *Instances<TestPopupWindow>().at(0);
        // 10 frames are a sixth of a second: halfway through the 0.35 s tween.
        Frames(10);
        EXPECT_EQ(OpenWindow(TestLayers::Popup), nullptr);
        Settle();
        ASSERT_EQ(OpenWindow(TestLayers::Popup), &popup);
        // The service took the next request too: the layer of the counter opens.
        Open(OpenWindowRequest::For<TestCounterWindow>());
        Close(TestLayers::Popup);
        Frames(10);
        EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
        Settle();
        EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
        EXPECT_NE(OpenWindow(TestLayers::Counter), nullptr);
    }
}

// Requests are opened one after another, so an opening that never completes would leave the later
// ones waiting. Losing the window or its manager in mid-tween must therefore end that opening with
// one warning and let the next request through.
TEST_F(WindowServiceTest, AWindowOrManagerDestroyedWhileOpeningDoesNotHoldUpLaterRequests) {
    struct Case {
        const char* destroyed;
        const char* warning;
    };
    for (const Case& c :
         {Case{"manager",
               "The manager of window TestOtherPopupWindow was destroyed while it was "
               "opening. WindowService"},
          Case{"window",
               "Window TestOtherPopupWindow was destroyed while it was opening. "
               "WindowService"}}) {
        SCOPED_TRACE(c.destroyed);
        Start();
        // Drops what the boot and the previous pass logged, so that the exact comparison below
        // sees this pass alone.
        log.Clear();
        Open(OpenWindowRequest::For<TestOtherPopupWindow>());
        Frames(5);
        TestOtherPopupWindow& popup = *Instances<TestOtherPopupWindow>().at(0);
        // The popup reference must not be used after this call, as the object behind it is being
        // destroyed in both cases.
        runtime->Destroy(std::string(c.destroyed) == "manager" ? *Manager("PopupManager")
                                                               : popup.GetGameObject());
        // The loss has to be reported within this one frame, long before the tween would have
        // ended.
        runtime->Frame();
        EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{c.warning});

        Open(OpenWindowRequest::For<TestCounterWindow>());
        Settle();
        EXPECT_NE(OpenWindow(TestLayers::Counter), nullptr);
        // A new instance opens where the manager stayed; without a manager the layer refuses.
        Open(OpenWindowRequest::For<TestOtherPopupWindow>());
        Settle();
        // Both sides are booleans: the popup must be open when only the window was destroyed, and
        // absent when the manager was.
        EXPECT_EQ(OpenWindow(TestLayers::Popup) != nullptr,
                  std::string(c.destroyed) == "window");
    }
}

// A blacklist window whose manager goes while it hides, or that is destroyed while it shows, is
// closed in the books: its layer and its blacklist no longer refuse later requests.
TEST_F(WindowServiceTest, AnOpenWindowDestroyedBeforeItClosedNoLongerHoldsItsLayerOrTheBlacklist) {
    for (const char* destroyed : {"manager while hiding", "window while shown"}) {
        SCOPED_TRACE(destroyed);
        Start();
        auto exclusive = OpenWindowRequest::For<TestOtherPopupWindow>();
        // The blacklist makes a leftover visible: if the destroyed window still counted as open,
        // the counter request further down would be refused.
        exclusive->IsBlacklistEnabled = true;
        Open(exclusive);
        Settle();
        TestOtherPopupWindow& popup = *Instances<TestOtherPopupWindow>().at(0);
        ASSERT_EQ(OpenWindow(TestLayers::Popup), &popup);
        log.Clear();
        // In the first case a hide is already under way when the manager goes; in the second no
        // close was asked for at all. Both have to end in the same single warning and an empty
        // layer.
        if (std::string(destroyed) == "manager while hiding") {
            Close(TestLayers::Popup);
            Frames(5);
            runtime->Destroy(*Manager("PopupManager"));
        } else {
            runtime->Destroy(popup.GetGameObject());
        }
        runtime->Frame();
        EXPECT_EQ(log.Texts(LogLevel::Warning),
                  std::vector<std::string>{
                      "Window TestOtherPopupWindow was destroyed before it closed. WindowService"});
        EXPECT_EQ(OpenWindow(TestLayers::Popup), nullptr);

        Open(OpenWindowRequest::For<TestCounterWindow>());
        Settle();
        EXPECT_NE(OpenWindow(TestLayers::Counter), nullptr);
    }
}

TEST_F(WindowServiceTest, AnInstantWindowCompletesInsideTheCallAndItsInstanceIsReused) {
    Start();
    auto request = OpenWindowRequest::For<TestPopupWindow>();
    request->AnimationOptions = AnimationOptions::Instant;
    Open(request);
    // No frame has run since the dispatch, so the window must have been registered during it.
    IBaseWindow* first = OpenWindow(TestLayers::Popup);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RectTransform().GetLocalScale().x, 1.0f);
    Close(TestLayers::Popup);
    Settle();
    // This request animates, unlike the first, yet it has to bring back the same object. The equal
    // pointers and the count of 1 show that a closed window is kept and not rebuilt.
    Open(OpenWindowRequest::For<TestPopupWindow>());
    Settle();
    EXPECT_EQ(OpenWindow(TestLayers::Popup), first);
    EXPECT_EQ(Instances<TestPopupWindow>().size(), 1u);
}

TEST_F(WindowServiceTest, RequestsArrivingWhileOneOpensWaitAndOpenInArrivalOrder) {
    Start();
    std::vector<std::string> opened;
    Get<HandleOpenWindowSignal>()->AddListener(
        [&](WindowRef window) { opened.push_back(WindowClassName(*window)); });
    Open(OpenWindowRequest::For<TestPopupWindow>());
    Open(OpenWindowRequest::For<TestCounterWindow>());
    // Five frames are too few for the first tween, so neither window may have been reported yet.
    Frames(5);
    EXPECT_TRUE(opened.empty());
    // By the end of this Settle 28 frames have run. The popup is done near frame 21, and the
    // counter begins its tween only after that, so it is not reported until the second Settle.
    Settle();
    EXPECT_EQ(opened, std::vector<std::string>{"TestPopupWindow"});
    Settle();
    EXPECT_EQ(opened, (std::vector<std::string>{"TestPopupWindow", "TestCounterWindow"}));

    // Several at once go through the delay list too; an empty array opens nothing.
    Close(WindowLayers::All);
    Settle();
    opened.clear();
    auto a = OpenWindowRequest::For<TestCounterWindow>();
    auto b = OpenWindowRequest::For<TestOtherPopupWindow>();
    // With both requests instant, the whole batch has to run through inside the single dispatch,
    // in the order of the array.
    a->AnimationOptions = b->AnimationOptions = AnimationOptions::Instant;
    Get<OpenMultipleWindowsSignal>()->Dispatch({a, b});
    EXPECT_EQ(opened, (std::vector<std::string>{"TestCounterWindow", "TestOtherPopupWindow"}));
    Get<OpenMultipleWindowsSignal>()->Dispatch({});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Open window requests is zero. WindowDelayService"));
}

// Opens window A on the popup layer at once, then dispatches B with the queue option.
class QueueTest : public WindowServiceTest {
protected:
    // Leaves the popup layer occupied by the window of first, with facility 7 as a mark by which a
    // later test can tell that its options came back. second is created but not sent: each test
    // sets the queue options it needs and dispatches it itself.
    void OpenFirst() {
        Start();
        first = OpenWindowRequest::For<TestPopupWindow>();
        auto options = std::make_shared<PopupOptions>();
        options->facility = 7;
        first->WindowOptions = options;
        first->AnimationOptions = AnimationOptions::Instant;
        Open(first);
        popup = dynamic_cast<TestPopupWindow*>(OpenWindow(TestLayers::Popup));
        ASSERT_NE(popup, nullptr);
        second = OpenWindowRequest::For<TestOtherPopupWindow>();
    }
    // Instances also finds inactive windows, so null means that no instance of the class is in the
    // scene. That is how a test sees that a request was dropped before a window was made for it.
    TestOtherPopupWindow* Other() {
        auto others = Instances<TestOtherPopupWindow>();
        return others.empty() ? nullptr : others[0];
    }

    OpenWindowRequestPtr first;
    OpenWindowRequestPtr second;
    // Borrowed from the scene. Closing only deactivates the window, so the pointer can still be
    // used for checks after a hide.
    TestPopupWindow* popup = nullptr;
};

TEST_F(QueueTest, WithoutAQueueOptionARequestForABusyLayerIsDroppedSilently) {
    OpenFirst();
    Open(second);
    Settle();
    EXPECT_EQ(OpenWindow(TestLayers::Popup), popup);
    // Not even an inactive instance exists, so the request was turned away before its window was
    // created.
    EXPECT_EQ(Other(), nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    // The delay list advanced: the next request opens.
    Open(OpenWindowRequest::For<TestCounterWindow>());
    Settle();
    EXPECT_NE(OpenWindow(TestLayers::Counter), nullptr);
}

TEST_F(QueueTest, AQueuedRequestOpensAfterTheCloseAndChoosesTheHideAnimation) {
    OpenFirst();
    second->QueueOptions = QueueOptions::Queued;
    second->AnimationOptions = AnimationOptions::Instant;
    Open(second);
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "Registering window TestOtherPopupWindow in layer: Popup "
                        "in queue. WindowQueueService"));
    // The same request again is refused: it is already queued.
    Open(second);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Window is opened. WindowService"));
    // The next request is instant, so the open window vanishes at once and the next one opens.
    Close(TestLayers::Popup);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    // No frame has run since the Close, so the hide, the removal from the queue and the next show
    // all took place inside that one dispatch.
    ASSERT_NE(Other(), nullptr);
    EXPECT_EQ(OpenWindow(TestLayers::Popup), Other());
    EXPECT_FALSE(Get<IWindowQueueService>()->GetWindowsFromQueue(TestLayers::Popup));
}

TEST_F(QueueTest, ForceEmptiesTheQueueAndShowsWhileTheOldWindowHides) {
    OpenFirst();
    // The queue takes the layer as a separate argument, so a counter request can be filed under
    // the popup layer. It is there to be thrown away when second forces its way in.
    auto queued = OpenWindowRequest::For<TestCounterWindow>();
    Get<IWindowQueueService>()->AddOptionsToQueue(queued, TestLayers::Popup, true);
    second->QueueOptions = QueueOptions::Force;
    Open(second);
    EXPECT_FALSE(Get<IWindowQueueService>()->GetWindowsFromQueue(TestLayers::Popup));
    // The first request was instant, yet its window is still visible after these frames: the hide
    // follows the incoming request, which is animated.
    Frames(5);
    // Both animate: the old one out, the new one in.
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    ASSERT_NE(Other(), nullptr);
    EXPECT_TRUE(Other()->GetGameObject().ActiveSelf());
    Settle();
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(OpenWindow(TestLayers::Popup), Other());
}

TEST_F(QueueTest, ForceQueuedBringsTheInterruptedWindowBackWithItsOwnRequest) {
    OpenFirst();
    // Unlike Force, this option keeps the interrupted request: first waits in the queue and opens
    // again once the window of second has closed.
    second->QueueOptions = QueueOptions::ForceQueued;
    Open(second);
    Settle();
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    Settle();
    ASSERT_EQ(OpenWindow(TestLayers::Popup), Other());
    Close(TestLayers::Popup);
    // Two Settles leave room for the hide of one window followed by the show of the next, each
    // about 21 frames long.
    Settle();
    Settle();
    ASSERT_EQ(OpenWindow(TestLayers::Popup), popup);
    // Equal pointers prove that the original request was used again and not a copy. The facility
    // of 7 proves that its options are in place on the window.
    EXPECT_EQ(popup->OpenOptions(), first);
    ASSERT_NE(popup->Current(), nullptr);
    EXPECT_EQ(popup->Current()->facility, 7);
}

TEST_F(WindowServiceTest, RefusalsWarnWithTheirExactTexts) {
    Start();
    auto popup = OpenWindowRequest::For<TestPopupWindow>();
    popup->AnimationOptions = AnimationOptions::Instant;
    Open(popup);
    Open(popup);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Window is opened. WindowService"));

    Open(nullptr);
    Open(std::make_shared<OpenWindowRequest>());
    auto warnings = log.Texts(LogLevel::Warning);
    // A null request and a default-constructed one are refused with the same text, so it has to
    // appear exactly twice.
    EXPECT_EQ(
        std::count(warnings.begin(), warnings.end(), "Window options is empty. WindowService"), 2);

    // This class is entered in no registry and names the layer that has no manager, so no instance
    // can be loaded for it.
    class Unknown final : public BaseWindow {
    public:
        WindowLayers WindowLayer() const override { return TestLayers::Unmanaged; }
    };
    Open(OpenWindowRequest::For<Unknown>());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Loaded window is empty. WindowCacheService"));

    Close(WindowLayers::None);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Can't close None window layer. WindowService"));

    // Closing everything: the counter layer was used and is empty again.
    Open(OpenWindowRequest::For<TestCounterWindow>());
    Settle();
    Close(TestLayers::Counter);
    Settle();
    // Earlier refusals in this test left warnings behind, and the next check compares the complete
    // list.
    log.Clear();
    Close(WindowLayers::All);
    // The popup is open at this point and closes without a warning; the one text comes from the
    // counter layer.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Window is null. WindowService"});
    Settle();
    EXPECT_EQ(Get<api::windows::IWindowsModel>()->GetOpenWindowsCount(WindowLayers::All), 0);

    // Later requests still open.
    Open(OpenWindowRequest::For<TestOtherPopupWindow>());
    Settle();
    EXPECT_NE(OpenWindow(TestLayers::Popup), nullptr);
}

TEST_F(WindowServiceTest, WhileABlacklistWindowIsOpenEveryOtherRequestIsRefused) {
    Start();
    auto exclusive = OpenWindowRequest::For<TestPopupWindow>();
    exclusive->IsBlacklistEnabled = true;
    exclusive->AnimationOptions = AnimationOptions::Instant;
    Open(exclusive);
    Open(OpenWindowRequest::For<TestCounterWindow>());
    // Gives the counter window time to finish a tween, so that a request which was merely delayed
    // would show up in the check below.
    Settle();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Blacklist is enabled. WindowService"));
    EXPECT_EQ(OpenWindow(TestLayers::Counter), nullptr);
    Close(TestLayers::Popup);
    Settle();
    // The same kind of request succeeds once the exclusive window has closed, so the refusal lasts
    // only as long as that window is open.
    Open(OpenWindowRequest::For<TestCounterWindow>());
    Settle();
    EXPECT_NE(OpenWindow(TestLayers::Counter), nullptr);
}

TEST_F(WindowServiceTest, TheTutorialGateLetsOnlyUnlockedWindowsOpen) {
    Start();
    auto tutorial = Get<api::windows::IWindowsTutorialModel>();
    // The gate has two parts: this switch turns the blocking on, and the list of unlocked classes
    // names the exceptions to it.
    tutorial->WindowsBlocked(true);
    tutorial->UnlockWindows({typeid(TestPopupWindow)});
    Open(OpenWindowRequest::For<TestCounterWindow>());
    // No frame has run yet, so the refusal happens inside the dispatch. The expected text is put
    // together with ioc::TypeName because the message spells the class the way that function does.
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Tutorial is enabled and window is currently blocked, window " +
                                       ioc::TypeName<TestCounterWindow>() + ". WindowService"));
    // The refused request must not hold up this one.
    Open(OpenWindowRequest::For<TestPopupWindow>());
    Settle();
    EXPECT_EQ(OpenWindow(TestLayers::Counter), nullptr);
    EXPECT_NE(OpenWindow(TestLayers::Popup), nullptr);
}

TEST(WindowsTutorialModelTest, UnlockingAndBlockingKeepOneEntryPerClass) {
    WindowsTutorialModel model;
    const std::type_index popup = typeid(TestPopupWindow);
    const std::type_index counter = typeid(TestCounterWindow);
    // Nothing has been unlocked in a new model, so the class reads as blocked.
    EXPECT_TRUE(model.IsBlocked(popup));
    // Unlocking twice and blocking once must leave the class blocked. A second entry for the
    // duplicate would survive the removal and keep the class unlocked.
    model.UnlockWindows({popup, popup});
    model.BlockWindows({popup});
    EXPECT_TRUE(model.IsBlocked(popup));
    model.UnlockWindows({popup, counter});
    // Blocking a class that was not in the unlocked list must leave the other entries alone.
    model.BlockWindows({typeid(TestOtherPopupWindow)});
    EXPECT_FALSE(model.IsBlocked(counter));
    model.BlockAll();
    EXPECT_TRUE(model.IsBlocked(counter));
    // The switch is independent of the list: nothing here called WindowsBlocked, so it is still
    // off even after BlockAll.
    EXPECT_FALSE(model.IsWindowsBlocked());
}

TEST_F(WindowServiceTest, EscClosesTheHighestClosableLayerAndTheShadingClosesItsOwn) {
    Start();
    for (auto request :
         {OpenWindowRequest::For<TestPopupWindow>(), OpenWindowRequest::For<TestCounterWindow>()}) {
        // Instant requests complete in turn, so both layers are occupied when the loop ends and no
        // frames are needed.
        request->AnimationOptions = AnimationOptions::Instant;
        Open(request);
    }
    ASSERT_NE(OpenWindow(TestLayers::Counter), nullptr);
    // The counter's layer is higher, but its template makes it not closable.
    PressKey(SDLK_ESCAPE);
    Settle();
    EXPECT_EQ(OpenWindow(TestLayers::Popup), nullptr);
    EXPECT_NE(OpenWindow(TestLayers::Counter), nullptr);
    // Only the counter is left now, and a second press must leave it open.
    PressKey(SDLK_ESCAPE);
    Settle();
    EXPECT_NE(OpenWindow(TestLayers::Counter), nullptr);

    // The manager's handler closes its own layer even though Esc does not, so the template's
    // setting does not stop it.
    Manager("CounterManager")->GetComponent<TestCounterManager>()->ShadingClickHandler();
    Settle();
    EXPECT_EQ(OpenWindow(TestLayers::Counter), nullptr);
}

TEST_F(WindowServiceTest, ASecondManagerForAnOwnedLayerIsRefused) {
    Start();
    // Start has already let the scene's manager claim the popup layer, which makes this one the
    // latecomer.
    engine::core::GameObject& extra = runtime->CreateGameObject("ExtraPopupManager");
    extra.AddComponent<TestPopupManager>();
    runtime->Frame();
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Window manager is exist with layer: Popup. "
                        "WindowManagerService"));
    // The first manager keeps the layer: the window is made under its container.
    Open(OpenWindowRequest::For<TestPopupWindow>());
    auto popups = Instances<TestPopupWindow>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->GetTransform().GetParent(),
              &Manager("PopupManager/Popups")->GetTransform());
}

TEST_F(WindowServiceTest, OptionsOfAnotherClassOrASecondTimeAreRefused) {
    Start();
    auto request = OpenWindowRequest::For<TestPopupWindow>();
    request->WindowOptions = std::make_shared<OtherOptions>();
    request->AnimationOptions = AnimationOptions::Instant;
    Open(request);
    auto* popup = dynamic_cast<TestPopupWindow*>(OpenWindow(TestLayers::Popup));
    ASSERT_NE(popup, nullptr);
    // Options of the wrong class do not stop the window from opening; they are left out, and the
    // window stays without any.
    EXPECT_EQ(popup->Current(), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Unexpected type of option. Expected " +
                                               ioc::TypeName<PopupOptions>() + " Got " +
                                               ioc::TypeName<OtherOptions>()));
    // The rejected options left the slot empty, so the first SetOptions is accepted. The second is
    // refused and the first object stays in place.
    auto options = std::make_shared<PopupOptions>();
    popup->SetOptions(options);
    popup->SetOptions(std::make_shared<PopupOptions>());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Warning! You mustn't rewrite the options"));
    EXPECT_EQ(popup->Current(), options);
}

TEST_F(WindowServiceTest, TheRegisterAnswersForAllLayers) {
    Start();
    auto model = Get<api::windows::IWindowsModel>();
    // An empty optional means that nothing is open. The counter window preloaded by Start does not
    // count, because it has not been opened.
    EXPECT_FALSE(model->GetOpenWindows(std::vector<WindowLayers>{WindowLayers::All}).has_value());
    auto request = OpenWindowRequest::For<TestCounterWindow>();
    request->AnimationOptions = AnimationOptions::Instant;
    Open(request);
    EXPECT_EQ(model->GetOpenWindowsCount(WindowLayers::All), 1);
    EXPECT_EQ(model->GetOpenWindowsCount(TestLayers::Counter), 1);
    EXPECT_EQ(model->GetOpenWindowsCount(TestLayers::Popup), 0);
    // The overload for a single layer gives no window for All, even while one is open. To get the
    // windows of all layers, pass All in a vector, as the next line does.
    EXPECT_EQ(model->GetOpenWindows(WindowLayers::All), nullptr);
    auto all = model->GetOpenWindows(std::vector<WindowLayers>{WindowLayers::All});
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 1u);
    EXPECT_TRUE(model->IsWindowOpened(typeid(TestCounterWindow)));
    EXPECT_FALSE(model->IsWindowOpened(typeid(TestPopupWindow)));
}

TEST_F(WindowServiceTest, TheCloseButtonHidesAnOpenWindowAndTheShadingDimsBehindIt) {
    Start();
    engine::core::GameObject& shadingObject = *Manager("PopupManager/Shading");
    auto& shading = *shadingObject.GetComponent<ui::ShadingUI>();
    // The overlay goes behind the windows and starts hidden.
    EXPECT_EQ(shadingObject.GetTransform().GetSiblingIndex(), 0);
    // The overlay is given 46 frames, about 0.77 s, to become inactive after the start.
    Settle();
    Settle();
    EXPECT_FALSE(shadingObject.ActiveSelf());

    Open(OpenWindowRequest::For<TestPopupWindow>());
    TestPopupWindow& popup = *Instances<TestPopupWindow>().at(0);
    ASSERT_TRUE(popup.CloseButton);
    // No frame has run since the request, so the overlay is switched on inside the dispatch,
    // before the window has grown.
    EXPECT_TRUE(shadingObject.ActiveSelf());
    // Still animating in: the button does nothing.
    popup.CloseButton->OnPointerClick({});
    Settle();
    ASSERT_EQ(OpenWindow(TestLayers::Popup), &popup);
    popup.CloseButton->OnPointerClick({});
    Settle();
    EXPECT_EQ(OpenWindow(TestLayers::Popup), nullptr);
    // The overlay gets a further Settle after the window has closed before it has to be inactive.
    Settle();
    EXPECT_FALSE(shadingObject.ActiveSelf());

    // Closed by its layer rather than its button, then opened again: one click, one close.
    Open(OpenWindowRequest::For<TestPopupWindow>());
    Settle();
    Close(TestLayers::Popup);
    Settle();
    Open(OpenWindowRequest::For<TestPopupWindow>());
    Settle();
    // Counts the close requests that one click produces. A button handler left over from an
    // earlier opening would bring the count to 2.
    int hides = 0;
    popup.StartHideEvent().Add([&](WindowLayers) { ++hides; });
    popup.CloseButton->OnPointerClick({});
    EXPECT_EQ(hides, 1);
    Settle();

    // A tap on the overlay closes the layer.
    Open(OpenWindowRequest::For<TestPopupWindow>());
    Settle();
    shading.OnPointerClick({});
    Settle();
    EXPECT_EQ(OpenWindow(TestLayers::Popup), nullptr);
}

}  // namespace
}  // namespace framework::windows::test
