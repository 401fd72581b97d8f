/*
 * Copies the bundle and App Store identifiers of a ZorvIDHolder asset into labelled values under
 * the module name "GeneralBundleID".
 */
#include "framework/sdk/ids/GeneralIDHolder.h"

namespace framework::sdk::ids {

GeneralIDHolder::GeneralIDHolder(const ZorvIDHolder& asset) : ModuleIDHolder(asset) {
    moduleIdentifier = "GeneralBundleID";
    values["Android Bundle ID"] = asset.bundleIds.Android;
    values["iOS Bundle ID"] = asset.bundleIds.iOS;
    values["AppStore App ID"] = asset.bundleIds.AppleID;
}

}  // namespace framework::sdk::ids
