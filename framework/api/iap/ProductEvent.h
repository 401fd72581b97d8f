#pragma once

#include <memory>

#include "framework/api/iap/StoreProduct.h"
#include "ioc/Signal.h"

namespace framework::api::iap {

// A store product's purchase succeeded (true) or failed (false).
class ProductEvent : public ioc::Signal<bool, std::shared_ptr<StoreProduct>> {};

}  // namespace framework::api::iap
