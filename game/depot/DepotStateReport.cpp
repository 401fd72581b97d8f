/*
 * Takes read-only snapshots of the depot as JSON by searching the scene for its components on each
 * call. Nothing is cached between calls, so a report shows the values at the moment it is asked
 * for. Buses are listed one by one, while queues are merged by colour and locks come from a single
 * route controller.
 */
#include "game/depot/DepotStateReport.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "game/depot/BusView.h"
#include "game/depot/PassengerManagerView.h"
#include "game/depot/PathControllerView.h"

namespace game::depot {

namespace {

std::string Name(facilities::FacilityModule color) {
    const std::string_view name = engine::serial::EnumName(color);
    // A colour without a registered name is reported as its number, so it still gets a usable key.
    return name.empty() ? std::to_string(static_cast<int>(color)) : std::string(name);
}

}  // namespace

nlohmann::ordered_json DepotStateReport::Buses(const engine::core::Scene& scene) {
    nlohmann::ordered_json buses = nlohmann::ordered_json::array();
    for (const BusView* bus : engine::core::FindComponentsInScene<BusView>(scene)) {
        const PathView* path = bus->currentPath.Get();
        nlohmann::ordered_json entry;
        entry["name"] = bus->GetGameObject().GetName();
        entry["color"] = Name(bus->busColor);
        entry["step"] = engine::serial::EnumName(bus->currentPart);
        // Both branches are spelled as JSON values to share one type; the default-constructed one
        // is null.
        entry["path"] = path ? nlohmann::ordered_json(path->GetGameObject().GetName())
                             : nlohmann::ordered_json();
        entry["distance"] = bus->currentPointOfPath;
        entry["passengers"] = bus->currentPassengersCount;
        entry["capacity"] = bus->maxPassengersCount;
        buses.push_back(std::move(entry));
    }
    return buses;
}

nlohmann::ordered_json DepotStateReport::Queues(const engine::core::Scene& scene) {
    nlohmann::ordered_json queues = nlohmann::ordered_json::object();
    for (const PassengerManagerView* queue :
         engine::core::FindComponentsInScene<PassengerManagerView>(scene)) {
        const std::string color = Name(queue->color);
        // Queues of one colour add up: lines of 3 and 2 give 5. The contains check comes first
        // because reading an int from a missing entry would throw.
        const int before = queues.contains(color) ? queues[color]["passengers"].get<int>() : 0;
        queues[color]["passengers"] = before + queue->currentPassengersCount;
    }
    return queues;
}

nlohmann::ordered_json DepotStateReport::Locks(const engine::core::Scene& scene) {
    const std::vector<PathControllerView*> controllers =
        engine::core::FindComponentsInScene<PathControllerView>(scene);
    if (controllers.empty()) {
        // Becomes JSON null, which tells a scene without a controller from one whose controller
        // lists no paths.
        return nullptr;
    }
    nlohmann::ordered_json locks = nlohmann::ordered_json::object();
    controllers.front()->ForEachPath(
        [&](const char* field, const engine::core::Ref<PathView>& path) {
            // An unset path keeps its field with null, distinct from false for a path that is
            // free.
            locks[field] = path ? nlohmann::ordered_json(path->isBusy) : nlohmann::ordered_json();
        });
    return locks;
}

}  // namespace game::depot
