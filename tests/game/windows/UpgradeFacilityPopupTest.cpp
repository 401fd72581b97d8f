/*
 * Plays the facility upgrade popup in a running game and compares what it shows with the models,
 * the signals and the camera. A test starts the game, taps a facility to open the popup, then
 * clicks its buttons or list items, or changes money and levels directly in the models. Panel
 * folds the popup's texts into one line and Items gives its current list, so that a whole state
 * fits in one comparison. Scene edits and facility definitions come before Start, listeners after
 * it. The last test turns to the bus popup, which opens through a signal of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/PositionCameraController.h"
#include "framework/windows/OpenWindowRequest.h"
#include "framework/windows/WindowTargetResolver.h"
#include "game/facilities/FacilityBuildAnimationSignal.h"
#include "game/facilities/GrowAllPlantsSignal.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "game/windows/BusBuyPopupView.h"
#include "game/windows/FacilityUIItemView.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/UpgradeFacilityPopupOptions.h"
#include "tests/game/windows/PopupFixture.h"

namespace game::windows {
namespace {

class UpgradeFacilityPopupTest : public testing::PopupFixture {
protected:
    // Counts the facility signals the popup sends.
    void Listen() {
        // The signals belong to the running game, so this is called after Start. The listeners
        // write into the fixture's vectors, and a purchase made before the call is not counted.
        Get<facilities::OnUpgradeFacilitySignal>()->AddListener(
            [this](const facilities::FacilityClass* facility) { upgraded.push_back(facility); });
        Get<facilities::FacilityBuildAnimationSignal>()->AddListener(
            [this](const facilities::FacilityClass* facility) { built.push_back(facility); });
    }

    // What the popup's texts say, in one line, for comparisons that read well.
    std::string Panel() {
        // The closed case gets a text of its own, so a comparison against a missing popup fails
        // with a readable message instead of reading through null.
        UpgradeFacilityPopupView* popup = Popup();
        if (popup == nullptr) {
            return "<closed>";
        }
        return TextOf(popup->mainTitleText) + " | " + TextOf(popup->upgradableTitleText) + " | " +
               TextOf(popup->underLineLevelText) + " | " + TextOf(popup->currentLevelText) +
               " -> " + TextOf(popup->nextLevelText) + " | " + TextOf(popup->upgradeTextOnButton) +
               " " + TextOf(popup->upgradeCostTextOnButton);
    }

    // The list items under the popup's button parent, in hierarchy order; empty when no popup is
    // open. Tests index into it, with the bus at 0 and its seat at 1.
    std::vector<FacilityUIItemView*> Items() {
        std::vector<FacilityUIItemView*> items;
        if (UpgradeFacilityPopupView* popup = Popup()) {
            popup->buttonsParent->GetGameObject().GetComponentsInChildren(items);
        }
        // A destroyed object can still hang in the hierarchy until its destruction is carried out.
        // Without this filter, items of an earlier list would be counted with the new ones.
        std::erase_if(items, [](FacilityUIItemView* item) {
            return item->GetGameObject().IsDestroyPending();
        });
        return items;
    }

    // Gives the address of the class inside the model's own scriptable. Signals and list items
    // carry pointers, so the tests compare identity: an equal copy elsewhere would not match. The
    // path must name a facility that has a model, as the result is dereferenced unchecked.
    const facilities::FacilityClass* ClassOf(const std::string& path) {
        return &Model(path)->facilityScriptable()->facilityClass;
    }

    // Facilities in the order their signals arrived, one entry for each dispatch, so a repeated
    // signal shows up as a longer list.
    std::vector<const facilities::FacilityClass*> upgraded;
    std::vector<const facilities::FacilityClass*> built;
};

TEST_F(UpgradeFacilityPopupTest, BuyingALevelZeroFacilityTurnsTheButtonIntoItsFirstUpgrade) {
    Start();
    Listen();
    TapFacility("RedBus");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Panel(), "Red Line | Red Bus | lvl. 0 | 0 -> 1 | BUY 500");
    EXPECT_TRUE(Popup()->inProgressButtonTemplate->ActiveSelf());
    EXPECT_FALSE(Popup()->maxLevelButtonTemplate->ActiveSelf());

    Click(Popup()->upgradeButton);
    // No frame passes between the click and this check: the purchase refreshes the texts within
    // the click itself. Buying took 500 of the 2000, and the button now offers level 2 for 50.
    EXPECT_EQ(Panel(), "Red Line | Red Bus | lvl. 1 | 1 -> 2 | UPGRADE 50");
    EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(), 1500.0f);
    EXPECT_EQ(upgraded,
              std::vector<const facilities::FacilityClass*>{ClassOf("Facilities/RedBus")});
    EXPECT_EQ(built, std::vector<const facilities::FacilityClass*>{ClassOf("Facilities/RedBus")});

    // The next tap upgrades: no build signal, the price grows by its factor.
    Click(Popup()->upgradeButton);
    EXPECT_EQ(Panel(), "Red Line | Red Bus | lvl. 2 | 2 -> 3 | UPGRADE 57");
    EXPECT_EQ(upgraded.size(), 2u);
    EXPECT_EQ(built.size(), 1u);
}

TEST_F(UpgradeFacilityPopupTest, AtTheMaximumTheMaxTemplatesShowAndTheButtonDoesNothing) {
    Start();
    Listen();
    // Sets the level straight in the model, with no money spent and no signal expected, before the
    // popup opens and reads it. 20 is the maximum here.
    Model("Facilities/Office")->CalculateCurrentData(20);
    TapFacility("Office");
    UpgradeFacilityPopupView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->maxLevelTemplate->ActiveSelf());
    EXPECT_TRUE(popup->maxLevelButtonTemplate->ActiveSelf());
    EXPECT_FALSE(popup->inProgressLevelTemplate->ActiveSelf());
    EXPECT_FALSE(popup->inProgressButtonTemplate->ActiveSelf());

    // The maximum has its own texts; taking them before the click keeps the test on what it is
    // about, that the click changes nothing.
    const std::string before = Panel();
    Click(popup->upgradeButton);
    EXPECT_EQ(Panel(), before);
    EXPECT_EQ(Model("Facilities/Office")->currentLevel(), 20);
    EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(),
                    facilities::GameDataModel::StartMoney);
    EXPECT_TRUE(upgraded.empty());
}

TEST_F(UpgradeFacilityPopupTest, ATapWithoutEnoughMoneyOnlyRefreshesThePanel) {
    Start();
    Listen();
    TapFacility("RedBus");
    // 10 is below both the first price of 500 and the level 3 price of 66, so the tap fails
    // whichever of the two it is measured against.
    Get<facilities::GameDataModel>()->SetMoney(10.0f);
    // Changed behind the popup's back: only a refresh shows it.
    Model("Facilities/RedBus")->CalculateCurrentData(3);
    Click(Popup()->upgradeButton);
    // The new level and its price of 66 appear although nothing was bought: the refused tap still
    // redraws the panel from the model.
    EXPECT_EQ(Panel(), "Red Line | Red Bus | lvl. 3 | 3 -> 4 | UPGRADE 66");
    EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(), 10.0f);
    EXPECT_TRUE(upgraded.empty());
    EXPECT_TRUE(built.empty());
}

// The income line says what one tick of the facility pays now and after the next purchase, and
// the model's figure for a level is the one its upgrades reach.
TEST_F(UpgradeFacilityPopupTest, TheIncomeLineShowsATicksIncomeNowAndAfterThePurchase) {
    // Replaces the facility's data before Start loads it. The small maximum of 4 lets the loop
    // walk through every level, and a first income of 25 with a factor of 2 gives whole figures.
    Define("RedBus", R"({"facilityClass": {"module": "RedBus", "type": "NoColor", "index": 0},
        "FacilityName": "Red Bus", "ModuleTitle": "Red Line", "BuyCost": 500, "UpgradeCost": 50,
        "MaxLevel": 4, "PassiveEarn": 25, "PassiveEarnFactor": 2})");
    Start();
    TapFacility("RedBus");
    // Enough for all four purchases, so no click in the loop fails for lack of money.
    Get<facilities::GameDataModel>()->SetMoney(100000.0f);
    // Indexed by level. From level 1 on the income is 25 + 2 * (level - 1), so level 4 pays 25 + 6
    // = 31. The last entry has no arrow because no purchase follows it.
    const std::string expected[] = {"+0 \u2192 +25 per 20 s", "+25 \u2192 +27 per 20 s",
                                    "+27 \u2192 +29 per 20 s", "+29 \u2192 +31 per 20 s",
                                    "+31 per 20 s"};
    const std::shared_ptr<facilities::FacilityModel> model = Model("Facilities/RedBus");
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(model->currentLevel(), level);
        EXPECT_EQ(TextOf(Popup()->incomeText), expected[level]);
        if (level > 0) {
            // Level 0 is left out, as nothing is bought there. For the others the figure computed
            // for a level must match the income the model really reached by upgrading.
            EXPECT_EQ(model->IncomeAtLevel(level), model->currentIncome());
        }
        // Moves to the next level for the following round. The fifth click comes at level 4, the
        // maximum, and must change nothing, which the check after the loop relies on.
        Click(Popup()->upgradeButton);
    }
    // The maximum reached, the line stays.
    EXPECT_EQ(TextOf(Popup()->incomeText), expected[4]);
}

// Short of the price, the button is greyed with the amount missing and a tap buys nothing; the
// money that comes in makes it whole again without a tap.
TEST_F(UpgradeFacilityPopupTest, ShortOfThePriceTheButtonIsGreyedWithTheAmountMissing) {
    Start();
    Listen();
    TapFacility("RedBus");
    UpgradeFacilityPopupView* popup = Popup();
    const auto* image = popup->upgradeButton->GetGameObject().GetComponent<engine::ui::Image>();
    // Taken while the starting 2000 covers the price of 500, so it is the colour the button must
    // return to once it is affordable again.
    const engine::math::Vector4 authored = image->GetColor();
    EXPECT_FALSE(popup->missingMoneyText->GetGameObject().ActiveSelf());

    auto data = Get<facilities::GameDataModel>();
    data->SetMoney(120.5f);
    // SetMoney alone brings the change: there is no click and no frame between, so the popup
    // follows the money model directly.
    EXPECT_EQ(image->GetColor(), popup->unaffordableColor);
    ASSERT_TRUE(popup->missingMoneyText->GetGameObject().ActiveSelf());
    // 500 - 120.5 = 379.5, shown rounded up to 380. Rounded down, the text would name an amount
    // that still falls short of the price.
    EXPECT_EQ(TextOf(popup->missingMoneyText), "Need 380 more");
    Click(popup->upgradeButton);
    EXPECT_TRUE(upgraded.empty());
    EXPECT_FLOAT_EQ(data->Money(), 120.5f);

    // Exactly the price is enough; the button is greyed only below it.
    data->SetMoney(500.0f);
    EXPECT_EQ(image->GetColor(), authored);
    EXPECT_FALSE(popup->missingMoneyText->GetGameObject().ActiveSelf());
    // At the maximum nothing is missing, whatever the money.
    Model("Facilities/RedBus")->CalculateCurrentData(20);
    data->SetMoney(0.0f);
    // With no next level there is no price to fall short of, so even 0 money leaves the button in
    // its own colour.
    EXPECT_EQ(image->GetColor(), authored);
    EXPECT_FALSE(popup->missingMoneyText->GetGameObject().ActiveSelf());
}

TEST_F(UpgradeFacilityPopupTest, AListItemSelectsItsFacilityMovesTheCameraAndKeepsTheList) {
    Start();
    TapFacility("RedBus");
    // Kept for the whole test. The pointers stay usable because selecting an item does not rebuild
    // the list, which is checked further down.
    std::vector<FacilityUIItemView*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->facilityClass(), ClassOf("Facilities/RedBus"));
    EXPECT_EQ(items[1]->facilityClass(), ClassOf("Facilities/RedBusSeat1"));
    EXPECT_EQ(TextOf(items[1]->levelText), "0");
    EXPECT_TRUE(items[1]->plusSign->ActiveSelf());
    EXPECT_FALSE(items[0]->plusSign->ActiveSelf() && Model("Facilities/RedBus")->IsBought());

    // The seat's place in the world, compared later with where the camera shows it.
    const auto seat = Object("Depot/RedBusSeat1").GetTransform().GetPosition();
    items[1]->GetButton()->OnPointerClick({});
    EXPECT_EQ(Panel(), "Red Line | Red Bus Seat | lvl. 0 | 0 -> 1 | BUY 200");
    // The camera glides to its target, so the position is read only after 120 frames, when it has
    // come to rest.
    Frames(120);
    // The seat (on the ground under it) comes to rest centred above the popup, which stands 8
    // units above the bottom and is 398 high, at the authored part of the height left free.
    const engine::render::Camera* view = framework::camera::FindMainCamera(runtime->GetActiveScene());
    const auto onScreen = view->WorldToScreenPoint({seat.x, 0.0f, seat.z});
    EXPECT_NEAR(onScreen.x, 640.0f, 1.0f);
    // The popup takes 8 + 398 = 406 of the 720 in height and leaves 314 above it; focusHeight is
    // the fraction of those 314 at which the seat should stand. Across, 640 is the middle of 1280.
    EXPECT_NEAR(onScreen.y, (720.0f - 406.0f) * Popup()->focusHeight, 1.0f);
    // Still the red line's list, not a new one.
    EXPECT_EQ(Items(), items);

    // Buying the master lets the seat be bought; its item follows the purchase.
    Click(Popup()->upgradeButton);
    // The click before this was made with the seat selected and the bus still unbought, so it had
    // to be refused although the money would have covered 200.
    EXPECT_EQ(Model("Facilities/RedBusSeat1")->currentLevel(), 0);
    // Selects the bus, buys it, then goes back to the seat: the order matters, as the seat's
    // purchase is accepted only once the bus is bought.
    items[0]->GetButton()->OnPointerClick({});
    Click(Popup()->upgradeButton);
    items[1]->GetButton()->OnPointerClick({});
    Click(Popup()->upgradeButton);
    EXPECT_EQ(TextOf(items[1]->levelText), "1");
    EXPECT_FALSE(items[1]->plusSign->ActiveSelf());
}

// A seat rides inside its bus, whose facility views start inactive while it is parked or not
// bought: its list item still selects it, and the popup says why it cannot be bought yet.
// The framing above the popup lasts while it is open: closed, the camera brings the facility
// back to the middle, as a focus without a popup does.
TEST_F(UpgradeFacilityPopupTest, OnceThePopupClosesTheCameraCentresTheFacilityAgain) {
    Start();
    TapFacility("RedBus");
    Items()[1]->GetButton()->OnPointerClick({});
    Frames(120);
    auto* camera = Object("CameraRig").GetComponent<framework::camera::PositionCameraController>();
    const auto seat = Object("Depot/RedBusSeat1").GetTransform().GetPosition();
    // With the popup open the camera stands off the seat along z, which lifts the seat above the
    // popup on screen. This makes sure there is an offset to undo before the popup closes.
    EXPECT_GT(std::abs(camera->CameraPosition().z - seat.z), 1.0f);
    Popup()->Hide();
    Frames(120);
    // Both axes are back over the seat. The frames before let the camera finish its move after the
    // close.
    EXPECT_NEAR(camera->CameraPosition().x, seat.x, 0.1f);
    EXPECT_NEAR(camera->CameraPosition().z, seat.z, 0.1f);
}

TEST_F(UpgradeFacilityPopupTest, AListItemSelectsAFacilityWithoutAStartedViewAndSaysWhatItNeeds) {
    // Changes the scene text before Start loads it, so the seat's object begins inactive and its
    // view has not started when the list item is clicked. Selection must therefore work from the
    // model alone.
    EditGameScene(R"("name": "RedBusSeat1",)", R"("name": "RedBusSeat1", "active": false,)");
    Start();
    std::vector<const facilities::FacilityClass*> shown;
    // Added before the tap, so it also hears the popup's first facility; the check below looks
    // only at the latest entry.
    Get<facilities::UpdateFacilityUpgradePopupSignal>()->AddListener(
        [&](const facilities::FacilityClass* facility) { shown.push_back(facility); });
    TapFacility("RedBus");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->lockedText->GetGameObject().ActiveSelf());
    std::vector<FacilityUIItemView*> items = Items();
    ASSERT_EQ(items.size(), 2u);

    items[1]->GetButton()->OnPointerClick({});
    EXPECT_EQ(Panel(), "Red Line | Red Bus Seat | lvl. 0 | 0 -> 1 | BUY 200");
    // The bus hears that its popup shows one of its facilities.
    EXPECT_EQ(shown.back(), ClassOf("Facilities/RedBusSeat1"));
    EXPECT_TRUE(Popup()->lockedText->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(Popup()->lockedText), "Buy Red Bus first");
    // While the lock text shows, neither button template does: the seat can't be bought yet, and
    // it isn't at its maximum either.
    EXPECT_FALSE(Popup()->inProgressButtonTemplate->ActiveSelf());
    EXPECT_FALSE(Popup()->maxLevelButtonTemplate->ActiveSelf());

    // Once the master is bought, the seat's purchase is offered.
    items[0]->GetButton()->OnPointerClick({});
    EXPECT_EQ(Panel(), "Red Line | Red Bus | lvl. 0 | 0 -> 1 | BUY 500");
    EXPECT_FALSE(Popup()->lockedText->GetGameObject().ActiveSelf());
    Click(Popup()->upgradeButton);
    items[1]->GetButton()->OnPointerClick({});
    // Selecting the seat again is what re-evaluates its lock, now that the bus has been bought.
    EXPECT_FALSE(Popup()->lockedText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Popup()->inProgressButtonTemplate->ActiveSelf());
    Click(Popup()->upgradeButton);
    EXPECT_EQ(Model("Facilities/RedBusSeat1")->currentLevel(), 1);
}

TEST_F(UpgradeFacilityPopupTest, ModuleProgressCountsLevelsAboveOneOverThoseThatCanBeGained) {
    // Gives the three seats a maximum of 20 so that the sum is known. With the bus that makes four
    // facilities, each able to gain 19 levels above the first, 76 in all.
    for (int index = 0; index < 3; ++index) {
        Define("RedBusSeat" + std::to_string(index + 1),
               R"({"facilityClass": {"module": "RedBus", "type": "Seat", "index": )" +
                   std::to_string(index) + R"(}, "FacilityName": "Seat", "MaxLevel": 20})");
    }
    Start();
    struct Case {
        int busLevel;
        std::string percent;
        float fill;
    };
    // With everything at level 1 nothing has been gained: 0 of 76. With the bus at 20 it is 19 of
    // 76, which is 25%.
    for (const Case& c : {Case{1, "0%", 0.0f}, Case{20, "25%", 0.25f}}) {
        // Puts the whole module back to level 1 first, so each case depends on its own bus level
        // and not on the one before.
        for (const auto& [facility, model] : Get<facilities::BalanceModel>()->FacilityModels()) {
            if (facility->module == facilities::FacilityModule::RedBus) {
                model->CalculateCurrentData(1);
            }
        }
        Model("Facilities/RedBus")->CalculateCurrentData(c.busLevel);
        // The second round finds the popup of the first still open. It is closed, and given a
        // frame to go, so that the tap opens a new one which computes the progress from the
        // changed levels.
        if (Popup() != nullptr) {
            Get<framework::windows::CloseWindowSignal>()->Dispatch(
                GameWindowLayers::UpgradeFacilitiesPopup);
            Frames(1);
        }
        TapFacility("RedBus");
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(TextOf(Popup()->percentText), c.percent) << c.busLevel;
        EXPECT_FLOAT_EQ(Popup()->progressBar->GetFillAmount(), c.fill) << c.busLevel;
    }
}

TEST_F(UpgradeFacilityPopupTest, ClosingSignalsTheFacilityAndReopeningListsTheModuleAgain) {
    Start();
    std::vector<const facilities::FacilityClass*> closed;
    Get<facilities::OnCloseFacilityUpgradePopupSignal>()->AddListener(
        [&](const facilities::FacilityClass* facility) { closed.push_back(facility); });
    TapFacility("RedBus");
    ASSERT_EQ(Items().size(), 2u);
    Click(Popup()->CloseButton);
    Frames(1);
    EXPECT_EQ(Popup(), nullptr);
    // One entry exactly: closing reports the facility that was selected, and reports it once.
    EXPECT_EQ(closed, std::vector<const facilities::FacilityClass*>{ClassOf("Facilities/RedBus")});

    TapFacility("Office");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Panel(), "Office | Office | lvl. 1 | 1 -> 2 | UPGRADE 100");
    std::vector<FacilityUIItemView*> items = Items();
    // The office's module has a single facility. Two or three items here would mean that the bus
    // list had survived the close.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->facilityClass(), ClassOf("Facilities/Office"));
}

TEST_F(UpgradeFacilityPopupTest, AFacilityMarkedToOpenOnStartIsSelectedBeforeTheFirstTap) {
    // Adds the flag to the scene text before Start. The test taps nothing, so the popup can come
    // only from the flag.
    EditGameScene(R"("facilityScriptable": "Facilities/Office")",
                  R"("facilityScriptable": "Facilities/Office", "openOnGameStarts": true)");
    Start();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->currentFacilityModel, Model("Facilities/Office"));
}

TEST_F(UpgradeFacilityPopupTest, APopupOpenedWithoutAFacilityWaitsForOneBeforeItsMediator) {
    Start();
    // Options that name no facility: the window itself opens, but it has nothing to show yet.
    auto empty = framework::windows::OpenWindowRequest::For<UpgradeFacilityPopupView>();
    empty->WindowOptions = std::make_shared<UpgradeFacilityPopupOptions>();
    Get<framework::windows::OpenWindowSignal>()->Dispatch(empty);
    Frames(1);
    ASSERT_NE(Popup(), nullptr);
    // Registration waits for a facility, so the popup is on screen with an empty list and no
    // mediator attached.
    EXPECT_FALSE(Popup()->IsRegistered());
    EXPECT_TRUE(Items().empty());
    // Clears the empty popup away, so the tap below goes through a complete opening with a
    // facility.
    Get<framework::windows::CloseWindowSignal>()->Dispatch(
        GameWindowLayers::UpgradeFacilitiesPopup);
    Frames(1);

    TapFacility("RedBus");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsRegistered());
    EXPECT_EQ(Panel(), "Red Line | Red Bus | lvl. 0 | 0 -> 1 | BUY 500");
    EXPECT_EQ(Items().size(), 2u);
}

TEST_F(UpgradeFacilityPopupTest, TapUiFindsTheOpenWindowsAuthoredReferenceByField) {
    Start();
    framework::windows::WindowTargetResolver resolver(*runtime,
                                                      *runtime->GetSystem<engine::ui::UiSystem>());
    // The popup has not been opened yet, so its button has no screen point; the same question gets
    // an answer once it is open.
    EXPECT_FALSE(resolver.ScreenPointOfUi("UpgradeFacilityPopupView", "upgradeButton"));
    TapFacility("RedBus");
    UpgradeFacilityPopupView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(resolver.FindOpenWindow("UpgradeFacilityPopupView"), popup);
    EXPECT_EQ(resolver.FindReference(*popup, "upgradeButton"),
              &popup->upgradeButton->GetGameObject());
    EXPECT_EQ(resolver.FindReference(*popup, "buttonsParent"),
              &popup->buttonsParent->GetGameObject());
    // Null both for a member that leads to no object and for a name that does not exist, so a
    // caller has one result to test.
    EXPECT_EQ(resolver.FindReference(*popup, "IsClosable"), nullptr);
    EXPECT_EQ(resolver.FindReference(*popup, "nothing"), nullptr);
    const auto point = resolver.ScreenPointOfUi("UpgradeFacilityPopupView", "upgradeButton");
    ASSERT_TRUE(point);
    // The button sits at the bottom of the 1280 by 720 screen, left of the middle, where the
    // amount still missing shows beside it.
    EXPECT_NEAR(point->x, 570.0f, 1.0f);
    EXPECT_GT(point->y, 600.0f);
    // A result needs the window to be open and to hold the named reference. The first call pairs
    // the popup's field with another view, the second asks for a popup that is not open.
    EXPECT_FALSE(resolver.ScreenPointOfUi("MoneyCounterUIView", "upgradeButton"));
    EXPECT_FALSE(resolver.ScreenPointOfUi("BusBuyPopupView", "redBusButton"));
}

TEST_F(UpgradeFacilityPopupTest, GrowingAllPlantsOpensTheBusPopupWhoseButtonsPaintTheirColour) {
    Start();
    Get<facilities::GrowAllPlantsSignal>()->Dispatch();
    // The window appears on the frame after the signal, so it can't be looked up straight away.
    Frames(1);
    auto* popup = dynamic_cast<BusBuyPopupView*>(OpenWindow(GameWindowLayers::BusBuyPopup));
    ASSERT_NE(popup, nullptr);
    // Remembered before the click, to show that choosing blue leaves the red bus's picture as it
    // was.
    const engine::math::Vector4 redFront = popup->redFrontImg->GetColor();
    popup->blueBusButton->OnPointerClick({});
    EXPECT_EQ(popup->blueFrontImg->GetColor(), popup->frontColor.ToVector4());
    EXPECT_EQ(popup->blueBackImg->GetColor(), popup->backColor.ToVector4());
    EXPECT_EQ(popup->redFrontImg->GetColor(), redFront);
}

}  // namespace
}  // namespace game::windows
