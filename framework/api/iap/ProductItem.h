#pragma once

#include <string>
#include <vector>

#include "framework/api/iap/Payload.h"
#include "framework/api/iap/StorePurchasing.h"

namespace framework::api::iap {

// A product's settings as the remote configuration pushes them.
struct ProductItem {
    std::string Id;
    bool Enable = false;
    int OrderId = 0;
    std::vector<Payload> Payloads;
    std::string BundleId;
    std::string StringId1;
    std::string StringId2;
    std::string StringDiscount;
    iap::ProductType ProductType = iap::ProductType::Consumable;
};

}  // namespace framework::api::iap
