/*
 * Keeps a second, hand-written list of the do-nothing bindings and holds NullBindings and
 * BindNullServices to it. Row turns each pair of contract and class into type ids plus two
 * functions that question a binder, so that Table can hold unrelated types in one vector. The
 * tests then compare the lists by position, resolve each row through two binders that share a
 * BindingTable, watch at which point the save service callback runs, and check registered type
 * names. Names are registered globally, so RegisterFrameworkTypeNames has to run before a test
 * compares them with literal text.
 */
#include "framework/api/BindNullServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "framework/api/acquisition/NullAcquisition.h"
#include "framework/api/advertising/NullAdvertisingAdapter.h"
#include "framework/api/advertising/NullAdvertisingParameters.h"
#include "framework/api/advertising/NullAdvertisingService.h"
#include "framework/api/analyse/NullAnalyseService.h"
#include "framework/api/analytics/NullAnalyticsAdapter.h"
#include "framework/api/analytics/NullAnalyticsService.h"
#include "framework/api/camera/NullCameraManager.h"
#include "framework/api/cheats/NullCheatService.h"
#include "framework/api/cheats/NullCheatView.h"
#include "framework/api/consent/NullUserConsent.h"
#include "framework/api/firebase/NullUserProperties.h"
#include "framework/api/firebase/NullUtilitiesCallback.h"
#include "framework/api/general/GeneralConfig.h"
#include "framework/api/general/NullGeneralConfig.h"
#include "framework/api/iap/NullIAPService.h"
#include "framework/api/iap/NullShopCatalog.h"
#include "framework/api/localization/NullLanguageService.h"
#include "framework/api/localization/NullLocalization.h"
#include "framework/api/notifications/NullNotification.h"
#include "framework/api/notifications/NullNotificationConfig.h"
#include "framework/api/notifications/NullNotificationManager.h"
#include "framework/api/offline/NullOfflineRewardService.h"
#include "framework/api/providers/NullEventsProvider.h"
#include "framework/api/providers/NullFrameRoutineProvider.h"
#include "framework/api/rate/NullRateService.h"
#include "framework/api/remoteconfig/NullRemoteConfig.h"
#include "framework/api/remoteconfig/NullRemoteConfigService.h"
#include "framework/api/sdkbundle/NullAcquisition.h"
#include "framework/api/sound/NullSoundOperationsService.h"
#include "framework/api/storage/NullCloudStorageAdapter.h"
#include "framework/api/storage/NullCloudStorageService.h"
#include "framework/api/tutorial/NullTutorialComponentsService.h"
#include "framework/api/tutorial/NullTutorialService.h"
#include "framework/api/tutorial/NullTutorialUtilitiesService.h"
#include "framework/api/vibration/NullVibrationService.h"
#include "framework/api/windows/NullWindowManagerService.h"
#include "framework/api/windows/NullWindowService.h"
#include "framework/api/windows/NullWindowsModel.h"
#include "framework/api/windows/NullWindowsTutorialModel.h"
#include "ioc/Binding.h"
#include "ioc/TypeName.h"
#include "tests/framework/api/FrameworkTypeNames.h"

namespace framework::api {
namespace {

// A contract, its do-nothing class, and how to tell that a binder resolves one to the other.
struct Expected {
    // The ids let rows of different types be compared and named at run time, where the template
    // arguments of Row are gone.
    std::type_index contract;
    std::type_index implementation;
    // A plain function pointer accepts only lambdas without captures; those in Row get their types
    // from the template parameters instead.
    bool (*resolvesToNull)(ioc::InjectionBinder&);
    // Two resolves give one object.
    bool (*isSingleton)(ioc::InjectionBinder&);
};

// Builds one row from two types. The contract must be polymorphic for the exact class check below
// to see past the interface.
template <class Contract, class Null>
Expected Row() {
    return {typeid(Contract), typeid(Null),
            [](ioc::InjectionBinder& binder) {
                std::shared_ptr<Contract> instance = binder.GetInstance<Contract>();
                // typeid of the dereferenced pointer gives the object's real class, so a class
                // derived from Null would fail as well. The null test has to come first, because
                // there is no object to ask otherwise.
                return instance != nullptr && typeid(*instance) == typeid(Null);
            },
            [](ioc::InjectionBinder& binder) {
                // Both temporaries live until the comparison is done, so a second object could not
                // reuse the first one's address and pass as the same. Two null results would also
                // be equal, which is why this check goes together with resolvesToNull.
                return binder.GetInstance<Contract>() == binder.GetInstance<Contract>();
            }};
}

// The application's table of do-nothing bindings, save service left out.
std::vector<Expected> Table() {
    // Order matters, as RowsComeInTheApplicationsOrder compares by index. A binding added to
    // NullBindings needs its row at the same place here.
    return {
        Row<advertising::IAdvertisingAdapter, advertising::NullAdvertisingAdapter>(),
        Row<advertising::IAdvertising, advertising::NullAdvertisingService>(),
        Row<analytics::IAnalyticsAdapter, analytics::NullAnalyticsAdapter>(),
        Row<analytics::IAnalyticsService, analytics::NullAnalyticsService>(),
        Row<camera::ICameraManager, camera::NullCameraManager>(),
        Row<cheats::ICheatService, cheats::NullCheatService>(),
        Row<cheats::IMainCheatView, cheats::NullCheatView>(),
        Row<acquisition::IAcquisition, acquisition::NullAcquisition>(),
        Row<advertising::IAdvertisingParameters, advertising::NullAdvertisingParameters>(),
        Row<analyse::IAnalyseService, analyse::NullAnalyseService>(),
        Row<firebase::IUserProperties, firebase::NullUserProperties>(),
        Row<firebase::IUtilitiesCallback, firebase::NullUtilitiesCallback>(),
        Row<storage::ICloudStorageAdapter, storage::NullCloudStorageAdapter>(),
        Row<storage::ICloudStorageService, storage::NullCloudStorageService>(),
        Row<general::IGeneralConfig, general::NullGeneralConfig>(),
        Row<iap::IIAPService, iap::NullIAPService>(),
        Row<iap::IShopCatalog, iap::NullShopCatalog>(),
        Row<rate::IRateService, rate::NullRateService>(),
        Row<consent::IUserConsent, consent::NullUserConsent>(),
        Row<localization::ILanguageService, localization::NullLanguageService>(),
        Row<localization::ILocalization, localization::NullLocalization>(),
        Row<notifications::INotification, notifications::NullNotification>(),
        Row<notifications::INotificationConfig, notifications::NullNotificationConfig>(),
        Row<notifications::INotificationManager, notifications::NullNotificationManager>(),
        Row<offline::IOfflineRewardService, offline::NullOfflineRewardService>(),
        Row<remoteconfig::IRemoteConfig, remoteconfig::NullRemoteConfig>(),
        Row<remoteconfig::IRemoteConfigService, remoteconfig::NullRemoteConfigService>(),
        // The save service comes here.
        Row<sdkbundle::IAcquisition, sdkbundle::NullAcquisition>(),
        Row<sound::ISoundOperationsService, sound::NullSoundOperationsService>(),
        Row<tutorial::ITutorialComponentsService, tutorial::NullTutorialComponentsService>(),
        Row<tutorial::ITutorialService, tutorial::NullTutorialService>(),
        Row<tutorial::ITutorialUtilitiesService, tutorial::NullTutorialUtilitiesService>(),
        Row<providers::IFrameRoutineProvider, providers::NullFrameRoutineProvider>(),
        Row<providers::IAppEventsProvider, providers::NullEventsProvider>(),
        Row<vibration::IVibrationService, vibration::NullVibrationService>(),
        Row<windows::IWindowManagerService, windows::NullWindowManagerService>(),
        Row<windows::IWindowsModel, windows::NullWindowsModel>(),
        Row<windows::IWindowService, windows::NullWindowService>(),
        Row<windows::IWindowsTutorialModel, windows::NullWindowsTutorialModel>(),
    };
}

// Only the two lists are compared here, with no binder involved; the next test covers resolving.
TEST(BindNullServicesTest, RowsComeInTheApplicationsOrder) {
    const std::vector<Expected> expected = Table();
    const std::vector<NullBinding>& rows = NullBindings();
    // Fatal, because the loop indexes both lists with one counter and would run past the end of a
    // shorter one.
    ASSERT_EQ(rows.size(), expected.size());
    test::RegisterFrameworkTypeNames();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are reported from 1 with the save service counted in, though neither list holds it.
        // With SaveServiceRow at 27, where Table marks the gap, index 26 is reported as row 27 and
        // index 27 as row 29.
        SCOPED_TRACE("row " + std::to_string(i < SaveServiceRow ? i + 1 : i + 2));
        // Comparing names rather than ids makes a failure print which contracts differ.
        EXPECT_EQ(ioc::TypeName(rows[i].contract), ioc::TypeName(expected[i].contract));
        EXPECT_EQ(ioc::TypeName(rows[i].implementation), ioc::TypeName(expected[i].implementation));
    }
}

// Bound in the first context's binder, every contract resolves to its do-nothing class, one
// instance for every context, and binding writes nothing to the log.
TEST(BindNullServicesTest, EveryContractResolvesToItsSharedNullClass) {
    // Both binders are built on this table, which is how a binding made in one can be found from
    // the other.
    auto crossContext = std::make_shared<ioc::BindingTable>();
    ioc::InjectionBinder app(crossContext);
    // Nothing is bound through this binder, so whatever it resolves below must come from the
    // shared table.
    ioc::InjectionBinder game(crossContext);
    engine::core::LogCapture capture;
    // The empty second argument means no save service is bound, in keeping with Table, which
    // leaves it out.
    BindNullServices(app, {});
    // Read before anything is resolved, so only lines written while binding are judged.
    EXPECT_TRUE(capture.Lines().empty());
    for (const Expected& row : Table()) {
        SCOPED_TRACE(ioc::TypeName(row.contract));
        EXPECT_TRUE(row.resolvesToNull(app));
        EXPECT_TRUE(row.resolvesToNull(game));
        EXPECT_TRUE(row.isSingleton(app));
        // Resolves by run-time id instead of by type, and expects the same object from both
        // contexts, not merely the same class.
        EXPECT_EQ(app.Resolve(row.contract), game.Resolve(row.contract));
    }
}

// A small contract of the test's own, enough to give the callback something to bind.
struct ISaveService {
    virtual ~ISaveService() = default;
};
struct NullSaveService : ISaveService {};

// The save service's binding is made between the remote configuration and the SDK bundle's
// acquisition contract.
TEST(BindNullServicesTest, TheSaveServiceIsBoundAtItsRow) {
    ioc::InjectionBinder binder;
    // Without this flag, a callback that was not run would skip the expectations inside it and the
    // test would still pass.
    bool called = false;
    // The callback gets the binder while BindNullServices is partway through its rows, so the
    // bindings present at that moment show its position.
    BindNullServices(binder, [&](ioc::InjectionBinder& b) {
        called = true;
        // The row just before the save service is already bound and the row just after it is not,
        // which pins the callback to a single place.
        EXPECT_TRUE(b.HasBinding<remoteconfig::IRemoteConfigService>());
        EXPECT_FALSE(b.HasBinding<sdkbundle::IAcquisition>());
        b.Bind<ISaveService>().To<NullSaveService>().ToSingleton().CrossContext();
    });
    EXPECT_TRUE(called);
    EXPECT_NE(binder.GetInstance<ISaveService>(), nullptr);
    // Absent during the callback and present now, so binding went on after the callback returned.
    EXPECT_NE(binder.GetInstance<sdkbundle::IAcquisition>(), nullptr);
}

// The two acquisition contracts share a short name but not a binding.
TEST(BindNullServicesTest, TheTwoAcquisitionContractsAreDistinct) {
    test::RegisterFrameworkTypeNames();
    EXPECT_EQ(ioc::TypeName<acquisition::IAcquisition>(),
              "Core.Api.ZorvSDK.Acquisition.IAcquisition");
    EXPECT_EQ(ioc::TypeName<acquisition::NullAcquisition>(),
              "Core.Api.ZorvSDK.Acquisition.NullAcquisition");
    EXPECT_EQ(ioc::TypeName<sdkbundle::IAcquisition>(), "Core.Api.SDKBundle.IAcquisition");
    EXPECT_EQ(ioc::TypeName<sdkbundle::NullAcquisition>(), "Core.Api.SDKBundle.NullAcquisition");

    ioc::InjectionBinder binder;
    BindNullServices(binder, {});
    auto zorv = binder.GetInstance<acquisition::IAcquisition>();
    auto bundle = binder.GetInstance<sdkbundle::IAcquisition>();
    ASSERT_NE(zorv, nullptr);
    ASSERT_NE(bundle, nullptr);
    // The two pointer types are unrelated, so the addresses are compared as void pointers.
    EXPECT_NE(static_cast<void*>(zorv.get()), static_cast<void*>(bundle.get()));

    // Starts after both objects were resolved, so only the two tracking calls can add lines.
    engine::core::LogCapture capture;
    zorv->TrackEvent("level_up", {{"level", "2"}});
    bundle->AcquisitionTrackEvent("level_up", "level", "2");
    // One warning per call. The lines are equal because the message carries just the short class
    // name, which the two classes share.
    EXPECT_EQ(capture.Texts(engine::core::LogLevel::Warning),
              (std::vector<std::string>{"NullAcquisition is null class",
                                        "NullAcquisition is null class"}));
}

// The registered names cannot be derived from the C++ namespaces, so they are spelled out in full.
TEST(BindNullServicesTest, FullNamesOfTheContracts) {
    test::RegisterFrameworkTypeNames();
    EXPECT_EQ(ioc::TypeName<advertising::IAdvertising>(), "Core.Api.Advertising.IAdvertising");
    EXPECT_EQ(ioc::TypeName<advertising::NullAdvertisingAdapter>(),
              "Core.Api.Advertising.Adapter.NullAdvertisingAdapter");
    // This interface and GeneralConfig share a C++ namespace, yet their registered names lie under
    // different prefixes.
    EXPECT_EQ(ioc::TypeName<general::IGeneralConfig>(), "Core.Api.ZorvSDK.IAP.IGeneralConfig");
    EXPECT_EQ(ioc::TypeName<general::GeneralConfig>(), "Core.Api.General.GeneralConfig");
    EXPECT_EQ(ioc::TypeName<offline::OfflineRewardData>(),
              "Core.Api.OfflineReward.Base.OfflineRewardData");
    EXPECT_EQ(ioc::TypeName<providers::NullEventsProvider>(),
              "Core.Api.Utilities.Providers.NullEventsProvider");
    EXPECT_EQ(ioc::TypeName<tutorial::ITutorialService>(),
              "Core.Api.TutorialSystem.ITutorialService");
}

}  // namespace
}  // namespace framework::api
