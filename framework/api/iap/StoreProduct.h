#pragma once

#include <string>
#include <vector>

#include "framework/api/iap/StorePurchasing.h"

namespace framework::api::iap {

// One reward of a store product, as the store defines it.
struct PayoutDefinition {
    std::string typeString;
    std::string subtype;
    double quantity = 0;
    std::string data;
};

// What the store knows a product by.
struct ProductDefinition {
    std::string id;
    // The product's id in the store, which may differ from the game's.
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    std::vector<PayoutDefinition> payouts;
};

// The store's texts and price of a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    // The price as the store writes it, such as "$0.99" or "0,99 €".
    std::string localizedPriceString;
    double localizedPrice = 0;
};

// A product as the store sells it, once the store has initialised: its definition, the store's
// texts and price, and whether it can be bought and has been. The store integration makes them;
// the shop only reads them.
struct StoreProduct {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    bool hasReceipt = false;
};

}  // namespace framework::api::iap
