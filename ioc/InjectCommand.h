#pragma once

#include <memory>

#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace ioc {

// A boot command whose only effect is being injected: resolving it constructs the singleton
// bound to T at that point of the boot.
template <class T>
class InjectCommand : public Command {
public:
    std::shared_ptr<T> Module;

    void Inject(Injector& in) { in(Module); }

    void Execute() override {}
};

}  // namespace ioc
