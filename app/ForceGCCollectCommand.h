#pragma once

#include "ioc/Command.h"

namespace app {

// Ends a boot by handing memory freed during loading back to the system.
class ForceGCCollectCommand : public ioc::Command {
public:
    void Execute() override;
};

}  // namespace app
