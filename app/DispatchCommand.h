#pragma once

#include <memory>

#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace app {

// A boot command that fires a signal without payload, if one is bound.
template <class TSignal>
class DispatchCommand : public ioc::Command {
public:
    std::shared_ptr<TSignal> Signal;

    void Inject(ioc::Injector& in) { in(Signal); }

    void Execute() override {
        if (Signal) {
            Signal->Dispatch();
        }
    }
};

}  // namespace app
