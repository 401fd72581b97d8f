#pragma once

namespace engine::core {
class GameObject;
}

namespace framework::cheats {

// The cheat package's settings: whether the cheat screen may show at start, and the scene
// objects of the two overlays its built-in switches turn on and off (either may be absent).
class ICheatSettings {
public:
    virtual ~ICheatSettings() = default;

    virtual bool EnableCheats() const = 0;
    virtual engine::core::GameObject* PerfMonitorObject() const = 0;
    virtual engine::core::GameObject* LogConsoleObject() const = 0;
};

}  // namespace framework::cheats
