/*
 * Builds a complete engine runtime for each depot test and offers helpers to fill it, step it and
 * look at the result. The runtime is made by a member initializer, then the constructor fetches
 * its systems and adds a root object whose Awake creates the context, so that views made later by
 * a test find their mediators. A test then makes paths, buses and queues, advances the game in
 * fixed steps, and acts on the depot through the same signal objects the mediators use. Results
 * are read from the components themselves or from the trace file, which is parsed anew on each
 * query. On the way out the runtime is shut down before the temporary folder it writes to goes
 * away.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/FixedStepRun.h"
#include "tests/support/TempFolder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/path/BezierCurve.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/SceneReader.h"
#include "engine/tween/TweenManager.h"
#include "game/RegisterTypes.h"
#include "game/depot/AddPassengerToBusSignal.h"
#include "game/depot/BusMediator.h"
#include "game/depot/BusOnStopClosedSignal.h"
#include "game/depot/BusOnStopInSignal.h"
#include "game/depot/BusView.h"
#include "game/depot/OutPassengersSignal.h"
#include "game/depot/PassengerManagerMediator.h"
#include "game/depot/PassengerManagerView.h"
#include "game/depot/PassengerMediator.h"
#include "game/depot/PassengerOutSpawnerMediator.h"
#include "game/depot/PassengerOutSpawnerView.h"
#include "game/depot/PassengerView.h"
#include "game/depot/PathControllerView.h"
#include "game/depot/PathView.h"
#include "game/depot/RemoveFromQueueSignal.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "ioc/Context.h"
#include "ioc/ContextView.h"
#include "ioc/SceneContextRoot.h"

namespace game::depot::testing {

using engine::core::GameObject;
using engine::math::Vector3;
using facilities::FacilityModule;

// Binds the depot's signals and view-mediator pairs as the game context does, without the
// game's models.
class DepotTestContext final : public ioc::Context {
public:
    using Context::Context;

protected:
    // Each signal is a singleton, so the object a test gets from Signal() is the one the mediators
    // are given. Without that, a Dispatch from a test would reach no listener and a listener added
    // by a test would hear nothing.
    void mapBindings() override {
        ioc::InjectionBinder& binder = GetInjectionBinder();
        binder.Bind<facilities::UpdateFacilityUpgradePopupSignal>().ToSingleton();
        binder.Bind<facilities::OnCloseFacilityUpgradePopupSignal>().ToSingleton();
        binder.Bind<depot::AddPassengerToBusSignal>().ToSingleton();
        binder.Bind<depot::BusOnStopInSignal>().ToSingleton();
        binder.Bind<BusOnStopClosedSignal>().ToSingleton();
        binder.Bind<RemoveFromQueueSignal>().ToSingleton();
        binder.Bind<OutPassengersSignal>().ToSingleton();
        ioc::MediationBinder& mediation = GetMediationBinder();
        // A view takes part in the signals through the mediator bound to it here. A new view with
        // a mediator needs its own line, or it will sit in the test scene without reacting.
        mediation.Bind<PassengerManagerView>().To<PassengerManagerMediator>();
        mediation.Bind<BusView>().To<BusMediator>();
        mediation.Bind<PassengerView>().To<PassengerMediator>();
        mediation.Bind<PassengerOutSpawnerView>().To<PassengerOutSpawnerMediator>();
    }
};

class DepotTestRoot final : public ioc::ContextView {
protected:
    // The fixture asks for the context directly after AddComponent returns, so it has to be set in
    // Awake. A later callback, such as one on the first frame, would leave the fixture with a null
    // context.
    void Awake() override {
        SetContext(ioc::Context::Create<DepotTestContext>(
            ioc::ContextStartup::AutoLaunch,
            std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
    }
};

// A runtime as the game builds it, stepped at 1/64 s (exact in binary, so timings
// add up exactly), a context for the depot's mediators, the test resources and a trace file.
// Helpers build a small depot in code: every path a straight line of PathLength units.
class DepotFixture : public ::testing::Test {
public:
    // One second is exactly 64 frames, and tests count on it: Run(1.0 - Step) is 63 frames, which
    // together with one Frame() makes a full second. The runtime's fixedStep and the run helpers
    // must both use this value.
    static constexpr float Step = 1.0f / 64.0f;
    // Also the default stop point in MakePath and the default distance in Place, so all three move
    // together when it changes.
    static constexpr float PathLength = 10.0f;

protected:
    // The members below have already built the runtime when this body runs. The systems belong to
    // the runtime and are kept as plain pointers, so they must not be used after Shutdown. The
    // root comes first in the scene, ahead of any view a test makes.
    DepotFixture() {
        navigation = runtime.GetSystem<engine::nav::NavigationSystem>();
        tweens = runtime.GetSystem<engine::tween::TweenManager>();
        resources = runtime.GetSystem<engine::core::Resources>();
        context = runtime.CreateGameObject("DepotRoot").AddComponent<DepotTestRoot>().GetContext();
    }

    // Shutdown runs while all members still exist. After it they are destroyed in reverse order of
    // declaration, the runtime before _temp, so the folder outlives whatever has files open in it.
    ~DepotFixture() override {
        runtime.Shutdown();
    }

    // T must be one of the signals bound in DepotTestContext. The test may add listeners or
    // dispatch, and a listener that captures locals by reference is valid just as long as those
    // locals are.
    template <class T>
    std::shared_ptr<T> Signal() {
        return context->GetInjectionBinder().GetInstance<T>();
    }

    double Now() const { return runtime.GetTime().GameTime(); }
    void Frame() { runtime.Frame(); }
    void Run(double seconds) { ::depot::testing::RunFor(runtime, Step, seconds); }
    // The game time at which the condition first held after a frame, or a negative number.
    double RunUntil(const std::function<bool()>& condition, double maxSeconds) {
        // A timeout gives a negative number, which is why callers assert that the result is
        // greater than 0.0. The condition is evaluated after frames, so it may also collect data
        // as it goes.
        return ::depot::testing::RunUntil(runtime, Step, condition, maxSeconds);
    }

    // Trace lines written so far with this event name.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        // The whole file is read from the start on each call, so counts cover the test so far and
        // not the time since the last query. Inside a RunUntil condition this means one full read
        // per frame, which is fine for short traces.
        std::vector<nlohmann::json> found;
        std::ifstream file(tracePath);
        for (std::string line; std::getline(file, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            // A line without an "event" key yields null here, matches no name and is skipped. A
            // line that is not valid JSON makes parse throw and fails the test.
            if (event["event"] == name) {
                found.push_back(std::move(event));
            }
        }
        return found;
    }

    // A straight path along +X from the start point; its points default to its far end.
    PathView& MakePath(const std::string& name, const Vector3& from,
                       std::vector<float> points = {PathLength}) {
        GameObject& object = runtime.CreateGameObject(name);
        auto& curve = object.AddComponent<engine::path::BezierCurve>();
        // Two anchors on one line give a straight curve, so distance along the path equals the x
        // offset from the start: distance 7 on a path from x 0 is x 7.
        curve.SetAnchors({from, from + Vector3(PathLength, 0.0f, 0.0f)});
        auto& path = object.AddComponent<PathView>();
        path.pathCurve = &curve;
        path.pointsOnPath = std::move(points);
        return path;
    }

    GameObject& MakeObject(const std::string& name) { return runtime.CreateGameObject(name); }

    std::shared_ptr<const engine::anim::AnimatorController> Controller(const std::string& name) {
        return resources->Load<engine::anim::AnimatorController>("Depot/" + name);
    }

    // The route controller with every path and every piece of scenery; no buses yet.
    PathControllerView& MakeController(float toStartDelay = 5.0f) {
        GameObject& object = runtime.CreateGameObject("PathController");
        auto& c = object.AddComponent<PathControllerView>();
        c.toStartDelay = toStartDelay;
        // Each path is placed 4 units further along Z, the first at z 4 and the twentieth at z 80.
        // They lie side by side and do not join end to start, so tests should compare paths and
        // distances on them, not a continuous route in the world.
        float z = 0.0f;
        auto path = [&](const std::string& name, std::vector<float> points = {PathLength}) {
            z += 4.0f;
            return engine::core::Ref<PathView>(&MakePath(name, {0.0f, 0.0f, z}, std::move(points)));
        };
        // Four places 3 units apart, listed from the far end backwards: the first bus takes 10,
        // the next 7, then 4 and 1. StopsQueue below uses the same spacing.
        c.startPath = path("StartPath", {10.0f, 7.0f, 4.0f, 1.0f});
        c.unloadPath = path("UnloadPath");
        c.toWashRedPath = path("ToWashRed");
        c.toWashBluePath = path("ToWashBlue");
        c.toWashYellowPath = path("ToWashYellow");
        c.toElevatorRedPath = path("ToElevatorRed");
        c.toElevatorBluePath = path("ToElevatorBlue");
        c.toElevatorYellowPath = path("ToElevatorYellow");
        c.toChargeRedPath = path("ToChargeRed");
        c.toChargeBluePath = path("ToChargeBlue");
        c.toChargeYellowPath = path("ToChargeYellow");
        c.toChargePath = path("ToCharge");
        c.toStopsQueuePath = path("StopsQueue", {10.0f, 7.0f, 4.0f, 1.0f});
        c.toStopRedPath = path("ToStopRed");
        c.toStopBluePath = path("ToStopBlue");
        c.toStopYellowPath = path("ToStopYellow");
        c.toExitRedPath = path("ToExitRed");
        c.toExitBluePath = path("ToExitBlue");
        c.toExitYellowPath = path("ToExitYellow");
        c.toExitPath = path("ToExit");
        auto object_ = [&](const std::string& name) {
            return engine::core::Ref<GameObject>(&runtime.CreateGameObject(name));
        };
        auto brush = [&](const std::string& name) {
            GameObject& brushObject = runtime.CreateGameObject(name);
            return engine::core::Ref<engine::anim::Animator>(
                &brushObject.AddComponent<engine::anim::Animator>(Controller("BrushAnimator")));
        };
        c.redElevator = object_("RedElevator");
        c.blueElevator = object_("BlueElevator");
        c.yellowElevator = object_("YellowElevator");
        // The first column of each colour starts squashed to a fifth of its height, while the _2
        // columns keep their full scale. The loop goes over addresses because the references were
        // filled just above.
        for (auto* column : {&c.redElevator, &c.blueElevator, &c.yellowElevator}) {
            (*column)->GetTransform().SetLocalScale({1.0f, 0.2f, 1.0f});
        }
        c.redElevator_2 = object_("RedElevator_2");
        c.blueElevator_2 = object_("BlueElevator_2");
        c.yellowElevator_2 = object_("YellowElevator_2");
        c.redBrush = brush("RedBrush");
        c.blueBrush = brush("BlueBrush");
        c.yellowBrush = brush("YellowBrush");
        c.redBrush_2 = brush("RedBrush_2");
        c.blueBrush_2 = brush("BlueBrush_2");
        c.yellowBrush_2 = brush("YellowBrush_2");
        c.redCrystal = object_("RedCrystal");
        c.blueCrystal = object_("BlueCrystal");
        c.yellowCrystal = object_("YellowCrystal");
        c.redLiftTrigger = object_("RedLiftTrigger");
        c.blueLiftTrigger = object_("BlueLiftTrigger");
        c.yellowLiftTrigger = object_("YellowLiftTrigger");
        engine::anim::ParticleSystem::Settings spark;
        // The effect stays silent until depot code starts it.
        spark.playOnAwake = false;
        GameObject& particle = runtime.CreateGameObject("ChargeParticle");
        c.chargeParticle = &particle.AddComponent<engine::anim::ParticleSystem>(spark);
        c.inBarrier = object_("InBarrier");
        return c;
    }

    // A bus with a roof, a crystal, two facility triggers, a door animator, two meshes and a
    // material for the passengers who get out.
    BusView& MakeBus(PathControllerView& controller, const std::string& name,
                     facilities::FacilityModule color, int capacity = 3, float speed = 20.0f) {
        // The bus knows its controller, but the controller is not told about the bus. A test that
        // wants it driven has to put it in allBuses, or register it on a stop by hand.
        GameObject& object = runtime.CreateGameObject(name);
        auto& bus = object.AddComponent<BusView>();
        bus.pathController = &controller;
        bus.busColor = color;
        bus.maxPassengersCount = capacity;
        bus.speed = speed;
        bus.busAnimator = &object.AddComponent<engine::anim::Animator>(Controller("BusAnimator"));
        // Parts are made as children of the bus, so they move with it and leave the scene with it.
        auto child = [&](const std::string& childName) {
            GameObject& made =
                runtime.GetActiveScene().CreateGameObject(childName, &object.GetTransform());
            return engine::core::Ref<GameObject>(&made);
        };
        bus.roof = child("Roof");
        bus.crystal = child("Crystal");
        bus.facilitiesTriggers = {child("Seats"), child("Toilet")};
        // Two separate mesh objects, so a test can check by pointer that a rider who got out wears
        // one of this bus's meshes.
        bus.passengerMeshes = {MakeMesh(), MakeMesh()};
        bus.charMaterial =
            std::make_shared<const engine::render::Material>(nullptr, name + "Riders");
        return bus;
    }

    // Each call makes a new object. The shapes are equal but the pointers differ, and the tests
    // compare pointers.
    static std::shared_ptr<const engine::render::Mesh> MakeMesh() {
        return std::make_shared<const engine::render::Mesh>(engine::render::Primitives::Box());
    }

    // Puts a bus at the far end (the target) of a path on the given step, as if it had driven
    // there.
    static void Place(BusView& bus, PathView& path, PartOfPath part, float distance = PathLength) {
        // With current and target distance equal the bus counts as arrived. Nothing else is
        // touched: the transform is not moved and the controller's own lists, such as
        // busesOnStops, are left to the test.
        bus.currentPath = &path;
        bus.currentPart = part;
        bus.onPath = true;
        bus.currentPointOfPath = distance;
        bus.targetPointOfPath = distance;
    }

    std::string StateOf(engine::anim::Animator& animator) const {
        return std::string(animator.GetCurrentStateName());
    }

    ::depot::testing::TempFolder _temp{"depot-trace"};
    // The order of these members matters, since each initializer uses the ones above it: the path
    // needs the folder, the runtime needs the path, and the reference needs the runtime.
    std::string tracePath = (_temp / "trace.jsonl").string();
    // Assets come from the source tree, while data and trace go to the temporary folder, so tests
    // leave the tree unchanged and do not see each other's files. The fixed seed makes random
    // picks repeat from run to run.
    std::unique_ptr<engine::core::Runtime> _runtime =
        engine::runtime::RuntimeBuilder(
            {.assets = std::filesystem::path(DEPOT_SOURCE_DIR) / "tests/data/depot",
             .dataPath = (_temp / "data").string(),
             .fixedStep = Step,
             .seed = 7,
             .tracePath = tracePath})
            .Register(game::RegisterTypes)
            .Build();
    engine::core::Runtime& runtime = *_runtime;
    // Null until the constructor body fills them in.
    engine::nav::NavigationSystem* navigation = nullptr;
    engine::tween::TweenManager* tweens = nullptr;
    engine::core::Resources* resources = nullptr;
    ioc::Context* context = nullptr;
};

}  // namespace game::depot::testing
