/*
 * Presents one product from two sources, the store product in _item and the catalog entry in
 * _catalogItem, either of which may be null. Ids, description and price prefer the store and fall
 * back to the catalog, while the title prefers the catalog. The constructors build the rewards and
 * Apply replaces them; a new store product only refreshes the currency code. A purchase starts in
 * Buy, and its confirmation waits in _callback until Collect runs it.
 */
#include "framework/api/iap/ShopItem.h"

#include <charconv>
#include <utility>

#include "engine/platform/FloatText.h"
#include "framework/api/iap/UnicodeCategories.h"

namespace framework::api::iap {

namespace {

// One character of UTF-8 text: its code point and its bytes. A malformed byte reads as a
// character of its own that is kept out of any code.
struct Utf8Char {
    char32_t code;
    // At least 1 even for a malformed byte, so a loop that advances by it always ends.
    size_t length;
    bool valid;
};

// The high bits of the first byte give the length, and each later byte adds six bits. For "€",
// bytes E2 82 AC, the lead leaves 0x2, the next makes 0x82 and the last 0x20AC.
Utf8Char DecodeAt(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return {lead, 1, true};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {0, 1, false};
    }
    // A sequence cut off by the end of the text counts as one bad byte, which keeps the loop below
    // from reading past the end.
    if (at + length > text.size()) {
        return {0, 1, false};
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is given up; the bytes after it are decoded again from their own
            // position.
            return {0, 1, false};
        }
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length, true};
}

// The shortest decimal text that reads back as the same price, such as 0.99 or 2.
std::string DecimalText(double value) {
    char buffer[32];
    const auto result =
        engine::platform::FloatText::Shortest(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// No currency code is worked out here, so it stays empty until SetProduct brings a store price.
ShopItem::ShopItem(std::shared_ptr<const ProductCatalogItem> entry)
    : _catalogItem(std::move(entry)) {
    RebuildPayload();
}

ShopItem::ShopItem(std::shared_ptr<StoreProduct> product) : _item(std::move(product)) {
    UpdateCurrencyCode();
    RebuildPayload();
}

// Both the store and the remote Enable switch must allow the purchase. Without a store product the
// switch alone decides, and it starts as true.
bool ShopItem::Available() const {
    if (_item && !_item->availableToPurchase) {
        return false;
    }
    return _enabled;
}

bool ShopItem::HasReceipt() const {
    return _item && _item->hasReceipt;
}

void ShopItem::Callback(std::function<void()> callback) {
    if (!_callback) {
        _callback = std::move(callback);
    }
}

std::string ShopItem::Id() const {
    if (_item) {
        return _item->definition.id;
    }
    return _catalogItem ? _catalogItem->id : std::string();
}

std::string ShopItem::StoreSpecificId() const {
    if (_item) {
        return _item->definition.storeSpecificId;
    }
    return _catalogItem ? _catalogItem->GetStoreID(StoreKey) : std::string();
}

std::string ShopItem::Title() const {
    // An item the catalog lacks shows the store's title.
    if (_catalogItem) {
        return _catalogItem->defaultDescription.Title;
    }
    return _item ? _item->metadata.localizedTitle : std::string();
}

std::string ShopItem::Description() const {
    if (_item) {
        return _item->metadata.localizedDescription;
    }
    return _catalogItem ? _catalogItem->defaultDescription.Description : std::string();
}

std::string ShopItem::Price() const {
    if (_item) {
        return _item->metadata.localizedPriceString;
    }
    return _catalogItem ? DecimalText(_catalogItem->fallbackPrice) : std::string();
}

double ShopItem::PriceValue() const {
    if (_item) {
        return _item->metadata.localizedPrice;
    }
    return _catalogItem ? _catalogItem->fallbackPrice : 0.0;
}

void ShopItem::Buy() {
    if (!Available() || Service == nullptr) {
        return;
    }
    Service->Purchase(Id());
}

// Rewards stay as they were, but the price text may have changed, so the currency code is derived
// again. A null product sends the getters back to the catalog's values.
IShopItem& ShopItem::SetProduct(std::shared_ptr<StoreProduct> product) {
    _item = std::move(product);
    UpdateCurrencyCode();
    return *this;
}

IShopItem& ShopItem::SetProductCatalog(std::shared_ptr<const ProductCatalogItem> entry) {
    _catalogItem = std::move(entry);
    return *this;
}

void ShopItem::Fail(PurchaseFailureReason reason) {
    // Stored before the update is raised, so a listener that asks for Reason gets the new one.
    _reason = reason;
    RaiseUpdate("fail");
}

void ShopItem::Collect() {
    if (!_callback) {
        return;
    }
    if (_collectItemEvent) {
        // Listeners hear of it before the confirmation runs. The item they get is null if no
        // shared_ptr owns this object.
        _collectItemEvent->Dispatch(true, weak_from_this().lock());
    }
    // Taken before it runs: a confirmation that registers another keeps the new one.
    std::function<void()> callback = std::move(_callback);
    // A moved-from std::function may hold anything, so it is cleared explicitly; Callback accepts
    // a new confirmation only when this is empty.
    _callback = nullptr;
    callback();
}

void ShopItem::Apply(const ProductItem& productItem) {
    _enabled = productItem.Enable;
    _orderId = productItem.OrderId;
    _productType = productItem.ProductType;
    // Replaces the list outright: an empty remote list leaves the item without rewards.
    _payload = productItem.Payloads;
    RaiseUpdate("payload");
}

void ShopItem::RebuildPayload() {
    _payload.clear();
    // A store product decides the rewards even when its own list is empty; the catalog's are not
    // mixed in.
    if (_item) {
        for (const PayoutDefinition& payout : _item->definition.payouts) {
            _payload.push_back({payout.typeString, payout.subtype, payout.data, payout.quantity});
        }
    } else if (_catalogItem) {
        for (const ProductCatalogPayout& payout : _catalogItem->payouts) {
            _payload.push_back({payout.type, payout.subtype, payout.data, payout.quantity});
        }
    } else {
        return;
    }
    RaiseUpdate("payload");
}

// "$0.99" gives "$" and, as it does not start with a number, the left side. "0,99 €" starts with
// one, so its code is on the right; the space is neither number nor punctuation and stays in the
// code.
void ShopItem::UpdateCurrencyCode() {
    const std::string price = Price();
    std::string code;
    for (size_t at = 0; at < price.size();) {
        const Utf8Char character = DecodeAt(price, at);
        if (character.valid && !IsNumber(character.code) && !IsPunctuation(character.code)) {
            code.append(price, at, character.length);
        }
        at += character.length;
    }
    // A price with no code keeps the previous side. A non-empty code also means the price has a
    // first character to decode.
    if (!code.empty()) {
        const Utf8Char first = DecodeAt(price, 0);
        _isCurrencyCodeLeft = !(first.valid && IsNumber(first.code));
    }
    _currencyCode = std::move(code);
}

}  // namespace framework::api::iap
