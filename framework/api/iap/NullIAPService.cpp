/*
 * Each operation warns, and the two product queries then answer false or null without looking at
 * the id. No event is raised, so a caller waiting for the result of a purchase hears nothing.
 */
#include "framework/api/iap/NullIAPService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::iap {

namespace {

void Warn() {
    api::NullDebug::LogWarning<NullIAPService>();
}

}  // namespace

void NullIAPService::Restore() {
    Warn();
}

void NullIAPService::Purchase(const std::string& /*productId*/) {
    Warn();
}

bool NullIAPService::HasProductInCatalog(const std::string& /*productID*/) {
    Warn();
    return false;
}

std::shared_ptr<StoreProduct> NullIAPService::GetProduct(const std::string& /*productID*/) {
    Warn();
    return nullptr;
}

}  // namespace framework::api::iap
