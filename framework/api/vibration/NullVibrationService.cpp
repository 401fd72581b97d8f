/*
 * Each trigger and stop call ends in the same logged warning, and none of them reads the on/off
 * switch. Turning vibration off therefore doesn't silence the warnings.
 */
#include "framework/api/vibration/NullVibrationService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::vibration {

namespace {

// Shared by all the methods below so that they log under one class.
void Warn() {
    api::NullDebug::LogWarning<NullVibrationService>();
}

}  // namespace

void NullVibrationService::TriggerSelection() {
    Warn();
}

void NullVibrationService::TriggerSuccess() {
    Warn();
}

void NullVibrationService::TriggerWarning() {
    Warn();
}

void NullVibrationService::TriggerFailure() {
    Warn();
}

void NullVibrationService::TriggerLightImpact() {
    Warn();
}

void NullVibrationService::TriggerMediumImpact() {
    Warn();
}

void NullVibrationService::TriggerHeavyImpact() {
    Warn();
}

void NullVibrationService::TriggerRigidImpact() {
    Warn();
}

void NullVibrationService::TriggerSoftImpact() {
    Warn();
}

// Both parameters are ignored, so out-of-range values have no effect here.
void NullVibrationService::TriggerTransientHaptic(float /*intensity*/, float /*sharpness*/) {
    Warn();
}

// Stopping warns too, even though no haptic can be running.
void NullVibrationService::StopAllHaptics() {
    Warn();
}

void NullVibrationService::StopContinuousHaptic() {
    Warn();
}

}  // namespace framework::api::vibration
