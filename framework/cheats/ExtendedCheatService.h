#pragma once

#include "framework/cheats/CheatService.h"

namespace ioc {
class InjectionBinder;
}

namespace framework::cheats {

// The cheat service that also injects each class instance it makes through a context's
// injection binder, so cheat classes use injected services and signals and have their
// PostConstruct run.
class ExtendedCheatService final : public CheatService {
public:
    using CheatService::CheatService;

    // The binder is borrowed and must outlive the service.
    ExtendedCheatService& SetInjectionBinder(ioc::InjectionBinder& binder) {
        _injectionBinder = &binder;
        return *this;
    }

protected:
    void ClassInstanceHandler(void* instance, const CheatClassDeclarations& declarations) override;

private:
    ioc::InjectionBinder* _injectionBinder = nullptr;
};

}  // namespace framework::cheats
