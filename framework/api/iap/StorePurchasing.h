#pragma once

namespace framework::api::iap {

// Types of the store purchasing package, which the store integration defines; this build
// carries none, so the contracts only pass them around.
class StoreProduct;        // a product as the store sells it, once the store is up
class ProductCatalogItem;  // an entry of the authored product catalog

// The store's kinds of product.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Why the store refused or failed a purchase.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

}  // namespace framework::api::iap
