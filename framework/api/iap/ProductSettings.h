#pragma once

#include <string>

namespace framework::api::iap {

// Extended settings of one product, named by its id.
struct ProductSettings {
    std::string Id;
};

}  // namespace framework::api::iap
