#pragma once

#include <string>
#include <vector>

#include "framework/api/advertising/IAdvertisingParameters.h"

namespace framework::api::advertising {

// No ad networks; reading the empty list is not worth a warning.
class NullAdvertisingParameters final : public IAdvertisingParameters {
public:
    std::vector<std::string> DelegateList() const override { return {}; }
};

}  // namespace framework::api::advertising
