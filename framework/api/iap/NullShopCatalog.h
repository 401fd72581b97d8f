/*
 * Keeps just the state that the interface exposes as properties: the pending set and the item
 * event can be replaced and are read back as stored, while the item list has no writer. The
 * warning operations neither read nor change this state.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/api/iap/IShopCatalog.h"

namespace framework::api::iap {

// A shop with no items: the operations warn and find nothing, the keys are empty, and the
// properties read and write silently.
class NullShopCatalog final : public IShopCatalog {
public:
    std::string PendingEventKey() const override { return ""; }
    std::string FailEventKey() const override { return ""; }
    std::string SuccessEventKey() const override { return ""; }
    // Hands out the member itself, so a later call to the setter changes what the holder of this
    // reference sees and invalidates its iterators.
    const std::set<ShopItemPtr>& PendingItems() const override { return _pendingItems; }
    void PendingItems(std::set<ShopItemPtr> items) override { _pendingItems = std::move(items); }
    bool IsPending(const std::string& id) override;
    std::shared_ptr<iap::ShopItemEvent> ShopItemEvent() const override { return _shopItemEvent; }
    void ShopItemEvent(std::shared_ptr<iap::ShopItemEvent> event) override {
        // A null pointer is stored as given, and the getter then hands it out.
        _shopItemEvent = std::move(event);
    }
    std::vector<std::shared_ptr<const ProductCatalogItem>> GetProductList() override;
    void Merge(const std::vector<std::shared_ptr<StoreProduct>>& products) override;
    bool AddPendingConfirmation(std::shared_ptr<StoreProduct> product,
                                std::function<void()> action) override;
    void UpdateProduct(std::shared_ptr<StoreProduct> product,
                       PurchaseFailureReason reason) override;
    void ForceUpdate(const std::string& productId, PurchaseFailureReason reason) override;
    const std::vector<ShopItemPtr>& Items() const override { return _items; }
    ShopItemPtr GetShopItem(const std::string& productId) override;
    void SetExtendedSettings(const std::vector<ProductSettings>& data) override;
    std::map<std::string, bool> MergeRemoteProducts(
        const std::vector<ProductItem>& products) override;

private:
    std::set<ShopItemPtr> _pendingItems;
    // Created with the catalog, so the getter is not null before the first set. After a
    // replacement, whoever took the earlier event still holds that old object, not the new one.
    std::shared_ptr<iap::ShopItemEvent> _shopItemEvent = std::make_shared<iap::ShopItemEvent>();
    // Stays empty, but must be a member because Items returns a reference, which would dangle if
    // it named a local vector.
    std::vector<ShopItemPtr> _items;
};

}  // namespace framework::api::iap
