#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"
#include "engine/tween/InlineFunction.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "game/depot/BusView.h"
#include "game/depot/PathView.h"
#include "game/facilities/FacilityModule.h"
#include "game/sound/GameSound.h"
#include "ioc/View.h"

namespace engine::tween {
class TweenManager;
}

namespace game::depot {

// The depot's route controller: moves every bus through the circuit (start queue, barrier,
// unload point, wash bay, lift, hold, charging, stops queue, stop, exit, parking) by deciding,
// whenever a bus stands at its target, whether it waits, which path it takes next and which
// scenery animates. The paths' busy flags are the locks of the circuit.
class PathControllerView final : public ioc::View {
public:
    using BusList = std::vector<engine::core::Ref<BusView>>;
    using PathRef = engine::core::Ref<PathView>;
    using ObjectRef = engine::core::Ref<engine::core::GameObject>;
    using AnimatorRef = engine::core::Ref<engine::anim::Animator>;

    PathRef startPath;
    PathRef unloadPath;
    PathRef toWashRedPath;
    PathRef toWashBluePath;
    PathRef toWashYellowPath;
    PathRef toElevatorRedPath;
    PathRef toElevatorBluePath;
    PathRef toElevatorYellowPath;
    PathRef toChargeRedPath;
    PathRef toChargeBluePath;
    PathRef toChargeYellowPath;
    PathRef toChargePath;
    PathRef toStopsQueuePath;
    PathRef toStopRedPath;
    PathRef toStopBluePath;
    PathRef toStopYellowPath;
    PathRef toExitRedPath;
    PathRef toExitBluePath;
    PathRef toExitYellowPath;
    PathRef toExitPath;

    // Authored; a bus set to the start moves to its end.
    BusList allBuses;
    BusList busesAtStart;
    BusList busesUnload;
    BusList busesInQueueToStops;
    BusList busOnRedStop;
    BusList busOnBlueStop;
    BusList busOnYellowStop;
    // In order of arrival; only the first may leave.
    BusList busesOnStops;

    ObjectRef redElevator;
    ObjectRef blueElevator;
    ObjectRef yellowElevator;
    ObjectRef redElevator_2;
    ObjectRef blueElevator_2;
    ObjectRef yellowElevator_2;
    AnimatorRef redBrush;
    AnimatorRef blueBrush;
    AnimatorRef yellowBrush;
    AnimatorRef redBrush_2;
    AnimatorRef blueBrush_2;
    AnimatorRef yellowBrush_2;
    ObjectRef redCrystal;
    ObjectRef blueCrystal;
    ObjectRef yellowCrystal;
    ObjectRef redLiftTrigger;
    ObjectRef blueLiftTrigger;
    ObjectRef yellowLiftTrigger;
    engine::core::Ref<engine::anim::ParticleSystem> chargeParticle;
    ObjectRef inBarrier;

    // Minimum spacing in seconds between two buses entering the start path.
    float toStartDelay = 5.0f;

    // A bus standing at its target asks what to do; runs the handler of its step.
    void GetNextPoint(BusView& bus);
    // Places the bus at distance 0 of the start path if the start gate is open; false (and
    // nothing changed) while it is closed.
    bool BusSetToStart(BusView& bus);
    // The start-up routine: after 2 s, each bus of allBuses in turn, 5 s apart; later, each bus
    // that is switched on (bought) while it waits beside the start.
    engine::core::Routine StartBuses();
    bool CanToStart() const { return canToStart; }

    // Every path field by its name, for reports.
    template <class F>
    void ForEachPath(F&& visit) const;

    template <class V>
    void VisitFields(V& v);

protected:
    void Start() override;
    void Update() override;

private:
    // What belongs to one bus colour; null members for a colour the circuit does not know.
    struct Lane {
        PathView* wash = nullptr;
        PathView* elevator = nullptr;
        PathView* charge = nullptr;
        PathView* stop = nullptr;
        PathView* exit = nullptr;
        engine::core::GameObject* elevatorColumn = nullptr;
        engine::core::GameObject* elevatorPlatform = nullptr;
        engine::anim::Animator* brush = nullptr;
        engine::anim::Animator* brush2 = nullptr;
        engine::core::GameObject* crystal = nullptr;
        engine::core::GameObject* liftTrigger = nullptr;
        BusList* stopList = nullptr;
        bool known = false;
    };
    Lane LaneOf(facilities::FacilityModule color);

    // The first bus of allBuses that has never been set to the start and is switched on.
    BusView* FirstWaitingBus() const;
    void BusAtStart(BusView& bus);
    void BusToUnload(BusView& bus);
    void BusToWash(BusView& bus);
    void BusToElevator(BusView& bus);
    void BusFix(BusView& bus);
    void BusToColorCharge(BusView& bus);
    void BusToCharge(BusView& bus);
    void BusToStopsQueue(BusView& bus);
    void BusToStop(BusView& bus);
    void BusFromStopToExit(BusView& bus);
    void BusToExit(BusView& bus);
    void BusToStart(BusView& bus);

    // Whether the bus stands within 0.1 of its path's element 0.
    static bool AtTarget(const BusView& bus);
    // Sends the bus along the path: element 0 as target, from distance 0.
    static void SendAlong(BusView& bus, PathView& path);
    // A colour without its path waits (logged once per bus and step).
    bool Require(const PathView* path, const BusView& bus, std::string_view what);
    void PlayDoor(BusView& bus, bool open);
    // Turns the barrier, with its sound when it turns to a new angle.
    void RotateBarrier(float degreesZ);
    // The sound placed at the object, following it.
    void PlaySoundAt(sound::GameSound sound, engine::core::GameObject& at);
    // A call after this many seconds, ignoring the time scale, that dies with the owner.
    void After(float seconds, const engine::core::Object& owner,
               engine::tween::InlineFunction<void()> call);
    engine::tween::TweenManager* Tweens();

    double startDelay = 0.0;  // game time at which the gate opens again
    bool canToStart = false;
    engine::tween::TweenManager* _tweens = nullptr;
    bool _warnedTweens = false;
    std::vector<const BusView*> _warnedBuses;
    std::shared_ptr<framework::api::sound::ISoundOperationsService> _sounds;
    float _barrierAngle = 0.0f;
};

template <class F>
void PathControllerView::ForEachPath(F&& visit) const {
    visit("startPath", startPath);
    visit("unloadPath", unloadPath);
    visit("toWashRedPath", toWashRedPath);
    visit("toWashBluePath", toWashBluePath);
    visit("toWashYellowPath", toWashYellowPath);
    visit("toElevatorRedPath", toElevatorRedPath);
    visit("toElevatorBluePath", toElevatorBluePath);
    visit("toElevatorYellowPath", toElevatorYellowPath);
    visit("toChargeRedPath", toChargeRedPath);
    visit("toChargeBluePath", toChargeBluePath);
    visit("toChargeYellowPath", toChargeYellowPath);
    visit("toChargePath", toChargePath);
    visit("toStopsQueuePath", toStopsQueuePath);
    visit("toStopRedPath", toStopRedPath);
    visit("toStopBluePath", toStopBluePath);
    visit("toStopYellowPath", toStopYellowPath);
    visit("toExitRedPath", toExitRedPath);
    visit("toExitBluePath", toExitBluePath);
    visit("toExitYellowPath", toExitYellowPath);
    visit("toExitPath", toExitPath);
}

template <class V>
void PathControllerView::VisitFields(V& v) {
    v("startPath", startPath);
    v("unloadPath", unloadPath);
    v("toWashRedPath", toWashRedPath);
    v("toWashBluePath", toWashBluePath);
    v("toWashYellowPath", toWashYellowPath);
    v("toElevatorRedPath", toElevatorRedPath);
    v("toElevatorBluePath", toElevatorBluePath);
    v("toElevatorYellowPath", toElevatorYellowPath);
    v("toChargeRedPath", toChargeRedPath);
    v("toChargeBluePath", toChargeBluePath);
    v("toChargeYellowPath", toChargeYellowPath);
    v("toChargePath", toChargePath);
    v("toStopsQueuePath", toStopsQueuePath);
    v("toStopRedPath", toStopRedPath);
    v("toStopBluePath", toStopBluePath);
    v("toStopYellowPath", toStopYellowPath);
    v("toExitRedPath", toExitRedPath);
    v("toExitBluePath", toExitBluePath);
    v("toExitYellowPath", toExitYellowPath);
    v("toExitPath", toExitPath);
    v("allBuses", allBuses);
    v("redElevator", redElevator);
    v("blueElevator", blueElevator);
    v("yellowElevator", yellowElevator);
    v("redElevator_2", redElevator_2);
    v("blueElevator_2", blueElevator_2);
    v("yellowElevator_2", yellowElevator_2);
    v("redBrush", redBrush);
    v("blueBrush", blueBrush);
    v("yellowBrush", yellowBrush);
    v("redBrush_2", redBrush_2);
    v("blueBrush_2", blueBrush_2);
    v("yellowBrush_2", yellowBrush_2);
    v("redCrystal", redCrystal);
    v("blueCrystal", blueCrystal);
    v("yellowCrystal", yellowCrystal);
    v("redLiftTrigger", redLiftTrigger);
    v("blueLiftTrigger", blueLiftTrigger);
    v("yellowLiftTrigger", yellowLiftTrigger);
    v("chargeParticle", chargeParticle);
    v("inBarrier", inBarrier);
    v("toStartDelay", toStartDelay, engine::serial::FieldRange::Between(0, 3600));
}

}  // namespace game::depot
