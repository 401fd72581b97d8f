/*
 * Copies the key out of the asset into the map that the inherited GetId searches.
 */
#include "framework/sdk/ids/TenjinIDHolder.h"

namespace framework::sdk::ids {

TenjinIDHolder::TenjinIDHolder(const ZorvIDHolder& asset) : ModuleIDHolder(asset) {
    moduleIdentifier = "TenjinSDK";
    values["API Key"] = asset.tenjinIds.APIKey;
}

}  // namespace framework::sdk::ids
