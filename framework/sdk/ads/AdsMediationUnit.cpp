/*
 * Holds the base part of a mediation unit: where its reports go and which identifier provider it
 * uses. Initialize ignores its host and consent arguments, which are left to overrides.
 */
#include "framework/sdk/ads/AdsMediationUnit.h"

#include "framework/sdk/bundle/ZorvLog.h"

namespace framework::sdk::ads {

void AdsMediationUnit::Initialize(engine::core::Behaviour&, IAdsMediationCallbacks& pCallbacks,
                                  bool) {
    callbacks = &pCallbacks;
}

void AdsMediationUnit::SetIDHolder(ids::InternalIDHolder* pId_holder) {
    if (id_holder) {
        bundle::ZorvLog::Log("ID Holder already set", bundle::ZorvLogLevel::DEBUG);
        return;
    }
    id_holder = pId_holder;
}

}  // namespace framework::sdk::ads
