#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace framework::sdk::bundle {

class ZorvSDKCore;

// Base of the bundle's modules: a component on a child of the core's object, known by its
// identifier (the key of its consent in every consent map and in the consent file).
class ModuleTemplate : public engine::core::Behaviour {
public:
    virtual std::string Identifier() const { return _identifier; }

    // Set by the core right after it creates the module.
    void SetBundleCore(ZorvSDKCore* bundleCore);

protected:
    virtual void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    engine::core::Ref<ZorvSDKCore> core;

private:
    std::string _identifier;
};

}  // namespace framework::sdk::bundle
