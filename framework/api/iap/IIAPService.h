/*
 * Declares purchases and restoring as calls that return nothing, so their outcome cannot be read
 * from the call itself, while product queries answer directly. The two events are handed out as
 * shared pointers, so a holder keeps the event object alive.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/api/iap/BoolEvent.h"
#include "framework/api/iap/ProductEvent.h"
#include "framework/api/iap/RestoreType.h"
#include "framework/api/iap/StoreProduct.h"

namespace framework::api::iap {

// The store service: purchases, restoring them, and the products the store knows.
class IIAPService {
public:
    virtual ~IIAPService() = default;

    virtual std::shared_ptr<BoolEvent> ProcessingEvent() const = 0;
    virtual std::shared_ptr<ProductEvent> PurchaseStateEvent() const = 0;
    virtual bool IgnoreStoreData() const = 0;
    virtual void IgnoreStoreData(bool ignore) = 0;
    virtual bool ShowAds() const = 0;
    virtual void ShowAds(bool show) = 0;
    virtual void Restore() = 0;
    // The type needs its iap:: prefix because the method of the same name hides it inside the
    // class.
    virtual iap::RestoreType RestoreType() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual bool HasProductInCatalog(const std::string& productID) = 0;
    // Check the result before use: NullIAPService answers null for every id.
    virtual std::shared_ptr<StoreProduct> GetProduct(const std::string& productID) = 0;
};

}  // namespace framework::api::iap
