/*
 * Fills three separate lookups at startup. The component registry takes short names, the class
 * finder takes concrete classes grouped under a base type, and the ioc table takes full dotted
 * names. A class can appear in more than one: ZorvSDKCore is "ZorvSDKCore" as a component and
 * "ZorvSDK.ZorvSDKCore" as a type name. Modules query the finder later through the runtime, so
 * this has to run before they wake.
 */
#include "framework/sdk/RegisterSdkTypes.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/serial/ComponentRegistry.h"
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
#include "ioc/InjectCommand.h"
#include "ioc/TypeName.h"

namespace framework::sdk {

void RegisterSdkTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry) {
    // Scenes and templates refer to components by these strings, so renaming a class must leave
    // its string alone unless that data changes too.
    registry.Register<bundle::ZorvSDKCore>("ZorvSDKCore");
    registry.Register<ids::IDHolderManager>("IDHolderManager");
    // This one is a data asset rather than a component, so it goes through RegisterAsset.
    registry.RegisterAsset<ids::ZorvIDHolder>("ZorvIDHolder");
    registry.Register<consent::GDPRConsentPopup>("GDPRConsentPopup");
    registry.Register<consent::GDPROptOutPopup>("GDPROptOutPopup");
    registry.Register<consent::CCPAConsentPopup>("CCPAConsentPopup");
    registry.Register<consent::ConsentSliderController>("ConsentSliderController");
    registry.Register<service::SDKBundlePackageInstaller>("SDKBundlePackageInstaller");

    // The runtime takes ownership of the finder; the returned reference is used to fill it once
    // the unique_ptr has been moved away.
    auto& finder = runtime.AddSystem(std::make_unique<bundle::AttributeListFinder>());
    // The template arguments are the base type to search by, the concrete class, and then the
    // types of the constructor arguments, if there are any. The modules take none.
    finder.Register<bundle::ModuleTemplate, analytics::AnalyticsModule>(
        "ZorvSDK.AnalyticsModule.AnalyticsModule");
    finder.Register<bundle::ModuleTemplate, ads::AdsMediationModule>(
        "ZorvSDK.AdsMediationModule.AdsMediationModule");
    finder.Register<bundle::ModuleTemplate, acquisition::AcquisitionModule>(
        "ZorvSDK.AcquisitionModule.AcquisitionModule");
    // Wrappers are built from the runtime. A lookup names the same base and argument types, as
    // AcquisitionModule does with AcquisitionSDK and Runtime&, so changing the argument list here
    // means changing the lookup as well.
    finder.Register<analytics::AnalyticsSDK, analytics::FacebookAnalyticsSDK,
                    engine::core::Runtime&>("ZorvSDK.AnalyticsModule.FacebookAnalyticsSDK");
    // AcquisitionModule creates just the front entry of its list, so the position of a further
    // AcquisitionSDK relative to this one would matter.
    finder.Register<acquisition::AcquisitionSDK, acquisition::TenjinSDK, engine::core::Runtime&>(
        "ZorvSDK.AcquisitionModule.TenjinSDK");
    // Both laws are registered under bare class names, without the dotted prefix the other finder
    // entries carry.
    finder.Register<consent::ConsentLaw, consent::CCPAConsentLaw, engine::core::Runtime&>(
        "CCPAConsentLaw");
    finder.Register<consent::ConsentLaw, consent::GDPRConsentLaw, engine::core::Runtime&>(
        "GDPRConsentLaw");
    // Identifier holders are built from the ZorvIDHolder asset instead of the runtime, and take it
    // by const reference.
    finder.Register<ids::ModuleIDHolder, ids::GeneralIDHolder, const ids::ZorvIDHolder&>(
        "ZorvSDK.GeneralIDHolder");
    finder.Register<ids::ModuleIDHolder, ids::TenjinIDHolder, const ids::ZorvIDHolder&>(
        "ZorvSDK.TenjinIDHolder");

    // These names serve log text and are separate from the component names above, even where the
    // class is the same.
    ioc::RegisterTypeName<bundle::ZorvSDKCore>("ZorvSDK.ZorvSDKCore");
    ioc::RegisterTypeName<ids::IDHolderManager>("ZorvSDK.IDHolderManager");
    ioc::RegisterTypeName<consent::UserConsentFeature>(
        "ZorvSDK.UserConsentFeature.UserConsentFeature");
    ioc::RegisterTypeName<consent::IDFATrackerFeature>("ZorvSDK.IDFATrackerFeature");
    ioc::RegisterTypeName<geolocation::IPGeolocationRequest>(
        "ZorvSDK.IPGeolocation.IPGeolocationRequest");
    ioc::RegisterTypeName<service::ISDKInitialization>("Core.SDKBundleProvider.ISDKInitialization");
    ioc::RegisterTypeName<service::SDKBundleLiteService>(
        "Core.SDKBundleProvider.SDKBundleLiteService");
    ioc::RegisterTypeName<service::SDKBundlePackageInstaller>(
        "Core.SDKBundleProvider.SDKBundlePackageInstaller");
    // A template instance is a type of its own, so this InjectCommand needs its own entry, with
    // the argument's full name spelled out between the angle brackets.
    ioc::RegisterTypeName<ioc::InjectCommand<service::ISDKInitialization>>(
        "Core.Installers.InjectCommand<Core.SDKBundleProvider.ISDKInitialization>");
}

}  // namespace framework::sdk
