#pragma once

#include <string>

namespace framework::api::iap {

// One reward a product grants.
struct Payload {
    std::string Type;
    std::string Subtype;
    std::string Data;
    double Quantity = 0;
};

}  // namespace framework::api::iap
