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
        _doorOpenAtStop = true;
        if (busOnStopInSignal) {
            busOnStopInSignal->Dispatch(View->busColor);
        }
    });
    _onStopClosed = View->OnBusOnStopClosed.Add([this] {
        _doorOpenAtStop = false;
        if (busOnStopClosedSignal) {
            busOnStopClosedSignal->Dispatch(View->busColor);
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
    View->OnBusOnStopClosed.Remove(_onStopClosed);
    View->OnBusOnOutStop.Remove(_onOutStop);
}

void BusMediator::AddPassenger(facilities::FacilityModule busColor) {
    // Passengers are told apart by colour only: a bus of the colour elsewhere on the circuit, or
    // one that has closed its door or has no seat left, takes nobody.
    if (busColor != View->busColor || !_doorOpenAtStop ||
        View->currentPassengersCount >= View->maxPassengersCount) {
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
    // The hold on the lift is the only step that waits for the popup; elsewhere clearing the
    // stopwatch would restart the step (at the stop: ask for passengers a second time).
    if (facility == nullptr || facility->module != View->busColor ||
        View->currentPart != PartOfPath::ToColorCharge) {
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
    // Only a popup that held the bus lets it go; one opened before the hold must not withdraw
    // the triggers the hold has just shown.
    if (facility == nullptr || facility->module != View->busColor || !View->isClicked) {
        return;
    }
    View->isClicked = false;
    if (View->roof) {
        View->roof->SetActive(true);
    }
    View->EnableAllTriggers(false);
}

}  // namespace game::depot
