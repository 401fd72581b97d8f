#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "framework/api/Model.h"
#include "framework/api/iap/IIAPService.h"
#include "framework/api/iap/IShopCatalog.h"
#include "framework/api/iap/ProductCatalog.h"
#include "ioc/Injector.h"

namespace framework::api::iap {

class ShopItem;

// The shop: one item per valid entry of the default product catalog, merged with the store's
// products once the store is up and with the remote settings, and the purchases that wait for
// the game to grant them. Posts "fill" after a merge, "Pending" when a purchase waits and "Fail"
// when one failed; ShopItemEvent carries each pending (true) and failed (false) item. It is
// made shared (by the injection binder), since a waiting confirmation reaches it weakly.
class ShopCatalog final : public Model,
                          public IShopCatalog,
                          public std::enable_shared_from_this<ShopCatalog> {
public:
    // The store service, handed to every item the shop makes, and the resource folder the
    // default catalog comes from.
    std::shared_ptr<IIAPService> Service;
    std::shared_ptr<engine::core::Resources> Resources;

    void Inject(ioc::Injector& in) {
        in(Service);
        in(Resources);
    }
    // Loads the default product catalog and makes its items.
    void PostConstruct();

    std::string PendingEventKey() const override { return _pendingEventKey; }
    std::string FailEventKey() const override { return _failEventKey; }
    std::string SuccessEventKey() const override { return _successEventKey; }
    const std::set<ShopItemPtr>& PendingItems() const override { return _pendingItems; }
    void PendingItems(std::set<ShopItemPtr> items) override { _pendingItems = std::move(items); }
    bool IsPending(const std::string& id) override;
    std::shared_ptr<iap::ShopItemEvent> ShopItemEvent() const override { return _shopItemEvent; }
    void ShopItemEvent(std::shared_ptr<iap::ShopItemEvent> event) override {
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
    // Only checks that every entry names an item; nothing is changed.
    void SetExtendedSettings(const std::vector<ProductSettings>& data) override;
    // Applies each remote product to the item of its id; answers an empty map.
    std::map<std::string, bool> MergeRemoteProducts(
        const std::vector<ProductItem>& products) override;

private:
    void AddItem(std::shared_ptr<ShopItem> item);
    void RaiseShopItemEvent(bool success, const ShopItemPtr& item);

    std::string _pendingEventKey = "Pending";
    std::string _failEventKey = "Fail";
    std::string _successEventKey = "Success";
    std::set<ShopItemPtr> _pendingItems;
    std::shared_ptr<const ProductCatalog> _catalog;
    std::vector<ShopItemPtr> _items;
    std::shared_ptr<iap::ShopItemEvent> _shopItemEvent = std::make_shared<iap::ShopItemEvent>();
};

}  // namespace framework::api::iap
