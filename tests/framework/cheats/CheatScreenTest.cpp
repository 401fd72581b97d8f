// The cheat screen and its pages: the opening hold, the class buttons and their order, class
// pages made once and kept, enumerator blocks, and the static access point.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/cheats/views/CheatButtonView.h"
#include "framework/cheats/views/CheatGroupView.h"
#include "framework/cheats/views/CheatSplitterView.h"
#include "framework/cheats/views/Cheats.h"
#include "tests/framework/cheats/CheatScreenFixture.h"

namespace framework::cheats::test {
namespace {

using CheatScreenTest = CheatScreenFixture;

// A hold of some fingers, or of the right mouse button, for some frames, then let go.
struct Hold {
    const char* what;
    int fingers;
    bool rightButton;
    // The runtime steps at 60 frames a second, so 54 frames are 0.9 s and 120 frames are 2 s.
    int frames;
    bool opens;
};

TEST_F(CheatScreenTest, AOneSecondHoldOfThreeFingersOrTheRightButtonOpensTheScreen) {
    // The 62 frames of the one-second cases are about 1.03 s, which leaves two frames to spare
    // past the limit. Two fingers fail even after 2 s, so a longer hold does not make up for a
    // missing finger.
    for (const Hold& hold : std::vector<Hold>{
             {"three fingers for 0.9 s", 3, false, 54, false},
             {"three fingers for 1 s", 3, false, 62, true},
             {"two fingers for 2 s", 2, false, 120, false},
             {"four fingers for 1 s", 4, false, 62, true},
             {"the right button for 1 s", 0, true, 62, true},
         }) {
        SCOPED_TRACE(hold.what);
        // The first case makes the screen and the later ones reuse it. It is hidden each time
        // because a case before may have opened it.
        views::CheatScreenView& opened = screen ? *screen : MakeScreen(false);
        opened.Hide();
        for (int finger = 0; finger < hold.fingers; ++finger) {
            // The fingers stand 50 pixels apart, at 100, 150, 200 and so on. The same ids,
            // starting at 10, are used for the release below.
            Push(SDL_FINGERDOWN, finger + 10, 100.0f + 50.0f * static_cast<float>(finger), 600);
        }
        if (hold.rightButton) {
            // The position stays at zero, so the hold counts without the pointer being over
            // anything in particular.
            SDL_Event down{};
            down.type = SDL_MOUSEBUTTONDOWN;
            down.button.button = SDL_BUTTON_RIGHT;
            Input().PushEvent(down);
        }
        Frames(hold.frames);
        EXPECT_EQ(opened.IsActive(), hold.opens);
        for (int finger = 0; finger < hold.fingers; ++finger) {
            Push(SDL_FINGERUP, finger + 10, 100.0f + 50.0f * static_cast<float>(finger), 600);
        }
        // Sent in every case, including those with fingers alone, where there is no held button to
        // release.
        SDL_Event up{};
        up.type = SDL_MOUSEBUTTONUP;
        up.button.button = SDL_BUTTON_RIGHT;
        Input().PushEvent(up);
        // The release has to be handled before the next case, or its hold would continue this one.
        Frames(2);
    }
}

TEST_F(CheatScreenTest, ButtonsGoBySortingOrderAndAContextGetsASmallSecondLine) {
    MakeScreen(true);
    const auto absent = Display(std::nullopt);  // Sorted (9999), Toggles, Enums, Parameters
    // Shown in a second step to prove that a later context is merged by sorting order and not
    // simply put at the end.
    const auto game = Display(std::string("GameContext"));
    std::vector<std::string> labels;
    const engine::core::GameObject& mainPage = screen->MainPage()->GetGameObject();
    // Collects the buttons in hierarchy order, which is the order they are laid out in. The size
    // tag in the expected text appears only for the class with a context key.
    for (auto* button : mainPage.GetComponentsInChildren<views::CheatButtonView>()) {
        labels.push_back(button->Text());
    }
    // The quick-access page has no groups, so it is off, and the later class still goes
    // before the one that sorts last.
    EXPECT_EQ(labels, (std::vector<std::string>{"Toggles", "Enums", "Parameters",
                                                "In Context\n<size=13>context: GameContext</size> ",
                                                "Sorted"}));
    EXPECT_FALSE(Shown(&mainPage.GetTransform().Find("QuickAccess")->GetGameObject()));
}

TEST_F(CheatScreenTest, AClassPageIsMadeOnceAndIsStillOpenAfterTheScreenReopens) {
    MakeScreen(true);
    const auto map = Display(std::nullopt);
    engine::core::GameObject& back = screen->BackButton()->GetGameObject();
    EXPECT_FALSE(Shown(&back));
    views::CheatPageView& page = OpenPage(map, "Toggles");
    EXPECT_TRUE(page.IsActive());
    EXPECT_FALSE(screen->MainPage()->IsActive());
    EXPECT_TRUE(Shown(&back));

    // Hiding the screen takes the page down with it but does not forget which class was open, and
    // that is what the reopening relies on.
    screen->Hide();
    Frames(1);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_FALSE(page.IsActive());
    // The access point is static and keeps the pointer beyond this test, so it is cleared at the
    // end, before the fixture destroys the screen.
    views::Cheats::SetCheatPanel(screen);
    views::Cheats::OpenPanel();
    Frames(1);
    // Index 1 is Toggles. An equal address shows that the page was kept and not built again.
    EXPECT_EQ(screen->PageOf(*map[1].first), &page);
    EXPECT_TRUE(page.IsActive());
    EXPECT_TRUE(Shown(&back));

    Tap(back);
    EXPECT_TRUE(screen->MainPage()->IsActive());
    EXPECT_FALSE(page.IsActive());
    // The way back to the main page comes first, because OpenPage needs the class button on
    // screen.
    OpenPage(map, "Toggles");
    EXPECT_EQ(screen->PageOf(*map[1].first), &page);
    views::Cheats::SetCheatPanel(nullptr);
}

TEST_F(CheatScreenTest, HidingTheOpenPagesClassGoesBackToTheMainPage) {
    MakeScreen(true);
    const auto map = Display(std::string("GameContext"));
    OpenPage(map, "In Context");
    // Unregistering returns the classes it removed, which is exactly what the screen needs to take
    // down. The test's own map still holds the class, so it can serve as a lookup key afterwards.
    screen->HideCheats(service->UnregisterCheats(std::string("GameContext")));
    Frames(1);
    EXPECT_TRUE(screen->MainPage()->IsActive());
    EXPECT_EQ(screen->ActiveClass(), nullptr);
    // Page and button are both gone, so a lookup by the removed class gives null instead of a
    // stale view.
    EXPECT_EQ(screen->PageOf(*map[0].first), nullptr);
    EXPECT_EQ(screen->MainPage()->ButtonOf(*map[0].first), nullptr);
    EXPECT_FALSE(Shown(&screen->BackButton()->GetGameObject()));
}

TEST_F(CheatScreenTest, AnEnumeratorShowsABlockPerValueBetweenSeparators) {
    MakeScreen(true);
    // Only the enumerator's class, answering two values.
    registry = CheatRegistry();
    auto enums = EnumCheats::DeclareCheats();
    // The service gets its instance from this factory, so it is replaced before Display registers
    // the class. The cast to void keeps the shared ownership, and the object is still destroyed as
    // an EnumCheats.
    enums.Create = [] {
        auto instance = std::make_shared<EnumCheats>();
        instance->values = {1, 2};
        return std::static_pointer_cast<void>(instance);
    };
    registry.Add(std::move(enums));
    const auto map = Display(std::nullopt);
    views::CheatPageView& page = OpenPage(map, "Enums");
    auto* group = page.GetGameObject().GetComponentInChildren<views::CheatGroupView>();
    ASSERT_NE(group, nullptr);
    std::vector<std::string> rows;
    // Children come in the order they are shown. Those that are neither separator nor entry are
    // left out of the list.
    for (engine::core::Transform* child : group->GetTransform().Children()) {
        const engine::core::GameObject& row = child->GetGameObject();
        if (row.GetComponent<views::CheatSplitterView>() != nullptr) {
            rows.push_back("separator");
        } else if (auto* entry = row.GetComponent<views::CheatEntryView>()) {
            rows.push_back(entry->CheatReference()->Name());
        }
    }
    // Separators also stand at both ends, so two values give three of them.
    EXPECT_EQ(rows, (std::vector<std::string>{"separator", "Pick 1", "separator", "Pick 2",
                                              "separator"}));
}

TEST_F(CheatScreenTest, WithoutAPanelTheStaticAccessPointReportsIt) {
    engine::core::LogCapture log;
    // Cleared explicitly, since the static pointer could still hold a value set elsewhere in the
    // same process.
    views::Cheats::SetCheatPanel(nullptr);
    views::Cheats::OpenPanel();
    views::Cheats::ClosePanel();
    EXPECT_EQ(log.Texts(engine::core::LogLevel::Error),
              (std::vector<std::string>{"Cheats.OpenPanel: panel ws not set!",
                                        "Cheats.OpenPanel: panel ws not set!"}));
}

TEST_F(CheatScreenTest, TheOpenScreenDrawsAboveEveryOtherCanvasAndTakesTheTaps) {
    engine::core::GameObject& game = runtime->CreateGameObject("GameUi");
    game.AddComponent<engine::ui::RectTransform>();
    // A high sorting order gives the cheat screen something to beat; a canvas at the default would
    // prove little.
    game.AddComponent<engine::ui::Canvas>().SetSortOrder(5000);
    game.AddComponent<engine::ui::Image>();
    int clicks = 0;
    game.AddComponent<engine::ui::Button>().OnClick().Add([&clicks] { ++clicks; });
    MakeScreen(true);
    const auto& order = runtime->GetSystem<engine::ui::UiSystem>()->DrawOrder();
    ASSERT_FALSE(order.empty());
    // The last element in the drawing order is the topmost one, and walking up its parents must
    // lead to the cheat screen.
    EXPECT_NE(order.back()->GetComponentInParent<views::CheatScreenView>(true), nullptr);
    Tap(game);
    EXPECT_EQ(clicks, 0);
    screen->Hide();
    // The same tap now arrives, which shows that the button worked all along and the earlier one
    // was stopped by the open screen.
    Tap(game);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace framework::cheats::test
