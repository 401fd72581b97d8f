#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/facilities/FacilityClass.h"
#include "game/facilities/FacilityEnvMatControlMark.h"
#include "game/facilities/FacilityEnvMatControlView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::facilities {

class BalanceModel;
class FocusAtFacilitySignal;
class OnCloseFacilityUpgradePopupSignal;
class OnUpgradeFacilitySignal;
class SetStatusUnboughtFacilitySignal;

// Follows the facility selection: the selected facility's marked scenery gets the white-glow
// copy when the facility is bought and the green copy (with the preview of what would be
// built) when it is not, and is outlined in the view's outline layer; closing the popup puts
// the scenery's materials back and ends the outline. Pulses both copies every frame.
class FacilityEnvMatControlMediator : public ioc::ViewMediator<FacilityEnvMatControlView> {
public:
    static constexpr const char* CopySuffix = "_Copy";

    void Inject(ioc::Injector& in);

    void OnRegister() override;
    void OnRemove() override;

    void Select(const FacilityClass* facility);
    void Deselect();
    // Sets the pulse of both copies for a moment of game time.
    void UpdateMaterials(double time);

    // Null until registered, or when the view lacks one of the three materials.
    const std::shared_ptr<engine::render::Material>& defaultMaterialCopy() const {
        return _defaultMaterialCopy;
    }
    const std::shared_ptr<engine::render::Material>& whiteGlowMaterialCopy() const {
        return _whiteGlowMaterialCopy;
    }
    const std::shared_ptr<engine::render::Material>& greenTransparentMaterialCopy() const {
        return _greenTransparentMaterialCopy;
    }
    float intensity() const { return _intensity; }
    uint8_t alpha() const { return _alpha; }
    // The marks of the current (or last) selection, one entry per listing.
    const std::vector<engine::core::Ref<FacilityEnvMatControlMark>>& currentEnvByClass() const {
        return _currentEnvByClass;
    }

private:
    // A material slot this mediator replaced, with what the scenery carried before.
    struct ReplacedMaterial {
        engine::core::Ref<engine::render::Renderer> renderer;
        std::size_t slot = 0;
        std::shared_ptr<const engine::render::Material> original;
    };

    void OnClosePopup(const FacilityClass* facility);
    bool IsUnbought(const FacilityClass& facility) const;
    void Highlight(engine::render::Renderer& renderer,
                   const std::shared_ptr<engine::render::Material>& highlight);
    void Restore(engine::render::Renderer& renderer);
    void Outline(const FacilityEnvMatControlMark& mark, engine::render::Renderer& renderer);
    void EndOutline();

    std::shared_ptr<BalanceModel> _balanceModel;
    std::shared_ptr<FocusAtFacilitySignal> _focusAtFacilitySignal;
    std::shared_ptr<OnUpgradeFacilitySignal> _onUpgradeFacilitySignal;
    std::shared_ptr<OnCloseFacilityUpgradePopupSignal> _onCloseFacilityUpgradePopupSignal;
    std::shared_ptr<SetStatusUnboughtFacilitySignal> _setStatusUnboughtFacilitySignal;

    std::vector<engine::core::Ref<FacilityEnvMatControlMark>> _facilityEnvMatControlMarks;
    std::vector<engine::core::Ref<FacilityEnvMatControlMark>> _currentEnvByClass;
    const FacilityClass* _selected = nullptr;
    std::vector<ReplacedMaterial> _replaced;
    // The marks' objects registered with the outline layer.
    std::vector<engine::core::Ref<engine::core::GameObject>> _outlined;
    std::shared_ptr<engine::render::Material> _defaultMaterialCopy;
    std::shared_ptr<engine::render::Material> _whiteGlowMaterialCopy;
    std::shared_ptr<engine::render::Material> _greenTransparentMaterialCopy;
    float _intensity = 0.0f;
    uint8_t _alpha = 0;
};

}  // namespace game::facilities
