#pragma once

#include <memory>
#include <string>

#include "framework/api/iap/IIAPService.h"

namespace framework::api::iap {

// A store that sells nothing: purchases, restoring and product queries warn and find nothing.
// Its state reads and writes silently; its events exist but never fire.
class NullIAPService final : public IIAPService {
public:
    std::shared_ptr<BoolEvent> ProcessingEvent() const override { return _processingEvent; }
    std::shared_ptr<ProductEvent> PurchaseStateEvent() const override {
        return _purchaseStateEvent;
    }
    bool IgnoreStoreData() const override { return _ignoreStoreData; }
    void IgnoreStoreData(bool ignore) override { _ignoreStoreData = ignore; }
    bool ShowAds() const override { return _showAds; }
    void ShowAds(bool show) override { _showAds = show; }
    void Restore() override;
    iap::RestoreType RestoreType() const override { return iap::RestoreType::None; }
    void Purchase(const std::string& productId) override;
    bool HasProductInCatalog(const std::string& productID) override;
    std::shared_ptr<StoreProduct> GetProduct(const std::string& productID) override;

private:
    std::shared_ptr<BoolEvent> _processingEvent = std::make_shared<BoolEvent>();
    std::shared_ptr<ProductEvent> _purchaseStateEvent = std::make_shared<ProductEvent>();
    bool _ignoreStoreData = false;
    bool _showAds = false;
};

}  // namespace framework::api::iap
