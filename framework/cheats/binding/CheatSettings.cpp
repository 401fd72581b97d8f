/*
 * Declares the page that flips the service's show-on-start switch and carries out its methods. The
 * toggle names a getter and a listener as dependencies, which report the state and its changes.
 * The state itself lives in the service, reached through a weak pointer that each call locks anew;
 * this class keeps only the listener ids it must give back.
 */
#include "framework/cheats/binding/CheatSettings.h"

#include <algorithm>
#include <string>

namespace framework::cheats::binding {

CheatClassDeclarations CheatSettings::DeclareCheats() {
    auto cheats =
        CheatClassDeclarations::Of<CheatSettings>("CheatSettings", CheatClass("Cheat Settings"));
    cheats.SortingOrder = CheatSortingOrder{9999};
    const CheatGroup group{std::string(_groupId), std::string(_groupName)};
    // The dependency ids must match those of the getter and listener declared below, as they are
    // linked by text alone.
    cheats.Method(
        &CheatSettings::ToggleShowOnStart,
        {.Method = CheatMethod("@showonstart_toggle", "Show On Start", CheatMethodTypes::Toggle),
         .Group = group,
         .Dependencies = CheatDependencies{{"@showonstart_get", "@showonstart_listen"}}});
    cheats.Method(&CheatSettings::GetShowOnStart,
                  {.Method = CheatMethod("@showonstart_get", "", CheatMethodTypes::DataGetter),
                   .Group = group,
                   .HideCheatView = true});
    cheats.Method(&CheatSettings::ShowOnStartHandler,
                  {.Method = CheatMethod("@showonstart_listen", "", CheatMethodTypes::Listener),
                   .Group = group},
                  {{"callback", {}}, {"subscribe", {}}});
    return cheats;
}

// Takes back each subscription still held, so the service keeps no callback registered through
// this page. If the service is already gone there is nothing to undo.
CheatSettings::~CheatSettings() {
    if (const auto service = CheatService.lock()) {
        for (const auto& [callback, id] : _listeners) {
            service->RemoveOnShowOnStartChangedListener(id);
        }
    }
}

// Without a service the toggle does nothing, and the getter below answers false.
void CheatSettings::ToggleShowOnStart() {
    if (const auto service = CheatService.lock()) {
        service->ShowOnStart(!service->ShowOnStart());
    }
}

bool CheatSettings::GetShowOnStart() const {
    const auto service = CheatService.lock();
    return service != nullptr && service->ShowOnStart();
}

void CheatSettings::ShowOnStartHandler(CheatCallback callback, bool subscribe) {
    const auto service = CheatService.lock();
    if (service == nullptr || !callback) {
        return;
    }
    // One entry is kept per callback: subscribing the same one twice registers it once, and a
    // single unsubscribe then removes it.
    const auto known = std::find_if(_listeners.begin(), _listeners.end(),
                                    [&](const auto& entry) { return entry.first == callback; });
    if (subscribe && known == _listeners.end()) {
        _listeners.emplace_back(callback, service->AddOnShowOnStartChangedListener(callback));
    } else if (!subscribe && known != _listeners.end()) {
        // Removal goes by the stored id, so it must be read before the entry is erased.
        service->RemoveOnShowOnStartChangedListener(known->second);
        _listeners.erase(known);
    }
}

}  // namespace framework::cheats::binding
