#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/api/iap/StorePurchasing.h"

namespace framework::api::iap {

// A reward of a catalog product.
struct ProductCatalogPayout {
    std::string type;
    std::string subtype;
    double quantity = 0;
    std::string data;

    template <class V>
    void VisitFields(V& v) {
        v("type", type);
        v("subtype", subtype);
        v("quantity", quantity);
        v("data", data);
    }
};

// A product's texts before the store gives its own.
struct LocalizedProductDescription {
    std::string Title;
    std::string Description;

    template <class V>
    void VisitFields(V& v) {
        v("Title", Title);
        v("Description", Description);
    }
};

// The product's id in one store, such as "GooglePlay".
struct StoreID {
    std::string store;
    std::string id;

    template <class V>
    void VisitFields(V& v) {
        v("store", store);
        v("id", id);
    }
};

// One product of the authored product catalog: its id, default texts, the price shown until
// the store gives its own, its rewards and its ids in each store.
struct ProductCatalogItem {
    std::string id;
    ProductType type = ProductType::Consumable;
    LocalizedProductDescription defaultDescription;
    double fallbackPrice = 0;
    std::vector<ProductCatalogPayout> payouts;
    std::vector<StoreID> storeIDs;

    // The product's id in that store; empty when the catalog gives none.
    std::string GetStoreID(std::string_view store) const {
        for (const StoreID& entry : storeIDs) {
            if (entry.store == store) {
                return entry.id;
            }
        }
        return {};
    }

    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("type", type);
        v("defaultDescription", defaultDescription);
        v("fallbackPrice", fallbackPrice);
        v("payouts", payouts);
        v("storeIDs", storeIDs);
    }
};

}  // namespace framework::api::iap
