/*
 * Fills the upgrade popup from the facility model held by the view, buys the next level on a click
 * and reports the purchase. Opening, the update signal and a click share the same refreshes, which
 * read the model afresh; a change of money alone redoes just the button's colour and the shortage
 * text. The figures go through one function that remembers what is on screen, which lets a
 * purchase count from the old figures to the new ones. Closing tells the listeners, releases the
 * camera and destroys the item list, which the next opening builds again.
 */
#include "game/windows/UpgradeFacilityPopupMediator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneQueries.h"
#include "engine/serial/SceneReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/utilities/StringFormatter.h"
#include "game/facilities/FacilityPresentation.h"
#include "game/sound/GameSound.h"
#include "game/windows/MoneyCounterUIMediator.h"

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

// The popup's incomes, price and missing money share this one format, so they can be compared at a
// glance.
std::string Short(float value) {
    return StringFormatter::ToIdleFormat(value, false, 2, 1, true);
}

// Null when the button is unset or carries no image, so callers check the result.
engine::ui::Image* ButtonImage(const engine::core::Ref<engine::ui::Button>& button) {
    return button ? button->GetGameObject().GetComponent<engine::ui::Image>() : nullptr;
}

engine::ui::RectTransform* ButtonRect(const engine::core::Ref<engine::ui::Button>& button) {
    return button ? button->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

void UpgradeFacilityPopupMediator::OnRegister() {
    UpdateFacilityUpgradePopupSignal->AddListener(this, &UpgradeFacilityPopupMediator::Show);
    View->OnEnableAction().Add(this, &UpgradeFacilityPopupMediator::Open);
    View->OnDisableAction().Add(this, &UpgradeFacilityPopupMediator::Close);
    if (View->upgradeButton) {
        // A lambda cannot be named again for removal, so the returned id is kept for OnRemove.
        _upgradeClick = View->upgradeButton->OnClick().Add([this] { OnUpgradeButton(); });
    }
    // The authored colour and position are read before Open below, which may already tint the
    // button. Read later, the unaffordable colour could be taken for the normal one.
    if (const engine::ui::Image* image = ButtonImage(View->upgradeButton)) {
        _buttonColor = image->GetColor();
    }
    if (const engine::ui::RectTransform* rect = ButtonRect(View->upgradeButton)) {
        _buttonPosition = rect->GetAnchoredPosition();
    }
    // Money can change while the popup is open, for example from an income tick. The rest of the
    // panel does not depend on it, so a running count is left alone.
    _moneyListener = GDModel->OnMoneyChange().Add([this](float) { RefreshAffordability(); });
    _camera = engine::core::FindComponentInScene<framework::camera::PositionCameraController>(
        View->GetGameObject().GetScene());
    // The window is open already: its first enabling came before the registration.
    Open();
}

void UpgradeFacilityPopupMediator::OnRemove() {
    UpdateFacilityUpgradePopupSignal->RemoveListener(this, &UpgradeFacilityPopupMediator::Show);
    if (View->upgradeButton) {
        View->upgradeButton->OnClick().Remove(_upgradeClick);
    }
    // The game data model is shared across contexts and may outlive the popup.
    GDModel->OnMoneyChange().Remove(_moneyListener);
    _moneyListener = engine::core::ListenerId::None;
    // The count's callbacks hold this mediator, so it must not run on after the removal.
    _count.Kill();
    _shake.Kill();
    View->OnEnableAction().Remove(this, &UpgradeFacilityPopupMediator::Open);
    View->OnDisableAction().Remove(this, &UpgradeFacilityPopupMediator::Close);
    DestroyItems();
}

// Relies on the view's current model being set. Without one the refreshes and the list do nothing,
// and the popup keeps its earlier texts.
void UpgradeFacilityPopupMediator::Open() {
    FrameAbovePopup();
    RefreshInfoPanel();
    RefreshProgressBar();
    SpawnItems();
}

void UpgradeFacilityPopupMediator::Close() {
    if (OnCloseFacilityUpgradePopupSignal != nullptr && View->currentFacilityModel != nullptr) {
        // Listeners get the address of the class inside the facility's definition, not a copy.
        OnCloseFacilityUpgradePopupSignal->Dispatch(
            &View->currentFacilityModel->facilityScriptable()->facilityClass);
    }
    if (_camera) {
        // An empty point gives up the framing that FrameAbovePopup set.
        _camera->SetFocusScreenPoint(std::nullopt);
    }
    DestroyItems();
}

// Aims the camera's focus at the part of the screen above the popup, so the popup does not cover
// it. Without a camera, UI system or rect the framing is left as it is.
void UpgradeFacilityPopupMediator::FrameAbovePopup() {
    auto* ui = View->GetRuntime().GetSystem<engine::ui::UiSystem>();
    const auto* rect = View->GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (!_camera || ui == nullptr || rect == nullptr) {
        return;
    }
    // The opening scales the popup up from nothing: it is measured at its full size, laid out
    // by asking for its point.
    engine::core::Transform& transform = View->GetTransform();
    const engine::math::Vector3 scale = transform.GetLocalScale();
    transform.SetLocalScale(engine::math::Vector3(1.0f));
    const bool laidOut = ui->ScreenPointOf(View->GetGameObject()).has_value();
    // The highest corner is the popup's top edge; starting from 0 keeps it from falling below the
    // screen's bottom.
    float top = 0.0f;
    for (const engine::math::Vector2& corner : rect->ScreenCorners()) {
        top = std::max(top, corner.y);
    }
    // The scale is put back before the early return, so the opening animation goes on from where
    // it was on either path.
    transform.SetLocalScale(scale);
    if (!laidOut) {
        return;
    }
    const engine::math::Vector2 screen = ui->GetScreenSize();
    // Corners measure from the bottom left, focus points from the top left.
    _camera->SetFocusScreenPoint(
        engine::math::Vector2(screen.x * 0.5f, (screen.y - top) * View->focusHeight));
}

// Switches the open popup to another facility or refreshes the same one. The item list is not
// rebuilt here; that happens in Open.
void UpgradeFacilityPopupMediator::Show(const facilities::FacilityClass* facilityClass) {
    if (facilityClass == nullptr || BalanceModel == nullptr) {
        return;
    }
    View->currentFacilityModel = BalanceModel->GetModel(*facilityClass);
    RefreshInfoPanel();
    RefreshProgressBar();
}

// Shows the model's state at once, without counting. OnUpgradeButton relies on this to learn the
// new figures through _shown.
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
    // A count still running would overwrite the figures set next with its own values.
    _count.Kill();
    ShowFigures(FiguresOf(*model));
    SetText(View->underLineLevelText, "lvl. " + std::to_string(level));
    SetText(View->currentLevelText, std::to_string(level));
    SetText(View->nextLevelText, std::to_string(level + 1));
    // Level and lock decide the panels separately. At level 0 of 10 with a master not yet bought,
    // the in-progress level shows, both button panels are hidden and the locked text names the
    // master.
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
    // The price may have changed with the level or the facility, so the button's colour and
    // shortage text follow.
    RefreshAffordability();
}

// At the maximum level the next income equals the present one, which makes ShowFigures leave out
// the arrow.
UpgradeFacilityPopupMediator::Figures UpgradeFacilityPopupMediator::FiguresOf(
    const facilities::FacilityModel& model) const {
    const int level = model.currentLevel();
    const bool atMaximum = level >= model.facilityScriptable()->MaxLevel;
    return {.incomeNow = model.IncomeAtLevel(level),
            .incomeNext = model.IncomeAtLevel(atMaximum ? level : level + 1),
            .price = model.NextPrice()};
}

void UpgradeFacilityPopupMediator::ShowFigures(const Figures& figures) {
    // Each display is recorded, the steps of a count too, so _shown matches the screen even
    // halfway through a count.
    _shown = figures;
    const std::string period =
        " per " + std::to_string(static_cast<int>(MoneyCounterUIMediator::IncomePeriod)) + " s";
    // Incomes of 5 and 8 give both values with an arrow between them; 8 and 8 give one value.
    // Either way the text ends in " per 20 s", from the counter's own period.
    const bool grows = figures.incomeNext != figures.incomeNow;
    SetText(View->incomeText, "+" + Short(figures.incomeNow) +
                                  (grows ? " \u2192 +" + Short(figures.incomeNext) : "") + period);
    SetText(View->upgradeCostTextOnButton, Short(figures.price));
}

// Counts from whatever is on screen to the given figures, or shows them at once when there is no
// tween manager or no duration.
void UpgradeFacilityPopupMediator::CountTo(const Figures& figures) {
    _count.Kill();
    auto* tweens = View->GetRuntime().GetSystem<engine::tween::TweenManager>();
    if (tweens == nullptr || View->countSeconds <= 0.0f) {
        ShowFigures(figures);
        return;
    }
    // Copied, because each step of the count overwrites _shown; reading that instead would move
    // the starting point along.
    const Figures from = _shown;
    // Whole numbers on the way, as a counter shows them.
    const auto between = [](float a, float b, float t) { return std::round(a + (b - a) * t); };
    _count = tweens
                 ->Float([] { return 0.0f; },
                         [this, from, figures, between](float t) {
                             ShowFigures({between(from.incomeNow, figures.incomeNow, t),
                                          between(from.incomeNext, figures.incomeNext, t),
                                          between(from.price, figures.price, t)});
                         },
                         1.0f, View->countSeconds, &View->GetGameObject())
                 .SetEase(engine::tween::Ease::OutCubic)
                 .OnComplete([this, figures] { ShowFigures(figures); });
}

// Runs on each change of money as well as on each panel refresh, so it touches nothing but the
// button's tint and the shortage text.
void UpgradeFacilityPopupMediator::RefreshAffordability() {
    const std::shared_ptr<facilities::FacilityModel>& model = View->currentFacilityModel;
    if (model == nullptr) {
        return;
    }
    const float missing = model->NextPrice() - GDModel->Money();
    // Having exactly the price is enough. When the model allows no purchase, no shortage is shown
    // and the button keeps its authored colour.
    const bool isShort = model->IsPurchaseAllowed() && missing > 0.0f;
    if (engine::ui::Image* image = ButtonImage(View->upgradeButton)) {
        image->SetColor(isShort ? View->unaffordableColor : _buttonColor);
    }
    if (View->missingMoneyText) {
        View->missingMoneyText->GetGameObject().SetActive(isShort);
        if (isShort) {
            // Rounded up so that the amount named is enough: a price of 100 with 97.5 in hand
            // lacks 2.5 and is shown as 3.
            View->missingMoneyText->SetText("Need " + Short(std::ceil(missing)) + " more");
        }
    }
}

void UpgradeFacilityPopupMediator::Shake() {
    auto* tweens = View->GetRuntime().GetSystem<engine::tween::TweenManager>();
    engine::ui::RectTransform* rect = ButtonRect(View->upgradeButton);
    // Clicks during a shake are ignored, so fast clicking does not restart it.
    if (tweens == nullptr || rect == nullptr || _shake.IsPlaying()) {
        return;
    }
    // The callbacks hold a reference they can test, since the button may be destroyed while the
    // shake runs.
    const engine::core::Ref<engine::ui::RectTransform> button(rect);
    const engine::math::Vector2 home = _buttonPosition;
    const float distance = View->shakeDistance;
    // Three swings to each side that die away.
    _shake = tweens
                 ->Float([] { return 0.0f; },
                         [button, home, distance](float t) {
                             if (button) {
                                 // The sine runs through three full turns as t goes from 0 to 1,
                                 // while (1 - t) shrinks it to nothing. The first peak, at t =
                                 // 1/12, reaches 11/12 of the shake distance.
                                 const float swing = std::sin(t * 6.0f * std::numbers::pi_v<float>);
                                 button->SetAnchoredPosition(
                                     {home.x + swing * (1.0f - t) * distance, home.y});
                             }
                         },
                         1.0f, View->shakeSeconds, &View->GetGameObject())
                 .OnComplete([button, home] {
                     if (button) {
                         button->SetAnchoredPosition(home);
                     }
                 });
}

// The bar and the percentage describe the whole module of the current facility, not the facility
// alone. A progress of 0.25 fills a quarter of the bar and is multiplied to 25 for the text.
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
    // Clearing first lets a repeated opening replace the list instead of doubling it.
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
            // The copy is not in _items yet, so DestroyItems would miss it. The loop ends here
            // because further copies of the same template would fail alike.
            View->GetRuntime().Destroy(copy);
            return;
        }
        _items.emplace_back(item);
        // The item is given the address of the class in the facility's definition.
        item->SetFacilityClass(&facility->facilityScriptable()->facilityClass);
    }
}

// Runs on closing, on removal and before each rebuild. Clearing the list makes a second call
// harmless, and items already gone are skipped.
void UpgradeFacilityPopupMediator::DestroyItems() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (*it) {
            View->GetRuntime().Destroy((*it)->GetGameObject());
        }
    }
    _items.clear();
}

void UpgradeFacilityPopupMediator::OnUpgradeButton() {
    // A copy of the pointer, not a reference as elsewhere: the signals below may change the view's
    // current model, and the rest of the purchase must stay with the one bought.
    const std::shared_ptr<facilities::FacilityModel> model = View->currentFacilityModel;
    if (model == nullptr) {
        return;
    }
    // Read before buying, since afterwards NextPrice tells the price of the following level.
    const float price = model->NextPrice();
    // Taken before the refresh overwrites it. After quick clicks this may be a value halfway
    // through a count, and the next count goes on from there.
    const Figures before = _shown;
    bool isBuy = false;
    const bool upgraded = model->TryBuyUpgrade(isBuy);
    // Refreshed after a refusal too, so the panel shows the model's present state either way.
    RefreshInfoPanel();
    RefreshProgressBar();
    if (!upgraded) {
        // The shake answers a lack of money only; a purchase the model does not allow is refused
        // without it.
        if (model->IsPurchaseAllowed() && GDModel->Money() < model->NextPrice()) {
            Shake();
        }
        return;
    }
    // The panel shows the new figures at once; they count up to them from the old ones.
    const Figures after = _shown;
    // If the price rises from 100 to 150, the refresh has already shown 150; this puts 100 back on
    // screen and into _shown, where CountTo starts.
    ShowFigures(before);
    CountTo(after);
    EmitPurchase(*model, isBuy, price);
    Sounds->PlaySound(framework::api::sound::SoundEnumValue::Of(sound::GameSound::Purchase),
                      nullptr);
    const facilities::FacilityClass* facilityClass = &model->facilityScriptable()->facilityClass;
    OnUpgradeFacilitySignal->Dispatch(facilityClass);
    // A first purchase sends both signals, the upgrade before the build animation; later levels
    // send just the upgrade.
    if (isBuy) {
        FacilityBuildAnimationSignal->Dispatch(facilityClass);
    }
}

// Called after the purchase, so the level is the one reached, while the price is the one paid for
// it. Without a trace nothing is recorded.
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
