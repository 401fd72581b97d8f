#include "game/depot/BusMediator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace game::depot {

void BusMediator::OnRegister() {
    if (addPassengerToBusSignal) {
        addPassengerToBusSignal->AddListener(this, &BusMediator::AddPassenger);
    }
    if (updateFacilityUpgradePopupSignal) {
        updateFacilityUpgradePopupSignal->AddListener(this, &BusMediator::OnPopupShows);
    }
    if (onCloseFacilityUpgradePopupSignal) {
        onCloseFacilityUpgradePopupSignal->AddListener(this, &BusMediator::OnPopupCloses);
    }
    _onStop = View->OnBusOnStop.Add([this] {
        if (busOnStopInSignal) {
            busOnStopInSignal->Dispatch(View->busColor);
        }
    });
    _onOutStop = View->OnBusOnOutStop.Add([this] {
        if (outPassengersSignal) {
            outPassengersSignal->Dispatch(View);
        }
    });
}

void BusMediator::OnRemove() {
    if (addPassengerToBusSignal) {
        addPassengerToBusSignal->RemoveListener(this, &BusMediator::AddPassenger);
    }
    if (updateFacilityUpgradePopupSignal) {
        updateFacilityUpgradePopupSignal->RemoveListener(this, &BusMediator::OnPopupShows);
    }
    if (onCloseFacilityUpgradePopupSignal) {
        onCloseFacilityUpgradePopupSignal->RemoveListener(this, &BusMediator::OnPopupCloses);
    }
    View->OnBusOnStop.Remove(_onStop);
    View->OnBusOnOutStop.Remove(_onOutStop);
}

void BusMediator::AddPassenger(facilities::FacilityModule busColor) {
    if (busColor != View->busColor) {
        return;
    }
    ++View->currentPassengersCount;
    if (auto* trace = View->GetRuntime().GetSystem<engine::core::Trace>();
        trace && trace->IsOpen()) {
        trace->Emit("passenger-boarded", {{"color", engine::serial::EnumName(busColor)},
                                          {"bus", View->GetGameObject().GetName()}});
    }
    if (View->currentPassengersCount < View->maxPassengersCount && busOnStopInSignal) {
        busOnStopInSignal->Dispatch(View->busColor);
    }
}

void BusMediator::OnPopupShows(const facilities::FacilityClass* facility) {
    if (facility == nullptr || facility->module != View->busColor) {
        return;
    }
    View->isClicked = true;
    if (View->roof) {
        View->roof->SetActive(false);
    }
    View->ResetStopwatch();
    if (View->crystal) {
        View->crystal->SetActive(false);
    }
}

void BusMediator::OnPopupCloses(const facilities::FacilityClass* facility) {
    if (facility == nullptr || facility->module != View->busColor) {
        return;
    }
    View->isClicked = false;
    if (View->roof) {
        View->roof->SetActive(true);
    }
    View->EnableAllTriggers(false);
}

}  // namespace game::depot
