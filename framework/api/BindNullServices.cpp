/*
 * Builds one table of bindings and replays it on a binder, so that the contracts listed get
 * classes that do nothing. Row turns a contract and a class into their type ids and a plain
 * function pointer, NullBindings collects the rows once in a fixed order, and BindNullServices
 * walks them, passing the caller's binder to each pointer. No binder is kept here, so one table
 * can serve several. One position in the walk is reserved for a binding the caller supplies, so
 * the order of the table and SaveServiceRow have to change together.
 */
#include "framework/api/BindNullServices.h"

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

namespace framework::api {

namespace {

// The pair of types lives only in the template arguments, so each pair gets its own bind function
// while all rows share one struct type. The bind function works from those arguments and does not
// read the two type ids.
template <class Contract, class Null>
NullBinding Row() {
    // typeid is applied to type names, so no service is constructed while the table is built. The
    // lambda must stay without captures, because only then does it convert to the function pointer
    // that NullBinding holds.
    return {std::type_index(typeid(Contract)), std::type_index(typeid(Null)),
            [](ioc::InjectionBinder& binder) {
                // The word template is needed because the type of Bind<Contract>() depends on a
                // template parameter; without it the < after To would be parsed as less-than.
                binder.Bind<Contract>().template To<Null>().ToSingleton().CrossContext();
            }};
}

}  // namespace

// Adding or removing a row among the first 27 shifts the later ones, so SaveServiceRow must move
// by the same amount. The IAcquisition contracts at indexes 7 and 27 are different types from
// different namespaces, and both rows are needed.
const std::vector<NullBinding>& NullBindings() {
    // Filled on the first call, and only once even when threads race to it; later calls return the
    // same vector.
    static const std::vector<NullBinding> rows{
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
    return rows;
}

// The callback gets the same binder as the rows and runs at most once per call. Nothing is caught
// here: if it throws, the rows before it have already run and the remaining ones do not.
void BindNullServices(ioc::InjectionBinder& binder,
                      const std::function<void(ioc::InjectionBinder&)>& bindSaveService) {
    const std::vector<NullBinding>& rows = NullBindings();
    for (size_t i = 0; i < rows.size(); ++i) {
        // This test stands before the bind of the same index: rows 0 to 26 are bound, then the
        // save service, then row 27 and on to row 38. With 27 rows or fewer, i would never equal
        // SaveServiceRow and the callback would be left out. An empty function tests false and is
        // skipped, since calling it would throw std::bad_function_call.
        if (i == SaveServiceRow && bindSaveService) {
            bindSaveService(binder);
        }
        rows[i].bind(binder);
    }
}

}  // namespace framework::api
