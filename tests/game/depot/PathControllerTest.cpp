// The route controller: start-up, the locks of the circuit, door timings, the lift ride, the
// hold kept by an open popup, and a parked bus that finds the start gate closed.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/facilities/FacilityClass.h"
#include "tests/game/depot/DepotFixture.h"

namespace game::depot::testing {
namespace {

// Tests build a controller and one to three buses, advance simulated time, and compare each bus's
// part, path and locks, and the logged events, with the clock. A test either fills allBuses and
// lets start-up admit the buses, or puts a bus in the middle of the circuit with Place and sets by
// hand the isBusy flags and lists that the earlier stages would have set. RunUntil gives the clock
// time at which its condition came true, and a result that is not above zero means the limit ran
// out. Timed checks mostly allow Frame2, two simulation steps, because a change is seen only on a
// frame.
constexpr double Frame2 = 2.0 * DepotFixture::Step;

// Compares addresses, so a different bus with the same name or colour does not count; the position
// in the list plays no part.
bool Has(const PathControllerView::BusList& list, const BusView& bus) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry == &bus; });
}

// The barrier's turn about Z in (-180, 180].
float BarrierAngle(const PathControllerView& controller) {
    // The conversion may give the same turn as a small negative angle or as one near 360, so the
    // raw value cannot be compared with zero.
    float z =
        engine::math::ToEulerDegrees(controller.inBarrier->GetTransform().GetLocalRotation()).z;
    // A turn read as 350 becomes -10, and a closed barrier read as 359.9999 becomes about -0.0001,
    // which passes a check near zero; exactly 180 stays 180.
    return z > 180.0f ? z - 360.0f : z;
}

class PathControllerTest : public DepotFixture {};

// One gate speed with the entry times it must produce.
struct StartUpCase {
    float toStartDelay;
    // Seconds on the test clock, in the order in which the buses are made; the last must be the
    // latest, because it decides how long the test runs.
    std::vector<double> entries;
};

// The fixture brings no parameter support itself, so the interface is added beside it. The leading
// :: is needed: inside this namespace a plain testing would find game::depot::testing and not the
// test library.
class StartUpTest : public DepotFixture, public ::testing::WithParamInterface<StartUpCase> {};

// Every bus enters the start path once, in authored order; with a gate slower than the start-up
// spacing a pass waits for the gate instead of losing its bus.
TEST_P(StartUpTest, EveryBusEntersOnceInAuthoredOrder) {
    const StartUpCase& expected = GetParam();
    PathControllerView& controller = MakeController(expected.toStartDelay);
    std::vector<BusView*> buses = {
        &MakeBus(controller, "Red", facilities::FacilityModule::RedBus),
        &MakeBus(controller, "Blue", facilities::FacilityModule::BlueBus),
        &MakeBus(controller, "Yellow", facilities::FacilityModule::YellowBus)};
    for (BusView* bus : buses) {
        controller.allBuses.emplace_back(bus);
    }
    // -1 marks a bus that has not entered; one that never enters keeps it and fails the time check
    // below.
    std::vector<double> entered(buses.size(), -1.0);
    // The condition doubles as a sampler: it notes entry times whenever it is evaluated, and ends
    // the run one second after the last expected entry. The slower case ends near 19 s, well
    // inside the limit of 30.
    RunUntil(
        [&] {
            for (size_t i = 0; i < buses.size(); ++i) {
                // The test for a negative value keeps the first sighting, so later frames on the
                // path do not overwrite the entry time.
                if (entered[i] < 0.0 && buses[i]->currentPath) {
                    entered[i] = Now();
                }
            }
            return Now() > expected.entries.back() + 1.0;
        },
        30.0);
    for (size_t i = 0; i < buses.size(); ++i) {
        EXPECT_NEAR(entered[i], expected.entries[i], Frame2) << buses[i]->GetGameObject().GetName();
    }
    // The pass must leave the list with the same three buses in the same order, so none is
    // dropped, doubled or moved for the next round.
    ASSERT_EQ(controller.allBuses.size(), 3u);
    for (size_t i = 0; i < buses.size(); ++i) {
        EXPECT_EQ(controller.allBuses[i], buses[i]);
    }
    const auto steps = Events("bus-step");
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0]["bus"], "Red");
    EXPECT_EQ(steps[0]["color"], "RedBus");
    EXPECT_EQ(steps[0]["step"], "AtStart");
    EXPECT_EQ(steps[0]["path"], "StartPath");
    // The entry times show only the first entry of each bus; this count shows that no bus entered
    // a second time during the run.
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                            [](const auto& e) { return e["step"] == "AtStart"; }),
              3);
}

// The first entry comes at 2 s in both cases and the gate delay sets the rest: 2, 2 + 5 = 7 and
// 12, or 2, 2 + 8 = 10 and 18.
INSTANTIATE_TEST_SUITE_P(Gates, StartUpTest,
                         ::testing::Values(StartUpCase{5.0f, {2.0, 7.0, 12.0}},
                                           StartUpCase{8.0f, {2.0, 10.0, 18.0}}),
                         [](const auto& info) {
                             // The cast drops the decimals because a test name may not contain a
                             // dot: 5.0 gives Delay5. Two delays with the same whole part would
                             // give the same name and clash.
                             return "Delay" +
                                    std::to_string(static_cast<int>(info.param.toStartDelay));
                         });

// A bus switched off (one not bought) is passed over at start-up without a wait, and joins
// through the gate once it is switched on.
TEST_F(PathControllerTest, ASwitchedOffBusWaitsBesideTheStartAndJoinsOnceSwitchedOn) {
    PathControllerView& controller = MakeController();
    BusView& red = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    BusView& blue = MakeBus(controller, "Blue", facilities::FacilityModule::BlueBus);
    BusView& yellow = MakeBus(controller, "Yellow", facilities::FacilityModule::YellowBus);
    controller.allBuses = {&red, &blue, &yellow};
    // Switched off before the first frame, so start-up never meets this bus in its active state.
    blue.GetGameObject().SetActive(false);
    double redIn = -1.0;
    // Waits for yellow, and notes on the way when red entered.
    const double yellowIn = RunUntil(
        [&] {
            if (redIn < 0.0 && red.currentPath) {
                redIn = Now();
            }
            return static_cast<bool>(yellow.currentPath);
        },
        10.0);
    EXPECT_NEAR(redIn, 2.0, Frame2);
    // Yellow takes the second slot, 2 + 5 = 7 s; a wait spent on the blue bus would have put it at
    // 12 s.
    EXPECT_NEAR(yellowIn, 7.0, Frame2);
    // Long enough for several more gate openings, so the blue bus stays out because it is off and
    // not because the gate is closed.
    Run(20.0);
    EXPECT_FALSE(blue.currentPath);

    blue.GetGameObject().SetActive(true);
    const double switchedOn = Now();
    const double blueIn = RunUntil([&] { return static_cast<bool>(blue.currentPath); }, 10.0);
    EXPECT_GT(blueIn, 0.0);
    // The gate has been open for a long time by now, so the bus enters almost at once, without a
    // new delay.
    EXPECT_LE(blueIn - switchedOn, Frame2);
    EXPECT_EQ(blue.currentPath, controller.startPath);
    // The bus that has just entered stands last in the list, behind those that entered before it.
    EXPECT_EQ(controller.allBuses.back(), &blue);
}

TEST_F(PathControllerTest, ABusTakesNobodyAtAStopWhoseQueueIsSwitchedOff) {
    struct Case {
        const char* name;
        bool queueOn;
        bool leaves;
    };
    // Both cases run in one fixture and share its clock and event log, so each builds its own
    // controller, bus and queue.
    for (const Case& c : {Case{"queue on", true, false}, Case{"queue off", false, true}}) {
        SCOPED_TRACE(c.name);
        PathControllerView& controller = MakeController();
        BusView& bus = MakeBus(controller, std::string("Bus ") + c.name,
                               facilities::FacilityModule::BlueBus);
        GameObject& queueObject = MakeObject("Queue");
        auto& queue = queueObject.AddComponent<PassengerManagerView>();
        queue.color = facilities::FacilityModule::BlueBus;
        // The queue stays assigned to the bus in both cases; only its active state differs, so
        // that alone must decide whether the door opens.
        queueObject.SetActive(c.queueOn);
        bus.stopQueue = &queue;
        // The bus is put at its stop directly, so the stop list, the common list and the path lock
        // must be filled in to match a bus that drove there.
        Place(bus, *controller.toStopBluePath, PartOfPath::ToStops);
        controller.busOnBlueStop = {&bus};
        controller.busesOnStops = {&bus};
        controller.toStopBluePath->isBusy = true;
        // The log still holds the events of the previous case, so the check compares counts before
        // and after instead of expecting an empty log.
        const size_t doorsBefore = Events("door-open").size();
        // With the queue on, this runs out after 5 s by design, and the result is then not above
        // zero.
        const double left =
            RunUntil([&] { return bus.currentPart == PartOfPath::FromStopsToExit; }, 5.0);
        EXPECT_EQ(left > 0.0, c.leaves);
        EXPECT_EQ(Events("door-open").size() > doorsBefore, c.queueOn);
        EXPECT_EQ(bus.ticking, c.queueOn);  // the door open, waiting for passengers
        // Switches off this case's controller and bus so that they do not go on running, and
        // logging, beside those of the next case.
        controller.GetGameObject().SetActive(false);
        bus.GetGameObject().SetActive(false);
    }
}

TEST_F(PathControllerTest, OnlyTheHeadOfTheStartQueueAsksToEnter) {
    PathControllerView& controller = MakeController();
    BusView& first = MakeBus(controller, "First", facilities::FacilityModule::RedBus);
    BusView& second = MakeBus(controller, "Second", facilities::FacilityModule::BlueBus);
    controller.allBuses = {&first, &second};
    // The second bus enters about 5 s after the first, while the first is still held at the
    // barrier.
    ASSERT_GT(RunUntil([&] { return second.currentPath == controller.startPath; }, 10.0), 0.0);
    Run(0.25);
    // The head is in its barrier wait; the second has its own place and does not ask.
    EXPECT_TRUE(first.ticking);
    // The path ends at 10 and the second bus aims for 7, three units behind the head.
    EXPECT_FLOAT_EQ(second.targetPointOfPath, 7.0f);
    EXPECT_FALSE(second.ticking);
    // The barrier wait takes 5 s, so 6 s is enough for the head to pass.
    ASSERT_GT(RunUntil([&] { return first.currentPart == PartOfPath::ToUnload; }, 6.0), 0.0);
    EXPECT_FALSE(Has(controller.busesAtStart, first));
    // The second bus works out its place anew on its next frame, so one frame must pass before its
    // target moves up to the end of the path.
    Frame();
    EXPECT_FLOAT_EQ(second.targetPointOfPath, 10.0f);
}

TEST_F(PathControllerTest, ABusyUnloadPathDelaysTheBarrierWait) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    controller.allBuses = {&bus};
    // Set by hand, with no bus on the unload path, so the lock alone is what holds the bus.
    controller.unloadPath->isBusy = true;
    // The path must be tested first, since the bus has none until start-up lets it in. The exact
    // comparison works because the bus comes to rest on 10 itself.
    ASSERT_GT(RunUntil([&] { return bus.currentPath && bus.currentPointOfPath == 10.0f; }, 5.0),
              0.0);
    // Three seconds at the barrier with the lock taken must neither start the wait nor turn the
    // barrier.
    Run(3.0);
    EXPECT_FALSE(bus.ticking);
    EXPECT_NEAR(BarrierAngle(controller), 0.0f, 1e-3f);

    controller.unloadPath->isBusy = false;
    const double freed = Now();
    const double entered = RunUntil([&] { return bus.currentPart == PartOfPath::ToUnload; }, 6.0);
    // The full 5 s count from the moment the lock is freed; the time already spent at the barrier
    // earns nothing.
    EXPECT_NEAR(entered - freed, 5.0, Frame2);
    EXPECT_NEAR(BarrierAngle(controller), 90.0f, 0.5f);
    // The entering bus takes the lock itself, which keeps the next one out.
    EXPECT_TRUE(controller.unloadPath->isBusy);
    // With the start queue empty the barrier closes 3 s later, over 2 s.
    Run(5.1);
    // 3 s of delay and 2 s of turning make 5 s; the run of 5.1 s leaves a small margin.
    EXPECT_NEAR(BarrierAngle(controller), 0.0f, 0.5f);
}

TEST_F(PathControllerTest, AnEmptyBusLeavesTheUnloadPointAtOnceWithoutItsDoor) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    Place(bus, *controller.unloadPath, PartOfPath::ToUnload);
    // The lock and the list entry are what a bus arriving from the barrier would hold, so the
    // checks below can show that both are given up.
    controller.unloadPath->isBusy = true;
    controller.busesUnload = {&bus};
    Frame();
    EXPECT_EQ(bus.currentPart, PartOfPath::ToWash);
    EXPECT_EQ(bus.currentPath, controller.toWashRedPath);
    // Within one frame the bus gives up the unload lock and takes the lock of its wash bay, so no
    // frame ends with it holding both or neither.
    EXPECT_FALSE(controller.unloadPath->isBusy);
    EXPECT_TRUE(controller.toWashRedPath->isBusy);
    EXPECT_TRUE(controller.busesUnload.empty());
    EXPECT_EQ(StateOf(*bus.busAnimator), "Closed");
    EXPECT_TRUE(Events("door-open").empty());
}

TEST_F(PathControllerTest, ABusWithPassengersOpensUnloadsAndLeavesAfterItsDoorCloses) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    Place(bus, *controller.unloadPath, PartOfPath::ToUnload);
    bus.currentPassengersCount = 2;
    controller.unloadPath->isBusy = true;
    double announced = -1.0;
    // The signal is the cue for passengers to get out; its time is kept to show that it waits for
    // the door.
    Signal<OutPassengersSignal>()->AddListener([&](BusView* out) {
        EXPECT_EQ(out, &bus);
        announced = Now();
    });
    const double opened = RunUntil([&] { return StateOf(*bus.busAnimator) == "DoorOpen"; }, 1.0);
    ASSERT_GT(opened, 0.0);
    ASSERT_GT(RunUntil([&] { return announced > 0.0; }, 2.0), 0.0);
    // The signal comes 0.8 s after the opening starts, not together with it.
    EXPECT_NEAR(announced - opened, 0.8, Frame2);
    // With two passengers still aboard, the bus must stay however long ago the door opened.
    Run(1.0);
    EXPECT_EQ(bus.currentPart, PartOfPath::ToUnload);

    // The test plays the part of the passengers: emptying the count is what makes the bus close
    // its door.
    bus.currentPassengersCount = 0;
    const double closed = RunUntil([&] { return StateOf(*bus.busAnimator) == "DoorClose"; }, 1.0);
    ASSERT_GT(closed, 0.0);
    const double left = RunUntil([&] { return bus.currentPart == PartOfPath::ToWash; }, 2.0);
    EXPECT_NEAR(left - closed, 0.8, Frame2);
    // One opening and one closing in the log show that the door did not cycle while the bus
    // waited.
    ASSERT_EQ(Events("door-open").size(), 1u);
    EXPECT_EQ(Events("door-open")[0]["bus"], "Red");
    EXPECT_EQ(Events("door-close").size(), 1u);
}

// The second red bus waits at the unload point for the red bay and holds the unload lock, which
// is what keeps the blue bus behind it at the barrier.
TEST_F(PathControllerTest, ASecondRedBusHoldsTheUnloadLockUntilTheRedBayIsFree) {
    PathControllerView& controller = MakeController();
    BusView& red1 = MakeBus(controller, "Red1", facilities::FacilityModule::RedBus);
    BusView& red2 = MakeBus(controller, "Red2", facilities::FacilityModule::RedBus);
    BusView& blue = MakeBus(controller, "Blue", facilities::FacilityModule::BlueBus);
    controller.allBuses = {&red1, &red2, &blue};
    // By 25 s the first red bus is holding in its bay and the second has unloaded behind it, so
    // each lock in the chain is taken.
    Run(25.0);
    EXPECT_EQ(red1.currentPart, PartOfPath::ToColorCharge);
    EXPECT_EQ(red2.currentPart, PartOfPath::ToUnload);
    EXPECT_FLOAT_EQ(red2.currentPointOfPath, 10.0f);
    EXPECT_TRUE(controller.unloadPath->isBusy);
    EXPECT_TRUE(Has(controller.busesAtStart, blue));
    // The blue bus is in the start queue but its barrier wait has not begun, because that needs
    // the unload lock.
    EXPECT_FALSE(blue.ticking);

    // The first red bus frees the bay when it leaves for charging; the lower bound of 29 s below
    // guards against a hold that ends early.
    const double freed = RunUntil([&] { return red1.currentPart == PartOfPath::ToCharge; }, 10.0);
    ASSERT_GT(freed, 0.0);
    EXPECT_GT(freed, 29.0);
    Run(2.0 * Step);
    EXPECT_EQ(red2.currentPart, PartOfPath::ToWash);
    const double blueIn = RunUntil([&] { return blue.currentPart == PartOfPath::ToUnload; }, 7.0);
    // Freeing the bay lets the second red bus go, which frees the unload lock, which starts the 5
    // s barrier wait. The release passes through two buses, so the tolerance is three steps
    // instead of two.
    EXPECT_NEAR(blueIn - freed, 5.0, 3.0 * Step);
}

TEST_F(PathControllerTest, TheYellowHeadWaitsForItsStopAndHoldsTheRedBusBehindIt) {
    PathControllerView& controller = MakeController();
    BusView& yellow = MakeBus(controller, "Yellow", facilities::FacilityModule::YellowBus);
    BusView& red = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    for (BusView* bus : {&yellow, &red}) {
        // Both start at point 0, and the order in which they join the list makes yellow the head.
        Place(*bus, *controller.toStopsQueuePath, PartOfPath::StopsQueue, 0.0f);
        controller.busesInQueueToStops.emplace_back(bus);
    }
    controller.toStopYellowPath->isBusy = true;
    Run(2.0);
    EXPECT_FLOAT_EQ(yellow.currentPointOfPath, 10.0f);
    EXPECT_FLOAT_EQ(red.currentPointOfPath, 7.0f);
    EXPECT_EQ(red.currentPart, PartOfPath::StopsQueue);
    // The red stop is free the whole time, yet the red bus does not claim it: only the head of the
    // queue may ask.
    EXPECT_FALSE(controller.toStopRedPath->isBusy);

    controller.toStopYellowPath->isBusy = false;
    Frame();
    EXPECT_EQ(yellow.currentPart, PartOfPath::ToStops);
    EXPECT_TRUE(controller.toStopYellowPath->isBusy);
    // Once yellow has gone, red must still drive from 7 to 10 before it can ask, hence a wait and
    // not a single frame.
    ASSERT_GT(RunUntil([&] { return red.currentPart == PartOfPath::ToStops; }, 2.0), 0.0);
    ASSERT_EQ(controller.busesOnStops.size(), 2u);
    // The list keeps the order in which buses left for their stops, and departures later depend on
    // that order.
    EXPECT_EQ(controller.busesOnStops[0], &yellow);
    EXPECT_TRUE(Has(controller.busOnRedStop, red));
}

TEST_F(PathControllerTest, AFullBusDoesNotLeaveBeforeABusThatReachedAStopEarlier) {
    PathControllerView& controller = MakeController();
    BusView& red = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    BusView& blue = MakeBus(controller, "Blue", facilities::FacilityModule::BlueBus);
    Place(red, *controller.toStopRedPath, PartOfPath::ToStops);
    Place(blue, *controller.toStopBluePath, PartOfPath::ToStops);
    // Three passengers fill a bus, so the blue one has nothing to wait for at its stop except its
    // turn.
    blue.currentPassengersCount = 3;
    controller.busOnRedStop = {&red};
    controller.busOnBlueStop = {&blue};
    // Red stands before blue here, and this order is what holds the full blue bus back.
    controller.busesOnStops = {&red, &blue};
    controller.toStopRedPath->isBusy = true;
    controller.toStopBluePath->isBusy = true;
    Run(3.0);
    EXPECT_EQ(blue.currentPart, PartOfPath::ToStops);
    EXPECT_TRUE(red.ticking);  // its door is open, waiting for passengers

    // Filling red by hand lets it close its door and go, which opens the way for blue.
    red.currentPassengersCount = 3;
    const double redLeft =
        RunUntil([&] { return red.currentPart == PartOfPath::FromStopsToExit; }, 3.0);
    const double redOnExit = RunUntil([&] { return red.currentPart == PartOfPath::ToExit; }, 3.0);
    const double blueLeft =
        RunUntil([&] { return blue.currentPart == PartOfPath::FromStopsToExit; }, 3.0);
    ASSERT_GT(redLeft, 0.0);
    ASSERT_GT(redOnExit, 0.0);
    ASSERT_GT(blueLeft, 0.0);
    EXPECT_GE(blueLeft, redOnExit);
    // The bus that arrived full never opened its door.
    for (const auto& event : Events("door-open")) {
        EXPECT_EQ(event["bus"], "Red");
    }
    EXPECT_FALSE(controller.toStopBluePath->isBusy);
}

TEST_F(PathControllerTest, AnOpenPopupOfItsColourKeepsTheHoldUntilItCloses) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    Place(bus, *controller.toElevatorRedPath, PartOfPath::ToColorCharge);
    // The bay lock is taken on the way into the wash and kept through the lift and the hold, so a
    // bus placed in the hold must have it set.
    controller.toWashRedPath->isBusy = true;
    bus.ticking = true;  // holding since the ride ended
    Frame();
    bus.EnableAllTriggers(true);
    facilities::FacilityClass redSeat{facilities::FacilityModule::RedBus,
                                      facilities::FacilityType::Seat, 0};
    facilities::FacilityClass blueSeat{facilities::FacilityModule::BlueBus,
                                       facilities::FacilityType::Seat, 0};

    // A popup for another colour must leave this bus alone; the signal reaches it, but the module
    // does not match.
    Signal<facilities::UpdateFacilityUpgradePopupSignal>()->Dispatch(&blueSeat);
    EXPECT_FALSE(bus.isClicked);
    EXPECT_TRUE(bus.roof->ActiveSelf());
    Signal<facilities::UpdateFacilityUpgradePopupSignal>()->Dispatch(&redSeat);
    EXPECT_TRUE(bus.isClicked);
    // While the popup is open the roof is hidden so the inside can be seen, and the crystal goes
    // with it.
    EXPECT_FALSE(bus.roof->ActiveSelf());
    EXPECT_FALSE(bus.crystal->ActiveSelf());
    // Longer than the 10 s hold, so by the end only the popup keeps the bus in place.
    Run(12.0);
    EXPECT_EQ(bus.currentPart, PartOfPath::ToColorCharge);

    Signal<facilities::OnCloseFacilityUpgradePopupSignal>()->Dispatch(&redSeat);
    EXPECT_FALSE(bus.isClicked);
    EXPECT_TRUE(bus.roof->ActiveSelf());
    // The hold has already run out, so closing the popup brings back the roof but not the triggers
    // or the crystal.
    EXPECT_FALSE(bus.facilitiesTriggers[0]->ActiveSelf());
    EXPECT_FALSE(bus.crystal->ActiveSelf());
    // One frame is enough to leave, because the hold's time is already spent; the bay lock is
    // exchanged for the charge lock on the way.
    Frame();
    EXPECT_EQ(bus.currentPart, PartOfPath::ToCharge);
    EXPECT_FALSE(controller.toWashRedPath->isBusy);
    EXPECT_TRUE(controller.toChargePath->isBusy);
}

// A popup opened during the lift ride does not hold the bus: the hold takes its 10 s, and
// closing the popup in the middle of it leaves the triggers the hold has shown.
TEST_F(PathControllerTest, APopupOpenedBeforeTheHoldNeitherHoldsTheBusNorHidesItsTriggers) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", FacilityModule::RedBus);
    Place(bus, *controller.toElevatorRedPath, PartOfPath::ToElevator);
    controller.toWashRedPath->isBusy = true;
    Frame();
    ASSERT_FALSE(bus.onPath);  // riding
    facilities::FacilityClass redSeat{FacilityModule::RedBus, facilities::FacilityType::Seat, 0};
    Signal<facilities::UpdateFacilityUpgradePopupSignal>()->Dispatch(&redSeat);
    // The bus takes the click only during its hold, so one sent during the ride is dropped and not
    // remembered for later.
    EXPECT_FALSE(bus.isClicked);
    EXPECT_TRUE(bus.roof->ActiveSelf());

    const double resumed =
        RunUntil([&] { return bus.currentPart == PartOfPath::ToColorCharge; }, 6.0);
    ASSERT_GT(resumed, 0.0);
    // Half of the 10 s hold, so the triggers are showing when the popup closes and hiding them by
    // mistake would be seen.
    Run(5.0);
    Signal<facilities::OnCloseFacilityUpgradePopupSignal>()->Dispatch(&redSeat);
    EXPECT_TRUE(bus.facilitiesTriggers[0]->ActiveSelf());
    EXPECT_TRUE(bus.crystal->ActiveSelf());
    const double left = RunUntil([&] { return bus.currentPart == PartOfPath::ToCharge; }, 6.0);
    // Counted from the end of the ride: neither opening nor closing the popup stretched or
    // shortened the hold.
    EXPECT_NEAR(left - resumed, 10.0, Frame2);
}

TEST_F(PathControllerTest, TheLiftRideIgnoresFurtherCallsAndResumesAfterFiveAndAHalfSeconds) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", facilities::FacilityModule::RedBus);
    Place(bus, *controller.toWashRedPath, PartOfPath::ToWash);
    controller.toWashRedPath->isBusy = true;
    Frame();
    // Both red brushes start on the first frame in the bay, while the blue one stays idle.
    EXPECT_EQ(StateOf(*controller.redBrush), "BrushOn");
    EXPECT_EQ(StateOf(*controller.redBrush_2), "BrushOn");
    EXPECT_EQ(StateOf(*controller.blueBrush), "Idle");
    // The clock starts at zero in this test, so the result is also the length of the wash, which
    // must be over 5 s and within 6.
    ASSERT_GT(RunUntil([&] { return bus.currentPart == PartOfPath::ToElevator; }, 6.0), 5.0);
    EXPECT_FALSE(controller.redLiftTrigger->ActiveSelf());

    // The ride begins when the bus leaves its path and tweens take over its movement.
    const double rideStart = RunUntil([&] { return !bus.onPath; }, 2.0);
    ASSERT_GT(rideStart, 0.0);
    // The controller is called again on each frame of the ride; if such a call started the ride
    // anew, this count would grow.
    const size_t playing = tweens->PlayingCount();
    Run(1.0);
    EXPECT_EQ(tweens->PlayingCount(), playing);  // the calls while riding started nothing
    Run(0.6);
    // At 1.6 s the upward part is done, and the bus and the lift parts rest at their upper values.
    EXPECT_NEAR(bus.GetTransform().GetLocalPosition().y, 3.16f, 1e-4f);
    EXPECT_NEAR(controller.redElevator_2->GetTransform().GetLocalPosition().y, 2.79f, 1e-4f);
    EXPECT_NEAR(controller.redElevator->GetTransform().GetLocalScale().y, 1.0f, 1e-4f);
    Run(3.5);
    // At 1.6 + 3.5 = 5.1 s the lift is down again, but the bus is not yet handed back to its path.
    EXPECT_NEAR(bus.GetTransform().GetLocalPosition().y, 0.81f, 1e-4f);
    EXPECT_NEAR(controller.redElevator_2->GetTransform().GetLocalPosition().y, 0.19f, 1e-4f);
    EXPECT_NEAR(controller.redElevator->GetTransform().GetLocalScale().y, 0.2f, 1e-4f);
    EXPECT_EQ(bus.currentPart, PartOfPath::ToElevator);

    const double resumed =
        RunUntil([&] { return bus.currentPart == PartOfPath::ToColorCharge; }, 1.0);
    // The remaining 0.4 s after the check at 5.1 s bring the ride to 5.5 s.
    EXPECT_NEAR(resumed - rideStart, 5.5, Frame2);
    EXPECT_TRUE(bus.onPath);
    EXPECT_TRUE(bus.crystal->ActiveSelf());
    EXPECT_TRUE(bus.facilitiesTriggers[1]->ActiveSelf());
    EXPECT_TRUE(controller.redCrystal->ActiveSelf());
    // Back on its path after the hold; the lift trigger returns when the bus leaves the bay.
    const double left = RunUntil([&] { return bus.currentPart == PartOfPath::ToCharge; }, 11.0);
    EXPECT_NEAR(left - resumed, 10.0, Frame2);
    EXPECT_TRUE(controller.redLiftTrigger->ActiveSelf());
    EXPECT_FALSE(controller.redCrystal->ActiveSelf());
    EXPECT_FALSE(bus.crystal->ActiveSelf());
}

TEST_F(PathControllerTest, ChargingPlaysTheParticleAndQueuesTheBusForTheStops) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Blue", facilities::FacilityModule::BlueBus);
    Place(bus, *controller.toChargeBluePath, PartOfPath::ToCharge);
    // The lock on the shared charge path is set by hand, since a bus takes it as it leaves its
    // colour's bay.
    controller.toChargePath->isBusy = true;
    Frame();
    // The part stays ToCharge across two paths: first the colour's own, then the shared one, which
    // the first frame switches to.
    EXPECT_EQ(bus.currentPath, controller.toChargePath);
    ASSERT_GT(RunUntil([&] { return controller.chargeParticle->IsPlaying(); }, 2.0), 0.0);
    const double queued = RunUntil([&] { return bus.currentPart == PartOfPath::StopsQueue; }, 6.0);
    ASSERT_GT(queued, 0.0);
    // Joining the stops queue ends charging, so the particle stops and the lock is free for the
    // next bus.
    EXPECT_FALSE(controller.chargeParticle->IsPlaying());
    EXPECT_FALSE(controller.toChargePath->isBusy);
    EXPECT_TRUE(Has(controller.busesInQueueToStops, bus));
    EXPECT_EQ(bus.currentPath, controller.toStopsQueuePath);
}

// A bus that ends its parking wait while the start gate is closed stays parked and asks again
// until the gate opens.
TEST_F(PathControllerTest, AParkedBusRetriesWhileTheStartGateIsClosed) {
    // A delay of 30 s keeps the gate closed long enough for the parked bus to be refused many
    // times.
    PathControllerView& controller = MakeController(30.0f);
    BusView& gateCloser = MakeBus(controller, "GateCloser", facilities::FacilityModule::BlueBus);
    gateCloser.pathController = nullptr;  // stands where it is put
    BusView& parked = MakeBus(controller, "Parked", facilities::FacilityModule::RedBus);
    Place(parked, *controller.toExitPath, PartOfPath::ToExit);
    // The parking wait is set as already running, so the test need not drive the bus round the
    // circuit first.
    parked.ticking = true;
    parked.time = 15.0f;
    Frame();
    // The call succeeds only because the gate is open, and it closes the gate for the 30 s that
    // follow.
    ASSERT_TRUE(controller.BusSetToStart(gateCloser));
    Run(8.0);
    EXPECT_EQ(parked.currentPart, PartOfPath::ToExit);
    EXPECT_EQ(parked.currentPath, controller.toExitPath);
    // A refused request must change nothing: the bus keeps its part, its path and its place on it.
    EXPECT_TRUE(parked.onPath);

    const double started =
        RunUntil([&] { return parked.currentPart == PartOfPath::AtStart; }, 25.0);
    // The gate closed one step into the test, so it opens again at 30 s plus that step, and the
    // next request succeeds.
    EXPECT_NEAR(started, 30.0 + Step, Frame2);
    EXPECT_EQ(parked.currentPath, controller.startPath);
    EXPECT_TRUE(Has(controller.busesAtStart, parked));
    EXPECT_FALSE(parked.ticking);
}

}  // namespace
}  // namespace game::depot::testing
