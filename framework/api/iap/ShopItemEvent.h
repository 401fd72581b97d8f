#pragma once

#include <memory>

#include "ioc/Signal.h"

namespace framework::api::iap {

class IShopItem;

// A shop item's purchase went through (true) or failed (false); the item may be absent.
class ShopItemEvent : public ioc::Signal<bool, std::shared_ptr<IShopItem>> {};

}  // namespace framework::api::iap
