#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "ioc/InjectionBinder.h"
#include "ioc/TypeName.h"

namespace app {

// Static access to injected singletons for code that is not itself injected. It lives on the
// application root; the binder and the cache are dropped when that goes away.
class LazyInjectEngine : public engine::core::Behaviour {
public:
    // An absent binder is ignored.
    static void SetInjectionBinder(ioc::InjectionBinder* binder);

    // The first cached T, else one resolved through the binder (and cached); nothing, with a
    // warning, when there is no binder or the binder has no T.
    template <class T>
    static std::shared_ptr<T> Get() {
        const std::type_index type(typeid(T));
        for (const auto& [cachedType, object] : Cache()) {
            if (cachedType == type) {
                return std::static_pointer_cast<T>(object);
            }
        }
        if (Binder() == nullptr) {
            engine::core::Log::Warning("Injection Binder is null");
            return nullptr;
        }
        std::shared_ptr<T> resolved = Binder()->GetInstance<T>();
        if (!resolved) {
            engine::core::Log::Warning("Type " + ioc::TypeName<T>() +
                                       " is not presented in injects");
            return nullptr;
        }
        Cache().emplace_back(type, resolved);
        return resolved;
    }

protected:
    void OnDestroy() override;

private:
    static ioc::InjectionBinder*& Binder();
    static std::vector<std::pair<std::type_index, std::shared_ptr<void>>>& Cache();
};

}  // namespace app
