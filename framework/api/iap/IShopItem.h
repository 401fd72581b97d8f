/*
 * Takes product data from three sources, the store product, the catalog entry and a ProductItem,
 * and exposes the result through getters for display and pricing. Buy, Fail and Collect drive the
 * purchase, with the reason for a failure readable afterwards through its own getter.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/api/iap/Payload.h"
#include "framework/api/iap/ProductCatalogItem.h"
#include "framework/api/iap/ProductItem.h"
#include "framework/api/iap/ShopItemEvent.h"
#include "framework/api/iap/StoreProduct.h"
#include "framework/api/iap/StorePurchasing.h"

namespace framework::api::iap {

// One product of the shop: its store and catalog data, its rewards and its purchase.
class IShopItem {
public:
    virtual ~IShopItem() = default;

    virtual std::shared_ptr<ShopItemEvent> CollectItemEvent() const = 0;
    virtual void CollectItemEvent(std::shared_ptr<ShopItemEvent> event) = 0;
    virtual iap::ProductType ProductType() const = 0;
    virtual void ProductType(iap::ProductType type) = 0;
    virtual bool Available() const = 0;
    virtual bool HasReceipt() const = 0;
    // The confirmation to run when the item is collected.
    virtual void Callback(std::function<void()> callback) = 0;
    virtual int OrderId() const = 0;
    virtual std::string Id() const = 0;
    virtual std::string StoreSpecificId() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string Price() const = 0;
    // Price answers text, so use this number for arithmetic. A double holds most decimal fractions
    // inexactly: 0.1 + 0.2 does not equal 0.3, so avoid exact comparison.
    virtual double PriceValue() const = 0;
    virtual std::string CurrencyCode() const = 0;
    virtual bool IsCurrencyCodeLeft() const = 0;
    virtual PurchaseFailureReason Reason() const = 0;
    // Returns a vector by value, so changing it does not change the item.
    virtual std::vector<iap::Payload> Payload() const = 0;
    virtual void Buy() = 0;
    // Returns an item reference so that calls can be chained, as in
    // item.SetProduct(p).SetProductCatalog(e). The reference does not keep the item alive; the
    // caller's shared pointer must.
    virtual IShopItem& SetProduct(std::shared_ptr<StoreProduct> product) = 0;
    // The entry is const because the item may read catalog data but not alter it.
    virtual IShopItem& SetProductCatalog(std::shared_ptr<const ProductCatalogItem> entry) = 0;
    virtual void Fail(PurchaseFailureReason reason) = 0;
    virtual void Collect() = 0;
    virtual void Apply(const ProductItem& productItem) = 0;
};

}  // namespace framework::api::iap
