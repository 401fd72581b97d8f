/*
 * Runs a shop catalog against a temporary folder of JSON and a fake store. The fixture writes the
 * catalog, builds a runtime over it and lets a binder make the shop. Each fixture test then plays
 * the store's part itself, by handing products, confirmations or failures to the shop. Results are
 * read back from the items, from the fixture's recorded events and keys, and from the ids the fake
 * store was asked to sell. The last test makes a shop by hand, with nothing injected.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/RegisterTypes.h"
#include "framework/api/iap/NullIAPService.h"
#include "framework/api/iap/ShopCatalog.h"
#include "framework/api/iap/ShopItem.h"
#include "ioc/InjectionBinder.h"
#include "tests/support/TempFolder.h"

namespace framework::api::iap {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;
using ItemPtr = std::shared_ptr<IShopItem>;

// A store that records what it was asked to sell.
class RecordingStore final : public IIAPService {
public:
    // Product ids in call order. Tests compare the whole list, so an extra purchase fails as
    // surely as a missing one.
    std::vector<std::string> purchases;

    // Both events are null, so nothing reaches the shop by itself. The tests call Merge,
    // AddPendingConfirmation and the failure methods directly.
    std::shared_ptr<BoolEvent> ProcessingEvent() const override { return nullptr; }
    std::shared_ptr<ProductEvent> PurchaseStateEvent() const override { return nullptr; }
    bool IgnoreStoreData() const override { return false; }
    void IgnoreStoreData(bool) override {}
    bool ShowAds() const override { return false; }
    void ShowAds(bool) override {}
    void Restore() override {}
    iap::RestoreType RestoreType() const override { return iap::RestoreType::None; }
    void Purchase(const std::string& productId) override { purchases.push_back(productId); }
    bool HasProductInCatalog(const std::string&) override { return false; }
    std::shared_ptr<StoreProduct> GetProduct(const std::string&) override { return nullptr; }
};

// Builds store data that differs from the authored catalog, so an assertion shows which source
// won: the title is "Store coins_small" here and "Coins" in the catalog.
std::shared_ptr<StoreProduct> Product(const std::string& id, const std::string& price,
                                      bool available = true) {
    auto product = std::make_shared<StoreProduct>();
    product->definition.id = id;
    product->definition.storeSpecificId = "store." + id;
    // The quantity comes third and the data last. The remote payloads further down put the data
    // before the quantity.
    product->definition.payouts = {{"Item", "ticket", 2, "day"}};
    product->metadata.localizedTitle = "Store " + id;
    product->metadata.localizedDescription = "Sold by the store";
    product->metadata.localizedPriceString = price;
    // Fixed whatever the price text says, which is why an item priced "$0.99" is later expected to
    // have the value 4.99.
    product->metadata.localizedPrice = 4.99;
    product->availableToPurchase = available;
    return product;
}

// A shop over an authored catalog of two products (and one entry without an id), made and
// injected by a binder as a game that adds a store would bind it.
class ShopCatalogTest : public ::testing::Test {
protected:
    // The order matters: files are written before the runtime is built over them, bindings are
    // made before the shop is requested, and listeners are added last, so whatever is raised while
    // the shop is being made is not recorded.
    void SetUp() override {
        std::filesystem::create_directories(_folder / "Resources");
        std::ofstream(_folder / "build.json") << R"({"scenes": []})";
        // The blank id must be dropped, leaving two items. The last entry has no description,
        // payouts or store ids, and its whole-number price shows how a price without decimals is
        // printed.
        std::ofstream(_folder / "Resources" / "IAPProductCatalog.json") << R"({
            "type": "ProductCatalog", "fields": {"products": [
              {"id": "coins_small", "defaultDescription": {"Title": "Coins",
                 "Description": "A bag of coins"}, "fallbackPrice": 0.99,
               "payouts": [{"type": "Currency", "subtype": "coins", "quantity": 100}],
               "storeIDs": [{"store": "AppleAppStore", "id": "ios.coins"},
                            {"store": "GooglePlay", "id": "android.coins"}]},
              {"id": "  "},
              {"id": "no_ads", "type": "NonConsumable", "fallbackPrice": 2,
               "defaultDescription": {"Title": "No ads"}}]}})";
        runtime = engine::runtime::RuntimeBuilder(
                      {.assets = _folder.Path(), .dataPath = (_folder / "data").string()})
                      .Register(framework::RegisterTypes)
                      .Build();
        // The runtime holds this object, so the runtime has to outlive the binder and the shop.
        binder.Bind<engine::core::Resources>().ToValue(
            *runtime->GetSystem<engine::core::Resources>());
        // The fixture keeps the same pointer, so tests can read what the shop's items bought.
        binder.Bind<IIAPService>().ToValue(store);
        binder.Bind<IShopCatalog>().To<ShopCatalog>().ToSingleton();
        shop = binder.GetInstance<IShopCatalog>();
        shop->ShopItemEvent()->AddListener([this](bool success, ItemPtr item) {
            events.push_back({success, std::move(item)});
        });
        // The cast is unchecked. It holds because the binding above names ShopCatalog as the
        // implementation.
        std::static_pointer_cast<ShopCatalog>(shop)->Update().Add(
            [this](const std::string& key) { keys.push_back(key); });
    }

    // Members are destroyed in reverse order, so the folder goes last and the runtime goes after
    // the binder and the shop pointer.
    depot::testing::TempFolder _folder{"depot-shop"};
    std::unique_ptr<engine::core::Runtime> runtime;
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    ioc::InjectionBinder binder;
    std::shared_ptr<IShopCatalog> shop;
    // Success flag and item of every ShopItemEvent since the end of SetUp. The item is null when a
    // failure names an unknown product.
    std::vector<std::pair<bool, ItemPtr>> events;
    // Keys the catalog itself raised. An item's own keys need a separate listener on that item.
    std::vector<std::string> keys;
};

TEST_F(ShopCatalogTest, ItemsComeFromTheCatalogsValidEntriesWithTheCatalogsData) {
    ASSERT_EQ(shop->Items().size(), 2u);
    ASSERT_EQ(shop->GetProductList().size(), 2u);
    EXPECT_EQ(shop->GetProductList()[1]->id, "no_ads");
    const ItemPtr coins = shop->Items()[0];
    EXPECT_EQ(coins, shop->GetShopItem("coins_small"));
    EXPECT_EQ(coins->Id(), "coins_small");
    // The entry lists two store ids, and the Google Play one is expected here.
    EXPECT_EQ(coins->StoreSpecificId(), "android.coins");
    EXPECT_EQ(coins->Title(), "Coins");
    EXPECT_EQ(coins->Description(), "A bag of coins");
    // Before any store data arrives, the text is the bare fallback price, so no currency code can
    // be taken from it.
    EXPECT_EQ(coins->Price(), "0.99");
    EXPECT_DOUBLE_EQ(coins->PriceValue(), 0.99);
    EXPECT_EQ(coins->CurrencyCode(), "");
    EXPECT_TRUE(coins->Available());
    EXPECT_FALSE(coins->HasReceipt());
    ASSERT_EQ(coins->Payload().size(), 1u);
    EXPECT_EQ(coins->Payload()[0].Type, "Currency");
    EXPECT_DOUBLE_EQ(coins->Payload()[0].Quantity, 100);
    // 2 is printed without padding, not as "2.00".
    EXPECT_EQ(shop->Items()[1]->Price(), "2");
    EXPECT_EQ(shop->Items()[1]->StoreSpecificId(), "");
    // Ids match by exact case, and the blank entry cannot be reached by its own id either.
    EXPECT_EQ(shop->GetShopItem("Coins_small"), nullptr);
    EXPECT_EQ(shop->GetShopItem("  "), nullptr);
    // Items buy through the store service the shop was given.
    coins->Buy();
    // The purchase uses the catalog id, not the store-specific "android.coins".
    EXPECT_EQ(store->purchases, std::vector<std::string>{"coins_small"});
}

TEST_F(ShopCatalogTest, MergingGivesItemsTheStoresDataAndAppendsProductsTheCatalogLacks) {
    // One known product, one null and one new product: the null is skipped without stopping the
    // merge, so two catalog items become three.
    shop->Merge({Product("coins_small", "$0.99"), nullptr, Product("bus_pass", "US$ 4.99")});
    // One key for the whole merge, not one per product.
    EXPECT_EQ(keys, std::vector<std::string>{"fill"});
    ASSERT_EQ(shop->Items().size(), 3u);
    const ItemPtr coins = shop->Items()[0];
    EXPECT_EQ(coins->StoreSpecificId(), "store.coins_small");
    // The catalog's title wins over "Store coins_small", while description, price and store id
    // come from the store.
    EXPECT_EQ(coins->Title(), "Coins");
    EXPECT_EQ(coins->Description(), "Sold by the store");
    EXPECT_EQ(coins->Price(), "$0.99");
    EXPECT_DOUBLE_EQ(coins->PriceValue(), 4.99);
    // The store's product does not rebuild the rewards the catalog gave.
    EXPECT_EQ(coins->Payload()[0].Subtype, "coins");

    const ItemPtr pass = shop->Items()[2];
    EXPECT_EQ(pass->Id(), "bus_pass");
    EXPECT_EQ(pass->Title(), "Store bus_pass");
    // An appended product has no catalog entry, so its rewards come from the store's payouts.
    ASSERT_EQ(pass->Payload().size(), 1u);
    EXPECT_EQ(pass->Payload()[0].Type, "Item");
    EXPECT_EQ(pass->Payload()[0].Data, "day");
    EXPECT_DOUBLE_EQ(pass->Payload()[0].Quantity, 2);
    // Digits and the point are removed from "US$ 4.99", but the space stays, so the code can be
    // put straight before a number.
    EXPECT_EQ(pass->CurrencyCode(), "US$ ");
    EXPECT_TRUE(pass->IsCurrencyCodeLeft());
    pass->Buy();
    EXPECT_EQ(store->purchases, std::vector<std::string>{"bus_pass"});
}

TEST_F(ShopCatalogTest, TheCurrencyCodeKeepsWhatIsNeitherNumberNorPunctuation) {
    const ItemPtr coins = shop->GetShopItem("coins_small");
    struct Case {
        std::string price;
        std::string code;
        bool left;
    };
    // In order: a price without any symbol keeps the side of the one before.
    const std::vector<Case> cases{
        {"$0.99", "$", true},
        {"0,99 \u20AC", " \u20AC", false},
        {"4.99", "", false},
        {"US$ 4.99", "US$ ", true},
        {"1.234", "", true},
        {"1\u00A0234,56\u00A0z\u0142", "\u00A0\u00A0z\u0142", false},
        {"\u0660\u066B\u0669\u0669 US$", " US$", false},
        {"\u00A5120", "\u00A5", true},
        {"(12) \xFF\xFE", " ", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        // The same item takes every price in turn; a new item per case would lose the remembered
        // side.
        coins->SetProduct(Product("coins_small", c.price));
        EXPECT_EQ(coins->CurrencyCode(), c.code) << c.price;
        EXPECT_EQ(coins->IsCurrencyCodeLeft(), c.left) << c.price;
    }
}

TEST_F(ShopCatalogTest, APurchaseWaitsOnceAndItsFirstConfirmationRunsWhenCollected) {
    const ItemPtr coins = shop->GetShopItem("coins_small");
    std::vector<std::string> ran;
    std::vector<std::pair<bool, ItemPtr>> collected;
    // The handler captures locals by reference, so the item must not be collected after this
    // test's scope ends.
    coins->CollectItemEvent()->AddListener([&](bool success, ItemPtr item) {
        collected.push_back({success, item});
        // Raised before the confirmation runs.
        EXPECT_EQ(ran.size(), collected.size() - 1);
    });
    // An unknown product and a null one are both refused: the call returns false, and neither a
    // key nor an event is raised.
    EXPECT_FALSE(
        shop->AddPendingConfirmation(Product("unknown", "$1"), [&] { ran.push_back("x"); }));
    EXPECT_FALSE(shop->AddPendingConfirmation(nullptr, [&] { ran.push_back("x"); }));
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(events.empty());

    EXPECT_TRUE(shop->AddPendingConfirmation(Product("coins_small", "$1"),
                                             [&] { ran.push_back("first"); }));
    // A repeat for a waiting product still returns true and notifies again, but its callback is
    // discarded in favour of the first.
    EXPECT_TRUE(shop->AddPendingConfirmation(Product("coins_small", "$1"),
                                             [&] { ran.push_back("second"); }));
    EXPECT_EQ(shop->PendingItems().size(), 1u);
    EXPECT_TRUE(shop->IsPending("coins_small"));
    EXPECT_FALSE(shop->IsPending("no_ads"));
    EXPECT_EQ(keys, (std::vector<std::string>{"Pending", "Pending"}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].first);
    EXPECT_EQ(events[0].second, coins);

    coins->Collect();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_TRUE(collected[0].first);
    EXPECT_EQ(collected[0].second, coins);
    EXPECT_TRUE(shop->PendingItems().empty());
    // Collecting with nothing pending is silent: no callback and no event.
    coins->Collect();
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(collected.size(), 1u);
    // A later purchase waits again.
    EXPECT_TRUE(shop->AddPendingConfirmation(Product("coins_small", "$1"),
                                             [&] { ran.push_back("third"); }));
    coins->Collect();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

TEST_F(ShopCatalogTest, FailuresReachTheItemAndTheListenersAlsoForUnknownProducts) {
    const ItemPtr coins = shop->GetShopItem("coins_small");
    std::vector<std::string> itemKeys;
    std::static_pointer_cast<ShopItem>(coins)->Update().Add(
        [&](const std::string& key) { itemKeys.push_back(key); });

    // UpdateProduct brings new store data along with the reason, so the price changes too.
    // ForceUpdate below takes just an id and a reason.
    shop->UpdateProduct(Product("coins_small", "0,99 \u20AC"),
                        PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(coins->Reason(), PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(coins->Price(), "0,99 \u20AC");
    shop->ForceUpdate("coins_small", PurchaseFailureReason::PaymentDeclined);
    EXPECT_EQ(coins->Reason(), PurchaseFailureReason::PaymentDeclined);
    // The item raises "fail" and the catalog "Fail"; listeners that compare keys depend on the
    // case.
    EXPECT_EQ(itemKeys, (std::vector<std::string>{"fail", "fail"}));

    shop->UpdateProduct(Product("unknown", "$1"), PurchaseFailureReason::Unknown);
    shop->ForceUpdate("unknown", PurchaseFailureReason::Unknown);
    EXPECT_EQ(keys, (std::vector<std::string>{"Fail", "Fail", "Fail", "Fail"}));
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], (std::pair<bool, ItemPtr>{false, coins}));
    EXPECT_EQ(events[1], (std::pair<bool, ItemPtr>{false, coins}));
    // With no matching item, listeners get false and a null item, so they must check the pointer
    // before using it.
    EXPECT_EQ(events[2], (std::pair<bool, ItemPtr>{false, nullptr}));
    EXPECT_EQ(events[3], (std::pair<bool, ItemPtr>{false, nullptr}));
}

TEST_F(ShopCatalogTest, RemoteSettingsSwitchItemsAndReplaceTheirRewards) {
    // Gives the item a store product first, so that the remote switch is what makes it unavailable
    // below.
    shop->Merge({Product("coins_small", "$0.99")});
    const ItemPtr coins = shop->GetShopItem("coins_small");
    std::vector<std::string> itemKeys;
    std::static_pointer_cast<ShopItem>(coins)->Update().Add(
        [&](const std::string& key) { itemKeys.push_back(key); });
    ProductItem off;
    off.Id = "coins_small";
    off.Enable = false;
    off.OrderId = 3;
    off.ProductType = ProductType::Subscription;
    off.Payloads = {{"Currency", "coins", "", 250}, {"Item", "bus", "red", 1}};
    ProductItem missing;
    missing.Id = "season_pass";

    // The capture has to exist before the merge that logs.
    LogCapture log;
    // The known product is updated in place and the unknown one is logged without becoming an
    // item; the result is empty.
    EXPECT_TRUE(shop->MergeRemoteProducts({off, missing}).empty());
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Remote IAP product merge failed. Local product season_pass not found!"));
    // Switch, order, type and rewards all change, yet the item raises a single key.
    EXPECT_EQ(itemKeys, std::vector<std::string>{"payload"});
    EXPECT_EQ(coins->OrderId(), 3);
    EXPECT_EQ(coins->ProductType(), ProductType::Subscription);
    ASSERT_EQ(coins->Payload().size(), 2u);
    EXPECT_DOUBLE_EQ(coins->Payload()[0].Quantity, 250);
    EXPECT_EQ(coins->Payload()[1].Data, "red");
    // Disabled although the store sells it: not available, and buying does nothing.
    EXPECT_FALSE(coins->Available());
    coins->Buy();
    EXPECT_TRUE(store->purchases.empty());

    off.Enable = true;
    shop->MergeRemoteProducts({off});
    EXPECT_TRUE(coins->Available());
    coins->Buy();
    EXPECT_EQ(store->purchases, std::vector<std::string>{"coins_small"});

    // A product the store no longer sells cannot be bought either.
    shop->Merge({Product("coins_small", "$0.99", false)});
    // The item is still enabled remotely, so the store's flag alone is enough to block it.
    EXPECT_FALSE(coins->Available());
    coins->Buy();
    EXPECT_EQ(store->purchases.size(), 1u);
}

TEST_F(ShopCatalogTest, ExtendedSettingsOnlyReportIdsThatNameNoItem) {
    LogCapture log;
    shop->SetExtendedSettings({});
    // The known id passes silently. Comparing the full error list below proves that just
    // season_pass was reported.
    shop->SetExtendedSettings({{"coins_small"}, {"season_pass"}});
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"No extended shop product data received!"});
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Couldn't get shop item for product id season_pass"});
}

TEST(ShopCatalogWithoutCatalogTest, AShopWithoutACatalogHasNoItems) {
    auto shop = std::make_shared<ShopCatalog>();
    // No binder makes this shop, so the step that follows injection is called by hand, with
    // neither resources nor a store set.
    shop->PostConstruct();
    EXPECT_TRUE(shop->Items().empty());
    EXPECT_TRUE(shop->GetProductList().empty());
    // The store's products still become items.
    shop->Merge({Product("coins_small", "$0.99")});
    ASSERT_EQ(shop->Items().size(), 1u);
    // Without a catalog title to prefer, the store's title is used.
    EXPECT_EQ(shop->Items()[0]->Title(), "Store coins_small");
}

}  // namespace
}  // namespace framework::api::iap
