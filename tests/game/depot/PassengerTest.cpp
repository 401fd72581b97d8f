// Passengers: queues that spawn and send them, walking and turning, boarding and removal
// volumes, and the out-spawner at the unload point.

#include <algorithm>
#include <vector>

#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/depot/PassengerTriggerView.h"
#include "tests/game/depot/DepotFixture.h"

namespace game::depot::testing {
namespace {

using engine::core::Ref;
using engine::core::Transform;

// Builds queues, floors and single passengers by hand. Most tests need no floor, since they check
// which destination a passenger was given and not whether it gets there; the one about walking
// builds a floor first.
class PassengerTest : public DepotFixture {
protected:
    std::shared_ptr<const engine::serial::Template> PassengerTemplate() {
        return resources->Load<engine::serial::Template>("Depot/Passenger");
    }

    Ref<Transform> Point(const std::string& name, const Vector3& at) {
        GameObject& object = MakeObject(name);
        object.GetTransform().SetPosition(at);
        return &object.GetTransform();
    }

    // The line runs along Z with the spawn point at 12, the places at 9, 8, 7 and so on, and the
    // bus point at 4. There is no boarding volume, so a called passenger stays in the scene until
    // the test does something with it. The fields are set before the first frame, when the queue
    // starts to spawn.
    PassengerManagerView& MakeQueue(facilities::FacilityModule color, int capacity,
                                    float spawnDelay) {
        GameObject& object = MakeObject("Queue");
        auto& queue = object.AddComponent<PassengerManagerView>();
        queue.color = color;
        queue.maxPassengersCount = capacity;
        queue.spawnDelay = spawnDelay;
        queue.passengerTemplate = PassengerTemplate();
        queue.spawnPoint = Point("Spawn", {0, 0, 12});
        queue.toBusPoint = Point("ToBus", {0, 0, 4});
        queue.charactersParent = Point("Characters", {0, 0, 0});
        for (int i = 0; i < capacity; ++i) {
            queue.queuePoints.push_back(Point("Place" + std::to_string(i), {0, 0, 9.0f - i}));
        }
        // Three distinct meshes and a material of its own let a test tell that a passenger was
        // dressed from this queue's lists and did not keep the template's look.
        queue.passengersMeshes = {MakeMesh(), MakeMesh(), MakeMesh()};
        queue.charMat = std::make_shared<const engine::render::Material>(nullptr, "Riders");
        return queue;
    }

    // The assertion needs a function that returns void, and on failure it leaves just this helper,
    // not the test that called it.
    void MakeFloor() {
        MakeObject("Floor").AddComponent<engine::nav::NavMeshSurface>().SetSize({40.0f, 40.0f});
        ASSERT_TRUE(navigation->Build());
    }

    // A passenger from the template at a point, heading for a destination.
    PassengerView& Spawn(const Vector3& at, Ref<Transform> destination) {
        GameObject& object =
            runtime.GetSystem<engine::serial::SceneReader>()->Instantiate(*PassengerTemplate());
        object.GetTransform().SetPosition(at);
        auto& passenger = *object.GetComponent<PassengerView>();
        // The agent is moved along with the transform. Setting the transform alone could leave the
        // agent at the place where the template put it, and the walk would start from there.
        passenger.navMeshAgent->Warp(at);
        passenger.destinationPoint = destination;
        return passenger;
    }

    std::vector<PassengerView*> ChildrenOf(const Transform& parent) {
        std::vector<PassengerView*> found;
        for (Transform* child : parent.Children()) {
            // An object marked for destruction stays among the children until the end of the
            // frame, so it is left out to count just the living ones. The order of the children is
            // kept, and callers rely on it to tell an earlier spawn from a later one.
            if (!child->GetGameObject().IsDestroyPending()) {
                found.push_back(child->GetGameObject().GetComponent<PassengerView>());
            }
        }
        return found;
    }
};

// With capacity 3 and one attempt a second the line holds 1, 2, 3 and stays at 3; calling the
// head to a bus closes the line up and the next attempt refills it.
TEST_F(PassengerTest, AQueueSpawnsIntoItsLineAndRefillsAfterSendingItsHead) {
    PassengerManagerView& queue = MakeQueue(facilities::FacilityModule::RedBus, 3, 1.0f);
    std::vector<int> counts;
    for (int second = 0; second < 4; ++second) {
        // One frame and then 63 more make each turn exactly one second. The count is taken right
        // after the frame in which the queue makes its attempt, so the samples read 1, 2, 3, 3.
        Frame();
        counts.push_back(queue.currentPassengersCount);
        Run(1.0 - Step);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 3}));
    ASSERT_EQ(queue.passengers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        PassengerView& passenger = *queue.passengers[i];
        EXPECT_EQ(passenger.destinationPoint, queue.queuePoints[i]);
        EXPECT_EQ(passenger.color, facilities::FacilityModule::RedBus);
        EXPECT_EQ(passenger.meshRenderer->GetSharedMaterial(), queue.charMat);
        EXPECT_NE(std::find(queue.passengersMeshes.begin(), queue.passengersMeshes.end(),
                            passenger.meshRenderer->GetSharedMesh()),
                  queue.passengersMeshes.end());
        EXPECT_EQ(&passenger.GetTransform().GetParent()->GetGameObject(),
                  &queue.charactersParent->GetGameObject());
    }
    // Four attempts but three spawns: an attempt on a full line creates nobody, it does not create
    // and discard.
    EXPECT_EQ(Events("passenger-spawned").size(), 3u);
    EXPECT_EQ(Events("passenger-spawned")[0]["color"], "RedBus");

    PassengerView* head = queue.passengers[0].Get();
    PassengerView* second = queue.passengers[1].Get();
    // A request for another colour has to leave this line alone.
    Signal<depot::BusOnStopInSignal>()->Dispatch(facilities::FacilityModule::BlueBus);
    EXPECT_EQ(queue.currentPassengersCount, 3);
    Signal<depot::BusOnStopInSignal>()->Dispatch(facilities::FacilityModule::RedBus);
    // The head leaves the line during Dispatch itself, before another frame has run. The others
    // get their new places on the following frame, which is why Frame() comes before the next
    // check.
    EXPECT_EQ(queue.currentPassengersCount, 2);
    EXPECT_EQ(head->destinationPoint, queue.toBusPoint);
    Frame();
    EXPECT_EQ(second->destinationPoint, queue.queuePoints[0]);
    // One spawn delay of 1 s with a little room. A queue that skipped an attempt would miss this
    // limit.
    ASSERT_GT(RunUntil([&] { return queue.currentPassengersCount == 3; }, 1.1), 0.0);
    // The newcomer takes the last place. After the line has closed up, that is index 2 again.
    EXPECT_EQ(queue.passengers.back()->destinationPoint, queue.queuePoints[2]);
}

// A bus waiting at its stop with its door open is answered by the next passenger who spawns;
// a request of another colour is not kept.
TEST_F(PassengerTest, ARequestThatFindsTheLineEmptyIsAnsweredByTheNextSpawn) {
    PassengerManagerView& queue = MakeQueue(facilities::FacilityModule::YellowBus, 3, 2.0f);
    Frame();
    ASSERT_EQ(queue.currentPassengersCount, 1);
    auto request = Signal<depot::BusOnStopInSignal>();
    // This takes the one waiting passenger, so the line is now empty and the requests that follow
    // find nobody.
    request->Dispatch(facilities::FacilityModule::YellowBus);
    PassengerView* first = queue.passengers.empty() ? nullptr : queue.passengers[0].Get();
    EXPECT_EQ(first, nullptr);
    request->Dispatch(facilities::FacilityModule::RedBus);
    request->Dispatch(facilities::FacilityModule::YellowBus);  // the line is empty: kept
    // The next spawn is due 2 s after the first, so after 1 s the line must still be empty.
    Run(1.0);
    EXPECT_EQ(queue.currentPassengersCount, 0);

    ASSERT_GT(RunUntil([&] { return Events("passenger-spawned").size() == 2u; }, 1.5), 0.0);
    // The new passenger goes straight to the bus without entering the line, so neither the count
    // nor the list changes although a spawn was traced.
    EXPECT_EQ(queue.currentPassengersCount, 0);
    EXPECT_TRUE(queue.passengers.empty());
    const auto spawned = ChildrenOf(*queue.charactersParent);
    ASSERT_EQ(spawned.size(), 2u);
    // Index 1 is the later spawn, because children keep the order in which they were added. Both
    // are still in the scene, as nothing here lets them board.
    EXPECT_EQ(spawned[1]->destinationPoint, queue.toBusPoint);
    // Answered once: the passenger after it waits in the line.
    Run(2.0);
    // The third spawn comes 2 s after the second. If the kept request had not been used up, this
    // passenger would have been sent off as well and the count would be 0.
    EXPECT_EQ(queue.currentPassengersCount, 1);
}

// A bus that closes its door while its passenger is still on the way (here it is filled from
// elsewhere) lets the queue take that passenger back to the head of the line, uncalled, and
// withdraws a request that is still waiting for a spawn.
TEST_F(PassengerTest, PassengersOnTheirWayToABusThatClosedItsDoorGoBackToTheLine) {
    PassengerManagerView& queue = MakeQueue(FacilityModule::RedBus, 3, 1.0f);
    ASSERT_GT(RunUntil([&] { return queue.currentPassengersCount == 2; }, 1.5), 0.0);
    PassengerView* first = queue.passengers[0].Get();
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Red", FacilityModule::RedBus, 3);
    // The bus is set down as if it had just reached its stop. The controller has to hold it in
    // both of its records, the red stop and the list of buses on stops, for the stop to be worked.
    Place(bus, *controller.toStopRedPath, PartOfPath::ToStops);
    controller.busOnRedStop = {&bus};
    controller.busesOnStops = {&bus};
    // Two frames are enough for the door to open and the request to reach the queue, and too short
    // for another spawn to blur the counts.
    Run(2.0 * Step);
    ASSERT_EQ(first->destinationPoint, queue.toBusPoint);
    EXPECT_TRUE(first->calledToBus);
    EXPECT_EQ(queue.currentPassengersCount, 1);

    // Filling the bus from outside makes it close its door while its passenger is still walking.
    bus.currentPassengersCount = 3;
    Run(2.0 * Step);
    ASSERT_EQ(Events("door-close").size(), 1u);
    ASSERT_EQ(queue.passengers.size(), 2u);
    // The returning passenger goes to the front and not behind the one who had moved up meanwhile,
    // so being called in vain costs it nothing.
    EXPECT_EQ(queue.passengers[0].Get(), first);
    EXPECT_EQ(first->destinationPoint, queue.queuePoints[0]);
    EXPECT_FALSE(first->calledToBus);
    EXPECT_EQ(queue.currentPassengersCount, 2);

    // The next bus's request goes to the same passenger first; with the line emptied, a third
    // request waits for a spawn until the door closes.
    PassengerView* second = queue.passengers[1].Get();
    auto request = Signal<depot::BusOnStopInSignal>();
    // The three requests in turn call the first passenger, call the second, and find the line
    // empty, so that the last is kept for a spawn.
    request->Dispatch(FacilityModule::RedBus);
    EXPECT_EQ(first->destinationPoint, queue.toBusPoint);
    request->Dispatch(FacilityModule::RedBus);
    request->Dispatch(FacilityModule::RedBus);
    Signal<BusOnStopClosedSignal>()->Dispatch(FacilityModule::RedBus);
    // Both come back in their old order, first before second, though they were called one after
    // the other.
    ASSERT_EQ(queue.passengers.size(), 2u);
    EXPECT_EQ(queue.passengers[0].Get(), first);
    EXPECT_EQ(queue.passengers[1].Get(), second);
    // The next spawn is a little under 1 s away and the one after it nearly 2 s. Had the pending
    // request survived the closing, the next passenger would have gone to the bus and the count
    // could not reach 3 within 1.5 s.
    ASSERT_GT(RunUntil([&] { return queue.currentPassengersCount == 3; }, 1.5), 0.0);
    EXPECT_EQ(queue.passengers[2]->destinationPoint, queue.queuePoints[2]);
}

// The queue's passengers come from copies made at load. One who boards goes back among them at
// the end of the frame, and a later spawn is that copy living anew: a fresh passenger of the
// line whose references point into itself, heard once per boarding, and unknown to anyone who
// held it in its earlier life.
TEST_F(PassengerTest, ABoardedPassengerComesBackFromThePoolAsANewOne) {
    PassengerManagerView& queue = MakeQueue(facilities::FacilityModule::RedBus, 1, 1.0f);
    // Has to be set before the first frame, since that is when the copies are made.
    queue.pooledPassengers = 2;
    std::vector<facilities::FacilityModule> boarded;
    Signal<depot::AddPassengerToBusSignal>()->AddListener(
        [&](facilities::FacilityModule color) { boarded.push_back(color); });
    Frame();  // the pool is made and the first passenger spawns
    Transform* pool = queue.GetTransform().Find("Pool");
    ASSERT_NE(pool, nullptr);
    // Two copies were made and one of them is in the line.
    EXPECT_EQ(pool->ChildCount(), 1u);
    ASSERT_EQ(queue.passengers.size(), 1u);
    PassengerView& first = *queue.passengers[0];
    // The object itself is remembered by address, to see later whether the same copy is used
    // again. The Ref below stands for the passenger's present life and is expected to go empty
    // when that life ends.
    GameObject& copy = first.GetGameObject();
    const Ref<PassengerView> earlier(&first);
    // Without this frame the boarding would be announced before anyone listens to the view, and
    // the signal would not be sent.
    Frame();  // its mediator registers
    // Set by hand, because no bus has asked for this passenger.
    first.calledToBus = true;
    first.SitInBus();
    Frame();
    // The object still exists in the pool, yet the old reference must read as empty, just as if
    // the passenger had been destroyed.
    EXPECT_FALSE(earlier);
    EXPECT_EQ(pool->ChildCount(), 2u);
    EXPECT_EQ(boarded.size(), 1u);

    ASSERT_GT(RunUntil([&] { return queue.currentPassengersCount == 1; }, 1.1), 0.0);
    PassengerView& next = *queue.passengers[0];
    // The copy that came back last is taken first, although the other one has been waiting since
    // the pool was made.
    EXPECT_EQ(&next.GetGameObject(), &copy);
    EXPECT_EQ(next.GetTransform().GetParent(), queue.charactersParent.Get());
    // The flag set in the earlier life must be gone. A passenger that came back still marked as
    // called could be seated by a boarding volume while merely waiting in line.
    EXPECT_FALSE(next.calledToBus);
    // The renderer and the animator have to be found among the copy's own children. References
    // left pointing at the template or at another copy would dress and animate the wrong
    // character.
    EXPECT_EQ(next.meshRenderer.Get(),
              copy.GetComponentInChildren<engine::render::SkinnedMeshRenderer>());
    EXPECT_EQ(next.animator.Get(), copy.GetComponentInChildren<engine::anim::Animator>());
    EXPECT_TRUE(next.navMeshAgent);
    // The same object is alive again, but that must not revive a reference from its earlier life.
    EXPECT_FALSE(earlier);
    Frame();
    next.calledToBus = true;
    next.SitInBus();
    Frame();
    // Exactly two entries for two boardings. If the link to the mediator from the first life were
    // still in place, the second boarding would be heard twice and the list would hold three.
    EXPECT_EQ(boarded, (std::vector<facilities::FacilityModule>{facilities::FacilityModule::RedBus,
                                                                facilities::FacilityModule::RedBus}));
    EXPECT_EQ(pool->ChildCount(), 2u);
}

TEST_F(PassengerTest, ATemplateWithoutAPassengerSpawnsNothing) {
    engine::core::LogCapture log;
    PassengerManagerView& queue = MakeQueue(facilities::FacilityModule::RedBus, 3, 1.0f);
    // Swapped in before the first frame, so that the very first attempt already meets the
    // unsuitable template.
    queue.passengerTemplate = resources->Load<engine::serial::Template>("Depot/NoPassenger");
    Run(0.5);
    EXPECT_EQ(queue.currentPassengersCount, 0);
    EXPECT_TRUE(log.Contains("has no PassengerView"));
    // The failed copy must not be left behind under the parent, where it would add up with each
    // attempt.
    EXPECT_TRUE(queue.charactersParent->Children().empty());
}

// Four passengers get out one spawnDelay apart, each to an away point, facing -X; the bus is
// empty and let go.
TEST_F(PassengerTest, TheOutSpawnerLetsABusOutOnePassengerPerInterval) {
    PathControllerView& controller = MakeController();
    BusView& bus = MakeBus(controller, "Blue", facilities::FacilityModule::BlueBus, 6);
    // Four riders on six seats: the number who get out has to follow the riders and not the
    // capacity.
    bus.currentPassengersCount = 4;
    GameObject& object = MakeObject("OutSpawner");
    auto& spawner = object.AddComponent<PassengerOutSpawnerView>();
    spawner.spawnDelay = 0.5f;
    spawner.passengerTemplate = PassengerTemplate();
    spawner.passengerParent = Point("Out", {0, 0, 0});
    spawner.spawnPoint = Point("Door", {2, 0, 0});
    spawner.awayPoints = {Point("AwayA", {10, 0, 5}), Point("AwayB", {10, 0, -5})};
    Frame();
    EXPECT_TRUE(spawner.passengerParent->Children().empty());  // no bus announced yet

    std::vector<double> outAt;
    Signal<OutPassengersSignal>()->Dispatch(&bus);
    int left = bus.currentPassengersCount;
    // The condition doubles as a recorder, noting the time whenever the count has dropped. Two
    // riders leaving in the same frame would give one entry for both, and the check for four
    // entries below would fail.
    RunUntil(
        [&] {
            if (bus.currentPassengersCount < left) {
                left = bus.currentPassengersCount;
                outAt.push_back(Now());
            }
            return left == 0;
        },
        5.0);
    ASSERT_EQ(outAt.size(), 4u);
    for (size_t i = 1; i < outAt.size(); ++i) {
        // Half a second is 32 frames of 1/64 s, which binary fractions hold exactly, so the margin
        // can be this narrow.
        EXPECT_NEAR(outAt[i] - outAt[i - 1], 0.5, 1e-6);
    }
    const auto out = ChildrenOf(*spawner.passengerParent);
    ASSERT_EQ(out.size(), 4u);
    for (PassengerView* passenger : out) {
        // Which of the two points a passenger gets is left open. The same goes for the mesh below.
        EXPECT_TRUE(passenger->destinationPoint == spawner.awayPoints[0] ||
                    passenger->destinationPoint == spawner.awayPoints[1]);
        EXPECT_EQ(passenger->meshRenderer->GetSharedMaterial(), bus.charMaterial);
        EXPECT_TRUE(passenger->meshRenderer->GetSharedMesh() == bus.passengerMeshes[0] ||
                    passenger->meshRenderer->GetSharedMesh() == bus.passengerMeshes[1]);
    }
    // A heading of -90 degrees is reported as 270.
    EXPECT_NEAR(engine::math::ToEulerDegrees(out[0]->GetTransform().GetRotation()).y, 270.0f,
                1e-3f);
    // The bus is let go a frame after its last rider has left, not in the same one.
    Frame();
    EXPECT_FALSE(spawner.currentBus);
    const auto events = Events("passenger-out");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["bus"], "Blue");
    EXPECT_EQ(events[0]["color"], "BlueBus");
}

TEST_F(PassengerTest, ADriverNeverWalksAndAPassengerThatCannotMoveStillTurnsOnItsPoint) {
    MakeFloor();
    Ref<Transform> far = Point("Far", {5, 0, 0});
    Ref<Transform> here = Point("Here", {-3, 0, -3});
    // The point faces another way than a newly spawned passenger, so a turn can be measured.
    here->SetRotation(engine::math::EulerDegrees({0, 90, 0}));
    PassengerView& driver = Spawn({0, 0, 0}, far);
    driver.isDriver = true;
    PassengerView& still = Spawn({0, 0, 3}, far);
    still.canMove = false;
    PassengerView& turner = Spawn({-3, 0, -3}, here);
    // The turner stands exactly on its point from the start. It is barred from walking, and still
    // has to take over the point's heading.
    turner.canMove = false;
    PassengerView& walker = Spawn({0, 0, -6}, Point("Goal", {3, 0, -6}));
    // Half a second is short enough to catch the walker on its way over the 3 units to its goal.
    Run(0.5);
    EXPECT_TRUE(driver.animator->GetBool("IsDriver"));
    EXPECT_TRUE(walker.animator->GetBool("Walk"));
    // Makes 3 s in all, enough for the walker to arrive and stop.
    Run(2.5);
    EXPECT_NEAR(glm::distance(driver.GetTransform().GetPosition(), Vector3(0, 0, 0)), 0.0f, 0.05f);
    EXPECT_FALSE(driver.animator->GetBool("Walk"));
    EXPECT_NEAR(glm::distance(still.GetTransform().GetPosition(), Vector3(0, 0, 3)), 0.0f, 0.05f);
    // A passenger that cannot move is not given a path at all, so it has none to follow by
    // surprise later.
    EXPECT_FALSE(still.navMeshAgent->HasPath());
    EXPECT_FALSE(still.animator->GetBool("Walk"));
    // Being on the point does not depend on having walked there.
    EXPECT_TRUE(turner.IsInPoint());
    EXPECT_NEAR(engine::math::ToEulerDegrees(turner.GetTransform().GetRotation()).y, 90.0f, 1.0f);
    EXPECT_LT(glm::distance(walker.GetTransform().GetPosition(), Vector3(3, 0, -6)), 0.1f);
    EXPECT_FALSE(walker.animator->GetBool("Walk"));
}

// The tag and the two flags after it are the input, removed and boarded the expected outcome. The
// name becomes part of the test's name.
struct VolumeCase {
    const char* name;
    const char* tag;
    bool justDestroy;
    bool calledToBus;
    bool removed;
    bool boarded;
};

class PassengerVolumeTest : public PassengerTest,
                            public ::testing::WithParamInterface<VolumeCase> {};

// A boarding volume seats only a character its queue called to the bus.
TEST_P(PassengerVolumeTest, AVolumeSeatsOrRemovesCharactersOnly) {
    const VolumeCase& volumeCase = GetParam();
    GameObject& volume = MakeObject("Volume");
    auto& box = volume.AddComponent<engine::physics::BoxCollider>();
    // The box surrounds the origin, where the passenger is put, so the two overlap from the first
    // physics step and nobody has to walk.
    box.SetSize({2, 2, 2});
    box.SetIsTrigger(true);
    volume.AddComponent<PassengerTriggerView>().justDestroy = volumeCase.justDestroy;
    // With no destination the passenger stays inside the volume for the whole run.
    PassengerView& passenger = Spawn({0, 0, 0}, nullptr);
    passenger.color = FacilityModule::BlueBus;
    passenger.calledToBus = volumeCase.calledToBus;
    // Replaces whatever tag the template carries, so that the tag alone decides whether this is a
    // character.
    passenger.GetGameObject().SetTag(volumeCase.tag);
    std::vector<facilities::FacilityModule> boarded;
    Signal<depot::AddPassengerToBusSignal>()->AddListener(
        [&](facilities::FacilityModule color) { boarded.push_back(color); });
    // A Ref turns empty when its object is destroyed, which lets the test ask about the passenger
    // afterwards without touching a dead object.
    Ref<GameObject> object(&passenger.GetGameObject());
    // About six frames, enough for the overlap to be noticed and for a removal at the end of a
    // frame to take effect.
    Run(0.1);
    EXPECT_EQ(!object, volumeCase.removed);
    // Comparing the whole list checks the colour and also that a passenger is announced once, even
    // if the overlap is seen on several steps.
    EXPECT_EQ(boarded,
              volumeCase.boarded
                  ? std::vector<facilities::FacilityModule>{facilities::FacilityModule::BlueBus}
                  : std::vector<facilities::FacilityModule>{});
}

// The rows differ from the first by as little as possible: UncalledBoarding drops just the call,
// and UntaggedBoarding just the tag. The removal rows are uncalled, which shows that a removal
// volume asks for the tag but not for a call. The names must be unique and made of letters, digits
// or underscores to be accepted as test names.
INSTANTIATE_TEST_SUITE_P(
    Volumes, PassengerVolumeTest,
    ::testing::Values(VolumeCase{"CharacterBoarding", "Character", false, true, true, true},
                      VolumeCase{"UncalledBoarding", "Character", false, false, false, false},
                      VolumeCase{"CharacterRemoval", "Character", true, false, true, false},
                      VolumeCase{"UntaggedBoarding", "Untagged", false, true, false, false},
                      VolumeCase{"UntaggedRemoval", "Untagged", true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::depot::testing
