/*
 * Brings three sources of product data together behind one list of items: catalog entries, store
 * products given to Merge, and the records given to MergeRemoteProducts. Items are looked up by
 * product id, and a failure reason can be passed in for a single product. Purchases waiting for
 * confirmation are exposed as a separate set.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/api/iap/IShopItem.h"
#include "framework/api/iap/ProductCatalogItem.h"
#include "framework/api/iap/ProductItem.h"
#include "framework/api/iap/ProductSettings.h"
#include "framework/api/iap/ShopItemEvent.h"
#include "framework/api/iap/StoreProduct.h"
#include "framework/api/iap/StorePurchasing.h"

namespace framework::api::iap {

// The shop's items, built from the product catalog and merged with the store's products, and
// the purchases waiting for confirmation.
class IShopCatalog {
public:
    using ShopItemPtr = std::shared_ptr<IShopItem>;

    virtual ~IShopCatalog() = default;

    // Change keys the catalog posts when purchases wait, fail or succeed.
    virtual std::string PendingEventKey() const = 0;
    virtual std::string FailEventKey() const = 0;
    virtual std::string SuccessEventKey() const = 0;
    // The set orders by pointer, so the same item is held once, but two separate items with equal
    // ids would both be kept.
    virtual const std::set<ShopItemPtr>& PendingItems() const = 0;
    virtual void PendingItems(std::set<ShopItemPtr> items) = 0;
    virtual bool IsPending(const std::string& id) = 0;
    // Inside the class this method hides the event type of the same name, hence the iap:: prefix.
    virtual std::shared_ptr<iap::ShopItemEvent> ShopItemEvent() const = 0;
    virtual void ShopItemEvent(std::shared_ptr<iap::ShopItemEvent> event) = 0;
    virtual std::vector<std::shared_ptr<const ProductCatalogItem>> GetProductList() = 0;
    virtual void Merge(const std::vector<std::shared_ptr<StoreProduct>>& products) = 0;
    // The action is not certain to run: NullShopCatalog answers false and drops it.
    virtual bool AddPendingConfirmation(std::shared_ptr<StoreProduct> product,
                                        std::function<void()> action) = 0;
    virtual void UpdateProduct(std::shared_ptr<StoreProduct> product,
                               PurchaseFailureReason reason) = 0;
    virtual void ForceUpdate(const std::string& productId, PurchaseFailureReason reason) = 0;
    // Answers a reference, so copy the list if it must outlive the catalog or stay unchanged.
    virtual const std::vector<ShopItemPtr>& Items() const = 0;
    // May be null, as it is for every id in NullShopCatalog.
    virtual ShopItemPtr GetShopItem(const std::string& productId) = 0;
    virtual void SetExtendedSettings(const std::vector<ProductSettings>& data) = 0;
    // A key can be absent from the answer, so look it up with find; at() would throw.
    virtual std::map<std::string, bool> MergeRemoteProducts(
        const std::vector<ProductItem>& products) = 0;
};

}  // namespace framework::api::iap
