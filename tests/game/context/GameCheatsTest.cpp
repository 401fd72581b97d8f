// The game's cheats in the shipped depot, with the developer menu and without: money added and
// cleared through the menu's rows, progress reset and the scene reloaded, the bus popup, and
// the shipped configuration's warnings.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/ui/UiSystem.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "framework/cheats/binding/CheatsRoot.h"
#include "framework/cheats/views/CheatButtonView.h"
#include "framework/cheats/views/CheatEntryView.h"
#include "framework/cheats/views/CheatMainPageView.h"
#include "framework/cheats/views/CheatPageView.h"
#include "framework/cheats/views/CheatScreenView.h"
#include "game/RegisterTypes.h"
#include "game/context/GameRoot.h"
#include "game/context/InitializeGameCheatsCommand.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/MoneyCounterUIView.h"
#include "tests/support/TempFolder.h"

namespace game::context {
namespace {

namespace fs = std::filesystem;
using framework::cheats::views::CheatScreenView;

// Boots a whole runtime per test and drives the cheats from outside, with synthetic finger events
// on the menu's rows. A test calls Start first, because the lookups and taps dereference the
// runtime it creates. Binder, Model and Screen search afresh on each call instead of caching,
// since a progress reset replaces the game context in the middle of a test. Run brings up the
// menu, reaches the game's page and taps a row; the effect is then read from the model, the
// counter's text, the open windows or the save file.
class GameCheatsTest : public ::testing::Test {
protected:
    ~GameCheatsTest() override { runtime.reset(); }

    // The shipped depot on a data folder of the test's own, booted into the game scene.
    void Start(bool menu) {
        // Assets come straight from the source tree, while the data path lies in the test's own
        // folder, so a run begins without a saved record and SavedText knows where to look.
        runtime =
            engine::runtime::RuntimeBuilder({.assets = std::string(DEPOT_SOURCE_DIR) + "/assets",
                                             .dataPath = (folder.Path() / "data").string(),
                                             .fixedStep = 1.0f / 60.0f,
                                             .tweens = false})
                .Register(RegisterTypes)
                .Build();
        // The menu has to be enabled before the first scene loads. Without this call the
        // persistent scene gets no cheat screen, which the last test relies on.
        if (menu) {
            framework::cheats::binding::CheatConfiguration::Of(*runtime).EnableMenu();
        }
        runtime->GetSystem<engine::core::SceneManager>()->LoadScene(0);
        WaitForGameScene();
    }
    void WaitForGameScene() {
        // The null check on Binder comes first, so the model is looked up only once a context
        // exists. If both are already there the loop runs no frame at all, and the single frame
        // after it is the only one that passes.
        for (int i = 0; i < 10 && (Binder() == nullptr || !Model()); ++i) {
            runtime->Frame();
        }
        // A fatal assertion leaves only this function; the test that called it carries on.
        ASSERT_NE(Binder(), nullptr);
        runtime->Frame();
    }
    // Gives null while the active scene has no root object, no root component or no context yet.
    // The pointer leads into the live context, so fetch it again after a scene reload.
    ioc::InjectionBinder* Binder() {
        engine::core::GameObject* root = runtime->GetActiveScene().Find("GameRoot");
        auto* view = root != nullptr ? root->GetComponent<GameRoot>() : nullptr;
        return view != nullptr && view->GetContext() != nullptr
                   ? &view->GetContext()->GetInjectionBinder()
                   : nullptr;
    }
    std::shared_ptr<facilities::GameDataModel> Model() {
        ioc::InjectionBinder* binder = Binder();
        return binder != nullptr ? binder->GetInstance<facilities::GameDataModel>() : nullptr;
    }
    // Looks in the persistent scene, so the same lookup works before and after the game scene is
    // reloaded. The result is null when the menu was not enabled.
    CheatScreenView* Screen() {
        return engine::core::FindComponentInScene<CheatScreenView>(runtime->GetPersistentScene());
    }
    std::string MoneyText() {
        auto windows = Binder()->GetInstance<framework::api::windows::IWindowsModel>();
        // The cast gives null both for no window on this layer and for a window of another type,
        // so a wrong layer shows up as a failed text comparison and not as a crash.
        auto* counter = dynamic_cast<windows::MoneyCounterUIView*>(
            windows->GetOpenWindows(windows::GameWindowLayers::MoneyCounter).Get());
        return counter != nullptr ? counter->moneyText->GetText() : "";
    }
    void Tap(const engine::core::GameObject& object) {
        const auto point = runtime->GetSystem<engine::ui::UiSystem>()->ScreenPointOf(object);
        ASSERT_TRUE(point) << object.GetName();
        auto& input = runtime->GetSystem<engine::input::InputSystem>()->GetInput();
        // Press and release go out in separate frames at the same point. SDL finger positions are
        // fractions of the window, hence the division by 1280 and 720: a point at x 640 is sent as
        // 0.5.
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event event{};
            event.type = type;
            event.tfinger.touchId = 1;
            event.tfinger.x = point->x / 1280.0f;
            event.tfinger.y = point->y / 720.0f;
            input.PushEvent(event);
            runtime->Frame();
        }
    }
    // Runs a cheat of the game's page through its row, opening the page first.
    void Run(const std::string& cheat) {
        CheatScreenView* screen = Screen();
        ASSERT_NE(screen, nullptr);
        // A test may run several cheats in a row; the menu is then still open from the one before.
        if (!screen->IsActive()) {
            screen->Show();
        }
        std::shared_ptr<framework::cheats::CheatClassReference> game;
        for (const auto& [cheatClass, groups] : screen->CheatRegister()) {
            if (cheatClass->Name() == "Game Cheats") {
                game = cheatClass;
            }
        }
        ASSERT_NE(game, nullptr);
        // The main page's button is tapped only when another page, or none, is showing. A second
        // cheat in the same test goes straight to its row.
        if (screen->ActiveClass() != game) {
            Tap(screen->MainPage()->ButtonOf(*game)->GetGameObject());
        }
        framework::cheats::views::CheatPageView* page = screen->PageOf(*game);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->EntryOf(cheat), nullptr) << cheat;
        Tap(page->EntryOf(cheat)->TapTarget());
    }
    std::string SavedText() {
        std::ifstream file(folder.Path() / "data/Saves/SaveData.data");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    depot::testing::TempFolder folder{"game-cheats"};
    std::unique_ptr<engine::core::Runtime> runtime;
};

TEST_F(GameCheatsTest, AddingMoneyTwiceFrom500Gives20500AndTheCounterFollows) {
    Start(true);
    // Setting 500 makes the sums independent of the starting money: 500 + 10000 = 10500, shown as
    // 10.5K, then 20500, shown as 20.5K.
    Model()->SetMoney(500.0f);
    Run("add_10000_money");
    EXPECT_EQ(Model()->Money(), 10500.0f);
    EXPECT_EQ(MoneyText(), "10.5K");
    Run("add_10000_money");
    EXPECT_EQ(Model()->Money(), 20500.0f);
    EXPECT_EQ(MoneyText(), "20.5K");
}

TEST_F(GameCheatsTest, AfterResettingMoneyEveryPricedPurchaseIsRefused) {
    Start(true);
    Run("reset_money");
    EXPECT_EQ(Model()->Money(), 0.0f);
    auto balance = Binder()->GetInstance<facilities::BalanceModel>();
    for (const auto& [facilityClass, model] : balance->FacilityModels()) {
        bool isBuy = false;
        // A next price of zero or less could be met with an empty purse, so such models are left
        // out of the check.
        if (model->NextPrice() > 0.0f) {
            EXPECT_FALSE(model->TryBuyUpgrade(isBuy));
        }
    }
}

TEST_F(GameCheatsTest, ResettingProgressClosesTheMenuRewritesTheSaveAndReloadsTheGame) {
    Start(true);
    Run("add_10000_money");
    // Holding the old model keeps its address occupied, so the later inequality proves that a new
    // object was made.
    const auto before = Model();
    Run("reset_progress");
    // The menu closed in the cheat's own frame, before the reload.
    EXPECT_FALSE(Screen()->IsActive());
    // The search is for exact text: no space after the colon, and 2000 written with one decimal.
    EXPECT_NE(SavedText().find("\"savedMoney\":2000.0"), std::string::npos) << SavedText();
    WaitForGameScene();
    EXPECT_NE(Model(), before);
    EXPECT_EQ(Model()->Money(), 2000.0f);
    // The game's page left the menu with the old context and came back with the new one.
    int gamePages = 0;
    for (const auto& [cheatClass, groups] : Screen()->CheatRegister()) {
        // The comparison adds 1 for a match and 0 otherwise, so a total of 1 rules out both a lost
        // page and a duplicate.
        gamePages += cheatClass->Name() == "Game Cheats";
    }
    EXPECT_EQ(gamePages, 1);
    // Shows that the new page's row acts on the new model: 2000 + 10000 = 12000.
    Run("add_10000_money");
    EXPECT_EQ(Model()->Money(), 12000.0f);
}

TEST_F(GameCheatsTest, TheBusPopupCheatClosesTheMenuAndOpensTheBusPopup) {
    Start(true);
    Run("busBuy_popup");
    EXPECT_FALSE(Screen()->IsActive());
    runtime->Frame();
    auto windows = Binder()->GetInstance<framework::api::windows::IWindowsModel>();
    EXPECT_NE(windows->GetOpenWindows(windows::GameWindowLayers::BusBuyPopup).Get(), nullptr);
}

TEST_F(GameCheatsTest, TheShippedGameHasNoCheatScreenAndItsCheatCommandOnlyWarns) {
    Start(false);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(engine::core::FindComponentInScene<framework::cheats::binding::CheatsRoot>(
                  runtime->GetPersistentScene(), true),
              nullptr);
    // Capturing starts after the boot, so warnings logged earlier stay out of the list. The
    // comparison below checks their number and order too.
    engine::core::LogCapture log;
    InitializeGameCheatsCommand command;
    // The command is created by hand here, so its dependencies must be injected before Execute.
    Binder()->InjectInto(command);
    command.Execute();
    EXPECT_EQ(log.Texts(engine::core::LogLevel::Warning),
              (std::vector<std::string>{
                  "NullCheatService is null class", "NullCheatView is null class",
                  "NullCheatService is null class", "NullCheatView is null class"}));
}

}  // namespace
}  // namespace game::context
