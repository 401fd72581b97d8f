#pragma once

namespace engine::core {
class Scene;
}
namespace engine::ui {
class RectTransform;
}
namespace ioc {
class InjectionBinder;
}

namespace framework::cheats::binding {

// Where the cheat screen goes: the scene's CheatsRoot when its object is a UI rectangle;
// otherwise, under the context's root object, the first canvas's rectangle, or the root
// object's own rectangle. Null when none of them is there.
engine::ui::RectTransform* FindCheatRoot(const engine::core::Scene& scene,
                                         ioc::InjectionBinder& binder);

}  // namespace framework::cheats::binding
