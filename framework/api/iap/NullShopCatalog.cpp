/*
 * Answers each operation with a warning and, where a result is due, with false, null or an empty
 * container. Arguments are dropped unread, so products given to Merge do not turn up in the item
 * list.
 */
#include "framework/api/iap/NullShopCatalog.h"

#include "framework/api/NullDebug.h"

namespace framework::api::iap {

namespace {

void Warn() {
    api::NullDebug::LogWarning<NullShopCatalog>();
}

}  // namespace

bool NullShopCatalog::IsPending(const std::string& /*id*/) {
    Warn();
    // False even for an item stored through the PendingItems setter, since that set is not
    // searched.
    return false;
}

std::vector<std::shared_ptr<const ProductCatalogItem>> NullShopCatalog::GetProductList() {
    Warn();
    return {};
}

void NullShopCatalog::Merge(const std::vector<std::shared_ptr<StoreProduct>>& /*products*/) {
    Warn();
}

bool NullShopCatalog::AddPendingConfirmation(std::shared_ptr<StoreProduct> /*product*/,
                                             std::function<void()> /*action*/) {
    Warn();
    // The action is destroyed uncalled; false tells the caller that no confirmation was queued.
    return false;
}

void NullShopCatalog::UpdateProduct(std::shared_ptr<StoreProduct> /*product*/,
                                    PurchaseFailureReason /*reason*/) {
    Warn();
}

void NullShopCatalog::ForceUpdate(const std::string& /*productId*/,
                                  PurchaseFailureReason /*reason*/) {
    Warn();
}

IShopCatalog::ShopItemPtr NullShopCatalog::GetShopItem(const std::string& /*productId*/) {
    Warn();
    return nullptr;
}

void NullShopCatalog::SetExtendedSettings(const std::vector<ProductSettings>& /*data*/) {
    Warn();
}

std::map<std::string, bool> NullShopCatalog::MergeRemoteProducts(
    const std::vector<ProductItem>& /*products*/) {
    Warn();
    // The map has no entry at all for the given products, which is not the same as an entry
    // holding false.
    return {};
}

}  // namespace framework::api::iap
