/*
 * Checks that the SDK package's installer maps one service which both starts the consent
 * processing and serves as the analytics adapter. Install runs the installer on a hand-made
 * application binder, and a second binder sharing its cross-context table plays a child context.
 * Asking the binder for the initialization is what starts the SDK, so a core has to be loaded
 * before that if the start is to succeed. The second test leaves the core out and reads the errors
 * that follow.
 */
#include "framework/sdk/service/SDKBundleLiteService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/api/analytics/IAnalyticsAdapter.h"
#include "framework/sdk/service/ISDKInitialization.h"
#include "framework/sdk/service/SDKBundlePackageInstaller.h"
#include "ioc/CommandBinder.h"
#include "ioc/InjectCommand.h"
#include "ioc/InjectionBinder.h"
#include "ioc/MediationBinder.h"
#include "tests/framework/sdk/SdkFixture.h"

namespace framework::sdk::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

class SDKBundleLiteServiceTest : public SdkFixture {
protected:
    // The application's binder after the SDK package's installer mapped it, and a child
    // context's binder.
    void Install() {
        auto& installer = runtime->CreateGameObject("SDKBundlePackageInstaller")
                              .AddComponent<service::SDKBundlePackageInstaller>();
        ASSERT_EQ(installer.BootSequenceCommands().size(), 1u);
        installer.MapDependencies(app, mediation, commands);
    }

    // Must stay the first of the four: the others are built from it, and members are constructed
    // in the order they are declared.
    ioc::InjectionBinder app;
    ioc::InjectionBinder game{app.CrossContextTable()};
    ioc::MediationBinder mediation{app};
    ioc::CommandBinder commands{app};
};

TEST_F(SDKBundleLiteServiceTest, TheBootCommandMakesTheOneServiceThatStartsTheConsent) {
    Build();
    bundle::ZorvSDKCore& core = LoadCore(R"("forceGrantConsent": true)");
    Install();
    // What the boot's InjectCommand<ISDKInitialization> does.
    ioc::InjectCommand<service::ISDKInitialization> command;
    app.InjectInto(command);
    ASSERT_NE(command.Module, nullptr);
    // Asked for through the child's binder although only the application's was mapped, so the
    // mapping has to be shared across contexts.
    auto adapter = game.GetInstance<framework::api::analytics::IAnalyticsAdapter>();
    // The two are held through different interfaces, so both are cast to the concrete service
    // before their addresses are compared.
    EXPECT_EQ(dynamic_cast<service::SDKBundleLiteService*>(adapter.get()),
              dynamic_cast<service::SDKBundleLiteService*>(command.Module.get()));
    // Setting the protocol ran the consent processing: forced grant, every module told.
    EXPECT_EQ(Events({"consent-module"}).size(), 3u);
    EXPECT_EQ(core.GetComponent<consent::UserConsentFeature>()->UserData().consentStatus,
              consent::ConsentData::Status::OPTIN);

    LogCapture log;
    adapter->TrackEvent("level_up", {}, "Nobody");
    adapter->TrackLevelAchieved(3);
    // The specific network is not passed on: the event reaches Facebook.
    EXPECT_FALSE(log.Contains("Didn't find specific network"));
    EXPECT_EQ(Outbox().back(), "FacebookAnalytics LogAppEvent");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Available in Zorv SDK"));
}

TEST_F(SDKBundleLiteServiceTest, WithoutACoreNothingStartsAndAcquisitionSaysSo) {
    Build();
    Install();
    LogCapture log;
    // There is no ZorvSDKCore here because LoadCore was not called. The instance is still
    // delivered and the problem only logged, so a game without the SDK keeps running.
    auto start = app.GetInstance<service::ISDKInitialization>();
    ASSERT_NE(start, nullptr);
    auto* service = dynamic_cast<service::SDKBundleLiteService*>(start.get());
    service->AcquisitionTrackEvent("install", "source", "store");
    // Compares the whole list of errors, so the order counts and one further error would fail the
    // test.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "No ZorvSDKCore in the first scene: the consent processing cannot start",
                  "No internet connection"}));
}

}  // namespace
}  // namespace framework::sdk::test
