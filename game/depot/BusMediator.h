#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/depot/AddPassengerToBusSignal.h"
#include "game/depot/BusOnStopClosedSignal.h"
#include "game/depot/BusOnStopInSignal.h"
#include "game/depot/BusView.h"
#include "game/depot/OutPassengersSignal.h"
#include "game/facilities/FacilityClass.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::depot {

// Connects a bus to the game: counts the passengers of its colour who board while its door is
// open at its stop and asks for the next one while there is room, announces its stop, its
// door closing there and its unloading, and opens the roof and holds the bus on its lift while
// the upgrade popup shows a facility of the bus's colour.
class BusMediator final : public ioc::ViewMediator<BusView> {
public:
    std::shared_ptr<AddPassengerToBusSignal> addPassengerToBusSignal;
    std::shared_ptr<BusOnStopInSignal> busOnStopInSignal;
    std::shared_ptr<BusOnStopClosedSignal> busOnStopClosedSignal;
    std::shared_ptr<OutPassengersSignal> outPassengersSignal;
    std::shared_ptr<facilities::UpdateFacilityUpgradePopupSignal> updateFacilityUpgradePopupSignal;
    std::shared_ptr<facilities::OnCloseFacilityUpgradePopupSignal>
        onCloseFacilityUpgradePopupSignal;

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

    void AddPassenger(facilities::FacilityModule busColor);

private:
    void OnPopupShows(const facilities::FacilityClass* facility);
    void OnPopupCloses(const facilities::FacilityClass* facility);

    engine::core::ListenerId _onStop = engine::core::ListenerId::None;
    engine::core::ListenerId _onStopClosed = engine::core::ListenerId::None;
    engine::core::ListenerId _onOutStop = engine::core::ListenerId::None;
    bool _doorOpenAtStop = false;
};

}  // namespace game::depot
