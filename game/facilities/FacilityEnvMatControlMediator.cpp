/*
 * Swaps materials on marked scenery as the selection changes, and animates the swapped-in copies.
 * The focus and upgrade signals both lead to Select, which first undoes the previous selection
 * through Deselect, then gathers the facility's marks, picks one highlight copy and applies it
 * with an outline. Highlight records each slot it overwrites in _replaced, and Restore reads those
 * records to put the originals back. Highlighted slots share the same copies, so UpdateMaterials
 * pulses all of them by setting one colour per copy.
 */
#include "game/facilities/FacilityEnvMatControlMediator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "framework/render/ZorvOutlineFeature.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FocusAtFacilitySignal.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "game/facilities/SetStatusUnboughtFacilitySignal.h"

namespace game::facilities {

namespace {

using engine::render::Material;

// The pulse writes to the copy, so the view's authored material stays unchanged.
std::shared_ptr<Material> CopyOf(const Material& source) {
    auto copy = std::make_shared<Material>(source);
    copy->SetName(source.GetName() + FacilityEnvMatControlMediator::CopySuffix);
    return copy;
}

bool NameContains(const Material* material, const std::string& part) {
    return material != nullptr && material->GetName().find(part) != std::string::npos;
}

// The ping-pong of time x speed over 0..range; the phase is taken in double precision so that
// the pulse stays smooth after hours of play.
float Wave(double time, float speed, float range) {
    // A range of 0 would make the fmod divisor 0 and give NaN; written this way round, the test
    // also catches a range that is itself NaN.
    if (!(range > 0.0f)) {
        return 0.0f;
    }
    // One full swing up and down is twice the range long: with speed 120 and range 80, one second
    // gives phase 120, which folds back to 40.
    const double phase = std::fmod(time * speed, 2.0 * range);
    return engine::math::PingPong(static_cast<float>(phase), range);
}

}  // namespace

void FacilityEnvMatControlMediator::Inject(ioc::Injector& in) {
    in(_balanceModel);
    in(_focusAtFacilitySignal);
    in(_onUpgradeFacilitySignal);
    in(_onCloseFacilityUpgradePopupSignal);
    in(_setStatusUnboughtFacilitySignal);
}

void FacilityEnvMatControlMediator::OnRegister() {
    _focusAtFacilitySignal->AddListener(this, &FacilityEnvMatControlMediator::Select);
    _onUpgradeFacilitySignal->AddListener(this, &FacilityEnvMatControlMediator::Select);
    _onCloseFacilityUpgradePopupSignal->AddListener(this,
                                                    &FacilityEnvMatControlMediator::OnClosePopup);

    const std::string where =
        "FacilityEnvMatControlView on '" + View->GetGameObject().GetName() + "'";
    if (!View->defaultMaterial || !View->whiteGlowMaterial || !View->greenTransparentMaterial) {
        engine::core::Log::Warning(where +
                                   " lacks one of its three materials; scenery is not "
                                   "highlighted");
    } else if (View->defaultMaterial->GetName().empty()) {
        // An empty name is part of every name: every material would be replaced.
        engine::core::Log::Warning(where +
                                   ": defaultMaterial has no name; scenery is not "
                                   "highlighted");
    } else {
        _defaultMaterialCopy = CopyOf(*View->defaultMaterial);
        _whiteGlowMaterialCopy = CopyOf(*View->whiteGlowMaterial);
        _greenTransparentMaterialCopy = CopyOf(*View->greenTransparentMaterial);
    }

    // The marks are collected once, at registration, and every later selection searches this list.
    for (FacilityEnvMatControlMark* mark :
         View->GetGameObject().GetComponentsInChildren<FacilityEnvMatControlMark>(true)) {
        _facilityEnvMatControlMarks.emplace_back(mark);
    }
    View->OnFrame = [this](double time) { UpdateMaterials(time); };
}

void FacilityEnvMatControlMediator::OnRemove() {
    EndOutline();
    // The callback captures this mediator, so the view must drop it before the mediator goes away.
    View->OnFrame = nullptr;
    _focusAtFacilitySignal->RemoveListener(this, &FacilityEnvMatControlMediator::Select);
    _onUpgradeFacilitySignal->RemoveListener(this, &FacilityEnvMatControlMediator::Select);
    _onCloseFacilityUpgradePopupSignal->RemoveListener(
        this, &FacilityEnvMatControlMediator::OnClosePopup);
}

void FacilityEnvMatControlMediator::Select(const FacilityClass* facility) {
    // This has to come before the clearing below, because it reads the old selection, its marks
    // and the recorded originals.
    Deselect();
    _currentEnvByClass.clear();
    _replaced.clear();
    _selected = facility;
    if (facility == nullptr) {
        return;
    }
    for (const auto& mark : _facilityEnvMatControlMarks) {
        const int listings = mark ? mark->CountOf(*facility) : 0;
        for (int i = 0; i < listings; ++i) {
            _currentEnvByClass.push_back(mark);
        }
    }
    if (_currentEnvByClass.empty()) {
        return;
    }
    // The selected facility decides between preview and glow, so a mark that lists several
    // facilities shows the state of the one the player picked.
    const bool unbought = IsUnbought(*facility);
    if (unbought) {
        _setStatusUnboughtFacilitySignal->Dispatch(facility, true);
    }
    const auto& highlight = unbought ? _greenTransparentMaterialCopy : _whiteGlowMaterialCopy;
    for (const auto& mark : _currentEnvByClass) {
        if (!mark || mark->ignore) {
            continue;
        }
        if (engine::render::Renderer* renderer = mark->GetMarkedRenderer()) {
            // The three copies are made together or not at all, so testing one is enough; without
            // them the scenery is still outlined.
            if (_defaultMaterialCopy) {
                Highlight(*renderer, highlight);
            }
            Outline(*mark, *renderer);
        }
    }
}

// _selected and _currentEnvByClass are left as they are, so the marks of the last selection can
// still be read afterwards.
void FacilityEnvMatControlMediator::Deselect() {
    EndOutline();
    if (_currentEnvByClass.empty()) {
        return;
    }
    // The level is read now and not remembered from Select, so a facility that has been bought
    // since then gets no signal to end its preview.
    if (_selected != nullptr && IsUnbought(*_selected)) {
        _setStatusUnboughtFacilitySignal->Dispatch(_selected, false);
    }
    if (_defaultMaterialCopy) {
        for (const auto& mark : _currentEnvByClass) {
            if (!mark || mark->ignore) {
                continue;
            }
            if (engine::render::Renderer* renderer = mark->GetMarkedRenderer()) {
                Restore(*renderer);
            }
        }
    }
    _replaced.clear();
}

void FacilityEnvMatControlMediator::UpdateMaterials(double time) {
    if (!_defaultMaterialCopy) {
        return;
    }
    const FacilityEnvMatControlView& view = *View;
    // Truncation moves alpha in whole units: limits of 90 and 80 give 90 to 170, and a wave of
    // 40.7 gives 130.
    const float alpha =
        std::trunc(Wave(time, view.alphaChangeSpeed, view.alphaLimits.y)) + view.alphaLimits.x;
    // Clamping comes before the cast, since converting a float outside the range of uint8_t is
    // undefined.
    _alpha = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 255.0f));
    engine::math::Color32 green = view.greenTransparentColor;
    green.a = _alpha;
    _greenTransparentMaterialCopy->SetColor("_BaseColor", green.ToColor());

    // Unlike alpha, intensity keeps its fraction; limits of 0.3 and 0.45 swing it between 0.3 and
    // 0.75.
    _intensity =
        Wave(time, view.intensityChangeSpeed, view.intensityLimits.y) + view.intensityLimits.x;
    _whiteGlowMaterialCopy->SetColor("_MainColor", view.whiteGlowColor * _intensity);
}

void FacilityEnvMatControlMediator::Outline(const FacilityEnvMatControlMark& mark,
                                            engine::render::Renderer& renderer) {
    if (View->outlineLayer.empty()) {
        return;
    }
    engine::core::GameObject& object = mark.GetGameObject();
    framework::render::ZorvOutlineFeature::Add(
        View->outlineLayer, object, {engine::core::Ref<engine::render::Renderer>(&renderer)});
    _outlined.emplace_back(&object);
}

void FacilityEnvMatControlMediator::EndOutline() {
    for (const auto& object : _outlined) {
        // An object may have been destroyed while outlined, which leaves its reference empty.
        if (object) {
            framework::render::ZorvOutlineFeature::Remove(View->outlineLayer, *object);
        }
    }
    _outlined.clear();
}

void FacilityEnvMatControlMediator::OnClosePopup(const FacilityClass*) {
    Deselect();
}

// A facility without a balance model does not count as unbought, so it gets the white glow and no
// preview.
bool FacilityEnvMatControlMediator::IsUnbought(const FacilityClass& facility) const {
    const auto model = _balanceModel->FindModel(facility);
    return model != nullptr && model->currentLevel() <= 0;
}

void FacilityEnvMatControlMediator::Highlight(
    engine::render::Renderer& renderer,
    const std::shared_ptr<engine::render::Material>& highlight) {
    auto materials = renderer.GetSharedMaterials();
    const std::string& name = View->defaultMaterial->GetName();
    bool changed = false;
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        // A default material named "Wall" also matches "Wall_Red"; empty slots never match.
        if (NameContains(materials[slot].get(), name)) {
            // The original must be recorded before the slot is overwritten on the next line.
            _replaced.push_back(
                {engine::core::Ref<engine::render::Renderer>(&renderer), slot, materials[slot]});
            materials[slot] = highlight;
            changed = true;
        }
    }
    if (changed) {
        renderer.SetSharedMaterials(std::move(materials));
    }
}

void FacilityEnvMatControlMediator::Restore(engine::render::Renderer& renderer) {
    auto materials = renderer.GetSharedMaterials();
    bool changed = false;
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        // The slot's present material decides, not the record, so a slot that was given some other
        // material in the meantime is left alone.
        if (!NameContains(materials[slot].get(), _whiteGlowMaterialCopy->GetName()) &&
            !NameContains(materials[slot].get(), _greenTransparentMaterialCopy->GetName())) {
            continue;
        }
        // What the scenery carried before, so variants of the default material keep their
        // look; the default copy where this mediator did not make the change.
        const auto before = std::find_if(
            _replaced.begin(), _replaced.end(),
            [&](const ReplacedMaterial& r) { return r.renderer == &renderer && r.slot == slot; });
        materials[slot] = before != _replaced.end() ? before->original : _defaultMaterialCopy;
        changed = true;
    }
    if (changed) {
        renderer.SetSharedMaterials(std::move(materials));
    }
}

}  // namespace game::facilities
