/*
 * Reports the money and the facilities of the game scene as JSON. AddSections registers two
 * callbacks that hold the models weakly and lock them each time they run, so the report does not
 * keep a finished game scene's models alive. The facilities callback passes its locked model to
 * Facilities, which joins each balance model with the scene view that shares its definition.
 */
#include "game/context/EconomyStateReport.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/Camera.h"
#include "engine/serial/EnumNames.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/ScreenPoint.h"
#include "game/facilities/FacilityPresentation.h"
#include "game/facilities/FacilityView.h"

namespace game::context {

namespace {

using Json = nlohmann::ordered_json;

// An enumeration's name, or its number when it has none.
template <class E>
Json EnumJson(E value) {
    // An empty name marks a value missing from the enum's table; the number still tells such
    // values apart.
    const std::string_view name = engine::serial::EnumName(value);
    return name.empty() ? Json(static_cast<int>(value)) : Json(std::string(name));
}

// The view a player can tap: one whose object shows, else the first (a facility may have a
// view on a piece that shows only at some levels, such as a parked bus until it is bought).
const facilities::FacilityView* FindView(const std::vector<facilities::FacilityView*>& views,
                                         const facilities::FacilityScriptable& definition) {
    const facilities::FacilityView* first = nullptr;
    for (const facilities::FacilityView* view : views) {
        // Views are matched by the address of their definition, not by its contents, so two
        // definitions with equal values stay distinct.
        if (view->facilityScriptable.get() != &definition) {
            continue;
        }
        if (view->GetGameObject().ActiveInHierarchy()) {
            return view;
        }
        // Only the first hidden match is remembered; the search goes on, as a later view may be
        // showing. With a hidden view A and then a showing view B, B is returned.
        if (first == nullptr) {
            first = view;
        }
    }
    // Null when no view uses the definition.
    return first;
}

}  // namespace

void EconomyStateReport::AddSections(engine::core::StateReport& report,
                                     engine::core::Runtime& runtime,
                                     std::weak_ptr<facilities::GameDataModel> gameData,
                                     std::weak_ptr<facilities::BalanceModel> balance) {
    // The weak pointer is copied into the callback and locked for the length of one read; once the
    // model is gone the section reads null.
    report.AddSection("money", [gameData]() -> Json {
        if (auto model = gameData.lock()) {
            return model->Money();
        }
        return nullptr;
    });
    // The runtime is captured by reference, so it must outlive this section, unlike the balance
    // model, whose end is noticed by the lock.
    report.AddSection("facilities", [&runtime, balance]() -> Json {
        if (auto model = balance.lock()) {
            return Facilities(runtime, *model);
        }
        return nullptr;
    });
}

Json EconomyStateReport::Facilities(engine::core::Runtime& runtime,
                                    const facilities::BalanceModel& balance) {
    const engine::core::Scene& scene = runtime.GetActiveScene();
    // Passing true brings in views on inactive objects, which FindView needs for its fallback. The
    // list is gathered once and reused for every facility instead of searching the scene again for
    // each.
    const std::vector<facilities::FacilityView*> views =
        engine::core::FindComponentsInScene<facilities::FacilityView>(scene, true);
    const engine::render::Camera* camera = framework::camera::FindMainCamera(scene);
    const auto* resources = runtime.GetSystem<engine::core::Resources>();
    Json facilities = Json::array();
    for (const auto& [facilityClass, model] : balance.FacilityModels()) {
        const facilities::FacilityScriptable& definition = *model->facilityScriptable();
        Json entry;
        entry["name"] = facilities::FacilityPresentation::Name(resources, definition);
        entry["module"] = EnumJson(facilityClass->module);
        entry["type"] = EnumJson(facilityClass->type);
        entry["index"] = facilityClass->index;
        entry["level"] = model->currentLevel();
        // Maximum level and purchase price come from the shared definition, while level, upgrade
        // cost and income come from the model and change as the facility is upgraded.
        entry["maxLevel"] = definition.MaxLevel;
        entry["buyCost"] = definition.BuyCost;
        entry["upgradeCost"] = model->currentUpgradeCost();
        entry["income"] = model->currentIncome();
        const facilities::FacilityView* view = FindView(views, definition);
        entry["object"] = view != nullptr ? Json(view->GetTransform().GetPath()) : Json(nullptr);
        // Stays null both when the facility has no view and when its view has no screen point; the
        // object entry above tells the two cases apart.
        entry["screen"] = nullptr;
        if (view != nullptr) {
            if (const auto point =
                    framework::camera::ScreenPoint(runtime, camera, view->GetGameObject())) {
                entry["screen"] = Json::array({point->x, point->y});
            }
        }
        facilities.push_back(std::move(entry));
    }
    return facilities;
}

}  // namespace game::context
