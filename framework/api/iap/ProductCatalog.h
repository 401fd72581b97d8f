#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/api/iap/ProductCatalogItem.h"

namespace framework::api::iap {

// The authored product catalog, a data asset of the resource folder; the shop loads the one at
// DefaultPath as its default catalog.
struct ProductCatalog {
    static constexpr std::string_view DefaultPath = "IAPProductCatalog";

    std::vector<ProductCatalogItem> products;

    // The entries with an id, in catalog order, sharing the catalog's lifetime.
    static std::vector<std::shared_ptr<const ProductCatalogItem>> AllValidProducts(
        const std::shared_ptr<const ProductCatalog>& catalog);

    template <class V>
    void VisitFields(V& v) {
        v("products", products);
    }
};

}  // namespace framework::api::iap
