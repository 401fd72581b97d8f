#pragma once

#include <memory>
#include <vector>

#include "framework/api/Listener.h"

namespace framework::api::addressables {

// Loads assets by address and keeps track of them: those loaded, those loading, the copies made
// of them, and each asset as it is unloaded.
class IAddressablesService {
public:
    // An asset of any kind the service loads.
    using AssetPtr = std::shared_ptr<const void>;

    virtual ~IAddressablesService() = default;

    // Listeners receive the asset that was unloaded.
    virtual ListenerId AddOnAssetUnloadedListener(Listener<const AssetPtr&> listener) = 0;
    virtual void RemoveOnAssetUnloadedListener(ListenerId id) = 0;
    virtual const std::vector<AssetPtr>& LoadedAssets() const = 0;
    virtual int LoadedAssetsCount() const = 0;
    virtual int LoadingAssetsCount() const = 0;
    virtual int InstantiatedAssetsCount() const = 0;
};

}  // namespace framework::api::addressables
