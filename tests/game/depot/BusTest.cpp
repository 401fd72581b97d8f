// Buses: moving along their path around the controller's callback, the boarding chain at a
// stop, who may board, and a popup opened at the stop, which leaves the boarding alone.

#include <vector>

#include "game/facilities/FacilityClass.h"
#include "tests/game/depot/DepotFixture.h"

namespace game::depot::testing {
namespace {

class BusTest : public DepotFixture {
protected:
    // A bus of the colour standing at its stop, first among the buses at stops.
    BusView& AtRedStop(PathControllerView& controller, int capacity) {
        BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus, capacity);
        Place(bus, *controller.toStopRedPath, PartOfPath::ToStops);
        controller.busOnRedStop = {&bus};
        controller.busesOnStops = {&bus};
        controller.toStopRedPath->isBusy = true;
        return bus;
    }

    std::vector<facilities::FacilityModule> requests;
    void ListenForRequests() {
        Signal<depot::BusOnStopInSignal>()->AddListener(
            [this](facilities::FacilityModule color) { requests.push_back(color); });
    }
};

TEST_F(BusTest, ABusJustShortOfItsTargetCallsTheControllerAndStillMovesTheRestThisFrame) {
    PathControllerView& controller = MakeController();
    PathView& park = MakePath("Park", {0, 0, -8}, {5.0f});
    BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus, 3, 4.0f);
    Place(bus, park, PartOfPath::ToExit, 4.95f);
    bus.targetPointOfPath = 5.0f;
    Frame();
    EXPECT_TRUE(bus.ticking);  // the parking wait started in the callback
    EXPECT_FLOAT_EQ(bus.currentPointOfPath, 5.0f);
}

TEST_F(BusTest, ANewPathGivenInTheCallbackIsDrivenFromItsStartInTheSameFrame) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus, 3, 4.0f);
    Place(bus, *controller.toExitRedPath, PartOfPath::FromStopsToExit);
    Frame();
    EXPECT_EQ(bus.currentPath, controller.toExitPath);
    EXPECT_EQ(bus.currentPart, PartOfPath::ToExit);
    EXPECT_FLOAT_EQ(bus.currentPointOfPath, 4.0f * Step);
    // Posed on the new path: its start is (0, 0, z) of the shared exit.
    const Vector3 start = controller.toExitPath->pathCurve->Path().GetPointAtDistance(0.0f);
    EXPECT_NEAR(bus.GetTransform().GetPosition().z, start.z, 1e-4f);
    EXPECT_NEAR(bus.GetTransform().GetPosition().x, 4.0f * Step, 1e-4f);
}

TEST_F(BusTest, TheBusTakesOnlyThePathsHeadingPlusItsOwnTurn) {
    PathControllerView& controller = MakeController();
    GameObject& slopeObject = MakeObject("Slope");
    auto& curve = slopeObject.AddComponent<engine::path::BezierCurve>();
    curve.SetAnchors({{0, 0, 0}, {0, 5, 10}});  // climbs while heading +Z
    auto& slope = slopeObject.AddComponent<PathView>();
    slope.pathCurve = &curve;
    slope.pointsOnPath = {20.0f};
    BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    bus.additionalRotate = {0.0f, 90.0f, 0.0f};
    Place(bus, slope, PartOfPath::ToExit, 0.0f);
    bus.targetPointOfPath = 20.0f;
    Run(0.1);
    const Vector3 forward = bus.GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);  // no tilt with the climb
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);  // +Z heading turned by 90 degrees
    EXPECT_GT(bus.GetTransform().GetPosition().y, 0.0f);
}

// Three passengers board one after another; the third gets no further request and the door
// closes on the bus's next frame. A passenger of another colour changes nothing.
TEST_F(BusTest, ACapacityThreeBusBoardsThreePassengersInAChain) {
    PathControllerView& controller = MakeController();
    BusView& bus = AtRedStop(controller, 3);
    ListenForRequests();
    Run(2.0 * Step);
    ASSERT_EQ(requests,
              std::vector<facilities::FacilityModule>{facilities::FacilityModule::RedBus});
    EXPECT_EQ(StateOf(*bus.busAnimator), "DoorOpen");

    auto boarded = Signal<depot::AddPassengerToBusSignal>();
    boarded->Dispatch(facilities::FacilityModule::BlueBus);
    EXPECT_EQ(bus.currentPassengersCount, 0);
    EXPECT_EQ(requests.size(), 1u);
    boarded->Dispatch(facilities::FacilityModule::RedBus);
    Frame();
    boarded->Dispatch(facilities::FacilityModule::RedBus);
    Frame();
    EXPECT_EQ(requests.size(), 3u);
    boarded->Dispatch(facilities::FacilityModule::RedBus);
    EXPECT_EQ(bus.currentPassengersCount, 3);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(StateOf(*bus.busAnimator), "DoorOpen");
    Frame();
    EXPECT_TRUE(bus.isFull);
    EXPECT_EQ(StateOf(*bus.busAnimator), "DoorClose");
    EXPECT_EQ(Events("passenger-boarded").size(), 3u);
    EXPECT_EQ(Events("passenger-boarded")[0]["bus"], "Red");
    ASSERT_GT(RunUntil([&] { return bus.currentPart == PartOfPath::FromStopsToExit; }, 2.0), 0.0);
}

// Boarding is told apart by colour only, so the bus itself makes sure it takes passengers only
// while its door is open at its stop, and never more than it seats.
TEST_F(BusTest, ABusTakesPassengersOnlyWithItsDoorOpenAndNeverBeyondItsSeats) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", FacilityModule::RedBus, 2);
    Place(bus, *controller.toExitRedPath, PartOfPath::FromStopsToExit, 0.0f);
    auto boarded = Signal<depot::AddPassengerToBusSignal>();
    boarded->Dispatch(FacilityModule::RedBus);  // driving: nobody gets on
    EXPECT_EQ(bus.currentPassengersCount, 0);

    BusView& atStop = AtRedStop(controller, 2);
    ListenForRequests();
    Run(2.0 * Step);
    ASSERT_EQ(requests.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        boarded->Dispatch(FacilityModule::RedBus);  // three arrive in one frame
    }
    EXPECT_EQ(atStop.currentPassengersCount, 2);
    Frame();
    ASSERT_EQ(Events("door-close").size(), 1u);
    boarded->Dispatch(FacilityModule::RedBus);  // after the door closed
    EXPECT_EQ(atStop.currentPassengersCount, 2);
    EXPECT_EQ(bus.currentPassengersCount, 0);
    EXPECT_EQ(Events("passenger-boarded").size(), 2u);
}

// The popup holds a bus only on its lift: opened at the stop it neither asks for passengers a
// second time nor opens the roof, and the bus leaves once full as it would without it.
TEST_F(BusTest, APopupOpenedAtTheStopLeavesTheBoardingAlone) {
    PathControllerView& controller = MakeController();
    BusView& bus = AtRedStop(controller, 2);
    ListenForRequests();
    Run(2.0 * Step);
    ASSERT_EQ(requests.size(), 1u);
    facilities::FacilityClass redSeat{FacilityModule::RedBus, facilities::FacilityType::Seat, 0};
    Signal<facilities::UpdateFacilityUpgradePopupSignal>()->Dispatch(&redSeat);
    Run(2.0 * Step);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(bus.isClicked);
    EXPECT_TRUE(bus.roof->ActiveSelf());
    EXPECT_TRUE(bus.ticking);  // the door stays open
    EXPECT_EQ(Events("door-open").size(), 1u);

    auto boarded = Signal<AddPassengerToBusSignal>();
    boarded->Dispatch(FacilityModule::RedBus);
    Frame();
    boarded->Dispatch(FacilityModule::RedBus);
    EXPECT_EQ(requests.size(), 2u);
    Signal<facilities::OnCloseFacilityUpgradePopupSignal>()->Dispatch(&redSeat);
    ASSERT_GT(RunUntil([&] { return bus.currentPart == PartOfPath::FromStopsToExit; }, 3.0), 0.0);
    EXPECT_EQ(bus.currentPassengersCount, 2);
}

TEST_F(BusTest, AnEmptyFullBusOfCapacityZeroNeverOpensNorLeaves) {
    PathControllerView& controller = MakeController();
    BusView& bus = AtRedStop(controller, 0);
    ListenForRequests();
    Run(3.0);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(bus.currentPart, PartOfPath::ToStops);
}

}  // namespace
}  // namespace game::depot::testing
