/*
 * Keeps the one setting a caller can read back and leaves the feedback calls to the source file. A
 * settings screen can therefore toggle the switch and see its change, with no device behind it.
 */
#pragma once

#include "framework/api/vibration/IVibrationService.h"

namespace framework::api::vibration {

// Never vibrates: the switch is kept silently, every pattern warns.
class NullVibrationService final : public IVibrationService {
public:
    bool IsOn() const override { return _isOn; }
    void IsOn(bool isOn) override { _isOn = isOn; }
    void TriggerSelection() override;
    void TriggerSuccess() override;
    void TriggerWarning() override;
    void TriggerFailure() override;
    void TriggerLightImpact() override;
    void TriggerMediumImpact() override;
    void TriggerHeavyImpact() override;
    void TriggerRigidImpact() override;
    void TriggerSoftImpact() override;
    void TriggerTransientHaptic(float intensity, float sharpness) override;
    void StopAllHaptics() override;
    void StopContinuousHaptic() override;

private:
    // Starts off and lives only in this object, so the choice is lost with it.
    bool _isOn = false;
};

}  // namespace framework::api::vibration
