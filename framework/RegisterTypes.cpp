/*
 * Makes the framework's types known to a runtime, with RegisterTypes as the one way in. A class
 * can carry two separate names: a short one in the component registry, which holds components and
 * assets, and a full dotted one among the ioc type names, used for printing. Along the way the
 * cheat registry, the finder of SDK classes, the renderer's features and a camera section of the
 * state report are filled. The render system, shader library and state report are looked up, not
 * created, so they have to be in the runtime before the call.
 */
#include "framework/RegisterTypes.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/api/acquisition/IAcquisition.h"
#include "framework/api/acquisition/NullAcquisition.h"
#include "framework/api/addressables/IAddressablesService.h"
#include "framework/api/addressables/NullAddressablesService.h"
#include "framework/api/advertising/AdBannerPosition.h"
#include "framework/api/advertising/AdTypeEnum.h"
#include "framework/api/advertising/IAdvertising.h"
#include "framework/api/advertising/IAdvertisingAdapter.h"
#include "framework/api/advertising/IAdvertisingParameters.h"
#include "framework/api/advertising/NullAdvertisingAdapter.h"
#include "framework/api/advertising/NullAdvertisingParameters.h"
#include "framework/api/advertising/NullAdvertisingService.h"
#include "framework/api/analyse/IAnalyseService.h"
#include "framework/api/analyse/LogMessageType.h"
#include "framework/api/analyse/NullAnalyseService.h"
#include "framework/api/analytics/IAnalyticsAdapter.h"
#include "framework/api/analytics/IAnalyticsService.h"
#include "framework/api/analytics/NullAnalyticsAdapter.h"
#include "framework/api/analytics/NullAnalyticsService.h"
#include "framework/api/camera/ICameraManager.h"
#include "framework/api/consent/IUserConsent.h"
#include "framework/api/consent/NullUserConsent.h"
#include "framework/api/debugs/DebugView.h"
#include "framework/api/firebase/IUserProperties.h"
#include "framework/api/firebase/IUtilitiesCallback.h"
#include "framework/api/firebase/NullUserProperties.h"
#include "framework/api/firebase/NullUtilitiesCallback.h"
#include "framework/api/general/GeneralConfig.h"
#include "framework/api/general/GeneralConfigInstaller.h"
#include "framework/api/general/IGeneralConfig.h"
#include "framework/api/general/NullGeneralConfig.h"
#include "framework/api/iap/BoolEvent.h"
#include "framework/api/iap/IIAPService.h"
#include "framework/api/iap/IShopCatalog.h"
#include "framework/api/iap/IShopItem.h"
#include "framework/api/iap/NullIAPService.h"
#include "framework/api/iap/NullShopCatalog.h"
#include "framework/api/iap/Payload.h"
#include "framework/api/iap/ProductCatalog.h"
#include "framework/api/iap/ProductEvent.h"
#include "framework/api/iap/ProductItem.h"
#include "framework/api/iap/ProductSettings.h"
#include "framework/api/iap/RestoreType.h"
#include "framework/api/iap/ShopCatalog.h"
#include "framework/api/iap/ShopItem.h"
#include "framework/api/iap/ShopItemEvent.h"
#include "framework/api/localization/ILanguageService.h"
#include "framework/api/localization/ILocalization.h"
#include "framework/api/localization/ILocalizeView.h"
#include "framework/api/localization/LocalizationParam.h"
#include "framework/api/localization/NullLanguageService.h"
#include "framework/api/localization/NullLocalization.h"
#include "framework/api/notifications/INotification.h"
#include "framework/api/notifications/INotificationConfig.h"
#include "framework/api/notifications/INotificationManager.h"
#include "framework/api/notifications/NotificationChannel.h"
#include "framework/api/notifications/NotificationStyle.h"
#include "framework/api/notifications/NullNotification.h"
#include "framework/api/notifications/NullNotificationConfig.h"
#include "framework/api/notifications/NullNotificationManager.h"
#include "framework/api/notifications/PrivacyMode.h"
#include "framework/api/offline/IOfflineRewardService.h"
#include "framework/api/offline/NullOfflineRewardService.h"
#include "framework/api/offline/OfflineRewardData.h"
#include "framework/api/offline/OfflineType.h"
#include "framework/api/providers/IAppEventsProvider.h"
#include "framework/api/providers/IFrameRoutineProvider.h"
#include "framework/api/providers/NullEventsProvider.h"
#include "framework/api/providers/NullFrameRoutineProvider.h"
#include "framework/api/rate/IRateService.h"
#include "framework/api/rate/NullRateService.h"
#include "framework/api/remoteconfig/IRemoteConfig.h"
#include "framework/api/remoteconfig/IRemoteConfigService.h"
#include "framework/api/remoteconfig/NullRemoteConfig.h"
#include "framework/api/remoteconfig/NullRemoteConfigService.h"
#include "framework/api/sdkbundle/IAcquisition.h"
#include "framework/api/sdkbundle/NullAcquisition.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/api/sound/NullSoundOperationsService.h"
#include "framework/api/sound/SoundFileMusicObject.h"
#include "framework/api/sound/SoundFileObject.h"
#include "framework/api/storage/ICloudStorageAdapter.h"
#include "framework/api/storage/ICloudStorageService.h"
#include "framework/api/storage/NullCloudStorageAdapter.h"
#include "framework/api/storage/NullCloudStorageService.h"
#include "framework/api/tutorial/BaseTutorialUtilityView.h"
#include "framework/api/tutorial/BaseTutorialView.h"
#include "framework/api/tutorial/ITutorialComponentsService.h"
#include "framework/api/tutorial/ITutorialService.h"
#include "framework/api/tutorial/ITutorialUtilitiesService.h"
#include "framework/api/tutorial/NullTutorialComponentsService.h"
#include "framework/api/tutorial/NullTutorialService.h"
#include "framework/api/tutorial/NullTutorialUtilitiesService.h"
#include "framework/api/vibration/IVibrationService.h"
#include "framework/api/vibration/NullVibrationService.h"
#include "framework/camera/CameraInput.h"
#include "framework/camera/CameraManagerInstaller.h"
#include "framework/camera/CameraStateReport.h"
#include "framework/camera/CameraViewBounds.h"
#include "framework/camera/ClickSender.h"
#include "framework/camera/PositionCameraController.h"
#include "framework/camera/UiEventSystemAdapter.h"
#include "framework/camera/ZoomCameraController.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "framework/cheats/binding/CheatPackageInstaller.h"
#include "framework/cheats/binding/CheatSettings.h"
#include "framework/cheats/binding/CheatsRoot.h"
#include "framework/cheats/binding/InitializeCheatsCommand.h"
#include "framework/cheats/binding/LogConsoleCheats.h"
#include "framework/cheats/binding/PerfMonitorCheats.h"
#include "framework/cheats/binding/PerfMonitorUtilityView.h"
#include "framework/cheats/binding/ReleaseContextCheatsCommand.h"
#include "framework/cheats/views/CheatBooleanInputView.h"
#include "framework/cheats/views/CheatButtonView.h"
#include "framework/cheats/views/CheatDataGetterView.h"
#include "framework/cheats/views/CheatGroupView.h"
#include "framework/cheats/views/CheatImageGetterView.h"
#include "framework/cheats/views/CheatInputView.h"
#include "framework/cheats/views/CheatMainPageView.h"
#include "framework/cheats/views/CheatMessageView.h"
#include "framework/cheats/views/CheatOperationView.h"
#include "framework/cheats/views/CheatPageView.h"
#include "framework/cheats/views/CheatScreenView.h"
#include "framework/cheats/views/CheatSliderView.h"
#include "framework/cheats/views/CheatSplitterView.h"
#include "framework/cheats/views/CheatTextInputView.h"
#include "framework/cheats/views/CheatToggleView.h"
#include "framework/cheats/views/CheatViewConfig.h"
#include "framework/render/FoamOutlineBehaviour.h"
#include "framework/render/LightingBehaviour.h"
#include "framework/render/OutlineBehaviour.h"
#include "framework/render/RenderFeatureSettings.h"
#include "framework/render/ShadowBehaviour.h"
#include "framework/render/TimeOfDayFeature.h"
#include "framework/render/ZorvFoamOutlineFeature.h"
#include "framework/render/ZorvOutlineFeature.h"
#include "framework/save/SavePackageInstaller.h"
#include "framework/sdk/acquisition/AcquisitionModule.h"
#include "framework/sdk/acquisition/TenjinSDK.h"
#include "framework/sdk/ads/AdsMediationModule.h"
#include "framework/sdk/analytics/AnalyticsModule.h"
#include "framework/sdk/analytics/FacebookAnalyticsSDK.h"
#include "framework/sdk/bundle/AttributeListFinder.h"
#include "framework/sdk/bundle/ZorvSDKCore.h"
#include "framework/sdk/consent/CCPAConsentLaw.h"
#include "framework/sdk/consent/CCPAConsentPopup.h"
#include "framework/sdk/consent/ConsentSliderController.h"
#include "framework/sdk/consent/GDPRConsentLaw.h"
#include "framework/sdk/consent/GDPRConsentPopup.h"
#include "framework/sdk/consent/GDPROptOutPopup.h"
#include "framework/sdk/consent/IDFATrackerFeature.h"
#include "framework/sdk/consent/UserConsentFeature.h"
#include "framework/sdk/geolocation/IPGeolocationRequest.h"
#include "framework/sdk/ids/GeneralIDHolder.h"
#include "framework/sdk/ids/IDHolderManager.h"
#include "framework/sdk/ids/TenjinIDHolder.h"
#include "framework/sdk/ids/ZorvIDHolder.h"
#include "framework/sdk/service/ISDKInitialization.h"
#include "framework/sdk/service/SDKBundleLiteService.h"
#include "framework/sdk/service/SDKBundlePackageInstaller.h"
#include "framework/sound/ButtonClickSound.h"
#include "framework/sound/MusicPlayer.h"
#include "framework/sound/SoundOperationsService.h"
#include "framework/sound/SoundPackageInstaller.h"
#include "framework/tutorial/Tutorial3DCharacterView.h"
#include "framework/tutorial/TutorialCharacterView.h"
#include "framework/tutorial/TutorialPointerView.h"
#include "framework/tutorial/TutorialScreenShadingView.h"
#include "framework/tutorial/TutorialTextDialogView.h"
#include "framework/tutorial/TutorialUnmaskView.h"
#include "framework/ui/ProjectVersionView.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/SafeAreaSimulator.h"
#include "framework/ui/ShadingUI.h"
#include "framework/utilities/AppEventBehavior.h"
#include "framework/utilities/DirectivesList.h"
#include "framework/utilities/FrameRoutineRunner.h"
#include "framework/utilities/UtilitiesPackageInstaller.h"
#include "framework/windows/WindowClassRegistry.h"
#include "framework/windows/WindowsInitializeCommand.h"
#include "framework/windows/WindowsPackageInstaller.h"
#include "ioc/InjectCommand.h"
#include "ioc/TypeName.h"

namespace framework {

namespace {

// The service contracts, their do-nothing classes and their records, named as the rest of the
// studio's code names them. The camera, cheat and window contracts have no studio-wide names;
// they print their C++ names.
void RegisterContractNames() {
    using namespace api;
    // The C++ type is what a name hangs on and the string is plain text, so renaming or moving a
    // class leaves its printed name as it was. The function takes neither the runtime nor the
    // registry: these names belong to no single runtime. Thanks to the directive above,
    // advertising::IAdvertising reaches api::advertising::IAdvertising.
    ioc::RegisterTypeName<advertising::AdTypeEnum>("Core.Api.ZorvSDK.Ads.AdTypeEnum");
    ioc::RegisterTypeName<advertising::AdBannerPosition>("Core.Api.ZorvSDK.Ads.AdBannerPosition");
    // One C++ namespace is spread over several printed paths: the service prints under
    // Core.Api.Advertising, its adapter one level deeper under Adapter, and the enums above and
    // the parameters below under ZorvSDK.Ads. A printed name therefore cannot be worked out from
    // the C++ path, and each is written out in full.
    ioc::RegisterTypeName<advertising::IAdvertising>("Core.Api.Advertising.IAdvertising");
    ioc::RegisterTypeName<advertising::NullAdvertisingService>(
        "Core.Api.Advertising.NullAdvertisingService");
    ioc::RegisterTypeName<advertising::IAdvertisingAdapter>(
        "Core.Api.Advertising.Adapter.IAdvertisingAdapter");
    ioc::RegisterTypeName<advertising::NullAdvertisingAdapter>(
        "Core.Api.Advertising.Adapter.NullAdvertisingAdapter");
    ioc::RegisterTypeName<advertising::IAdvertisingParameters>(
        "Core.Api.ZorvSDK.Ads.IAdvertisingParameters");
    ioc::RegisterTypeName<advertising::NullAdvertisingParameters>(
        "Core.Api.ZorvSDK.Ads.NullAdvertisingParameters");
    ioc::RegisterTypeName<analytics::IAnalyticsService>("Core.Api.Analytics.IAnalyticsService");
    ioc::RegisterTypeName<analytics::NullAnalyticsService>(
        "Core.Api.Analytics.NullAnalyticsService");
    ioc::RegisterTypeName<analytics::IAnalyticsAdapter>(
        "Core.Api.Analytics.Adapter.IAnalyticsAdapter");
    ioc::RegisterTypeName<analytics::NullAnalyticsAdapter>(
        "Core.Api.Analytics.Adapter.NullAnalyticsAdapter");
    // Two different contracts are called IAcquisition. This one comes from api::acquisition and
    // prints under ZorvSDK.Acquisition; the one from api::sdkbundle, a few lines down, prints
    // under SDKBundle. Only the part before the last dot tells them apart in a log, and the same
    // goes for their two NullAcquisition classes.
    ioc::RegisterTypeName<acquisition::IAcquisition>("Core.Api.ZorvSDK.Acquisition.IAcquisition");
    ioc::RegisterTypeName<acquisition::NullAcquisition>(
        "Core.Api.ZorvSDK.Acquisition.NullAcquisition");
    ioc::RegisterTypeName<addressables::IAddressablesService>(
        "Core.Api.AddressablesService.IAddressablesService");
    ioc::RegisterTypeName<addressables::NullAddressablesService>(
        "Core.Api.AddressablesService.NullAddressablesService");
    // DebugView is a component too: RegisterTypes puts the same class into the component registry.
    // The two registrations are independent, so taking one away leaves the other in force.
    ioc::RegisterTypeName<debugs::DebugView>("Core.Api.Debugs.DebugView");
    ioc::RegisterTypeName<sdkbundle::IAcquisition>("Core.Api.SDKBundle.IAcquisition");
    ioc::RegisterTypeName<sdkbundle::NullAcquisition>("Core.Api.SDKBundle.NullAcquisition");
    ioc::RegisterTypeName<analyse::LogMessageType>("Core.Api.ZorvSDK.Analyse.LogMessageType");
    ioc::RegisterTypeName<analyse::IAnalyseService>("Core.Api.ZorvSDK.Analyse.IAnalyseService");
    ioc::RegisterTypeName<analyse::NullAnalyseService>(
        "Core.Api.ZorvSDK.Analyse.NullAnalyseService");
    ioc::RegisterTypeName<firebase::IUserProperties>("Core.Api.ZorvSDK.Firebase.IUserProperties");
    ioc::RegisterTypeName<firebase::NullUserProperties>(
        "Core.Api.ZorvSDK.Firebase.NullUserProperties");
    ioc::RegisterTypeName<firebase::IUtilitiesCallback>(
        "Core.Api.ZorvSDK.Firebase.IUtilitiesCallback");
    ioc::RegisterTypeName<firebase::NullUtilitiesCallback>(
        "Core.Api.ZorvSDK.Firebase.NullUtilitiesCallback");
    ioc::RegisterTypeName<consent::IUserConsent>("Core.Api.ZorvSDK.UserConsent.IUserConsent");
    ioc::RegisterTypeName<consent::NullUserConsent>("Core.Api.ZorvSDK.UserConsent.NullUserConsent");
    ioc::RegisterTypeName<rate::IRateService>("Core.Api.ZorvSDK.Rate.IRateService");
    ioc::RegisterTypeName<rate::NullRateService>("Core.Api.ZorvSDK.Rate.NullRateService");
    // The config contract and its null class print under ZorvSDK.IAP although they live in
    // api::general, while GeneralConfig and its installer below print under Core.Api.General.
    // Whoever follows the config through a log has to look for both paths.
    ioc::RegisterTypeName<general::IGeneralConfig>("Core.Api.ZorvSDK.IAP.IGeneralConfig");
    ioc::RegisterTypeName<general::NullGeneralConfig>("Core.Api.ZorvSDK.IAP.NullGeneralConfig");
    ioc::RegisterTypeName<general::GeneralConfig>("Core.Api.General.GeneralConfig");
    // The other package installers get their dotted names in RegisterTypes, RegisterCheats or
    // RegisterSdkTypes. This one is named among the contracts because its class belongs to api;
    // its component entry is still made in RegisterTypes.
    ioc::RegisterTypeName<general::GeneralConfigInstaller>(
        "Core.Api.General.GeneralConfigInstaller");
    // Printed names of the purchase types are split by kind: the enum under Enums, data classes
    // under Base, events under Events, and contracts with their null classes directly under IAP.
    // So ShopItem prints as Core.Api.ZorvSDK.IAP.Base.ShopItem but IShopItem as
    // Core.Api.ZorvSDK.IAP.IShopItem, although both are in api::iap.
    ioc::RegisterTypeName<iap::RestoreType>("Core.Api.ZorvSDK.IAP.Enums.RestoreType");
    ioc::RegisterTypeName<iap::Payload>("Core.Api.ZorvSDK.IAP.Base.Payload");
    ioc::RegisterTypeName<iap::ProductItem>("Core.Api.ZorvSDK.IAP.Base.ProductItem");
    ioc::RegisterTypeName<iap::ProductSettings>("Core.Api.ZorvSDK.IAP.Base.ProductSettings");
    ioc::RegisterTypeName<iap::ShopItemEvent>("Core.Api.ZorvSDK.IAP.Events.ShopItemEvent");
    ioc::RegisterTypeName<iap::BoolEvent>("Core.Api.ZorvSDK.IAP.Events.BoolEvent");
    ioc::RegisterTypeName<iap::ProductEvent>("Core.Api.ZorvSDK.IAP.Events.ProductEvent");
    ioc::RegisterTypeName<iap::IShopItem>("Core.Api.ZorvSDK.IAP.IShopItem");
    ioc::RegisterTypeName<iap::ShopItem>("Core.Api.ZorvSDK.IAP.Base.ShopItem");
    // Not to be confused with ProductCatalog, which is the reverse case: RegisterTypes puts that
    // one into the component registry as an asset, and it gets no dotted name, while ShopCatalog
    // has a dotted name and no registry entry.
    ioc::RegisterTypeName<iap::ShopCatalog>("Core.Api.ZorvSDK.IAP.Base.ShopCatalog");
    ioc::RegisterTypeName<iap::IIAPService>("Core.Api.ZorvSDK.IAP.IIAPService");
    ioc::RegisterTypeName<iap::NullIAPService>("Core.Api.ZorvSDK.IAP.NullIAPService");
    ioc::RegisterTypeName<iap::IShopCatalog>("Core.Api.ZorvSDK.IAP.IShopCatalog");
    ioc::RegisterTypeName<iap::NullShopCatalog>("Core.Api.ZorvSDK.IAP.NullShopCatalog");
    ioc::RegisterTypeName<localization::LocalizationParam>(
        "Core.Api.LocalizationService.Base.LocalizationParam");
    ioc::RegisterTypeName<localization::ILanguageService>(
        "Core.Api.LocalizationService.ILanguageService");
    ioc::RegisterTypeName<localization::NullLanguageService>(
        "Core.Api.LocalizationService.NullLanguageService");
    ioc::RegisterTypeName<localization::ILocalization>(
        "Core.Api.LocalizationService.ILocalization");
    ioc::RegisterTypeName<localization::NullLocalization>(
        "Core.Api.LocalizationService.NullLocalization");
    ioc::RegisterTypeName<localization::ILocalizeView>(
        "Core.Api.LocalizationService.Views.ILocalizeView");
    ioc::RegisterTypeName<notifications::NotificationStyle>(
        "Core.Api.LocalNotifications.Base.NotificationStyle");
    ioc::RegisterTypeName<notifications::PrivacyMode>(
        "Core.Api.LocalNotifications.Base.PrivacyMode");
    ioc::RegisterTypeName<notifications::NotificationChannel>(
        "Core.Api.LocalNotifications.Base.NotificationChannel");
    ioc::RegisterTypeName<notifications::INotification>(
        "Core.Api.LocalNotifications.INotification");
    ioc::RegisterTypeName<notifications::NullNotification>(
        "Core.Api.LocalNotifications.NullNotification");
    ioc::RegisterTypeName<notifications::INotificationConfig>(
        "Core.Api.LocalNotifications.INotificationConfig");
    ioc::RegisterTypeName<notifications::NullNotificationConfig>(
        "Core.Api.LocalNotifications.NullNotificationConfig");
    ioc::RegisterTypeName<notifications::INotificationManager>(
        "Core.Api.LocalNotifications.INotificationManager");
    ioc::RegisterTypeName<notifications::NullNotificationManager>(
        "Core.Api.LocalNotifications.NullNotificationManager");
    ioc::RegisterTypeName<offline::OfflineType>("Core.Api.OfflineReward.Base.OfflineType");
    ioc::RegisterTypeName<offline::OfflineRewardData>(
        "Core.Api.OfflineReward.Base.OfflineRewardData");
    ioc::RegisterTypeName<offline::IOfflineRewardService>(
        "Core.Api.OfflineReward.IOfflineRewardService");
    ioc::RegisterTypeName<offline::NullOfflineRewardService>(
        "Core.Api.OfflineReward.NullOfflineRewardService");
    ioc::RegisterTypeName<remoteconfig::IRemoteConfig>("Core.Api.RemoteConfig.IRemoteConfig");
    ioc::RegisterTypeName<remoteconfig::NullRemoteConfig>("Core.Api.RemoteConfig.NullRemoteConfig");
    ioc::RegisterTypeName<remoteconfig::IRemoteConfigService>(
        "Core.Api.RemoteConfig.IRemoteConfigService");
    ioc::RegisterTypeName<remoteconfig::NullRemoteConfigService>(
        "Core.Api.RemoteConfig.NullRemoteConfigService");
    ioc::RegisterTypeName<storage::ICloudStorageService>(
        "Core.Api.StorageService.ICloudStorageService");
    ioc::RegisterTypeName<storage::NullCloudStorageService>(
        "Core.Api.StorageService.NullCloudStorageService");
    ioc::RegisterTypeName<storage::ICloudStorageAdapter>(
        "Core.Api.StorageService.Adapter.ICloudStorageAdapter");
    ioc::RegisterTypeName<storage::NullCloudStorageAdapter>(
        "Core.Api.StorageService.Adapter.NullCloudStorageAdapter");
    // From here the api prefix is written out, for sound and then for tutorial. Both names exist
    // twice, as framework::sound and framework::api::sound for example, and the using directive
    // makes the api one visible as if it stood in framework itself. A bare sound:: would then be
    // ambiguous and fail to compile. Namespaces such as storage or offline have no such twin among
    // the ones used here and can stay short.
    ioc::RegisterTypeName<api::sound::ISoundOperationsService>(
        "Core.Api.SoundService.ISoundOperationsService");
    ioc::RegisterTypeName<api::sound::NullSoundOperationsService>(
        "Core.Api.SoundService.NullSoundOperationsService");
    ioc::RegisterTypeName<api::tutorial::ITutorialService>(
        "Core.Api.TutorialSystem.ITutorialService");
    ioc::RegisterTypeName<api::tutorial::BaseTutorialView>(
        "Core.Api.TutorialSystem.BaseTutorialView");
    // The only name in this function that starts with Core.TutorialSystem instead of Core.Api, so
    // a search for Core.Api.TutorialSystem finds BaseTutorialView but not this view.
    ioc::RegisterTypeName<api::tutorial::BaseTutorialUtilityView>(
        "Core.TutorialSystem.Utilities.Base.BaseTutorialUtilityView");
    ioc::RegisterTypeName<api::tutorial::NullTutorialService>(
        "Core.Api.TutorialSystem.NullTutorialService");
    ioc::RegisterTypeName<api::tutorial::ITutorialComponentsService>(
        "Core.Api.TutorialSystem.ITutorialComponentsService");
    ioc::RegisterTypeName<api::tutorial::NullTutorialComponentsService>(
        "Core.Api.TutorialSystem.NullTutorialComponentsService");
    ioc::RegisterTypeName<api::tutorial::ITutorialUtilitiesService>(
        "Core.Api.TutorialSystem.ITutorialUtilitiesService");
    ioc::RegisterTypeName<api::tutorial::NullTutorialUtilitiesService>(
        "Core.Api.TutorialSystem.NullTutorialUtilitiesService");
    ioc::RegisterTypeName<providers::IFrameRoutineProvider>(
        "Core.Api.Utilities.Providers.IFrameRoutineProvider");
    ioc::RegisterTypeName<providers::NullFrameRoutineProvider>(
        "Core.Api.Utilities.Providers.NullFrameRoutineProvider");
    ioc::RegisterTypeName<providers::IAppEventsProvider>(
        "Core.Api.Utilities.Providers.IAppEventsProvider");
    // The null class for IAppEventsProvider above, though its name drops the App. Elsewhere in
    // this function a null class repeats its contract's name after Null, as with
    // NullFrameRoutineProvider, so a search by that pattern misses this pair.
    ioc::RegisterTypeName<providers::NullEventsProvider>(
        "Core.Api.Utilities.Providers.NullEventsProvider");
    ioc::RegisterTypeName<vibration::IVibrationService>(
        "Core.Api.VibrationService.IVibrationService");
    ioc::RegisterTypeName<vibration::NullVibrationService>(
        "Core.Api.VibrationService.NullVibrationService");
}

// The cheat package: its installer and marker, the cheat screen's views and their configuration,
// and the built-in cheat classes every game gets.
void RegisterCheats(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry) {
    using namespace cheats;
    // The directive above lets binding and views be written without cheats in front. The string is
    // the name the component registry knows the class by, apart from the dotted names at the end
    // of this function: CheatPackageInstaller has both, the views have just this one.
    registry.Register<binding::CheatPackageInstaller>("CheatPackageInstaller");
    registry.Register<binding::CheatsRoot>("CheatsRoot");
    registry.Register<binding::PerfMonitorUtilityView>("PerfMonitorUtilityView");
    registry.Register<views::CheatScreenView>("CheatScreenView");
    registry.Register<views::CheatMainPageView>("CheatMainPageView");
    registry.Register<views::CheatPageView>("CheatPageView");
    registry.Register<views::CheatGroupView>("CheatGroupView");
    registry.Register<views::CheatButtonView>("CheatButtonView");
    registry.Register<views::CheatSplitterView>("CheatSplitterView");
    registry.Register<views::CheatOperationView>("CheatOperationView");
    registry.Register<views::CheatDataGetterView>("CheatDataGetterView");
    registry.Register<views::CheatMessageView>("CheatMessageView");
    registry.Register<views::CheatImageGetterView>("CheatImageGetterView");
    registry.Register<views::CheatToggleView>("CheatToggleView");
    registry.Register<views::CheatSliderView>("CheatSliderView");
    registry.Register<views::CheatBooleanInputView>("CheatBooleanInputView");
    registry.Register<views::CheatTextInputView>("CheatTextInputView");
    registry.Register<views::CheatInputView>("CheatInputView");
    // The configuration of the views is an asset and not a component, which is why it alone in
    // this function goes through RegisterAsset.
    registry.RegisterAsset<views::CheatViewConfig>("CheatViewConfig");

    // The result is dropped, so the call is there for what Of does with the runtime and is no
    // leftover read to tidy away. RegisterTypes calls WindowClassRegistry::Of in the same manner.
    binding::CheatConfiguration::Of(runtime);
    // Has to stay a reference: a copy would collect the cheats below and be thrown away with them
    // when the function returns, and the runtime's registry would never see them.
    CheatRegistry& cheats = CheatRegistry::Of(runtime);
    // DeclareCheats is called on the class, without an object and without the runtime. The link
    // between a declared cheat and this runtime comes only from the registry it is added to, so a
    // declaration that is not passed to Add has no effect here.
    cheats.Add(binding::CheatSettings::DeclareCheats());
    cheats.Add(binding::PerfMonitorCheats::DeclareCheats());
    cheats.Add(binding::LogConsoleCheats::DeclareCheats());

    // The two commands are not in the component registry above; a dotted name is all they get
    // here. The Installer part of the path matches no C++ namespace, since all three classes live
    // in cheats::binding.
    ioc::RegisterTypeName<binding::CheatPackageInstaller>(
        "Core.Cheats.Installer.CheatPackageInstaller");
    ioc::RegisterTypeName<binding::InitializeCheatsCommand>(
        "Core.Cheats.Installer.InitializeCheatsCommand");
    ioc::RegisterTypeName<binding::ReleaseContextCheatsCommand>(
        "Core.Cheats.Installer.ReleaseContextCheatsCommand");
}

// The SDK bundle: its components and identifier asset, its concrete classes in the bundle's
// order (the modules analytics, ads mediation, acquisition; then the networks, wrappers, laws and
// identifier holders) and the full names its log lines print.
void RegisterSdkTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry) {
    registry.Register<sdk::bundle::ZorvSDKCore>("ZorvSDKCore");
    registry.Register<sdk::ids::IDHolderManager>("IDHolderManager");
    // The one asset among the components of the bundle. Its type comes back at the end of the
    // finder's list, where the identifier holders name it as the parameter they take.
    registry.RegisterAsset<sdk::ids::ZorvIDHolder>("ZorvIDHolder");
    registry.Register<sdk::consent::GDPRConsentPopup>("GDPRConsentPopup");
    registry.Register<sdk::consent::GDPROptOutPopup>("GDPROptOutPopup");
    registry.Register<sdk::consent::CCPAConsentPopup>("CCPAConsentPopup");
    registry.Register<sdk::consent::ConsentSliderController>("ConsentSliderController");
    registry.Register<sdk::service::SDKBundlePackageInstaller>("SDKBundlePackageInstaller");

    // Ownership of the finder moves to the runtime, and the reference that AddSystem gives back is
    // used to fill it, so the finder must be added first and filled afterwards. It is built anew
    // on each call and not looked up: a second call with the same runtime would hand over a second
    // finder.
    auto& finder = runtime.AddSystem(std::make_unique<sdk::bundle::AttributeListFinder>());
    // The first type is the base a class is filed under, the second the concrete class, and any
    // types after those are parameter types. The three modules share the base ModuleTemplate and
    // list no parameters. Keep the order of the calls when adding one, since it is the bundle's
    // order.
    finder.Register<sdk::bundle::ModuleTemplate, sdk::analytics::AnalyticsModule>(
        "ZorvSDK.AnalyticsModule.AnalyticsModule");
    finder.Register<sdk::bundle::ModuleTemplate, sdk::ads::AdsMediationModule>(
        "ZorvSDK.AdsMediationModule.AdsMediationModule");
    finder.Register<sdk::bundle::ModuleTemplate, sdk::acquisition::AcquisitionModule>(
        "ZorvSDK.AcquisitionModule.AcquisitionModule");
    // Unlike the modules, the network classes and the consent laws list Runtime& as a parameter.
    // Entries that share a base also share their parameter list: both ConsentLaw entries have
    // Runtime&, both ModuleIDHolder entries have const ZorvIDHolder&. A new entry under one of
    // these bases follows its neighbours.
    finder.Register<sdk::analytics::AnalyticsSDK, sdk::analytics::FacebookAnalyticsSDK,
                    engine::core::Runtime&>("ZorvSDK.AnalyticsModule.FacebookAnalyticsSDK");
    finder.Register<sdk::acquisition::AcquisitionSDK, sdk::acquisition::TenjinSDK,
                    engine::core::Runtime&>("ZorvSDK.AcquisitionModule.TenjinSDK");
    // The two laws are filed under bare class names, while the other entries of the finder start
    // with ZorvSDK. The strings are data and not derived from the classes, so adding the prefix
    // for the sake of uniformity would change the names they are filed under.
    finder.Register<sdk::consent::ConsentLaw, sdk::consent::CCPAConsentLaw, engine::core::Runtime&>(
        "CCPAConsentLaw");
    finder.Register<sdk::consent::ConsentLaw, sdk::consent::GDPRConsentLaw, engine::core::Runtime&>(
        "GDPRConsentLaw");
    // The holders name the identifier asset as a const reference: they can read the identifiers
    // from it but cannot change the asset through that parameter.
    finder.Register<sdk::ids::ModuleIDHolder, sdk::ids::GeneralIDHolder,
                    const sdk::ids::ZorvIDHolder&>("ZorvSDK.GeneralIDHolder");
    finder.Register<sdk::ids::ModuleIDHolder, sdk::ids::TenjinIDHolder,
                    const sdk::ids::ZorvIDHolder&>("ZorvSDK.TenjinIDHolder");

    // These names are a set of their own, apart from the finder's strings above. No class from the
    // finder's list gets an ioc name here, and none of the classes below is in the finder, so
    // adding a class to one list does nothing for the other.
    ioc::RegisterTypeName<sdk::bundle::ZorvSDKCore>("ZorvSDK.ZorvSDKCore");
    ioc::RegisterTypeName<sdk::ids::IDHolderManager>("ZorvSDK.IDHolderManager");
    ioc::RegisterTypeName<sdk::consent::UserConsentFeature>(
        "ZorvSDK.UserConsentFeature.UserConsentFeature");
    ioc::RegisterTypeName<sdk::consent::IDFATrackerFeature>("ZorvSDK.IDFATrackerFeature");
    ioc::RegisterTypeName<sdk::geolocation::IPGeolocationRequest>(
        "ZorvSDK.IPGeolocation.IPGeolocationRequest");
    // From here the printed root changes from ZorvSDK to Core.SDKBundleProvider, which is how the
    // classes of sdk::service appear in logs. SDKBundlePackageInstaller is also a component,
    // registered under its short name at the top of this function.
    ioc::RegisterTypeName<sdk::service::ISDKInitialization>(
        "Core.SDKBundleProvider.ISDKInitialization");
    ioc::RegisterTypeName<sdk::service::SDKBundleLiteService>(
        "Core.SDKBundleProvider.SDKBundleLiteService");
    ioc::RegisterTypeName<sdk::service::SDKBundlePackageInstaller>(
        "Core.SDKBundleProvider.SDKBundlePackageInstaller");
    // Every instance of the InjectCommand template is a type of its own, so a name has to be given
    // for each argument separately. The part in angle brackets repeats the name given to
    // ISDKInitialization above as plain text; when one of the two strings changes, the other has
    // to be changed by hand.
    ioc::RegisterTypeName<ioc::InjectCommand<sdk::service::ISDKInitialization>>(
        "Core.Installers.InjectCommand<Core.SDKBundleProvider.ISDKInitialization>");
}

}  // namespace

// Call it once per runtime, after the runtime's own systems are in place. The render system and
// the state report are looked up a single time, so one that is added later gets neither the
// features nor the camera section. Another call would go through all the additions again: the
// cheats, the SDK finder, the three renderer features and the report section.
void RegisterTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry) {
    // An example of the two names: this class is SavePackageInstaller in the component registry
    // and prints as Core.Save.Installer.SavePackageInstaller, set further down. Neither string
    // follows the C++ name, so a renamed class keeps both until they are edited.
    registry.Register<save::SavePackageInstaller>("SavePackageInstaller");
    registry.Register<api::general::GeneralConfigInstaller>("GeneralConfigInstaller");
    registry.Register<utilities::UtilitiesPackageInstaller>("UtilitiesPackageInstaller");
    registry.Register<utilities::FrameRoutineRunner>("FrameRoutineRunner");
    registry.Register<utilities::AppEventBehavior>("AppEventBehavior");
    registry.Register<windows::WindowsPackageInstaller>("WindowsPackageInstaller");
    registry.Register<camera::CameraManagerInstaller>("CameraManagerInstaller");
    registry.Register<sound::SoundPackageInstaller>("SoundPackageInstaller");
    registry.Register<sound::MusicPlayer>("MusicPlayer");
    registry.Register<sound::ButtonClickSound>("ButtonClickSound");
    registry.Register<camera::CameraInput>("CameraInput");
    registry.Register<camera::ClickSender>("ClickSender");
    registry.Register<camera::CameraViewBounds>("CameraViewBounds");
    registry.Register<camera::PositionCameraController>("PositionCameraController");
    registry.Register<camera::ZoomCameraController>("ZoomCameraController");
    registry.Register<camera::UiEventSystemAdapter>("UiEventSystemAdapter");
    registry.Register<ui::ShadingUI>("ShadingUI");
    registry.Register<ui::SafeArea>("SafeArea");
    registry.Register<ui::SafeAreaSimulator>("SafeAreaSimulator");
    registry.Register<ui::ProjectVersionView>("ProjectVersionView");
    // With GeneralConfigInstaller, one of the two components taken from api; the other api classes
    // registered here are assets. Its dotted name is given in RegisterContractNames.
    registry.Register<api::debugs::DebugView>("DebugView");
    registry.Register<tutorial::TutorialCharacterView>("TutorialCharacterView");
    registry.Register<tutorial::Tutorial3DCharacterView>("Tutorial3DCharacterView");
    registry.Register<tutorial::TutorialPointerView>("TutorialPointerView");
    registry.Register<tutorial::TutorialScreenShadingView>("TutorialScreenShadingView");
    registry.Register<tutorial::TutorialTextDialogView>("TutorialTextDialogView");
    registry.Register<tutorial::TutorialUnmaskView>("TutorialUnmaskView");
    // Assets go through RegisterAsset and components through Register, so the call has to match
    // the kind of class. The two sound file assets come from api::sound, whereas the sound
    // components above come from framework::sound, hence the longer prefix.
    registry.RegisterAsset<api::iap::ProductCatalog>("ProductCatalog");
    registry.RegisterAsset<utilities::DirectivesList>("DirectivesList");
    registry.RegisterAsset<api::sound::SoundFileObject>("SoundFileObject");
    registry.RegisterAsset<api::sound::SoundFileMusicObject>("SoundFileMusicObject");
    // Inside framework a bare render means framework::render, which is why the engine's types
    // below are written with engine:: in front. These five components are registered whether or
    // not the runtime has a render system, so their names are known to the registry even when
    // nothing is drawn; only the features below depend on it.
    registry.Register<render::OutlineBehaviour>("OutlineBehaviour");
    registry.Register<render::FoamOutlineBehaviour>("FoamOutlineBehaviour");
    registry.Register<render::ShadowBehaviour>("ShadowBehaviour");
    registry.Register<render::LightingBehaviour>("LightingBehaviour");
    registry.Register<render::RenderFeatureSettings>("RenderFeatureSettings");
    // The pipeline's screen-space features: objects register with them from any scene, and a
    // scene's RenderFeatureSettings sets them up.
    if (auto* system = runtime.GetSystem<engine::render::RenderSystem>()) {
        // The library is dereferenced without a test, so a runtime that has a RenderSystem must
        // have its ShaderLibrary by now as well. A runtime with neither is fine, because the block
        // is skipped before this line.
        auto& shaders = *runtime.GetSystem<engine::render::ShaderLibrary>();
        auto& pipeline = system->GetRenderer();
        // The three features are built with the same shader library and handed over to the
        // renderer, which owns them from then on. No pointer to them is kept here.
        pipeline.AddFeature(std::make_unique<render::ZorvOutlineFeature>(shaders));
        pipeline.AddFeature(std::make_unique<render::ZorvFoamOutlineFeature>(shaders));
        pipeline.AddFeature(std::make_unique<render::TimeOfDayFeature>(shaders));
    }
    // Layers above register their window classes here.
    windows::WindowClassRegistry::Of(runtime);
    // Not tied to the render system, so the cheats and their views are registered in a runtime
    // without one too.
    RegisterCheats(runtime, registry);

    RegisterContractNames();
    // The package installers print with an Installer part that their C++ namespaces lack, and the
    // package may have another name as well: windows becomes Core.WindowsManager and sound becomes
    // Core.SoundService.
    ioc::RegisterTypeName<save::SavePackageInstaller>("Core.Save.Installer.SavePackageInstaller");
    ioc::RegisterTypeName<utilities::UtilitiesPackageInstaller>(
        "Core.Utilities.Installer.UtilitiesPackageInstaller");
    ioc::RegisterTypeName<windows::WindowsPackageInstaller>(
        "Core.WindowsManager.Installer.WindowsPackageInstaller");
    ioc::RegisterTypeName<windows::WindowsInitializeCommand>(
        "Core.WindowsManager.Installer.WindowsInitializeCommand");
    ioc::RegisterTypeName<camera::CameraManagerInstaller>(
        "Core.Camera.Installer.CameraManagerInstaller");
    // ICameraManager gets no dotted name of its own, yet it is spelled as
    // Core.Camera.ICameraManager inside this one. The name is given whole and not put together
    // from its argument, so the command prints this text whatever the interface itself prints.
    ioc::RegisterTypeName<ioc::InjectCommand<api::camera::ICameraManager>>(
        "Core.Installers.InjectCommand<Core.Camera.ICameraManager>");
    ioc::RegisterTypeName<sound::SoundPackageInstaller>(
        "Core.SoundService.Installer.SoundPackageInstaller");
    // The working service prints under Core.SoundService, while its contract and the null class
    // print under Core.Api.SoundService. That difference shows in a log which of the two
    // implementations is meant.
    ioc::RegisterTypeName<sound::SoundOperationsService>(
        "Core.SoundService.SoundOperationsService");
    // The part in angle brackets is the same text that RegisterContractNames gives to
    // ISoundOperationsService. It is a second copy, so a change to the contract's name has to be
    // made here too.
    ioc::RegisterTypeName<ioc::InjectCommand<api::sound::ISoundOperationsService>>(
        "Core.Installers.InjectCommand<Core.Api.SoundService.ISoundOperationsService>");

    RegisterSdkTypes(runtime, registry);

    // The report is optional: without a StateReport in the runtime there is nothing to add the
    // section to, and registration ends here.
    if (auto* report = runtime.GetSystem<engine::core::StateReport>()) {
        // The function is kept by the report and runs after RegisterTypes has returned. Capturing
        // by reference is fine for that, because runtime is itself a reference and the capture
        // refers to the caller's object, not to the parameter. The runtime has to be alive
        // whenever the section is collected.
        report->AddSection("camera", [&runtime] {
            // The active scene is asked for on each collection and not stored at registration, so
            // the section describes the scene that is active at that moment, also after a scene
            // change.
            return camera::CameraStateReport::Collect(runtime.GetActiveScene());
        });
    }
}

}  // namespace framework
