#pragma once

#include <string>
#include <vector>

namespace framework::api::advertising {

// The ad networks an application delegates to.
class IAdvertisingParameters {
public:
    virtual ~IAdvertisingParameters() = default;

    virtual std::vector<std::string> DelegateList() const = 0;
};

}  // namespace framework::api::advertising
