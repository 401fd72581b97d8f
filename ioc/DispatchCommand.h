#pragma once

#include <memory>

#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace ioc {

// A boot command that fires a signal without payload, if one is bound.
template <class TSignal>
class DispatchCommand : public Command {
public:
    std::shared_ptr<TSignal> Signal;

    void Inject(Injector& in) { in(Signal); }

    void Execute() override {
        if (Signal) {
            Signal->Dispatch();
        }
    }
};

}  // namespace ioc
