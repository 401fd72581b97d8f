/*
 * Filters a loaded catalog down to the products whose id has some character that is not
 * whitespace.
 */
#include "framework/api/iap/ProductCatalog.h"

#include <algorithm>
#include <cctype>

namespace framework::api::iap {

std::vector<std::shared_ptr<const ProductCatalogItem>> ProductCatalog::AllValidProducts(
    const std::shared_ptr<const ProductCatalog>& catalog) {
    std::vector<std::shared_ptr<const ProductCatalogItem>> valid;
    if (!catalog) {
        return valid;
    }
    for (const ProductCatalogItem& product : catalog->products) {
        const bool blank = std::all_of(product.id.begin(), product.id.end(), [](char c) {
            return std::isspace(static_cast<unsigned char>(c)) != 0;
        });
        if (!blank) {
            // Points at the product inside the catalog's own vector while sharing ownership of the
            // whole catalog, so nothing is copied.
            valid.emplace_back(catalog, &product);
        }
    }
    return valid;
}

}  // namespace framework::api::iap
