/*
 * Defines the product kinds and purchase failure reasons that the shop's types share, and gives
 * the product kinds their text names.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace framework::api::iap {

// The store's kinds of product.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Why the store refused or failed a purchase.
enum class PurchaseFailureReason {
    // Also the value a ShopItem holds before any failure, so its Reason alone does not prove that
    // a purchase failed.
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

namespace engine::serial {

template <>
struct EnumNames<framework::api::iap::ProductType> {
    using ProductType = framework::api::iap::ProductType;
    // The size is written out, so a new product kind needs both another pair and a larger count.
    static constexpr std::array<std::pair<ProductType, std::string_view>, 3> values{{
        {ProductType::Consumable, "Consumable"},
        {ProductType::NonConsumable, "NonConsumable"},
        {ProductType::Subscription, "Subscription"},
    }};
};

}  // namespace engine::serial
