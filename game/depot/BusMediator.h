#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/depot/BusOnStopClosedSignal.h"
#include "game/depot/BusView.h"
#include "game/depot/OutPassengersSignal.h"
#include "game/economy/AddPassengerToBusSignal.h"
#include "game/economy/BusOnStopInSignal.h"
#include "game/economy/FacilityClass.h"
#include "game/economy/OnCloseFacilityUpgradePopupSignal.h"
#include "game/economy/UpdateFacilityUpgradePopupSignal.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::depot {

// Connects a bus to the game: counts the passengers of its colour who board while its door is
// open at its stop and asks for the next one while there is room, announces its stop, its
// door closing there and its unloading, and opens the roof and holds the bus on its lift while
// the upgrade popup shows a facility of the bus's colour.
class BusMediator final : public ioc::ViewMediator<BusView> {
public:
    std::shared_ptr<economy::AddPassengerToBusSignal> addPassengerToBusSignal;
    std::shared_ptr<economy::BusOnStopInSignal> busOnStopInSignal;
    std::shared_ptr<BusOnStopClosedSignal> busOnStopClosedSignal;
    std::shared_ptr<OutPassengersSignal> outPassengersSignal;
    std::shared_ptr<economy::UpdateFacilityUpgradePopupSignal> updateFacilityUpgradePopupSignal;
    std::shared_ptr<economy::OnCloseFacilityUpgradePopupSignal> onCloseFacilityUpgradePopupSignal;

    void Inject(ioc::Injector& in) {
        in(addPassengerToBusSignal);
        in(busOnStopInSignal);
        in(busOnStopClosedSignal);
        in(outPassengersSignal);
        in(updateFacilityUpgradePopupSignal);
        in(onCloseFacilityUpgradePopupSignal);
    }

    void OnRegister() override;
    void OnRemove() override;

    void AddPassenger(economy::FacilityModule busColor);

private:
    void OnPopupShows(const economy::FacilityClass* facility);
    void OnPopupCloses(const economy::FacilityClass* facility);

    engine::core::Event<>::Id _onStop = 0;
    engine::core::Event<>::Id _onStopClosed = 0;
    engine::core::Event<>::Id _onOutStop = 0;
    bool _doorOpenAtStop = false;
};

}  // namespace game::depot
