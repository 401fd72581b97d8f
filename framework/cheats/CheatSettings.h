/*
 * Holds the settings with their defaults, cheats enabled unless authored otherwise, and exposes
 * them read-only through the interface and by name to a field visitor.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/cheats/ICheatSettings.h"

namespace framework::cheats {

// The cheat package's settings as authored on its installer.
class CheatSettings final : public ICheatSettings {
public:
    bool EnableCheats() const override { return _enableCheats; }
    engine::core::GameObject* PerfMonitorObject() const override {
        return _perfmonitorObject.Get();
    }
    engine::core::GameObject* LogConsoleObject() const override {
        return _tidalConsoleObject.Get();
    }

    // Passes each field by reference, so a visitor can write it as well as read it. The strings
    // are the keys the visitor sees, independent of the getters' names.
    template <class V>
    void VisitFields(V& v) {
        v("_enableCheats", _enableCheats);
        v("_perfmonitorObject", _perfmonitorObject);
        v("_tidalConsoleObject", _tidalConsoleObject);
    }

private:
    bool _enableCheats = true;
    engine::core::Ref<engine::core::GameObject> _perfmonitorObject;
    engine::core::Ref<engine::core::GameObject> _tidalConsoleObject;
};

}  // namespace framework::cheats
