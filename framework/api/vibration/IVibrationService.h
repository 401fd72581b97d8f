/*
 * Game code asks for feedback by its meaning or strength, and the implementation decides how the
 * device renders it.
 */
#pragma once

namespace framework::api::vibration {

// Haptic feedback: a switch and the feedback patterns the devices offer.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    // The two IsOn overloads form a property: without an argument it reads the switch, with one it
    // sets it.
    virtual bool IsOn() const = 0;
    virtual void IsOn(bool isOn) = 0;
    virtual void TriggerSelection() = 0;
    virtual void TriggerSuccess() = 0;
    virtual void TriggerWarning() = 0;
    virtual void TriggerFailure() = 0;
    virtual void TriggerLightImpact() = 0;
    virtual void TriggerMediumImpact() = 0;
    virtual void TriggerHeavyImpact() = 0;
    virtual void TriggerRigidImpact() = 0;
    virtual void TriggerSoftImpact() = 0;
    virtual void TriggerTransientHaptic(float intensity, float sharpness) = 0;
    virtual void StopAllHaptics() = 0;
    virtual void StopContinuousHaptic() = 0;
};

}  // namespace framework::api::vibration
