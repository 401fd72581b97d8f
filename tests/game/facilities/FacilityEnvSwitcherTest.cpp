#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/facilities/FacilityEnvModel.h"
#include "game/facilities/FacilityEnvRegistrationSignal.h"
#include "game/facilities/FacilityEnvService.h"
#include "game/facilities/FacilityEnvSwitcherView.h"
#include "game/facilities/SetStatusUnboughtFacilitySignal.h"
#include "tests/game/facilities/FacilityEnvFixture.h"

namespace game::facilities {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// Pieces of the bus: the body it gets when bought and loses at level 5, an extension from level
// 6 (authored inactive), a for-sale sign that stands until the bus is bought and hides while
// the bus is previewed, and two working parts the preview leaves alone: the bus in service once
// bought and the bus parked until then; and the stop's shelter.
const char* const Depot = R"([{"id": 10, "name": "Env",
    "components": [{"type": "FacilityEnvManagerView"}],
    "children": [
      {"id": 11, "name": "Body", "components": [{"type": "FacilityEnvSwitcherView", "fields":
        {"facilityScriptable": "Facilities/Bus", "appearLevel": 1, "disappearLevel": 5}}]},
      {"id": 12, "name": "Extension", "active": false, "components": [
        {"type": "FacilityEnvSwitcherView", "fields":
         {"facilityScriptable": "Facilities/Bus", "appearLevel": 6}}]},
      {"id": 13, "name": "Sign", "components": [{"type": "FacilityEnvSwitcherView", "fields":
        {"facilityScriptable": "Facilities/Bus", "appearLevel": 0, "disappearLevel": 1,
         "hideOnTap": true}}]},
      {"id": 14, "name": "Shelter", "components": [{"type": "FacilityEnvSwitcherView", "fields":
        {"facilityScriptable": "Facilities/Stop"}}]},
      {"id": 15, "name": "InService", "components": [{"type": "FacilityEnvSwitcherView",
        "fields": {"facilityScriptable": "Facilities/Bus", "inPreview": false}}]},
      {"id": 16, "name": "Parked", "components": [{"type": "FacilityEnvSwitcherView", "fields":
        {"facilityScriptable": "Facilities/Bus", "appearLevel": 0, "disappearLevel": 1,
         "inPreview": false}}]}]}])";

class FacilityEnvSwitcherTest : public testing::FacilityEnvFixture {};

TEST_F(FacilityEnvSwitcherTest, PiecesStartShownExactlyWithinTheirLevels) {
    struct Case {
        int level;
        bool body;
        bool sign;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{4, true, false},
                          Case{5, false, false}}) {
        StartGame(Depot, {{"Bus", c.level}});
        EXPECT_EQ(Shown("Env/Body"), c.body) << "level " << c.level;
        EXPECT_EQ(Shown("Env/Sign"), c.sign) << "level " << c.level;
        EXPECT_EQ(Shown("Env/InService"), c.body || c.level == 5) << "level " << c.level;
        EXPECT_EQ(Shown("Env/Parked"), c.level == 0) << "level " << c.level;
        // Activated by the manager so that it registers, then hidden by its own level check.
        EXPECT_FALSE(Shown("Env/Extension")) << "level " << c.level;
        // Appears from level 1 by default: the stop is not bought.
        EXPECT_FALSE(Shown("Env/Shelter"));
    }
}

TEST_F(FacilityEnvSwitcherTest, UpgradesShowReachedPiecesHideOutgrownOnesAndLeaveTheRestAlone) {
    StartGame(Depot);
    const bool bodyAt[] = {false, true, true, true, true, false};
    for (int level = 1; level <= 5; ++level) {
        Upgrade("Bus", level);
        EXPECT_EQ(Shown("Env/Body"), bodyAt[level]) << "level " << level;
        EXPECT_FALSE(Shown("Env/Sign")) << "level " << level;
        if (level == 3) {
            // A piece the facility has not reached yet is left as it is, shown or not.
            Object("Env/Extension")->SetActive(true);
        }
        EXPECT_EQ(Shown("Env/Extension"), level >= 3) << "level " << level;
    }
    Upgrade("Bus", 6);
    EXPECT_TRUE(Shown("Env/Extension"));

    // Another facility's upgrade touches only its own pieces.
    Object("Env/Body")->SetActive(true);
    Upgrade("Stop", 1);
    EXPECT_TRUE(Shown("Env/Shelter"));
    EXPECT_TRUE(Shown("Env/Body"));
}

TEST_F(FacilityEnvSwitcherTest, ThePreviewShowsTheUnboughtPiecesAndHidesHideOnTapOnes) {
    StartGame(Depot);
    auto status = Get<SetStatusUnboughtFacilitySignal>();
    status->Dispatch(Facility("Bus"), true);
    EXPECT_TRUE(Shown("Env/Body"));
    EXPECT_FALSE(Shown("Env/Sign"));
    EXPECT_FALSE(Shown("Env/Extension"));  // appears above level 1: no part of the preview
    // Working parts follow the level alone: no bus goes into service on a preview.
    EXPECT_FALSE(Shown("Env/InService"));
    EXPECT_TRUE(Shown("Env/Parked"));

    status->Dispatch(Facility("Bus"), false);
    EXPECT_FALSE(Shown("Env/Body"));
    EXPECT_TRUE(Shown("Env/Sign"));
    EXPECT_FALSE(Shown("Env/Extension"));
    EXPECT_FALSE(Shown("Env/InService"));
    EXPECT_TRUE(Shown("Env/Parked"));

    // A facility without pieces is ignored.
    status->Dispatch(Facility("Seat"), true);
    EXPECT_FALSE(Shown("Env/Body"));
    EXPECT_TRUE(Shown("Env/Sign"));
    EXPECT_FALSE(Shown("Env/Shelter"));
}

TEST_F(FacilityEnvSwitcherTest, PiecesAreFiledPerDefinitionAndForgottenWhenTheyGo) {
    LogCapture log;
    StartGame(R"([{"id": 10, "name": "Env", "components": [{"type": "FacilityEnvManagerView"}],
        "children": [
          {"id": 11, "name": "Body", "components": [{"type": "FacilityEnvSwitcherView",
            "fields": {"facilityScriptable": "Facilities/Bus"}}]},
          {"id": 12, "name": "Wheels", "components": [{"type": "FacilityEnvSwitcherView",
            "fields": {"facilityScriptable": "Facilities/Bus"}}]},
          {"id": 13, "name": "Shelter", "components": [{"type": "FacilityEnvSwitcherView",
            "fields": {"facilityScriptable": "Facilities/Stop"}}]},
          {"id": 14, "name": "Loose", "components": [{"type": "FacilityEnvSwitcherView"}]}]}])");
    EXPECT_TRUE(log.Has(LogLevel::Info, "4"));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "FacilityEnvSwitcherView on 'Loose' has no facilityScriptable and "
                        "follows no facility"));
    EXPECT_TRUE(Shown("Env/Loose"));  // left as authored

    auto model = Get<FacilityEnvModel>();
    EXPECT_EQ(model, Get<FacilityEnvModel>());
    EXPECT_EQ(Get<FacilityEnvService>(), Get<FacilityEnvService>());
    const auto& records = model->switcherObjects();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(&records[0].facilityScriptable->facilityClass, Facility("Bus"));
    EXPECT_EQ(records[0].switcherViews.size(), 2u);
    EXPECT_EQ(records[0].switcherMediators.size(), 2u);
    EXPECT_EQ(&records[1].facilityScriptable->facilityClass, Facility("Stop"));
    EXPECT_EQ(records[1].switcherMediators.size(), 1u);
    EXPECT_TRUE(model->GetEnvMediators(*Facility("Seat")).empty());

    // A mediator that goes is forgotten, so upgrades reach only those that are left.
    Object("Env/Wheels")->SetActive(false);
    GetRuntime().Destroy(*Object("Env/Body"));
    Frames(1);
    EXPECT_EQ(model->GetEnvMediators(*Facility("Bus")).size(), 1u);
    EXPECT_EQ(records[0].switcherViews[0].Get(), nullptr);  // the view reads null once gone
    Upgrade("Bus", 1);
    EXPECT_TRUE(Shown("Env/Wheels"));

    // A switcher made later is filed and announced when it registers.
    std::vector<FacilityEnvSwitcherMediator*> announced;
    Get<FacilityEnvRegistrationSignal>()->AddListener(
        [&announced](FacilityEnvSwitcherMediator* mediator) { announced.push_back(mediator); });
    auto& late =
        GetRuntime().GetActiveScene().CreateGameObject("Late", &Object("Env")->GetTransform());
    auto& view = late.AddComponent<FacilityEnvSwitcherView>();
    view.facilityScriptable = Get<BalanceModel>()->GetModel(*Facility("Bus"))->facilityScriptable();
    view.appearLevel = 2;
    Frames(1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(model->GetEnvMediators(*Facility("Bus")).back(), announced[0]);
    EXPECT_FALSE(late.ActiveSelf());
    Upgrade("Bus", 2);
    EXPECT_TRUE(late.ActiveSelf());
}

}  // namespace
}  // namespace game::facilities
