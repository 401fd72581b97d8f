/*
 * Provides the storage for the static handler that SetDelegate replaces.
 */
#include "framework/sdk/consent/IDFATrackerFramework.h"

namespace framework::sdk::consent {

engine::core::Ref<IIDFAInternal> IDFATrackerFramework::handler;

}  // namespace framework::sdk::consent
