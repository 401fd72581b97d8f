#pragma once

#include "framework/api/windows/IWindowService.h"

namespace framework::api::windows {

// Listens to no window signal; Initialize warns.
class NullWindowService final : public IWindowService {
public:
    void Initialize() override;
};

}  // namespace framework::api::windows
