#include "game/windows/UpgradeFacilityPopupMediator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/serial/SceneReader.h"
#include "framework/utilities/StringFormatter.h"
#include "game/facilities/FacilityPresentation.h"
#include "game/sound/GameSound.h"

namespace game::windows {

namespace {

using framework::utilities::StringFormatter;

void SetText(const engine::core::Ref<engine::ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

void SetActive(const engine::core::Ref<engine::core::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void UpgradeFacilityPopupMediator::OnRegister() {
    UpdateFacilityUpgradePopupSignal->AddListener(this, &UpgradeFacilityPopupMediator::Show);
    View->OnEnableAction().Add(this, &UpgradeFacilityPopupMediator::Open);
    View->OnDisableAction().Add(this, &UpgradeFacilityPopupMediator::Close);
    if (View->upgradeButton) {
        _upgradeClick = View->upgradeButton->OnClick().Add([this] { OnUpgradeButton(); });
    }
    // The window is open already: its first enabling came before the registration.
    Open();
}

void UpgradeFacilityPopupMediator::OnRemove() {
    UpdateFacilityUpgradePopupSignal->RemoveListener(this, &UpgradeFacilityPopupMediator::Show);
    if (View->upgradeButton) {
        View->upgradeButton->OnClick().Remove(_upgradeClick);
    }
    View->OnEnableAction().Remove(this, &UpgradeFacilityPopupMediator::Open);
    View->OnDisableAction().Remove(this, &UpgradeFacilityPopupMediator::Close);
    DestroyItems();
}

void UpgradeFacilityPopupMediator::Open() {
    RefreshInfoPanel();
    RefreshProgressBar();
    SpawnItems();
}

void UpgradeFacilityPopupMediator::Close() {
    if (OnCloseFacilityUpgradePopupSignal != nullptr && View->currentFacilityModel != nullptr) {
        OnCloseFacilityUpgradePopupSignal->Dispatch(
            &View->currentFacilityModel->facilityScriptable()->facilityClass);
    }
    DestroyItems();
}

void UpgradeFacilityPopupMediator::Show(const facilities::FacilityClass* facilityClass) {
    if (facilityClass == nullptr || BalanceModel == nullptr) {
        return;
    }
    View->currentFacilityModel = BalanceModel->GetModel(*facilityClass);
    RefreshInfoPanel();
    RefreshProgressBar();
}

void UpgradeFacilityPopupMediator::RefreshInfoPanel() {
    const std::shared_ptr<facilities::FacilityModel>& model = View->currentFacilityModel;
    if (model == nullptr) {
        return;
    }
    const facilities::FacilityScriptable& definition = *model->facilityScriptable();
    const int level = model->currentLevel();
    if (View->upgradableMainImage) {
        facilities::FacilityPresentation::ApplyMainImage(*View->upgradableMainImage, definition);
    }
    SetText(View->mainTitleText, definition.ModuleTitle);
    SetText(View->upgradableTitleText, definition.FacilityName);
    SetText(View->upgradableDescriptionText, definition.Description);
    SetText(View->upgradeTextOnButton, level > 0 ? "UPGRADE" : "BUY");
    SetText(View->upgradeCostTextOnButton,
            StringFormatter::ToIdleFormat(model->NextPrice(), false, 2, 1, true));
    SetText(View->underLineLevelText, "lvl. " + std::to_string(level));
    SetText(View->currentLevelText, std::to_string(level));
    SetText(View->nextLevelText, std::to_string(level + 1));
    const bool atMaximum = level >= definition.MaxLevel;
    const std::shared_ptr<facilities::FacilityModel>& master = model->masterScriptable();
    const bool locked = master != nullptr && !master->IsBought();
    SetActive(View->inProgressLevelTemplate, !atMaximum);
    SetActive(View->inProgressButtonTemplate, !atMaximum && !locked);
    SetActive(View->maxLevelTemplate, atMaximum);
    SetActive(View->maxLevelButtonTemplate, atMaximum && !locked);
    if (View->lockedText) {
        View->lockedText->GetGameObject().SetActive(locked);
        if (locked) {
            View->lockedText->SetText("Buy " + master->facilityScriptable()->FacilityName +
                                      " first");
        }
    }
}

void UpgradeFacilityPopupMediator::RefreshProgressBar() {
    const std::shared_ptr<facilities::FacilityModel>& model = View->currentFacilityModel;
    if (model == nullptr || BalanceModel == nullptr) {
        return;
    }
    const float progress =
        BalanceModel->GetModuleProgress(model->facilityScriptable()->facilityClass.module);
    if (View->progressBar) {
        View->progressBar->SetFillAmount(progress);
    }
    SetText(View->percentText,
            StringFormatter::ToIdleFormat(progress * 100.0f, false, 2, 1, true) + "%");
}

void UpgradeFacilityPopupMediator::SpawnItems() {
    DestroyItems();
    const std::shared_ptr<facilities::FacilityModel>& model = View->currentFacilityModel;
    if (model == nullptr || BalanceModel == nullptr) {
        return;
    }
    if (View->facilityUIItemTemplate == nullptr || !View->buttonsParent) {
        engine::core::Log::Warning(
            "UpgradeFacilityPopupView has no list item template or no parent for the items");
        return;
    }
    auto* reader = View->GetRuntime().GetSystem<engine::serial::SceneReader>();
    if (reader == nullptr) {
        return;
    }
    for (const auto& facility :
         BalanceModel->GetModelsByType(model->facilityScriptable()->facilityClass.module)) {
        engine::core::GameObject& copy =
            reader->Instantiate(*View->facilityUIItemTemplate, View->buttonsParent.Get());
        auto* item = copy.GetComponent<FacilityUIItemView>();
        if (item == nullptr) {
            engine::core::Log::Warning("The facility list item template has no FacilityUIItemView");
            View->GetRuntime().Destroy(copy);
            return;
        }
        _items.emplace_back(item);
        item->SetFacilityClass(&facility->facilityScriptable()->facilityClass);
    }
}

void UpgradeFacilityPopupMediator::DestroyItems() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (*it) {
            View->GetRuntime().Destroy((*it)->GetGameObject());
        }
    }
    _items.clear();
}

void UpgradeFacilityPopupMediator::OnUpgradeButton() {
    const std::shared_ptr<facilities::FacilityModel> model = View->currentFacilityModel;
    if (model == nullptr) {
        return;
    }
    const float price = model->NextPrice();
    bool isBuy = false;
    const bool upgraded = model->TryBuyUpgrade(isBuy);
    RefreshInfoPanel();
    RefreshProgressBar();
    if (!upgraded) {
        return;
    }
    EmitPurchase(*model, isBuy, price);
    Sounds->PlaySound(framework::api::sound::SoundEnumValue::Of(sound::GameSound::Purchase),
                      nullptr);
    const facilities::FacilityClass* facilityClass = &model->facilityScriptable()->facilityClass;
    OnUpgradeFacilitySignal->Dispatch(facilityClass);
    if (isBuy) {
        FacilityBuildAnimationSignal->Dispatch(facilityClass);
    }
}

void UpgradeFacilityPopupMediator::EmitPurchase(const facilities::FacilityModel& model, bool isBuy,
                                                float price) const {
    if (Trace == nullptr) {
        return;
    }
    const auto* resources = View->GetRuntime().GetSystem<engine::core::Resources>();
    Trace->Emit(isBuy ? "facility-bought" : "facility-upgraded",
                {{"facility",
                  facilities::FacilityPresentation::Name(resources, *model.facilityScriptable())},
                 {"level", model.currentLevel()},
                 {"price", price}});
}

}  // namespace game::windows
