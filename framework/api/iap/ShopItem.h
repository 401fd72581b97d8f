#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/api/Model.h"
#include "framework/api/iap/IIAPService.h"
#include "framework/api/iap/IShopItem.h"
#include "ioc/Injector.h"

namespace framework::api::iap {

// One product of the shop, made from a catalog entry or from a store product: the store's data
// where there is a store product, the catalog's otherwise, its rewards, its purchase through
// the store service and the confirmation that waits until the game has granted it. Posts
// "payload" when its rewards are rebuilt and "fail" when a purchase failed.
class ShopItem final : public Model,
                       public IShopItem,
                       public std::enable_shared_from_this<ShopItem> {
public:
    static constexpr const char* StoreKey = "GooglePlay";

    explicit ShopItem(std::shared_ptr<const ProductCatalogItem> entry);
    explicit ShopItem(std::shared_ptr<StoreProduct> product);

    std::shared_ptr<IIAPService> Service;

    void Inject(ioc::Injector& in) { in(Service); }

    std::shared_ptr<ShopItemEvent> CollectItemEvent() const override { return _collectItemEvent; }
    void CollectItemEvent(std::shared_ptr<ShopItemEvent> event) override {
        _collectItemEvent = std::move(event);
    }
    iap::ProductType ProductType() const override { return _productType; }
    void ProductType(iap::ProductType type) override { _productType = type; }
    bool Available() const override;
    bool HasReceipt() const override;
    // Kept only when no confirmation is waiting; the first stays until Collect runs it.
    void Callback(std::function<void()> callback) override;
    int OrderId() const override { return _orderId; }
    std::string Id() const override;
    std::string StoreSpecificId() const override;
    std::string Title() const override;
    std::string Description() const override;
    std::string Price() const override;
    double PriceValue() const override;
    std::string CurrencyCode() const override { return _currencyCode; }
    bool IsCurrencyCodeLeft() const override { return _isCurrencyCodeLeft; }
    PurchaseFailureReason Reason() const override { return _reason; }
    std::vector<iap::Payload> Payload() const override { return _payload; }
    void Buy() override;
    IShopItem& SetProduct(std::shared_ptr<StoreProduct> product) override;
    IShopItem& SetProductCatalog(std::shared_ptr<const ProductCatalogItem> entry) override;
    void Fail(PurchaseFailureReason reason) override;
    void Collect() override;
    void Apply(const ProductItem& productItem) override;

private:
    void RebuildPayload();
    // The currency code of the price text: its characters that are neither numbers nor
    // punctuation, and which side of the amount it is on.
    void UpdateCurrencyCode();

    std::shared_ptr<ShopItemEvent> _collectItemEvent = std::make_shared<ShopItemEvent>();
    iap::ProductType _productType = iap::ProductType::Consumable;
    std::vector<iap::Payload> _payload;
    std::shared_ptr<StoreProduct> _item;
    std::shared_ptr<const ProductCatalogItem> _catalogItem;
    std::function<void()> _callback;
    int _orderId = 0;
    std::string _currencyCode;
    bool _isCurrencyCodeLeft = true;
    PurchaseFailureReason _reason = PurchaseFailureReason::PurchasingUnavailable;
    bool _enabled = true;
};

}  // namespace framework::api::iap
