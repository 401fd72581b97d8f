/*
 * Builds one item per valid catalog product, then lets store products and remote settings change
 * those items, matched by id through GetShopItem. A purchase waiting for its grant enters
 * _pendingItems in AddPendingConfirmation and leaves when the item runs its stored callback.
 * Failures arrive through UpdateProduct or ForceUpdate, which leave the pending set alone. Service
 * and Resources must be injected before PostConstruct runs, because the items copy Service as they
 * are added.
 */
#include "framework/api/iap/ShopCatalog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/api/iap/ShopItem.h"

namespace framework::api::iap {

void ShopCatalog::PostConstruct() {
    // Without a resource folder the catalog is null, AllValidProducts gives an empty list and the
    // shop starts with no items.
    _catalog = Resources ? Resources->Load<ProductCatalog>(ProductCatalog::DefaultPath) : nullptr;
    for (auto& entry : ProductCatalog::AllValidProducts(_catalog)) {
        AddItem(std::make_shared<ShopItem>(std::move(entry)));
    }
}

void ShopCatalog::AddItem(std::shared_ptr<ShopItem> item) {
    // Copied once, here: an item added while Service is null keeps null, and its Buy then does
    // nothing.
    item->Service = Service;
    _items.push_back(std::move(item));
}

bool ShopCatalog::IsPending(const std::string& id) {
    return std::any_of(_pendingItems.begin(), _pendingItems.end(),
                       [&](const ShopItemPtr& item) { return item->Id() == id; });
}

std::vector<std::shared_ptr<const ProductCatalogItem>> ShopCatalog::GetProductList() {
    return ProductCatalog::AllValidProducts(_catalog);
}

// Null products are skipped, a known id has its store product replaced, and an unknown id gets a
// new item at the end. Items are not removed, so one the store leaves out keeps its place and its
// earlier data.
void ShopCatalog::Merge(const std::vector<std::shared_ptr<StoreProduct>>& products) {
    for (const auto& product : products) {
        if (!product) {
            continue;
        }
        if (ShopItemPtr item = GetShopItem(product->definition.id)) {
            item->SetProduct(product);
        } else {
            AddItem(std::make_shared<ShopItem>(product));
        }
    }
    RaiseUpdate("fill");
}

bool ShopCatalog::AddPendingConfirmation(std::shared_ptr<StoreProduct> product,
                                         std::function<void()> action) {
    ShopItemPtr item = product ? GetShopItem(product->definition.id) : nullptr;
    if (!item) {
        // The action is neither kept nor run in this case; false is the caller's only sign of it.
        return false;
    }
    _pendingItems.insert(item);
    // Weak on both sides: the item keeps its confirmation, and neither it nor the shop is kept
    // alive by it.
    item->Callback([shop = weak_from_this(), pending = std::weak_ptr<IShopItem>(item),
                    action = std::move(action)] {
        if (action) {
            // Runs while the item is still in _pendingItems, so IsPending answers true for its id
            // inside the action.
            action();
        }
        const std::shared_ptr<ShopCatalog> catalog = shop.lock();
        const ShopItemPtr done = pending.lock();
        // If the shop is gone by now the action has still run, and only the removal is skipped.
        if (catalog && done) {
            catalog->_pendingItems.erase(done);
        }
    });
    RaiseUpdate(_pendingEventKey);
    RaiseShopItemEvent(true, item);
    return true;
}

void ShopCatalog::UpdateProduct(std::shared_ptr<StoreProduct> product,
                                PurchaseFailureReason reason) {
    ShopItemPtr item = product ? GetShopItem(product->definition.id) : nullptr;
    if (item) {
        item->SetProduct(product);
        item->Fail(reason);
    }
    // Raised even when no item matched, so listeners of the item event must accept a null item.
    RaiseUpdate(_failEventKey);
    RaiseShopItemEvent(false, item);
}

void ShopCatalog::ForceUpdate(const std::string& productId, PurchaseFailureReason reason) {
    ShopItemPtr item = GetShopItem(productId);
    if (item) {
        item->Fail(reason);
    }
    RaiseUpdate(_failEventKey);
    RaiseShopItemEvent(false, item);
}

IShopCatalog::ShopItemPtr ShopCatalog::GetShopItem(const std::string& productId) {
    const auto found = std::find_if(_items.begin(), _items.end(), [&](const ShopItemPtr& item) {
        return item->Id() == productId;
    });
    // With duplicate ids the item added first wins; later ones cannot be reached by id.
    return found != _items.end() ? *found : nullptr;
}

void ShopCatalog::SetExtendedSettings(const std::vector<ProductSettings>& data) {
    if (data.empty()) {
        engine::core::Log::Warning("No extended shop product data received!");
        return;
    }
    for (const ProductSettings& settings : data) {
        if (!GetShopItem(settings.Id)) {
            engine::core::Log::Error("Couldn't get shop item for product id " + settings.Id);
        }
    }
}

std::map<std::string, bool> ShopCatalog::MergeRemoteProducts(
    const std::vector<ProductItem>& products) {
    for (const ProductItem& product : products) {
        if (ShopItemPtr item = GetShopItem(product.Id)) {
            item->Apply(product);
        } else {
            // A remote product never creates an item: one with an unknown id is logged and the
            // rest are still applied.
            engine::core::Log::Error("Remote IAP product merge failed. Local product " +
                                     product.Id + " not found!");
        }
    }
    return {};
}

void ShopCatalog::RaiseShopItemEvent(bool success, const ShopItemPtr& item) {
    if (_shopItemEvent) {
        _shopItemEvent->Dispatch(success, item);
    }
}

}  // namespace framework::api::iap
